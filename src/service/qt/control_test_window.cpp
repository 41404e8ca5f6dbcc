/*
 * Builds the window for testing controls: a kind box and a control box above a grid of event rows
 * with one column per relay, and on and off buttons below. The constructor binds each widget to a
 * key of the ControlTest logic, connects the user's signals to its handlers, and only then calls
 * OnInitDialog. The logic draws back through the ControlTestView methods, which each move the
 * grid's current cell before setting a cell property. Closing by reject runs OnCancel before the
 * dialog shuts, and the destructor leaves link mode.
 */
#include "service/qt/control_test_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

#include "common/qt/colour_button.h"
#include "common/qt/flex_grid.h"
#include "common/qt/qt_text.h"
#include "common/text_tables.h"

namespace kx700 {
namespace {

using namespace control_test_control;

// Columns 0 to 3 hold the row number, event, module and address; columns 4 to 11, eight in all,
// take the relay texts in the order ShowEventRow writes them.
constexpr int kColumns = 12;
constexpr int kFirstRelayColumn = 4;
constexpr int kLeftCentred = 1;
constexpr int kCentred = 4;
constexpr std::array<int, kFirstRelayColumn> kWidths = {600, 1600, 1600, 1000};
constexpr int kRelayWidth = 400;
constexpr int kRowHeight = 280;

// The grid's cell setters act on its current cell, so the row and column are chosen first.
void AlignCell(CMSFlexGrid* grid, int row, int col, int code) {
  grid->SetRow(row);
  grid->SetCol(col);
  grid->SetCellAlignment(code);
}

// Each number is looked up with TableText, in the order given.
QStringList TableTexts(std::initializer_list<int> numbers) {
  QStringList texts;
  for (int number : numbers) texts << TableText(number);
  return texts;
}

} // namespace

Ctest_control::Ctest_control(const ServiceContext& context, QWidget* parent)
    : QDialog(parent),
      BoundView<ControlTestView>(this),
      ControlTest(*this, context),
      kinds_(new QComboBox(this)),
      controls_(new QComboBox(this)),
      grid_(new CMSFlexGrid(this)),
      on_(new CClrButton(this)),
      off_(new CClrButton(tr("UIT"), this)) {
  setObjectName(QStringLiteral("Ctest_control"));

  on_->SetColors(kWhite, Rgb(80, 176, 80));
  off_->SetColors(kWhite, Rgb(255, 128, 128));
  for (CClrButton* button : {on_, off_}) {
    // Enter must not switch outputs by accident.
    button->setAutoDefault(false);
    button->setMinimumSize(96, 32);
  }

  auto* kindLabel = new QLabel(tr("&Soort"), this);
  kindLabel->setBuddy(kinds_);
  kinds_->setAccessibleName(tr("Soort"));
  auto* controlLabel = new QLabel(tr("S&turing"), this);
  controlLabel->setBuddy(controls_);
  controls_->setAccessibleName(tr("Sturing"));
  kinds_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  controls_->setMinimumContentsLength(19); // "%d %s" of the longest name
  controls_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

  // BuildGrid runs before OnInitDialog at the end, so defaultBack_ is read from an untouched grid
  // before any row is coloured.
  BuildGrid();

  // Each widget is bound under its key so the ControlTest logic can reach it.
  bindings_.Bind(kKinds, kinds_);
  bindings_.Bind(kControls, controls_);
  bindings_.Bind(kOn, on_);
  bindings_.Bind(kOff, off_);
  bindings_.Bind(kGrid, grid_);

  auto* choice = new QHBoxLayout;
  choice->addWidget(kindLabel);
  choice->addWidget(kinds_);
  choice->addSpacing(16);
  choice->addWidget(controlLabel);
  choice->addWidget(controls_);
  choice->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(on_);
  buttons->addWidget(off_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addWidget(grid_);
  layout->addLayout(buttons);
  // The window takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The grid has no focus policy, so Tab runs only over the two boxes and the two buttons.
  setTabOrder(kinds_, controls_);
  setTabOrder(controls_, on_);
  setTabOrder(on_, off_);

  // The bindings block these signals, so only the user's choices arrive.
  connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeKind(); });
  connect(controls_, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeControl(); });
  connect(on_, &QPushButton::clicked, this, [this] { OnOn(); });
  connect(off_, &QPushButton::clicked, this, [this] { OnOff(); });
  // Only button 1 leads to a row choice, with the row and column the grid reports under the mouse.
  connect(grid_, &CMSFlexGrid::MouseDown, this, [this](int button) {
    if (button == 1) OnMouseDownGrid(grid_->GetMouseRow(), grid_->GetMouseCol());
  });

  // Runs last, once every widget is built, bound and connected.
  OnInitDialog();
}

Ctest_control::~Ctest_control() {
  // The engine lets go of the window before its widgets go.
  LeaveLinkMode();
}

// One heading row over kControlTestRows event rows: with 10 event rows the grid has 11 rows.
void Ctest_control::BuildGrid() {
  grid_->SetCols(kColumns);
  grid_->SetRows(kControlTestRows + 1);
  for (int col = 0; col < kColumns; ++col)
    grid_->SetColWidth(col, col < kFirstRelayColumn ? kWidths[static_cast<std::size_t>(col)] : kRelayWidth);
  for (int row = 0; row <= kControlTestRows; ++row) grid_->SetRowHeight(row, kRowHeight);

  // Text numbers for the first four headings; every relay column is headed by text 115.
  const std::array<int, kFirstRelayColumn> headings = {32, 112, 113, 114};
  for (int col = 0; col < kColumns; ++col) {
    grid_->SetTextMatrix(0, col, TableText(col < kFirstRelayColumn ? headings[static_cast<std::size_t>(col)] : 115));
    grid_->SetRow(0);
    grid_->SetCol(col);
    grid_->SetCellFontBold(true);
  }
  // Row 0 gets no number; rows 1 onward show "1.", "2." and so on. Relay cells are centred in the
  // heading row and left-centred below it.
  for (int row = 0; row <= kControlTestRows; ++row) {
    if (row > 0) grid_->SetTextMatrix(row, 0, QStringLiteral("%1.").arg(row));
    AlignCell(grid_, row, 0, kLeftCentred);
    AlignCell(grid_, row, 3, kCentred);
    for (int col = kFirstRelayColumn; col < kColumns; ++col)
      AlignCell(grid_, row, col, row == 0 ? kCentred : kLeftCentred);
  }
  // Merging is turned on for row 0, whose eight relay headings all carry the same text.
  grid_->SetMergeCells(2);
  grid_->SetMergeRow(0, true);
  grid_->SetGridLines(0);

  // The event and module texts of the language in use, whole.
  // The events and modules a row may show, in this language.
  grid_->WidenColumn(1, TableTexts({30, 84, 85, 86, 88, 58, 59, 90, 91, 92, 93, 94, 95, 195}));
  grid_->WidenColumn(2, TableTexts({116, 117, 118}));
  // Fitting comes after the widening, so the grid's size includes the wider columns.
  grid_->FitToCells();
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setAccessibleName(tr("Gebeurtenissen"));

  // An event cell, not a heading, supplies the plain background that SetRowSelected restores.
  grid_->SetRow(1);
  grid_->SetCol(0);
  defaultBack_ = grid_->GetCellBackColor();
}

// relays may hold at most eight entries, one for each of columns 4 to 11.
void Ctest_control::ShowEventRow(int row, const EventRowTexts& texts) {
  grid_->SetTextMatrix(row, 1, ToQString(texts.event));
  grid_->SetTextMatrix(row, 2, ToQString(texts.module));
  grid_->SetTextMatrix(row, 3, ToQString(texts.address));
  for (std::size_t i = 0; i < texts.relays.size(); ++i)
    grid_->SetTextMatrix(row, kFirstRelayColumn + static_cast<int>(i), ToQString(texts.relays[i]));
}

// Only column 0, the number cell, shows whether a row is chosen.
void Ctest_control::SetRowSelected(int row, bool selected) {
  grid_->SetRow(row);
  grid_->SetCol(0);
  grid_->SetCellBackColor(selected ? kControlTestSelected : defaultBack_);
}

// Columns 1 to 11 get the colour and the switched text as their description; column 0 is left to
// SetRowSelected.
void Ctest_control::SetRowTextColor(int row, ColorRef colour, const std::string& switched) {
  grid_->SetRow(row);
  for (int col = 1; col < kColumns; ++col) {
    grid_->SetCol(col);
    grid_->SetCellForeColor(colour);
    grid_->SetCellDescription(ToQString(switched));
  }
}

void Ctest_control::SetCaption(const std::string& panelText) {
  setWindowTitle(tr("Sturingen testen") + QStringLiteral("  ") + ToQString(panelText));
}

// Qt stacks override cursors, so each BeginWaitCursor needs exactly one EndWaitCursor.
void Ctest_control::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void Ctest_control::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

// OnCancel runs while the window is still open, and then the dialog closes.
void Ctest_control::reject() {
  OnCancel();
  QDialog::reject();
}

} // namespace kx700
