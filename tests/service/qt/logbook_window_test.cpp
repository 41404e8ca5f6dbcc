#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/qt/flex_grid.h"
#include "service/qt/logbook_window.h"
#include "support/app_bench.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_host.h"
#include "support/fake_progress.h"
#include "support/fake_shell_opener.h"
#include "support/qt/scoped_program_language.h"
#include "support/scoped_text_language.h"
#include "support/temp_dir.h"

namespace kx700 {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Unzip(const std::filesystem::path& path, const char* member) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), QString::fromStdString(path.string()), member});
  unzip.waitForFinished(30'000);
  return unzip.readAllStandardOutput().toStdString();
}

// Logboek against the simulated panel: the whole logbook read with progress,
// every entry in the window, a search marked, both exports written.
TEST(LogbookWindow, ReadsTheWholeLogbookShowsItSearchesAndExports) {
  test::TempDir dir;
  const auto text = dir.path() / "logboek.txt";
  const auto workbook = dir.path() / "logboek.xlsx";
  test::AppBench b;
  test::FakeProgress progress;
  b.app->SetProgressSink(&progress);
  b.clock.SetNow({2026, 12, 10, 9, 0, 0, 4});
  b.RunFor(100);
  ASSERT_TRUE(b.app->session().connected());
  const std::size_t count = b.panel.state().logbook.size();
  ASSERT_GE(count, 30u);

  b.dialogs.logbook = [&](const LogbookSession& session) {
    CLogboek window(session);
    window.show();
    EXPECT_EQ(window.grid()->GetRows(), static_cast<int>(count) + 1);
    EXPECT_EQ(window.grid()->GetTextMatrix(0, 1), "Gebeurtenis");
    EXPECT_EQ(window.grid()->GetTextMatrix(1, 0), "1");

    // "STILTE" in the event column.
    window.columnCombo()->setCurrentIndex(0);
    window.searchEdit()->setText("STILTE");
    QTest::keyClick(window.searchEdit(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()); // Enter searches, it does not close
    int marked = 0;
    for (int row = 1; row <= window.model().entryCount(); ++row) {
      const bool hit = window.model().Marked(row);
      marked += hit;
      EXPECT_EQ(hit, window.grid()->GetTextMatrix(row, 1).contains("STILTE")) << row;
      window.grid()->SetRow(row);
      window.grid()->SetCol(0);
      EXPECT_EQ(window.grid()->GetCellBackColor() == kLogbookMark, hit) << row;
    }
    EXPECT_GT(marked, 0);
    // The first hit is the highlighted row.
    const int first = window.model().highlighted();
    EXPECT_TRUE(window.model().Marked(first));
    for (int row : {first, first + 1}) {
      window.grid()->SetRow(row);
      window.grid()->SetCol(2);
      EXPECT_EQ(window.grid()->GetCellBackColor() == kLogbookHighlight, row == first) << row;
    }
    if (const char* shots = std::getenv("KX700_SCREENSHOTS"))
      window.grab().save(QString::fromLocal8Bit(shots) + "/logbook_window.png");

    b.files.script.push_back(text.string());
    QTest::mouseClick(window.textExportButton(), Qt::LeftButton);
    b.host.Answer(MessageAnswer::Yes); // a spreadsheet program is at hand
    b.files.script.push_back(workbook.string());
    QTest::mouseClick(window.workbookExportButton(), Qt::LeftButton);
  };
  ASSERT_TRUE(b.app->Dispatch(kCmdLogbook));
  ASSERT_EQ(b.dialogs.logbooks, std::vector<std::size_t>{count});
  ASSERT_FALSE(progress.shows.empty());
  EXPECT_EQ(progress.steps, static_cast<int>(count));

  const std::string exported = Slurp(text);
  EXPECT_EQ(exported.rfind("7 Gent\r\nBrandmeldcentrale KX700 - Logboek\r\n10 dec 26\r\n", 0), 0u);
  EXPECT_NE(exported.find("caf\xC3\xA9"), std::string::npos); // UTF-8
  EXPECT_EQ(b.shell.opened, std::vector<std::string>{text.string()});
  const std::string sheet = Unzip(workbook, "xl/sharedStrings.xml") + Unzip(workbook, "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("Gebeurtenis"), std::string::npos);
  EXPECT_NE(sheet.find("caf\xC3\xA9"), std::string::npos);
}

struct SmallLogbook {
  SmallLogbook() {
    for (const char* event : {"ALARM", "STILTE", "RESET"}) {
      LogbookEntry e;
      e.day = 2, e.month = 1, e.year = 26;
      e.eventText = event;
      entries.push_back(e);
    }
  }
  LogbookSession Session() { return {entries, "7 Gent", {2026, 12, 10, 9, 0, 0, 4}, host, files, shell}; }
  std::list<LogbookEntry> entries;
  test::FakeMessageHost host;
  test::FakeFileDialogs files;
  test::FakeShellOpener shell;
};

// The window's caption is its own, translated as every dialog caption is,
// in every language (English leaves the text table's word empty, Czech takes
// the Dutch table), and it names the grid for a screen reader.
TEST(LogbookWindow, TheCaptionIsTheWindowsOwnInEveryLanguage) {
  struct Language {
    const char* qm;
    TextLanguage tables;
    const char* caption;
  };
  for (const Language language :
       {Language{"", TextLanguage::Dutch, "Logboek"}, Language{"rc_700fr", TextLanguage::French, "Historique"},
        Language{"rc_700en", TextLanguage::English, "Logbook"},
        Language{"rc_700cz", TextLanguage::Dutch, "Kniha ud\u00e1lost\u00ed"}}) {
    SCOPED_TRACE(language.qm);
    const test::ScopedProgramLanguage speaking(language.qm, language.tables);
    ASSERT_TRUE(speaking.loaded());
    SmallLogbook l;
    CLogboek window(l.Session());
    EXPECT_EQ(window.windowTitle().toStdString(), language.caption);
    EXPECT_EQ(window.findChild<CMSFlexGrid*>()->accessibleName(), window.windowTitle());
  }
}

// A search over a full logbook repaints every row's mark and moves the
// current row once, to the row it shows: a screen reader hears one move, not
// one for every cell painted.
TEST(LogbookWindow, ASearchMovesTheCurrentRowOnce) {
  SmallLogbook l;
  for (int i = 0; i < 247; ++i) l.entries.push_back(l.entries.front());
  CLogboek window(l.Session());
  window.show();
  auto* grid = window.findChild<CMSFlexGrid*>();
  QSignalSpy moves(grid->selectionModel(), &QItemSelectionModel::currentChanged);
  window.columnCombo()->setCurrentIndex(0);
  window.searchEdit()->setText("RESET");
  QTest::keyClick(window.searchEdit(), Qt::Key_Return);
  EXPECT_EQ(moves.count(), 1);
  EXPECT_EQ(grid->GetRowSel(), 3);
  EXPECT_EQ(window.model().highlighted(), 3);
}

// The arrow keys move the current cell within the grid, one move for each
// key: up and down the highlighted row follows, left and right the cell
// goes along the row and the row stays highlighted.
TEST(LogbookWindow, TheArrowKeysMoveAlongAndDownTheGrid) {
  SmallLogbook l;
  CLogboek window(l.Session());
  window.show();
  auto* grid = window.findChild<CMSFlexGrid*>();
  grid->setFocus();
  QSignalSpy moves(grid->selectionModel(), &QItemSelectionModel::currentChanged);
  struct Step {
    Qt::Key key;
    int row, column;
  };
  for (const Step step : {Step{Qt::Key_Right, 1, 2}, Step{Qt::Key_Right, 1, 3}, Step{Qt::Key_Down, 2, 3},
                          Step{Qt::Key_End, 2, 4}, Step{Qt::Key_Left, 2, 3}, Step{Qt::Key_Up, 1, 3}}) {
    SCOPED_TRACE(step.key);
    moves.clear();
    QTest::keyClick(grid, step.key);
    EXPECT_EQ(std::pair(grid->currentRow(), grid->currentColumn()), std::pair(step.row, step.column));
    EXPECT_EQ(window.model().highlighted(), step.row);
    EXPECT_EQ(moves.count(), 1);
  }
}

// The Enter key of the numeric keypad searches as the main one does.
TEST(LogbookWindow, KeypadEnterSearches) {
  SmallLogbook l;
  CLogboek window(l.Session());
  window.show();
  window.columnCombo()->setCurrentIndex(0);
  window.searchEdit()->setText("STILTE");
  QTest::keyClick(window.searchEdit(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.model().Marked(2));
  EXPECT_EQ(window.model().highlighted(), 2);
}

// Enter typed in the column box searches and adds no column to it.
TEST(LogbookWindow, EnterInTheColumnBoxAddsNoColumn) {
  SmallLogbook l;
  CLogboek window(l.Session());
  window.show();
  window.searchEdit()->setText("STILTE");
  window.columnCombo()->lineEdit()->setText("Gebeurtenis x");
  QTest::keyClick(window.columnCombo()->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.columnCombo()->count(), 4);
}

} // namespace
} // namespace kx700
