#pragma once

#include <QString>

#include <chrono>
#include <string>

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

// Asks the print system whether it answers, off the window's thread, before
// Qt's print dialogs or a new printer ask it on that thread, where a print
// server that has stalled would stall the window. It waits as a hand-over
// does, the window naming the document and the printer (when known):
// Printed when the print system answered or is not there, Cancelled, or
// Failed without an answer for `answerLimit`.
PrintResult AskPrintSystemWithProgress(const std::string& title, const std::string& printer, const QString& caption,
                                       QWidget* parent, std::chrono::milliseconds answerLimit);

} // namespace kx700
