#pragma once

#include <QString>

#include <chrono>

#include "report/qt/report_printer.h"

class QWidget;

namespace kx700 {

// Hands the order to the print system off the window's thread and waits for
// its answer. A hand-over that takes more than a moment shows a small modal
// window, captioned `caption`, with the document's and the printer's name
// and a Cancel button that gives the order up. A hand-over that gets no
// answer for `answerLimit` fails.
PrintResult HandOverWithProgress(PrintOrder order, const QString& caption, QWidget* parent,
                                 std::chrono::milliseconds answerLimit);

} // namespace kx700
