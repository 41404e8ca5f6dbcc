#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

#include "report/qt/report_printer.h"

class QDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace kx700 {

// Qt's page setup, in its page setup dialog and in the print dialog's
// properties, opens on the printer's own default paper, and on a printer
// with margins its OK may leave the printer's paper as it was. These show a
// paper on its widgets and read back the paper chosen there.
void ShowPaperIn(QWidget& pageSetup, const Paper& paper);
std::optional<Paper> PaperChosenIn(const QWidget& pageSetup);

// The pages per sheet and their order that a page setup put on the printer,
// as the print system's options (name and value after each other); nothing
// where it put none. Qt's page setup opens at one page per sheet: this shows
// them there.
QStringList SheetLayoutOf(const QPrinter& printer);
void ShowSheetLayoutIn(QWidget& pageSetup, const QStringList& layout);

// Runs the page setup dialog for the printer over `parent`: it opens on the
// printer's paper and on the pages per sheet of `sheetLayout`, and OK puts
// the paper chosen on the printer. The pages per sheet set up: those chosen
// with OK, else `sheetLayout`.
QStringList RunPageSetup(QPrinter& printer, const QStringList& sheetLayout, QWidget* parent);

// The properties of a print dialog, while it lives:
// - Qt makes them when they are first opened, or else when the dialog is
//   confirmed, and then asks the print server for the printer's details; a
//   server that has stalled would stall the window there. So they are made
//   here before the dialog shows (and again after another printer is
//   chosen), unseen, and confirmed as they open, as Qt would confirm them;
// - their page setup opens on `paper`, or on the paper last confirmed there,
//   and the paper confirmed there is chosen(). A choice goes with the
//   properties it was made in: the dialog drops them for another printer;
// - they open on the pages per sheet of `sheetLayout`, as set up, until
//   they are changed there.
class PrintDialogProperties final : public QObject {
public:
  PrintDialogProperties(QPrintDialog& dialog, const Paper& paper, const QStringList& sheetLayout);
  ~PrintDialogProperties() override;
  const std::optional<Paper>& chosen() const { return chosen_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void MakeUnseen();

  QPrintDialog& dialog_;
  const Paper paper_;
  const QStringList sheetLayout_;
  std::optional<Paper> chosen_;
  const QObject* choiceMadeIn_ = nullptr;
  QDialog* properties_ = nullptr;
  bool making_ = false;
};

} // namespace kx700
