#include "app/qt/qt_dialog_runner.h"

#include "app/qt/about_dialog.h"
#include "app/qt/main_frame.h"
#include "editor/qt/parameter_sheet.h"
#include "report/qt/paper_dialogs.h"
#include "report/qt/print_progress.h"
#include "report/qt/report_printer.h"
#include "service/qt/logbook_window.h"
#include "service/qt/panel_settings_dialogs.h"
#include "service/qt/periphery_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <algorithm>

#include "link/qt/communication_settings_dialog.h"

namespace kx700 {

namespace {

// The preview starts at all pages; the paper and margins stay as set.
void StartAtAllPages(QPrinter& printer) {
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageRanges(QPageRanges());
}

// Each print job starts at all pages and one copy, with none of the last
// job's properties the dialog does not show but the pages per sheet set up,
// and carries the document's title and the program's name.
void StartJob(QPrinter& printer, const ReportSource& report, const QStringList& sheetLayout) {
  StartAtAllPages(printer);
  printer.setCopyCount(1);
  PutChosenPrintSystemOptions(printer, sheetLayout);
  printer.setDocName(DocumentTitle(report.documentName));
  printer.setCreator(ProgramCaption());
}

// The action of the preview's tool bar that Qt names `text`, in the language
// of Qt's own catalogue. Qt translates it, not the program.
QAction* PreviewAction(QPrintPreviewDialog& dialog, const char* text) {
  const QString caption = QCoreApplication::translate("QPrintPreviewDialog", text);
  for (QAction* action : dialog.findChildren<QAction*>())
    if (action->text() == caption) return action;
  return nullptr;
}

// Makes the action run `act` in place of what Qt connected to it.
template <typename Act>
void Reroute(QAction* action, QPrintPreviewDialog& dialog, Act act) {
  if (!action) return;
  QObject::disconnect(action, nullptr, &dialog, nullptr);
  QObject::connect(action, &QAction::triggered, &dialog, act);
}

void FailedToPrint(QWidget* parent) {
  QMessageBox::warning(parent, ProgramCaption(),
                       QCoreApplication::translate("kx700::QtDialogRunner", "Het afdrukken is mislukt."));
}

} // namespace

std::optional<CommunicationChoice> QtDialogRunner::RunCommunicationSettings(int requestedPort, int requestedBaud) {
  Ccommunication_settings dialog(requestedPort, requestedBaud, settings_, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

void QtDialogRunner::RunAbout(const AboutTexts& texts) {
  CAboutDlg dialog(texts, parent_);
  dialog.exec();
}

void QtDialogRunner::RunParameterSheet(ParameterEditor& editor) {
  CParameterSheet sheet(editor, parent_);
  sheet.exec();
}

QtDialogRunner::QtDialogRunner(SettingLookup settings, std::chrono::milliseconds printAnswerLimit)
    : settings_(std::move(settings)), printAnswerLimit_(printAnswerLimit) {}

QtDialogRunner::~QtDialogRunner() = default;

QPrinter& QtDialogRunner::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The report lays itself out from the printable area's top left corner.
    PutPaper(*printer_, PaperOf(*printer_));
    chosenPrinter_ = printer_->printerName();
  } else if (printer_->printerName() != chosenPrinter_) {
    // A print dialog puts the printer picked in it on the printer as it is
    // picked, and leaves it there when it is cancelled; or it found none
    // while the print server was away, and left the file printer.
    const Paper paper = PaperOf(*printer_);
    printer_->setPrinterName(chosenPrinter_);
    PutPaper(*printer_, paper);
  }
  return *printer_;
}

void QtDialogRunner::RunLogbook(const LogbookSession& session) {
  CLogboek window(session, parent_);
  window.exec();
}

void QtDialogRunner::RunPeriphery(const PeripherySession& session) {
  Cperiphery dialog(session, parent_);
  dialog.exec();
}

std::optional<PanelDateTime> QtDialogRunner::RunAdjustTime(const PanelDateTime& preset) {
  Cadjust_time dialog(
      preset, [] { return SystemClock::Instance().Now(); }, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.dateTime();
}

std::optional<int> QtDialogRunner::RunPanelLanguage(int code) {
  Clanguage dialog(code, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.languageToSend();
}

// Qt's print dialog, its page setup and a printer as it is made or changed ask the print system for its printers on
// the window's thread, where a print server that has stalled would stall the window: it is asked first, off that
// thread, with the hand-over's window and limit.
bool QtDialogRunner::PrintSystemAnswers(const ReportSource& report, QWidget* parent) {
  const std::string printer = printer_ ? printer_->printerName().toStdString() : std::string();
  switch (AskPrintSystemWithProgress(DocumentTitle(report.documentName).toStdString(), printer, ProgramCaption(),
                                     parent, printAnswerLimit_)) {
    case PrintResult::Printed: return true;
    case PrintResult::Failed: FailedToPrint(parent); return false;
    default: return false;
  }
}

void QtDialogRunner::RunPrint(const ReportSource& report) {
  if (!PrintSystemAnswers(report, parent_)) return;
  QPrinter& p = printer();
  StartJob(p, report, sheetLayout_);
  const Paper setUp = PaperOf(p);
  QPrintDialog dialog(&p, parent_);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  dialog.setOption(QAbstractPrintDialog::PrintToFile);
  // The page boxes cannot follow a paper chosen in the dialog: they reach the
  // report's last page on any paper the printer offers, and the range is
  // checked against the paper printed on once the dialog is done.
  dialog.setMinMax(1, std::max(1, MostReportPagesOn(p, report)));
  const PrintDialogProperties properties(dialog, setUp, sheetLayout_);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // A cancelled dialog leaves the printer and its paper as they were.
  if (accepted) chosenPrinter_ = p.printerName();
  PutPaper(printer(), accepted ? properties.chosen().value_or(setUp) : setUp);
  if (!accepted) return;
  const QString caption = ProgramCaption();
  const auto handOver = [&](PrintOrder order) {
    return HandOverWithProgress(std::move(order), caption, parent_, printAnswerLimit_);
  };
  switch (PrintReport(p, report, handOver)) {
    case PrintResult::Printed:
    case PrintResult::Cancelled: break;
    case PrintResult::NoPageInRange:
      QMessageBox::warning(parent_, caption,
                           QCoreApplication::translate("kx700::QtDialogRunner",
                                                       "De gekozen pagina's liggen buiten het rapport, dat pagina 1 "
                                                       "tot %1 telt. Er is niets afgedrukt.")
                               .arg(ReportPageCountOn(p, report)));
      break;
    case PrintResult::Failed: FailedToPrint(parent_); break;
  }
}

void QtDialogRunner::RunPrintPreview(const ReportSource& report) {
  if (!PrintSystemAnswers(report, parent_)) return;
  // The preview shows every page, whatever range the last print had.
  QPrinter& p = printer();
  StartAtAllPages(p);
  QPrintPreviewDialog dialog(&p, parent_);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&report](QPrinter* p) { DrawReportOn(*p, report); });
  // The preview's print button closes the preview and prints as the menu
  // does: the same dialog, page range and answers to a print that fails.
  bool print = false;
  Reroute(PreviewAction(dialog, "Print"), dialog, [&dialog, &print] {
    print = true;
    dialog.accept();
  });
  // Its page setup is the program's, and the preview follows the paper.
  Reroute(PreviewAction(dialog, "Page setup"), dialog, [this, &dialog, &p, &report] {
    if (!PrintSystemAnswers(report, &dialog)) return;
    sheetLayout_ = RunPageSetup(p, sheetLayout_, &dialog);
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) preview->updatePreview();
  });
  dialog.exec();
  if (print) RunPrint(report);
}

void QtDialogRunner::RunPrintSetup(const ReportSource& report) {
  if (PrintSystemAnswers(report, parent_)) sheetLayout_ = RunPageSetup(printer(), sheetLayout_, parent_);
}

} // namespace kx700
