/*
 * A table of texts that the service windows fill through property calls, drawn with a second view
 * for the fixed rows. The horizontal header is replaced by FixedRowsBand, whose inner QTableView
 * shares the grid's model and delegate and shows the fixed rows, which the main view hides, so
 * headings stay while the rows below scroll. Calls address the cell held in row_ and col_, which
 * stays apart from the view's current index: ShowCurrentCell moves that index under SyncGuard, and
 * currentChanged copies only the user's moves back and emits SelChange. Mouse events from both
 * viewports go through SetMouseCell, Pressed and Released, which emit MouseDown, MouseMove and
 * Click. Merged spans are recorded per row in merged_, so that one row's spans can be undone
 * before its runs are worked out again.
 */
#include "common/qt/flex_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>

#include "common/qt/qt_colour.h"

namespace kx700 {
namespace {

// Item roles that hold a ColorRef as set by the window; a cell with no value in a role is drawn
// and read in the default system colour.
constexpr int kBackColourRole = Qt::UserRole + 1;
constexpr int kForeColourRole = Qt::UserRole + 2;
// By the header's measure of 1/1440 inch per twip, 960 twips is two thirds of an inch.
constexpr int kDefaultColWidthTwips = 960;

// Heading cells take the button colours and the other cells the window colours; CellColour and the
// delegate both use these, so a read gives what is shown.
ColorRef DefaultBackColour(bool fixed) { return SystemColor(fixed ? SystemColour::ButtonFace : SystemColour::Window); }
ColorRef DefaultForeColour(bool fixed) {
  return SystemColor(fixed ? SystemColour::ButtonText : SystemColour::WindowText);
}

Qt::Alignment ToQtAlignment(CellAlign align) {
  Qt::Alignment result;
  switch (align.horizontal) {
    case HorizontalAlign::Left: result = Qt::AlignLeft; break;
    case HorizontalAlign::Centre: result = Qt::AlignHCenter; break;
    case HorizontalAlign::Right: result = Qt::AlignRight; break;
  }
  switch (align.vertical) {
    case VerticalAlign::Top: result |= Qt::AlignTop; break;
    case VerticalAlign::Centre: result |= Qt::AlignVCenter; break;
    case VerticalAlign::Bottom: result |= Qt::AlignBottom; break;
  }
  return result;
}

// Bits 1, 2 and 4 for left, right and middle, so left and right held together give 3; a single
// button from event->button() passes through the same way.
int ButtonCode(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

// Shift 1, Ctrl 2, Alt 4: Shift with Alt held gives 5.
int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// Cells in the colours the windows gave them: no selection colour (the
// windows mark rows themselves), and the current cell of a focused grid only
// framed by a dotted line, where a style would tint it.
class CellDelegate : public QStyledItemDelegate {
public:
  // The grid is the parent and owns the delegate, which both views share.
  explicit CellDelegate(CMSFlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The focus flag is cleared in a copy so the style draws no focus mark of its own; the
    // original option still says whether to draw the dotted frame.
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!(option.state & QStyle::State_HasFocus) || grid_->IsFixedCell(index.row(), index.column())) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // Inset so that the 1-pixel pen, which draws its right and bottom edges one pixel outside a
    // rect, stays within the cell.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
  }

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const bool fixed = grid_->IsFixedCell(index.row(), index.column());
    // Selection, hover and focus are cleared so that the style adds no tint; only the roles'
    // colours show.
    option->state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    const QVariant back = index.data(kBackColourRole);
    const QVariant fore = index.data(kForeColourRole);
    const QPalette palette = option->palette;
    option->backgroundBrush = ToQColor(back.isValid() ? back.toUInt() : DefaultBackColour(fixed), palette);
    const QColor text = ToQColor(fore.isValid() ? fore.toUInt() : DefaultForeColour(fixed), palette);
    // Set for both the active and the inactive group so the text keeps its colour when the grid
    // loses focus.
    option->palette.setColor(QPalette::Active, QPalette::Text, text);
    option->palette.setColor(QPalette::Inactive, QPalette::Text, text);
  }

private:
  const CMSFlexGrid* grid_;
};

} // namespace

// Sits where a table keeps its column header and shows the fixed rows there,
// in a second view of the same cells, so they stay put while the rows below
// scroll.
class CMSFlexGrid::FixedRowsBand : public QHeaderView {
public:
  // The inner view draws only; it takes no selection, edit or focus, so the keyboard stays on the
  // grid. It has no scroll bars because the grid's scroll bar drives it, and it tracks the mouse
  // so that moves with no button held reach the grid's event filter.
  explicit FixedRowsBand(QWidget* parent) : QHeaderView(Qt::Horizontal, parent), view_(new QTableView(this)) {
    view_->setFrameShape(QFrame::NoFrame);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->viewport()->setMouseTracking(true);
  }

  QTableView* view() const { return view_; }
  // At zero height, with no fixed rows, the band is hidden; updateGeometry makes the table ask
  // sizeHint again.
  void SetBandHeight(int height) {
    height_ = height;
    setVisible(height > 0);
    updateGeometry();
  }
  // The width follows QHeaderView, and the height is the sum of the fixed rows that UpdateBand
  // passes in.
  QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), height_}; }

protected:
  void resizeEvent(QResizeEvent* event) override {
    QHeaderView::resizeEvent(event);
    // The inner view covers the whole band.
    view_->setGeometry(rect());
  }

private:
  QTableView* view_;
  int height_ = 0;
};

// Changes made from code move the table's own current index too; they must
// not come back as the user's selection.
struct CMSFlexGrid::SyncGuard {
  // The earlier value is restored rather than cleared, so a guard nested inside another leaves the
  // flag set until the outer guard ends.
  explicit SyncGuard(CMSFlexGrid& grid) : grid_(grid), was_(grid.syncing_) { grid_.syncing_ = true; }
  ~SyncGuard() { grid_.syncing_ = was_; }
  CMSFlexGrid& grid_;
  bool was_;
};

// Two rows and two columns, matching row_, col_, fixed_rows_ and fixed_cols_ of 1, make (1, 1) the
// first cell below and right of the headings.
CMSFlexGrid::CMSFlexGrid(QWidget* parent) : QTableWidget(2, 2, parent) {
  band_ = new FixedRowsBand(this);
  setHorizontalHeader(band_);
  band_view_ = band_->view();
  // Both views show the same items, so text, colours and spans set once appear in both.
  band_view_->setModel(model());

  auto* delegate = new CellDelegate(this);
  setItemDelegate(delegate);
  band_view_->setItemDelegate(delegate);

  verticalHeader()->hide();
  setEditTriggers(NoEditTriggers);
  // There is no selection beyond the current cell; turning off Tab navigation lets Tab leave the
  // grid.
  setSelectionMode(NoSelection);
  setTabKeyNavigation(false);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerItem);
  viewport()->setMouseTracking(true);
  // Mouse and wheel events over the band are handled by eventFilter, not by the inner view.
  band_view_->viewport()->installEventFilter(this);

  const int row_height = fontMetrics().height() + 4;
  const int col_width = TwipsToPixels(kDefaultColWidthTwips, logicalDpiX());
  // Both views get the same default sizes so that a row or column lines up in the band and below
  // it; a minimum of 0 lets a size shrink to nothing.
  for (QHeaderView* rows : {verticalHeader(), band_view_->verticalHeader()}) {
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(row_height);
  }
  for (QHeaderView* cols : {horizontalHeader(), band_view_->horizontalHeader()}) {
    cols->setMinimumSectionSize(0);
    cols->setDefaultSectionSize(col_width);
  }
  // band_ is the grid's own horizontal header, so every setColumnWidth on the grid resizes one of
  // its sections and is copied here to the band's view.
  connect(band_, &QHeaderView::sectionResized, band_view_,
          [this](int col, int, int size) { band_view_->setColumnWidth(col, size); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, band_view_->horizontalScrollBar(), &QScrollBar::setValue);

  // Row 0 is hidden in the main view because the band shows it; then the band is sized and (1, 1)
  // becomes current.
  HideFixedRows(0, rowCount());
  UpdateBand();
  ShowCurrentCell();
}

void CMSFlexGrid::SetRows(int rows) {
  if (rows < 0) return;
  // setRowCount can move the current index, and that must not come back as SelChange.
  SyncGuard guard(*this);
  const int old = rowCount();
  setRowCount(rows);
  // Records of merged rows at or past the new count are dropped: shrinking from 5 rows to 3 drops
  // rows 3 and 4.
  merged_.erase(merged_.lower_bound(rows), merged_.end());
  // Only rows added by growing need hiding; when shrinking, the range from old to rows is empty.
  HideFixedRows(old, rows);
  // With row_ at 5 and 3 rows, row_ becomes 2; with 0 rows it becomes 0, which is no cell, so the
  // cell calls then do nothing.
  row_ = std::clamp(row_, 0, std::max(0, rows - 1));
  UpdateBand();
}

void CMSFlexGrid::SetCols(int cols) {
  if (cols < 0) return;
  SyncGuard guard(*this);
  setColumnCount(cols);
  col_ = std::clamp(col_, 0, std::max(0, cols - 1));
  // Runs depend on the number of columns, so every marked row is merged again.
  MergeAllRows();
}

void CMSFlexGrid::SetFixedRows(int rows) {
  if (rows < 0) return;
  const int old = fixed_rows_;
  fixed_rows_ = rows;
  // Only rows whose status changes are touched: going from 1 to 3 fixed rows hides rows 1 and 2,
  // and going back shows them again.
  HideFixedRows(std::min(old, rows), std::max(old, rows));
  UpdateBand();
  // The delegate's default colours depend on which cells are fixed, so both views repaint.
  viewport()->update();
  band_view_->viewport()->update();
}

void CMSFlexGrid::SetFixedCols(int cols) {
  if (cols < 0) return;
  fixed_cols_ = cols;
  viewport()->update();
  band_view_->viewport()->update();
}

// This only addresses a cell; the keyboard's current cell moves only through MakeCurrent.
void CMSFlexGrid::SetRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  row_ = row;
}

void CMSFlexGrid::SetCol(int col) {
  if (col < 0 || col >= columnCount()) return;
  col_ = col;
}

void CMSFlexGrid::MakeCurrent() { ShowCurrentCell(); }

// The current index is used while there is one; otherwise the addressed row is returned.
int CMSFlexGrid::GetRowSel() const { return currentIndex().isValid() ? currentIndex().row() : row_; }

void CMSFlexGrid::SetCellDescription(const QString& description) {
  SetCellData(Qt::AccessibleDescriptionRole, description);
}

void CMSFlexGrid::SetText(const QString& text) { SetTextMatrix(row_, col_, text); }

QString CMSFlexGrid::GetText() const { return GetTextMatrix(row_, col_); }

void CMSFlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (!IsCell(row, col)) return;
  Cell(row, col)->setText(text);
  // A heading in a fixed row or column is its column's or row's heading to a
  // screen reader too.
  if (row < fixed_rows_) {
    if (!horizontalHeaderItem(col)) setHorizontalHeaderItem(col, new QTableWidgetItem);
    horizontalHeaderItem(col)->setText(text);
  }
  if (col < fixed_cols_) {
    if (!verticalHeaderItem(row)) setVerticalHeaderItem(row, new QTableWidgetItem);
    verticalHeaderItem(row)->setText(text);
  }
  // A changed text can join or split runs of equal texts, so a marked row is merged again.
  if (row < static_cast<int>(merge_rows_.size()) && merge_rows_[row]) MergeRow(row);
}

// Unlike Cell, this does not create an item for an empty cell.
QString CMSFlexGrid::GetTextMatrix(int row, int col) const {
  const QTableWidgetItem* cell = IsCell(row, col) ? item(row, col) : nullptr;
  return cell ? cell->text() : QString();
}

ColorRef CMSFlexGrid::GetCellBackColor() const { return CellColour(kBackColourRole); }

void CMSFlexGrid::SetCellBackColor(ColorRef colour) { SetCellData(kBackColourRole, QVariant::fromValue(colour)); }

ColorRef CMSFlexGrid::GetCellForeColor() const { return CellColour(kForeColourRole); }

void CMSFlexGrid::SetCellForeColor(ColorRef colour) { SetCellData(kForeColourRole, QVariant::fromValue(colour)); }

void CMSFlexGrid::SetCellAlignment(int code) {
  SetCellData(Qt::TextAlignmentRole, static_cast<int>(ToQtAlignment(DecodeCellAlignment(code))));
}

void CMSFlexGrid::SetCellFontBold(bool bold) {
  // Only the weight: the rest follows the grid's font.
  QFont weight;
  weight.setBold(bold);
  SetCellData(Qt::FontRole, weight);
}

void CMSFlexGrid::SetGridLines(int style) {
  setShowGrid(style != 0);
  band_view_->setShowGrid(style != 0);
}

void CMSFlexGrid::SetMergeCells(int mode) {
  merge_mode_ = mode;
  MergeAllRows();
}

void CMSFlexGrid::SetMergeRow(int row, bool merge) {
  if (row < 0) return;
  // Marking row 4 in an empty vector grows it to five entries, the new ones unmarked.
  if (row >= static_cast<int>(merge_rows_.size())) merge_rows_.resize(row + 1, false);
  merge_rows_[row] = merge;
  MergeRow(row);
}

void CMSFlexGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= columnCount()) return;
  // The new width also reaches the band through sectionResized.
  setColumnWidth(col, twips < 0 ? horizontalHeader()->defaultSectionSize() : TwipsToPixels(twips, logicalDpiX()));
}

void CMSFlexGrid::SetRowHeight(int row, int twips) {
  if (row < 0 || row >= rowCount()) return;
  const int height = twips < 0 ? verticalHeader()->defaultSectionSize() : TwipsToPixels(twips, logicalDpiY());
  setRowHeight(row, height);
  // The band keeps its own row heights, so both views are set; the band's height changes only when
  // a fixed row does.
  band_view_->setRowHeight(row, height);
  if (row < fixed_rows_) UpdateBand();
}

bool CMSFlexGrid::IsFixedCell(int row, int col) const {
  // A negative row or column is never fixed on its own: (-1, 0) is fixed only because column 0 is.
  return (row >= 0 && row < fixed_rows_) || (col >= 0 && col < fixed_cols_);
}

void CMSFlexGrid::mousePressEvent(QMouseEvent* event) {
  // Viewport coordinates are used for the hit tests, and mapped to the grid widget for the signal.
  const QPoint at = event->position().toPoint();
  SetMouseCell(rowAt(at.y()), columnAt(at.x()));
  Pressed(event, viewport()->mapTo(this, at));
  // Only a left press on a cell below and right of the headings moves the
  // current cell; the handlers above may have changed the grid, so look again.
  const QModelIndex index = indexAt(at);
  // base_pressed_ records whether the table got this press, so that mouseReleaseEvent passes it
  // the matching release and no other.
  base_pressed_ = event->button() == Qt::LeftButton && index.isValid() && !IsFixedCell(index.row(), index.column());
  if (base_pressed_) QTableWidget::mousePressEvent(event);
}

void CMSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is no press of its own: no MouseDown,
  // and its release makes no Click.
  const QPoint at = event->position().toPoint();
  SetMouseCell(rowAt(at.y()), columnAt(at.x()));
  // Pressed is not called, so left_down_ stays false and the following release emits no Click.
  base_pressed_ = false;
}

void CMSFlexGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  SetMouseCell(rowAt(at.y()), columnAt(at.x()));
  const QPoint in_grid = viewport()->mapTo(this, at);
  // With mouse tracking on, every move is reported, including moves with no button held.
  emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), in_grid.x(), in_grid.y());
}

void CMSFlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  SetMouseCell(rowAt(at.y()), columnAt(at.x()));
  if (base_pressed_ && event->button() == Qt::LeftButton) {
    base_pressed_ = false;
    QTableWidget::mouseReleaseEvent(event);
  }
  Released(event);
}

void CMSFlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  // Code moves under SyncGuard, an invalid index and a move to the cell already addressed emit
  // nothing.
  if (syncing_ || !current.isValid() || (current.row() == row_ && current.column() == col_)) return;
  row_ = current.row();
  col_ = current.column();
  emit SelChange();
}

QModelIndex CMSFlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  if (!next.isValid()) return next;
  // Columns are held to at least the first non-heading column: with 1 fixed column, Home to column
  // 0 lands on column 1. Where every column is fixed, this is the last column.
  const int col = std::max(next.column(), std::min(fixed_cols_, columnCount() - 1));
  // A move onto a heading cell keeps the current cell where it is.
  if (IsFixedCell(next.row(), col)) return currentIndex();
  return model()->index(next.row(), col);
}

bool CMSFlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != band_view_->viewport()) return QTableWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      const int row = band_view_->rowAt(at.y());
      // Points past the fixed rows in the band are over no row and give -1.
      SetMouseCell(row < std::min(fixed_rows_, rowCount()) ? row : -1, band_view_->columnAt(at.x()));
      const QPoint in_grid = band_view_->viewport()->mapTo(this, at);
      if (event->type() == QEvent::MouseMove)
        emit MouseMove(ButtonCode(mouse->buttons()), ShiftCode(mouse->modifiers()), in_grid.x(), in_grid.y());
      else if (event->type() == QEvent::MouseButtonRelease)
        Released(mouse);
      else if (event->type() == QEvent::MouseButtonPress)
        Pressed(mouse, in_grid);
      // The event is consumed, so a press on a heading never reaches the band's view or moves the
      // current cell.
      return true;
    }
    // The wheel over the headings scrolls the rows below.
    case QEvent::Wheel: wheelEvent(static_cast<QWheelEvent*>(event)); return true;
    default: return false;
  }
}

bool CMSFlexGrid::IsCell(int row, int col) const {
  return row >= 0 && row < rowCount() && col >= 0 && col < columnCount();
}

QTableWidgetItem* CMSFlexGrid::Cell(int row, int col) {
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    cell = new QTableWidgetItem;
    // Cells are created lazily, enabled and selectable but not editable.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, col, cell);
  }
  return cell;
}

void CMSFlexGrid::SetCellData(int role, const QVariant& value) {
  if (IsCell(row_, col_)) Cell(row_, col_)->setData(role, value);
}

ColorRef CMSFlexGrid::CellColour(int role) const {
  const bool fixed = IsFixedCell(row_, col_);
  const QTableWidgetItem* cell = IsCell(row_, col_) ? item(row_, col_) : nullptr;
  const QVariant value = cell ? cell->data(role) : QVariant();
  // A stored colour wins; otherwise the default follows whether the addressed cell is fixed.
  if (value.isValid()) return value.toUInt();
  return role == kBackColourRole ? DefaultBackColour(fixed) : DefaultForeColour(fixed);
}

void CMSFlexGrid::ShowCurrentCell() {
  if (!IsCell(row_, col_)) return;
  SyncGuard guard(*this);
  // NoUpdate moves the current index without touching a selection, and the guard keeps it from
  // being taken as the user's move.
  selectionModel()->setCurrentIndex(model()->index(row_, col_), QItemSelectionModel::NoUpdate);
}

QSize CMSFlexGrid::CellsSize() const {
  int width = 2 * frameWidth();
  for (int col = 0; col < columnCount(); ++col) width += columnWidth(col);
  int height = 2 * frameWidth();
  // The fixed rows are drawn by the band, and hidden in the view below it.
  for (int row = 0; row < rowCount(); ++row) height += row < fixed_rows_ ? band_view_->rowHeight(row) : rowHeight(row);
  return {width, height};
}

void CMSFlexGrid::WidenColumn(int col, const QStringList& texts) {
  constexpr int kCellPadding = 12;
  if (col < 0 || col >= columnCount()) return;
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int needed = columnWidth(col);
  // A text 50 pixels wide in bold needs 62; the width changes only if that exceeds the current
  // width.
  for (const QString& text : texts) needed = std::max(needed, metrics.horizontalAdvance(text) + kCellPadding);
  setColumnWidth(col, needed);
}

void CMSFlexGrid::FitToCells() {
  for (int col = 0; col < columnCount(); ++col) {
    QStringList texts;
    // A merged heading spreads over its columns.
    for (int row = 0; row < rowCount(); ++row)
      if (columnSpan(row, col) == 1) texts << GetTextMatrix(row, col);
    WidenColumn(col, texts);
  }
  // Scroll bars are turned off before the fixed size is set, so none takes room from the cells.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFixedSize(CellsSize());
}

void CMSFlexGrid::HideFixedRows(int first, int last) {
  // The range from first up to, but not including, last is clamped to the rows there are, and each
  // row in it is hidden exactly when it is fixed.
  for (int row = std::max(0, first); row < std::min(last, rowCount()); ++row) setRowHidden(row, row < fixed_rows_);
}

void CMSFlexGrid::UpdateBand() {
  int height = 0;
  // Heights come from the band's view, which keeps its own row heights through SetRowHeight.
  for (int row = 0; row < std::min(fixed_rows_, rowCount()); ++row) height += band_view_->rowHeight(row);
  band_->SetBandHeight(height);
  // This places the viewport below the header's new height.
  updateGeometries();
}

void CMSFlexGrid::MergeRow(int row) {
  if (const auto found = merged_.find(row); found != merged_.end()) {
    // The spans recorded for this row are undone in both views first, so that stale spans do not
    // survive a change of text or mode.
    for (const MergeRun& run : found->second) {
      setSpan(row, run.first, 1, 1);
      band_view_->setSpan(row, run.first, 1, 1);
    }
    merged_.erase(found);
  }
  if (merge_mode_ == 0 || row >= rowCount() || row >= static_cast<int>(merge_rows_.size()) || !merge_rows_[row]) return;
  QStringList texts;
  for (int col = 0; col < columnCount(); ++col) texts << GetTextMatrix(row, col);
  const std::vector<MergeRun> runs = MergeRuns(texts);
  for (const MergeRun& run : runs) {
    setSpan(row, run.first, 1, run.count);
    band_view_->setSpan(row, run.first, 1, run.count);
  }
  // Only rows that got spans are recorded, and this record is what the next call undoes.
  if (!runs.empty()) merged_[row] = runs;
}

void CMSFlexGrid::MergeAllRows() {
  // All spans in both views are cleared and the record with them, then every marked row within the
  // grid is rebuilt.
  clearSpans();
  band_view_->clearSpans();
  merged_.clear();
  for (int row = 0; row < std::min(rowCount(), static_cast<int>(merge_rows_.size())); ++row)
    if (merge_rows_[row]) MergeRow(row);
}

void CMSFlexGrid::SetMouseCell(int row, int col) {
  mouse_row_ = row;
  mouse_col_ = col;
}

void CMSFlexGrid::Pressed(QMouseEvent* event, const QPoint& at) {
  // Only a left press arms left_down_, so a Click always needs a left press and a left release.
  if (event->button() == Qt::LeftButton) left_down_ = true;
  emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), at.x(), at.y());
}

void CMSFlexGrid::Released(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !left_down_) return;
  left_down_ = false;
  emit Click();
}

} // namespace kx700
