#include <gtest/gtest.h>

#include <QAction>
#include <QPageSetupDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/qt/qt_dialog_runner.h"
#include "model/model_fixtures.h"
#include "report/print_handover.h"
#include "report/qt/report_printer.h"
#include "support/print_server.h"
#include "support/qt/print_helpers.h"
#include "support/qt/when_modal_shows.h"
#include "support/qt/widget_helpers.h"

// Printing to a real print system: a print server of the test's own, with
// a PDF printer whose output the tests read back.
namespace kx700 {
namespace {

using namespace std::chrono_literals;
using Job = test::PrivatePrintServer::Job;

constexpr char kDocument[] = "Magazijn.qnd3";

// The report's pages on `paper` as the printer prints it (its margins).
int PagesOn(QPrinter& printer, const ReportSource& source, QPageSize::PageSizeId paper) {
  const Paper before = PaperOf(printer);
  PutPaper(printer, {QPageSize(paper)});
  const int pages = ReportPageCountOn(printer, source);
  PutPaper(printer, before);
  return pages;
}

bool OneJobDone(const std::vector<Job>& jobs) { return !jobs.empty() && jobs.back().Done(); }

// A print server of the test's own and the configuration printed.
class PrintSystem : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.running());
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) << "poppler-utils is missing";
  }
  QString Printed() const { return QString::fromStdString(server.OutputFile()); }

  test::PrivatePrintServer server;
  const Configuration configuration = test::MakeFullConfiguration();
};

// Page size as pdfinfo gives it, in points.
const QString kA5 = QStringLiteral("420 x 595 pts (A5)");

// The paper set up is the one the print dialog and its properties open with
// and the one printed on; every job arrives whole, with the document's name,
// its range of pages, and the copies chosen for it alone.
TEST_F(PrintSystem, AJobArrivesWholeNamedWithItsCopiesOnThePaperSetUp) {
  const ReportSource source = test::PrintedOnADay(configuration, kDocument);
  QtDialogRunner dialogs{{}};
  QPrinter& printer = dialogs.printer();
  ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  ASSERT_EQ(printer.printerName(), QStringLiteral("pdf"));
  const int onA4 = PagesOn(printer, source, QPageSize::A4);
  const int onA5 = PagesOn(printer, source, QPageSize::A5);
  ASSERT_GT(onA5, onA4 + 1);

  // Printerinstellingen: A5.
  test::WhenModalShows<QPageSetupDialog>([](QPageSetupDialog& setup) {
    QComboBox* sizes = test::PaperBox(setup);
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("A5")));
    setup.accept();
  });
  dialogs.RunPrintSetup(source);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);

  // The pages past the last one on A4, twice.
  QString paperInProperties;
  int lastPageBox = 0;
  test::BoxCatcher boxes;
  test::WhenModalShows<QPrintDialog>([&](QPrintDialog& dialog) {
    lastPageBox = test::PageBox(dialog, "to")->maximum();
    test::InProperties(dialog,
                       [&](QWidget& properties) { paperInProperties = test::PaperBox(properties)->currentText(); });
    test::ChoosePages(dialog, onA4 + 1, onA5);
    dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(2);
    dialog.accept();
  });
  dialogs.RunPrint(source);
  EXPECT_EQ(paperInProperties, QStringLiteral("A5"));
  EXPECT_GE(lastPageBox, onA5);
  ASSERT_TRUE(server.WaitForJobs(OneJobDone));
  Job job = server.Jobs().back();
  EXPECT_EQ(job.state, 9); // completed
  EXPECT_EQ(job.name, kDocument);
  EXPECT_EQ(job.copies, 2);
  EXPECT_EQ(job.media, "A5");
  const QString out = Printed();
  EXPECT_EQ(test::PdfPages(out), 2 * (onA5 - onA4));
  EXPECT_EQ(test::PdfInfo(out, QStringLiteral("Page size")), kA5);

  // The next job starts at all pages and one copy.
  test::WhenModalShows<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
  dialogs.RunPrint(source);
  ASSERT_TRUE(server.WaitForJobs([](const std::vector<Job>& jobs) { return jobs.size() == 2 && OneJobDone(jobs); }));
  job = server.Jobs().back();
  EXPECT_EQ(job.state, 9);
  EXPECT_EQ(job.copies, 1);
  EXPECT_EQ(test::PdfPages(out), onA5);
  EXPECT_EQ(test::PdfInfo(out, QStringLiteral("Page size")), kA5);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
}

// The pages per sheet set up in Printerinstellingen go with every job, shown
// in the print dialog's properties, where a job may take others for itself.
TEST_F(PrintSystem, ThePagesPerSheetSetUpGoWithEveryJob) {
  const ReportSource source = test::PrintedOnADay(configuration, kDocument);
  QtDialogRunner dialogs{{}};
  const int pages = ReportPageCountOn(dialogs.printer(), source);
  ASSERT_GT(pages, 2);
  const auto perSheet = [](QWidget& pageSetup) {
    return pageSetup.findChild<QComboBox*>(QStringLiteral("pagesPerSheetCombo"));
  };
  test::WhenModalShows<QPageSetupDialog>([&perSheet](QPageSetupDialog& setup) {
    QComboBox* box = perSheet(setup);
    box->setCurrentIndex(box->findText(QStringLiteral("2"), Qt::MatchStartsWith)); // two pages a sheet
    setup.accept();
  });
  dialogs.RunPrintSetup(source);

  struct Job {
    const char* name;
    int perSheetChosen; // in the properties; 0: as they open
    int sheets;
  };
  const Job jobs[] = {
      {"as set up", 0, (pages + 1) / 2},
      {"one a sheet for this job", 1, pages},
      {"as set up again", 0, (pages + 1) / 2},
  };
  test::BoxCatcher boxes;
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.name);
    QString shown;
    test::WhenModalShows<QPrintDialog>([&](QPrintDialog& dialog) {
      test::InProperties(dialog, [&](QWidget& properties) {
        QComboBox* box = perSheet(properties);
        shown = box->currentText();
        if (job.perSheetChosen)
          box->setCurrentIndex(box->findText(QString::number(job.perSheetChosen), Qt::MatchStartsWith));
      });
      dialog.accept();
    });
    const std::size_t before = server.Jobs().size();
    dialogs.RunPrint(source);
    ASSERT_TRUE(server.WaitForJobs([before](const std::vector<test::PrivatePrintServer::Job>& all) {
      return all.size() == before + 1 && OneJobDone(all);
    }));
    EXPECT_TRUE(shown.startsWith(QLatin1Char('2'))) << shown.toStdString();
    EXPECT_EQ(test::PdfPages(Printed()), job.sheets);
  }
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
}

// A paper chosen in the print dialog's own properties is the one printed on,
// and the range is the one of the report on that paper.
TEST_F(PrintSystem, APaperChosenInThePropertiesIsPrintedOn) {
  const ReportSource source = test::PrintedOnADay(configuration);
  QtDialogRunner dialogs{{}};
  QPrinter& printer = dialogs.printer();
  const int onA4 = PagesOn(printer, source, QPageSize::A4);
  const int onA5 = PagesOn(printer, source, QPageSize::A5);
  test::BoxCatcher boxes;
  test::WhenModalShows<QPrintDialog>([&](QPrintDialog& dialog) {
    test::ChoosePaperInProperties(dialog, QPageSize::A5);
    test::ChoosePages(dialog, onA4 + 1, onA5);
    dialog.accept();
  });
  dialogs.RunPrint(source);
  ASSERT_TRUE(server.WaitForJobs(OneJobDone));
  const Job job = server.Jobs().back();
  EXPECT_EQ(job.state, 9);
  EXPECT_EQ(job.name, "Naamloos");
  const QString out = Printed();
  EXPECT_EQ(test::PdfPages(out), onA5 - onA4);
  EXPECT_EQ(test::PdfInfo(out, QStringLiteral("Page size")), kA5);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
}

// The job is made whole in memory: a full disk or a missing temporary folder
// on the program's side takes nothing from it.
TEST_F(PrintSystem, AJobNeedsNoRoomOnTheProgramsDisk) {
  const ReportSource source = test::PrintedOnADay(configuration);
  QtDialogRunner dialogs{{}};
  const int pages = ReportPageCountOn(dialogs.printer(), source);
  test::BoxCatcher boxes;
  test::WhenModalShows<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
  {
    const std::optional<QByteArray> tmp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", "/nonexistent/kx700");
    const test::FullDisk full;
    dialogs.RunPrint(source);
    if (tmp) {
      qputenv("TMPDIR", *tmp);
    } else {
      qunsetenv("TMPDIR");
    }
  }
  ASSERT_TRUE(server.WaitForJobs(OneJobDone));
  EXPECT_EQ(server.Jobs().back().state, 9);
  EXPECT_EQ(test::PdfPages(Printed()), pages);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
}

// The preview's page setup puts the paper chosen on the printer, and the
// preview follows it.
TEST_F(PrintSystem, ThePreviewsPageSetupPutsThePaperOnThePrinter) {
  const ReportSource source = test::PrintedOnADay(configuration);
  QtDialogRunner dialogs{{}};
  QPrinter& printer = dialogs.printer();
  const int onA5 = PagesOn(printer, source, QPageSize::A5);
  int shown = 0;
  test::WhenModalShows<QPrintPreviewDialog>([&](QPrintPreviewDialog& preview) {
    test::WhenModalShows<QPageSetupDialog>([](QPageSetupDialog& setup) {
      QComboBox* sizes = test::PaperBox(setup);
      sizes->setCurrentIndex(sizes->findText(QStringLiteral("A5")));
      setup.accept();
    });
    for (QAction* action : preview.findChildren<QAction*>())
      if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Page setup")) action->trigger();
    shown = preview.findChild<QPrintPreviewWidget*>()->pageCount();
    preview.reject();
  });
  dialogs.RunPrintPreview(source);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_EQ(shown, onA5);
}

// Waits (up to a minute) until every hand-over has ended, its clean-up
// included.
bool HandOversEnd() {
  for (int i = 0; i < 1200 && PrintHandover::Unfinished() > 0; ++i) QTest::qWait(50);
  return PrintHandover::Unfinished() == 0;
}

// A job that the print system refuses (the job or its document), cannot take
// because it has gone, or does not answer, is answered, and leaves no job
// queued.
TEST(PrintSystemFaults, AJobThePrintSystemDoesNotTakeIsAnswered) {
  const Configuration configuration = test::MakeFullConfiguration();
  const ReportSource source = test::PrintedOnADay(configuration, kDocument);
  struct Case {
    const char* name;
    const char* printer;
    bool gone, silent;
    std::vector<int> jobsLeft; // their states
  };
  const Case cases[] = {
      {"refused", "refuse", false, false, {}},
      {"document refused", "nopdf", false, false, {7}},
      {"gone", "pdf", true, false, {}},
      {"no answer", "pdf", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PrivatePrintServer server;
    ASSERT_TRUE(server.running());
    QtDialogRunner dialogs{{}, 1s};
    test::BoxCatcher boxes;
    test::WhenModalShows<QPrintDialog>([&](QPrintDialog& dialog) {
      auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
      printers->setCurrentIndex(printers->findText(QString::fromLatin1(c.printer)));
      if (c.gone) server.Stop();
      if (c.silent) server.Freeze();
      dialog.accept();
    });
    dialogs.RunPrint(source);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Het afdrukken is mislukt.")});
    if (c.gone) continue;
    server.Thaw();
    ASSERT_TRUE(HandOversEnd());
    std::vector<int> left;
    for (const Job& job : server.Jobs()) left.push_back(job.state);
    EXPECT_EQ(left, c.jobsLeft);
    EXPECT_FALSE(std::filesystem::exists(server.OutputFile()));
  }
}

// A hand-over that takes a while shows the document and the printer in a
// small window; its Cancel ends the job, says nothing more, and once the
// print server answers nothing is left queued.
TEST_F(PrintSystem, ACancelledJobLeavesNothingQueued) {
  const ReportSource source = test::PrintedOnADay(configuration, kDocument);
  QtDialogRunner dialogs{{}};
  test::BoxCatcher boxes;
  QString shown;
  QString cancel;
  test::WhenModalShows<QPrintDialog>([&](QPrintDialog& dialog) {
    server.Freeze();
    test::WhenModalShows<QProgressDialog>([&shown, &cancel](QProgressDialog& progress) {
      shown = progress.labelText();
      test::Screenshot(progress, "print_progress.png");
      auto* button = progress.findChild<QPushButton*>();
      cancel = button->text();
      button->click();
    });
    dialog.accept();
  });
  dialogs.RunPrint(source);
  EXPECT_EQ(shown, QStringLiteral("Magazijn.qnd3\npdf"));
  EXPECT_EQ(cancel, QStringLiteral("Annuleren"));
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
  server.Thaw();
  ASSERT_TRUE(HandOversEnd());
  EXPECT_TRUE(server.Jobs().empty());
  EXPECT_FALSE(std::filesystem::exists(server.OutputFile()));
}

// A print server that stalled before a print command stalls nothing: the
// print system is asked first, off the window's thread, in the small window
// that names the document (and the printer, once made). Without an answer
// the command says that printing failed and opens nothing of Qt's, which
// would ask the stalled server on the window's thread; Cancel ends it
// without a word.
TEST_F(PrintSystem, AStalledPrintServerStallsNoPrintCommand) {
  const ReportSource source = test::PrintedOnADay(configuration, kDocument);
  using Command = void (QtDialogRunner::*)(const ReportSource&);
  struct Case {
    const char* name;
    Command command;
    bool printerMade, cancel;
    QString shown;
    QStringList said;
  };
  const QStringList failed{QStringLiteral("Het afdrukken is mislukt.")};
  const Case cases[] = {
      {"Afdrukken", &QtDialogRunner::RunPrint, true, false, QStringLiteral("Magazijn.qnd3\npdf"), failed},
      {"Afdrukken, cancelled", &QtDialogRunner::RunPrint, false, true, QStringLiteral("Magazijn.qnd3"), {}},
      {"Printerinstellingen", &QtDialogRunner::RunPrintSetup, false, false, QStringLiteral("Magazijn.qnd3"), failed},
      {"Afdrukvoorbeeld", &QtDialogRunner::RunPrintPreview, false, false, QStringLiteral("Magazijn.qnd3"), failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QtDialogRunner dialogs{{}, 1s};
    if (c.printerMade) dialogs.printer();
    server.Freeze();
    test::BoxCatcher boxes;
    QString shown;
    test::WhenModalShows<QProgressDialog>([&](QProgressDialog& progress) {
      shown = progress.labelText();
      if (c.cancel) progress.findChild<QPushButton*>()->click();
    });
    (dialogs.*c.command)(source);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(boxes.texts(), c.said);
    server.Thaw();
  }
  EXPECT_TRUE(server.Jobs().empty());
}

// A cancelled print dialog leaves the printer and its paper as they were,
// whatever printer was picked in it; also the file printer it offered alone
// while the print server was away, once the server is back.
TEST_F(PrintSystem, ACancelledPrintDialogLeavesThePrinterAsItWas) {
  const ReportSource source = test::PrintedOnADay(configuration, kDocument);
  QtDialogRunner dialogs{{}};
  QPrinter& printer = dialogs.printer();
  PutPaper(printer, {QPageSize(QPageSize::A5)});
  const auto pickAndCancel = [](const QString& pick) {
    test::WhenModalShows<QPrintDialog>([pick](QPrintDialog& dialog) {
      auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
      if (!pick.isEmpty()) printers->setCurrentIndex(printers->findText(pick));
      dialog.reject();
    });
  };
  pickAndCancel(QStringLiteral("refuse"));
  dialogs.RunPrint(source);
  EXPECT_EQ(printer.printerName(), QStringLiteral("pdf"));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);

  server.Stop();
  pickAndCancel({});
  dialogs.RunPrint(source);
  const test::PrivatePrintServer back;
  ASSERT_TRUE(back.running());
  QString paperShown;
  test::WhenModalShows<QPageSetupDialog>([&paperShown](QPageSetupDialog& setup) {
    paperShown = test::PaperBox(setup)->currentText();
    setup.reject();
  });
  dialogs.RunPrintSetup(source);
  EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  EXPECT_EQ(printer.printerName(), QStringLiteral("pdf"));
  EXPECT_EQ(paperShown, QStringLiteral("A5"));
}

// What the dialog leaves on the printer goes with the job: paper, way round,
// copies, collation, two-sided printing and the properties, all but a page
// range (only the pages chosen are drawn).
TEST_F(PrintSystem, TheDialogsChoicesGoWithTheJob) {
  QPrinter printer(QPrinter::HighResolution);
  ASSERT_EQ(printer.printerName(), QStringLiteral("pdf"));
  using Options = std::vector<std::pair<std::string, std::string>>;
  PutPaper(printer, {QPageSize(QPageSize::A4)});
  printer.setDuplex(QPrinter::DuplexNone);
  EXPECT_EQ(PrintSystemOptions(printer), (Options{{"media", "A4"}, {"sides", "one-sided"}}));

  PutPaper(printer, {QPageSize(QPageSize::A5), QPageLayout::Landscape});
  printer.setCopyCount(3);
  printer.setCollateCopies(true);
  printer.setDuplex(QPrinter::DuplexAuto);
  printer.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                     QStringList{"number-up", "2", "page-ranges", "1-2", "job-priority", "60"});
  EXPECT_EQ(PrintSystemOptions(printer), (Options{{"media", "A5"},
                                                  {"copies", "3"},
                                                  {"Collate", "True"},
                                                  {"sides", "two-sided-short-edge"},
                                                  {"landscape", ""},
                                                  {"number-up", "2"},
                                                  {"job-priority", "60"}}));
}

// Without a print server of their own the tests see no printer to print on:
// nothing goes to a printer of the machine they run on.
TEST(PrintSystemFaults, TheTestsHaveNoPrinterOfTheMachine) {
  EXPECT_TRUE(QPrinterInfo::defaultPrinter().isNull());
  EXPECT_EQ(QPrinter().outputFormat(), QPrinter::PdfFormat);
}

} // namespace
} // namespace kx700
