/*
 * Tests CMSFlexGrid, a grid built on a Qt table view and addressed in rows, columns and twips,
 * together with the TwipsToPixels and MergeRuns functions behind its sizes and merged headings.
 * Most tests build TestGrid, a twelve-column grid with one fixed heading row and one fixed
 * numbered column. They then drive it through its Set/Get cell calls, the mouse, the keyboard or
 * the accessibility interface, and check what it reports and paints. Cell calls address a cell
 * through SetRow and SetCol, and only MakeCurrent or the user moves the view's current cell, so
 * several tests count signals to keep the two apart. The fixed rows are shown in a separate
 * QTableView found under the horizontal header, and the screenshot test writes images only when an
 * environment variable names a folder.
 */
#include "common/qt/flex_grid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/grid_layout.h"
#include "support/qt/widget_helpers.h"

namespace kx700 {
namespace {

// The cases fit twips × dpi / 1440 rounded to the nearest pixel: 500 twips at 96 dpi is 33.3, so
// 33; 23 twips is 1.53, so 2; 30 twips at 24 dpi is exactly 0.5 and goes up to 1; -500 gives -33.
TEST(GridLayout, TwipsBecomeRoundedPixels) {
  struct Case {
    int twips, dpi, pixels;
  };
  const Case cases[] = {
      {1440, 96, 96}, {0, 96, 0},      {7, 96, 0},       {8, 96, 1},  {22, 96, 1},     {23, 96, 2},
      {500, 96, 33},  {2850, 96, 190}, {1440, 120, 120}, {30, 24, 1}, {-500, 96, -33}, {1440 * 1000, 192, 192000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
}

// Each MergeRun is a start index and a count of equal neighbours, so {"a","a","b"} gives {0, 2}. A
// lone text makes no run, equal texts that are not adjacent do not join, and empty texts never
// merge: the two trailing "" stay apart while the three "Relais" give {2, 3}.
TEST(GridLayout, NeighboursWithTheSameTextMerge) {
  using Texts = std::vector<std::string>;
  struct Case {
    Texts texts;
    std::vector<MergeRun> runs;
  };
  const Case cases[] = {
      {{}, {}},
      {{"a"}, {}},
      {{"a", "a", "b"}, {{0, 2}}},
      {{"a", "b", "a"}, {}},
      {{"x", "x", "x"}, {{0, 3}}},
      {{"", ""}, {}},
      {{"Nr.", "Module", "Relais", "Relais", "Relais", "", ""}, {{2, 3}}},
      {{"a", "a", "b", "b"}, {{0, 2}, {2, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeRuns(c.texts), c.runs) << testing::PrintToString(c.texts);
}

// A grid shaped like the control test window's: a heading row whose relay
// columns merge, numbered rows in a fixed column.
struct TestGrid {
  // Widths are in twips: 600 for the number column, 1600 for each of the three text columns and
  // 400 for each of the eight relay columns. The relay columns' shared "Relais" heading is what
  // SetMergeCells(2) together with marking row 0 joins into one span of eight.
  TestGrid() {
    grid.resize(640, 200);
    grid.SetCols(12);
    grid.SetRows(9);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const char* headings[] = {"Nr.", "Gebeurtenis", "Module", "Adres"};
    for (int col = 0; col < 12; ++col) {
      grid.SetColWidth(col, col < 4 ? (col == 0 ? 600 : 1600) : 400);
      grid.SetTextMatrix(0, col, col < 4 ? headings[col] : "Relais");
    }
    for (int row = 1; row < 9; ++row) grid.SetTextMatrix(row, 0, QString("%1.").arg(row));
    grid.SetMergeCells(2);
    grid.SetMergeRow(0, true);
  }

  // Visual rects, grabs and mouse events need real on-screen geometry, so tests that use them call
  // this first.
  void Show() {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }
  // The centre of a cell below the fixed rows, on the scrolling part.
  QPoint CellCentre(int row, int col) const { return grid.visualRect(grid.model()->index(row, col)).center(); }
  // The fixed-row band is the first QTableView child of the horizontal header; tests compare its
  // spans, heights and hit results with those of the main view.
  QTableView* FixedRows() const { return grid.horizontalHeader()->findChild<QTableView*>(); }

  CMSFlexGrid grid;
};

// Cell calls act on the addressed cell, which does not become the current
// cell: only the window's choice moves that.
TEST(FlexGrid, CellCallsActOnTheAddressedCell) {
  // SetRow and SetCol only address (3, 5). GetRowSel follows the view's current cell, so it stays
  // at 1 until MakeCurrent moves the current cell there; GetText then reads the newly addressed
  // cell (3, 6), which is still empty.
  TestGrid t;
  t.grid.SetRow(3);
  t.grid.SetCol(5);
  t.grid.SetText("x");
  t.grid.SetCellBackColor(Rgb(255, 255, 0));
  t.grid.SetCellForeColor(Rgb(0, 128, 0));
  EXPECT_EQ(t.grid.GetTextMatrix(3, 5), "x");
  EXPECT_EQ(t.grid.GetText(), "x");
  EXPECT_EQ(t.grid.GetRowSel(), 1);
  EXPECT_EQ(t.grid.GetCellBackColor(), Rgb(255, 255, 0));
  EXPECT_EQ(t.grid.GetCellForeColor(), Rgb(0, 128, 0));
  t.grid.MakeCurrent();
  EXPECT_EQ(t.grid.GetRowSel(), 3);
  EXPECT_EQ(t.grid.currentColumn(), 5);
  t.grid.SetCol(6);
  EXPECT_EQ(t.grid.GetText(), "");
}

TEST(FlexGrid, UncolouredCellsReadAsTheSystemColoursTheyShow) {
  TestGrid t;
  struct Case {
    int row, col;
    ColorRef back, fore;
  };
  // A fixed cell, in row 0 or column 0, reads as button face and button text; a scrolling cell
  // reads as window and window text.
  const Case cases[] = {
      {0, 4, SystemColor(SystemColour::ButtonFace), SystemColor(SystemColour::ButtonText)},
      {2, 0, SystemColor(SystemColour::ButtonFace), SystemColor(SystemColour::ButtonText)},
      {2, 4, SystemColor(SystemColour::Window), SystemColor(SystemColour::WindowText)},
  };
  for (const Case& c : cases) {
    t.grid.SetRow(c.row);
    t.grid.SetCol(c.col);
    EXPECT_EQ(t.grid.GetCellBackColor(), c.back) << c.row << "," << c.col;
    EXPECT_EQ(t.grid.GetCellForeColor(), c.fore) << c.row << "," << c.col;
  }
  // Read back and written to another cell, it shows the same.
  t.grid.SetRow(0);
  // Writing a read-back system colour into a scrolling cell stores it as given, so row 4 then
  // reads the heading's colour and not its own window colour.
  const ColorRef heading = t.grid.GetCellBackColor();
  t.grid.SetRow(4);
  t.grid.SetCellBackColor(heading);
  EXPECT_EQ(t.grid.GetCellBackColor(), heading);
}

TEST(FlexGrid, PaintsEachCellInItsColours) {
  TestGrid t;
  t.Show();
  t.grid.SetRow(3);
  t.grid.SetCol(5);
  t.grid.SetCellBackColor(Rgb(255, 255, 0));
  const QImage image = t.grid.grab().toImage();
  // Near the right edge, clear of the text.
  const auto pixel = [&](int row, int col) {
    const QRect cell = t.grid.visualRect(t.grid.model()->index(row, col));
    return image.pixelColor(t.grid.viewport()->mapTo(&t.grid, QPoint(cell.right() - 3, cell.center().y()))).rgb();
  };
  EXPECT_EQ(pixel(3, 5), qRgb(255, 255, 0));
  // An uncoloured scrolling cell paints the palette's Base, and a fixed-column cell paints Button.
  EXPECT_EQ(pixel(2, 5), t.grid.palette().color(QPalette::Active, QPalette::Base).rgb());
  EXPECT_EQ(pixel(2, 0), t.grid.palette().color(QPalette::Active, QPalette::Button).rgb());
}

// Rows run 0 to 8 and columns 0 to 11, so row 9, column 12 and -1 are each out of range. Every
// such call must leave the addressed cell, the stored texts and the column count as they were.
TEST(FlexGrid, CallsOutsideTheGridChangeNothing) {
  TestGrid t;
  t.grid.SetRow(2);
  t.grid.SetCol(3);
  t.grid.SetRow(9);
  t.grid.SetCol(-1);
  EXPECT_EQ(t.grid.GetRow(), 2);
  EXPECT_EQ(t.grid.GetCol(), 3);
  t.grid.SetTextMatrix(9, 0, "x");
  t.grid.SetTextMatrix(0, 12, "x");
  EXPECT_EQ(t.grid.GetTextMatrix(9, 0), "");
  EXPECT_EQ(t.grid.GetTextMatrix(-1, 0), "");
  t.grid.SetColWidth(12, 1000);
  t.grid.SetRowHeight(-1, 1000);
  EXPECT_EQ(t.grid.GetCols(), 12);
}

// Shrinking to 5 rows pulls the addressed row 8 back to the last row, 4, and drops row 8's text.
// Growing again therefore yields an empty row 8, while rows 0 to 4 keep their texts.
TEST(FlexGrid, RowsGrowEmptyAndShrinkKeepingTheRest) {
  TestGrid t;
  t.grid.SetTextMatrix(8, 1, "last");
  t.grid.SetRow(8);
  t.grid.SetRows(5);
  EXPECT_EQ(t.grid.GetRows(), 5);
  EXPECT_EQ(t.grid.GetRow(), 4);
  EXPECT_EQ(t.grid.GetTextMatrix(4, 0), "4.");
  t.grid.SetRows(9);
  EXPECT_EQ(t.grid.GetTextMatrix(8, 1), "");
  EXPECT_EQ(t.grid.GetTextMatrix(0, 1), "Gebeurtenis");
}

// The cases fit horizontal = code / 3 and vertical = code % 3, with 0 meaning left or top, 1
// centre and 2 right or bottom; code 5 gives 1 and 2, which is centre-bottom. Codes outside 0 to 8
// fall back to code 1, left and vertically centred.
TEST(FlexGrid, AlignmentCodesPlaceTheText) {
  TestGrid t;
  struct Case {
    int code;
    Qt::Alignment alignment;
  };
  const Case cases[] = {
      {0, Qt::AlignLeft | Qt::AlignTop},
      {1, Qt::AlignLeft | Qt::AlignVCenter},
      {4, Qt::AlignCenter},
      {5, Qt::AlignHCenter | Qt::AlignBottom},
      {8, Qt::AlignRight | Qt::AlignBottom},
      {9, Qt::AlignLeft | Qt::AlignVCenter},
      {-1, Qt::AlignLeft | Qt::AlignVCenter},
  };
  t.grid.SetRow(1);
  t.grid.SetCol(1);
  for (const Case& c : cases) {
    t.grid.SetCellAlignment(c.code);
    EXPECT_EQ(t.grid.item(1, 1)->textAlignment(), static_cast<int>(c.alignment)) << "code " << c.code;
  }
}

// 1440 twips is one inch, so the column becomes exactly the logical dpi wide in pixels. A width of
// -1 restores the header's default section size.
TEST(FlexGrid, SizesInTwipsFollowTheScreensResolution) {
  TestGrid t;
  t.grid.SetColWidth(2, 1440);
  t.grid.SetRowHeight(3, 720);
  EXPECT_EQ(t.grid.columnWidth(2), t.grid.logicalDpiX());
  EXPECT_EQ(t.grid.rowHeight(3), TwipsToPixels(720, t.grid.logicalDpiY()));
  t.grid.SetColWidth(2, -1);
  EXPECT_EQ(t.grid.columnWidth(2), t.grid.horizontalHeader()->defaultSectionSize());
  // The fixed rows are shown apart from the rest, at their own heights.
  t.grid.SetRowHeight(0, 320);
  // The band takes the fixed rows' heights and every column's width from the grid, so setting row
  // 0 reaches it without a separate call.
  EXPECT_EQ(t.FixedRows()->rowHeight(0), TwipsToPixels(320, t.grid.logicalDpiY()));
  EXPECT_EQ(t.FixedRows()->columnWidth(1), t.grid.columnWidth(1));
}

// Row 0 starts with one relay span of 8 in both the main view and the band, while "Gebeurtenis" in
// column 1 has no equal neighbour and stays at 1.
TEST(FlexGrid, MergesEqualNeighboursOnlyInMarkedRows) {
  TestGrid t;
  EXPECT_EQ(t.grid.columnSpan(0, 4), 8);
  EXPECT_EQ(t.FixedRows()->columnSpan(0, 4), 8);
  EXPECT_EQ(t.grid.columnSpan(0, 1), 1);
  for (int col = 4; col < 12; ++col) t.grid.SetTextMatrix(1, col, ".");
  EXPECT_EQ(t.grid.columnSpan(1, 4), 1); // row 1 is not marked
  // Renaming column 8's heading splits the relay run into columns 4 to 7 (span 4), column 8 alone,
  // and columns 9 to 11 (span 3).
  t.grid.SetTextMatrix(0, 8, "Relais 9-16");
  EXPECT_EQ(t.grid.columnSpan(0, 4), 4);
  EXPECT_EQ(t.grid.columnSpan(0, 9), 3);
  // Unmarking row 0, or setting SetMergeCells(0) with the row marked again, stops all merging even
  // though the texts are still equal.
  t.grid.SetMergeRow(0, false);
  EXPECT_EQ(t.grid.columnSpan(0, 4), 1);
  t.grid.SetMergeRow(0, true);
  t.grid.SetMergeCells(0);
  EXPECT_EQ(t.grid.columnSpan(0, 4), 1);
}

TEST(FlexGrid, MouseEventsReportTheCellUnderTheMouse) {
  TestGrid t;
  t.Show();
  QSignalSpy down(&t.grid, &CMSFlexGrid::MouseDown);
  QSignalSpy click(&t.grid, &CMSFlexGrid::Click);
  QSignalSpy sel(&t.grid, &CMSFlexGrid::SelChange);
  QSignalSpy move(&t.grid, &CMSFlexGrid::MouseMove);
  t.grid.SetRow(1);
  t.grid.SetCol(1);
  EXPECT_EQ(sel.count(), 0); // not from code

  struct Case {
    const char* name;
    QWidget* target;
    QPoint at;
    Qt::MouseButton button;
    int mouse_row, mouse_col;
    int row, col; // the current cell afterwards
    int clicks;
    int sel_changes;
  };
  QTableView* band = t.FixedRows();
  const QPoint heading = band->visualRect(t.grid.model()->index(0, 2)).center();
  // Left-clicking scrolling cell (3, 2) makes it current with one Click and one SelChange. The
  // right button reports the cell but moves nothing and gives no Click. Clicks on the fixed
  // column, on the heading band or below the last row each give a Click but leave (3, 2) current;
  // the click below the last row reports mouse row -1.
  const Case cases[] = {
      {"cell", t.grid.viewport(), t.CellCentre(3, 2), Qt::LeftButton, 3, 2, 3, 2, 1, 1},
      {"right button", t.grid.viewport(), t.CellCentre(5, 6), Qt::RightButton, 5, 6, 3, 2, 0, 0},
      {"fixed column", t.grid.viewport(), t.CellCentre(4, 0), Qt::LeftButton, 4, 0, 3, 2, 1, 0},
      {"heading", band->viewport(), heading, Qt::LeftButton, 0, 2, 3, 2, 1, 0},
      {"below the rows", t.grid.viewport(), QPoint(10, t.grid.viewport()->height() - 2), Qt::LeftButton, -1, 0, 3, 2, 1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the spies for each case makes every count belong to this one click.
    down.clear();
    click.clear();
    sel.clear();
    QTest::mouseClick(c.target, c.button, {}, c.at);
    ASSERT_EQ(down.count(), 1);
    // MouseDown's first argument encodes the button: 1 for left, 2 for right.
    EXPECT_EQ(down.at(0).at(0).toInt(), c.button == Qt::LeftButton ? 1 : 2);
    EXPECT_EQ(t.grid.GetMouseRow(), c.mouse_row);
    EXPECT_EQ(t.grid.GetMouseCol(), c.mouse_col);
    EXPECT_EQ(t.grid.GetRow(), c.row);
    EXPECT_EQ(t.grid.GetCol(), c.col);
    EXPECT_EQ(click.count(), c.clicks);
    EXPECT_EQ(sel.count(), c.sel_changes);
  }

  // A double click is one MouseDown and one Click: its second press is neither.
  struct Double {
    const char* name;
    QWidget* target;
    QPoint at;
    int mouse_row, mouse_col;
  };
  for (const Double& d : {Double{"cell", t.grid.viewport(), t.CellCentre(6, 3), 6, 3},
                          Double{"heading", band->viewport(), heading, 0, 2}}) {
    SCOPED_TRACE(d.name);
    down.clear();
    click.clear();
    test::DoubleClick(d.target, d.at);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(t.grid.GetMouseRow(), d.mouse_row);
    EXPECT_EQ(t.grid.GetMouseCol(), d.mouse_col);
  }

  // A move with no button pressed also reports its cell; the count is only bounded below, so extra
  // move events do not fail the test.
  QTest::mouseMove(t.grid.viewport(), t.CellCentre(7, 3));
  EXPECT_GE(move.count(), 1);
  EXPECT_EQ(t.grid.GetMouseRow(), 7);
  EXPECT_EQ(t.grid.GetMouseCol(), 3);
}

TEST(FlexGrid, KeyboardKeepsTheCurrentCellOutOfTheHeadings) {
  TestGrid t;
  t.Show();
  QSignalSpy sel(&t.grid, &CMSFlexGrid::SelChange);
  // (1, 1) is the first cell outside the fixed row and column. Left and Up would enter a heading,
  // so both are refused with no SelChange, while Down moves to row 2 and emits exactly one.
  t.grid.SetRow(1);
  t.grid.SetCol(1);
  QTest::keyClick(&t.grid, Qt::Key_Left);
  QTest::keyClick(&t.grid, Qt::Key_Up);
  EXPECT_EQ(t.grid.GetRow(), 1);
  EXPECT_EQ(t.grid.GetCol(), 1);
  EXPECT_EQ(sel.count(), 0);
  QTest::keyClick(&t.grid, Qt::Key_Down);
  EXPECT_EQ(t.grid.GetRow(), 2);
  EXPECT_EQ(sel.count(), 1);
}

// Filling a grid moves nothing a screen reader hears: the cells the window
// writes are addressed, not made current (each move of the current cell is a
// focus event for a screen reader).
TEST(FlexGrid, WritingCellsMovesNoCurrentCell) {
  TestGrid t;
  t.Show();
  // currentChanged counts every move of the view's current cell. The 88 cell writes (rows 1 to 8
  // by columns 1 to 11) and the two resizes must add none, and only MakeCurrent adds one.
  QSignalSpy focus(t.grid.selectionModel(), &QItemSelectionModel::currentChanged);
  for (int row = 1; row < t.grid.GetRows(); ++row) {
    for (int col = 1; col < t.grid.GetCols(); ++col) {
      t.grid.SetRow(row);
      t.grid.SetCol(col);
      t.grid.SetText("x");
      t.grid.SetCellBackColor(Rgb(0, 255, 0));
    }
  }
  t.grid.SetRows(12);
  t.grid.SetCols(14);
  EXPECT_EQ(focus.count(), 0);
  t.grid.SetRow(4);
  t.grid.MakeCurrent();
  EXPECT_EQ(focus.count(), 1);
}

// Tab and Shift+Tab leave the grid for the next and the previous control;
// the arrow keys move within it.
TEST(FlexGrid, TabLeavesTheGrid) {
  QWidget window;
  auto* before = new QLineEdit(&window);
  // This grid skips TestGrid's setup and has only 5 rows and 3 columns; here, one Down leaves
  // GetRowSel at 2 and keeps focus in the grid.
  auto* grid = new CMSFlexGrid(&window);
  auto* after = new QLineEdit(&window);
  auto* layout = new QVBoxLayout(&window);
  for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
    layout->addWidget(w);
  grid->SetRows(5);
  grid->SetCols(3);
  window.show();
  window.activateWindow();
  // hasFocus reports true only inside the active window, so the focus checks need the window
  // activated first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->GetRowSel(), 2);
  EXPECT_TRUE(grid->hasFocus());
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(before->hasFocus());
}

// A screen reader reads a cell's column and row by the headings in the fixed
// row above it and the fixed column beside it, as the grid shows them.
TEST(FlexGrid, TheFixedRowAndColumnHeadTheCellsForAScreenReader) {
  // A cell's row header is the fixed column's text in its row, and its column header is the fixed
  // row's text in its column. Column 11 lies inside the merged relay heading yet still reads
  // "Relais".
  TestGrid t;
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&t.grid)->tableInterface();
  ASSERT_NE(table, nullptr);
  const auto heading = [table](int row, int col, bool ofRow) {
    QAccessibleTableCellInterface* cell = table->cellAt(row, col)->tableCellInterface();
    const QList<QAccessibleInterface*> headers = ofRow ? cell->rowHeaderCells() : cell->columnHeaderCells();
    // An empty string stands for no header, so a missing header fails the comparison instead of
    // reaching front() on an empty list.
    return headers.isEmpty() ? std::string() : headers.front()->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(heading(3, 1, false), "Gebeurtenis");
  EXPECT_EQ(heading(5, 3, false), "Adres");
  EXPECT_EQ(heading(1, 11, false), "Relais");
  EXPECT_EQ(heading(1, 4, true), "1.");
  EXPECT_EQ(heading(8, 2, true), "8.");
}

TEST(FlexGrid, FixedRowsStayInViewWhileTheRestScrolls) {
  TestGrid t;
  t.grid.SetRows(200);
  t.Show();
  // With 200 rows scrolled to the end, the first visible row is past 100, yet the band still shows
  // row 0, and a click on it reports mouse row 0, column 1.
  t.grid.verticalScrollBar()->setValue(t.grid.verticalScrollBar()->maximum());
  ASSERT_GT(t.grid.rowAt(0), 100);
  QTableView* band = t.FixedRows();
  ASSERT_TRUE(band->isVisible());
  QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, band->visualRect(t.grid.model()->index(0, 1)).center());
  EXPECT_EQ(t.grid.GetMouseRow(), 0);
  EXPECT_EQ(t.grid.GetMouseCol(), 1);
  // Without fixed rows every row scrolls.
  t.grid.SetFixedRows(0);
  EXPECT_FALSE(band->isVisible());
  EXPECT_FALSE(t.grid.isRowHidden(0));
}

// The control test grid with some rows filled in, and the sirens grid of the
// analog values window; saved when KX700_SCREENSHOTS names a folder.
TEST(FlexGrid, Screenshot) {
  const char* dir = std::getenv("KX700_SCREENSHOTS");
  // Without the variable, the test returns at once and passes.
  if (!dir) return;
  TestGrid t;
  for (int row = 0; row < 9; ++row) t.grid.SetRowHeight(row, 280);
  // The sum of the column widths plus both frame edges shows all twelve columns without a
  // horizontal scroll bar.
  int width = 2 * t.grid.frameWidth();
  for (int col = 0; col < 12; ++col) width += t.grid.columnWidth(col);
  t.grid.resize(width, 200);
  t.grid.SetRow(0);
  for (int col = 0; col < 12; ++col) {
    t.grid.SetCol(col);
    t.grid.SetCellFontBold(true);
    // Row 0 is addressed here, so each heading gets bold text, centred for columns 3 onward and
    // left-aligned before that.
    t.grid.SetCellAlignment(col >= 3 ? 4 : 1);
  }
  const char* events[] = {"Alarm", "Storing", "Reset"};
  for (int row = 1; row <= 3; ++row) {
    t.grid.SetTextMatrix(row, 1, events[row - 1]);
    t.grid.SetTextMatrix(row, 2, "Relaiskaart 1-8");
    t.grid.SetTextMatrix(row, 3, "2");
    t.grid.SetRow(row);
    for (int col = 1; col < 12; ++col) {
      t.grid.SetCol(col);
      // Relay cells alternate by the parity of row + col between a relay number, col - 3 (so 1 to
      // 8), and a dot.
      if (col >= 4) t.grid.SetTextMatrix(row, col, (row + col) % 2 ? QString::number(col - 3) : ".");
      if (col >= 3) t.grid.SetCellAlignment(col == 3 ? 4 : 1);
      t.grid.SetCellForeColor(row == 2 ? Rgb(255, 64, 64) : Rgb(0, 128, 0));
    }
  }
  t.grid.SetRow(2);
  t.grid.SetCol(0);
  t.grid.SetCellBackColor(Rgb(255, 255, 0));
  t.grid.SetCol(1);
  t.Show();
  t.grid.grab().save(QString::fromLocal8Bit(dir) + "/flex_grid.png");

  CMSFlexGrid sirens;
  sirens.SetCols(2);
  sirens.SetRows(2);
  sirens.SetFixedCols(0);
  // 2850 twips is 190 pixels at 96 dpi, as in the TwipsToPixels cases.
  for (int col = 0; col < 2; ++col) sirens.SetColWidth(col, 2850);
  sirens.SetRowHeight(0, 320);
  sirens.SetRowHeight(1, 340);
  // The two row-0 texts are equal and row 0 is marked, so they merge into one heading across both
  // columns.
  sirens.SetTextMatrix(0, 0, "Beveiligde sirenekringen");
  sirens.SetTextMatrix(0, 1, "Beveiligde sirenekringen");
  sirens.SetTextMatrix(1, 0, "Sirene");
  sirens.SetTextMatrix(1, 1, "Doormelding");
  sirens.SetMergeCells(2);
  sirens.SetMergeRow(0, true);
  sirens.SetRow(1);
  for (int col = 0; col < 2; ++col) {
    sirens.SetCol(col);
    sirens.SetCellAlignment(4);
    sirens.SetCellBackColor(col == 0 ? Rgb(192, 255, 255) : kWhite);
  }
  sirens.SetRow(0);
  sirens.SetCol(0);
  sirens.SetCellAlignment(4);
  sirens.resize(sirens.columnWidth(0) * 2 + 2 * sirens.frameWidth(), 60);
  sirens.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sirens));
  sirens.grab().save(QString::fromLocal8Bit(dir) + "/flex_grid_merged.png");
}

} // namespace
} // namespace kx700
