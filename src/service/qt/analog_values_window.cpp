/*
 * Builds the Qt face of the analog values window and its two helpers. Can_values lays out a
 * legend, two loop grids of eight loops each, an outputs grid sharing its place with the
 * observation controls, and a mode tool bar. It binds those widgets for AnalogValues and forwards
 * mouse, click and Return events to it, while AnalogValues paints back through DrawLoopRow,
 * SetOutputBackground and SetCaption. Can_val_selbar turns its exclusive buttons into ModeSelected
 * signals, and Canval_info is the modal explanation of loop voltages opened by the info button.
 * The constructor ends with OnInitDialog, once every widget is built, bound and connected.
 */
#include "service/qt/analog_values_window.h"

#include <QActionGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "common/qt/colour_button.h"
#include "common/qt/flex_grid.h"
#include "common/qt/label.h"
#include "common/qt/qt_colour.h"
#include "common/qt/qt_text.h"
#include "common/text_tables.h"

namespace kx700 {
namespace {

using namespace analog_control;

// Pale yellow shared by the info dialog's window and each of its labels.
constexpr ColorRef kInfoBackground = Rgb(255, 255, 192);
// Alignment value given to every text cell these grids centre.
constexpr int kCentred = 4;
// Tool tips are cut to this many characters of the translated text.
constexpr int kMaxTipChars = 79;

// The grid writes to its current cell, so row and column are chosen before alignment and text;
// otherwise they would land in whatever cell was current before.
void SetCell(CMSFlexGrid* grid, int row, int col, const QString& text) {
  grid->SetRow(row);
  grid->SetCol(col);
  grid->SetCellAlignment(kCentred);
  grid->SetText(text);
}

// Keeps its place in the layout while hidden, so the window does not change
// size with the display mode.
void KeepPlace(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// One tool bar button: the mode it selects, its untranslated text and the colour its icon shows.
struct ModeButton {
  AnalogDisplayMode mode;
  const char* text;
  ColorRef colour;
};

// Tool bar order, left to right. The texts are marked under the tool bar's class context so that
// tr() in Can_val_selbar finds their translations.
const std::array<ModeButton, 5> kModeButtons = {{
    {AnalogDisplayMode::Value, QT_TRANSLATE_NOOP("kx700::Can_val_selbar", "Analoge waarde"), kWhite},
    {AnalogDisplayMode::Service, QT_TRANSLATE_NOOP("kx700::Can_val_selbar", "In/uit dienst"), kAnalogOutOfService},
    {AnalogDisplayMode::Test, QT_TRANSLATE_NOOP("kx700::Can_val_selbar", "In/uit test"), kAnalogInTest},
    {AnalogDisplayMode::Alarm, QT_TRANSLATE_NOOP("kx700::Can_val_selbar", "Alarm"), kAnalogAlarm},
    {AnalogDisplayMode::Observation, QT_TRANSLATE_NOOP("kx700::Can_val_selbar", "Observatie"), kAnalogObserved},
}};

// The button's image: a loop row in the colour that mode shows, with a value
// bar for the analog values.
QIcon ModeIcon(const ModeButton& button, const QPalette& palette) {
  // A 24 by 24 transparent pixmap, so only the drawn rectangle and bars show on the button.
  QPixmap image(24, 24);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(ToQColor(button.colour, palette));
  painter.drawRect(2, 5, 19, 13);
  // Only the Value mode gets three rising green bars inside the rectangle.
  if (button.mode == AnalogDisplayMode::Value) {
    painter.fillRect(5, 12, 4, 4, QColor(0, 160, 0));
    painter.fillRect(10, 9, 4, 7, QColor(0, 160, 0));
    painter.fillRect(15, 7, 4, 9, QColor(0, 160, 0));
  }
  return QIcon(image);
}

} // namespace

// --- tool bar ----------------------------------------------------------------

Can_val_selbar::Can_val_selbar(QWidget* parent) : QToolBar(parent), group_(new QActionGroup(this)) {
  setObjectName(QStringLiteral("Can_val_selbar"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Exclusive, so checking one mode unchecks the one before.
  group_->setExclusive(true);
  for (const ModeButton& b : kModeButtons) {
    const QString text = tr(b.text);
    QAction* action = addAction(ModeIcon(b, palette()), text);
    action->setCheckable(true);
    // The mode rides on the action as an int; button() and the triggered handler read it back.
    action->setData(static_cast<int>(b.mode));
    action->setToolTip(text.left(kMaxTipChars));
    group_->addAction(action);
  }
  // setChecked does not emit triggered, so the initial Value mode is shown without a ModeSelected
  // signal.
  button(selected_)->setChecked(true);
  connect(group_, &QActionGroup::triggered, this, [this](QAction* action) {
    const auto mode = static_cast<AnalogDisplayMode>(action->data().toInt());
    // Pressing the checked button again, or Select of the current mode, emits nothing.
    if (mode == selected_) return;
    selected_ = mode;
    emit ModeSelected(mode);
  });
}

// Linear search over the group's actions by the stored mode; nullptr when no button carries it.
QAction* Can_val_selbar::button(AnalogDisplayMode mode) const {
  for (QAction* action : group_->actions()) {
    if (action->data().toInt() == static_cast<int>(mode)) return action;
  }
  return nullptr;
}

void Can_val_selbar::Select(AnalogDisplayMode mode) {
  // trigger() goes through the same group handler as a click, so a different mode emits
  // ModeSelected; a mode with no button does nothing.
  if (QAction* action = button(mode)) action->trigger();
}

// --- info dialog -------------------------------------------------------------

Canval_info::Canval_info(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Canval_info"));
  setWindowTitle(tr("Info - Analoge waarden"));
  setAutoFillBackground(true);
  // The window role takes the info background so the dialog around the labels matches them.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(kInfoBackground, colours));
  setPalette(colours);

  const auto label = [this](const QString& text) {
    auto* l = new CLabel(text, this);
    l->SetBkColor(kInfoBackground);
    return l;
  };
  auto* layout = new QVBoxLayout(this);
  CLabel* title = label(tr("Waarde - Lusspanning"));
  title->SetFontSize(14).SetFontBold(true);
  layout->addWidget(title);
  layout->addSpacing(8);
  // Marked under this dialog's context and translated at use, one label per voltage line.
  for (const char* line :
       {QT_TR_NOOP("0,3 V   Geen alarm"), QT_TR_NOOP("1,7 V   Eén detector in alarm"),
        QT_TR_NOOP("3,1 V   Twee detectoren in alarm"), QT_TR_NOOP("4,3 V   Drie detectoren in alarm"),
        QT_TR_NOOP("5,2 V   Vier detectoren in alarm"), QT_TR_NOOP("5,9 V   Vijf detectoren in alarm")})
    layout->addWidget(label(tr(line)));
  layout->addSpacing(8);
  CLabel* note = label(tr("MERK OP: Bovenstaande waarden zijn slechts een indicatie."));
  note->SetFontItalic(true);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // The dialog takes the size its contents ask for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// --- the window ----------------------------------------------------------------

Can_values::Can_values(const ServiceContext& context, QWidget* parent)
    : QDialog(parent),
      BoundView<AnalogValuesView>(this),
      AnalogValues(*this, {context.document.serviceState(), context.link, context.engine}),
      legend_(new CMSFlexGrid(this)),
      loops1_(new CMSFlexGrid(this)),
      loops2_(new CMSFlexGrid(this)),
      outputs_(new CMSFlexGrid(this)),
      info_(new CClrButton(this)),
      loopText_(new QLabel(this)),
      polledLoop_(new QLabel(this)),
      inside_(new QRadioButton(tr("Binnen bereik"), this)),
      outside_(new QRadioButton(tr("Buiten bereik"), this)),
      minimum_(new QLineEdit(this)),
      maximum_(new QLineEdit(this)),
      start_(new QPushButton(tr("Start"), this)),
      observation_(new CLabel(this)),
      toolBar_(new Can_val_selbar(this)) {
  setObjectName(QStringLiteral("Can_values"));
  // Tracking makes mouseMoveEvent, and with it OnMouseMove, run on plain moves with no button
  // held.
  setMouseTracking(true);

  info_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  info_->setIconSize(QSize(24, 24));
  info_->setFixedSize(36, 36);
  info_->setAccessibleName(tr("Info"));
  info_->setToolTip(tr("Info"));
  start_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  // Neither button may become the dialog's default, so Return in the range edits reaches only
  // their returnPressed handler and does not also click Start or Info.
  for (QPushButton* b : {static_cast<QPushButton*>(info_), start_}) b->setAutoDefault(false);

  // Legend.
  legend_->SetCols(1);
  legend_->SetRows(3);
  legend_->SetFixedRows(0);
  legend_->SetFixedCols(0);
  legend_->SetColWidth(0, 1050);
  // Each legend row pairs a table text number with the colour it explains.
  const std::array<std::pair<int, ColorRef>, 3> legend = {
      {{123, kAnalogOutOfService}, {124, kAnalogInTest}, {10, kAnalogNoAnswer}}};
  // Each row's background is set on the cell that SetCell just made current.
  for (int r = 0; r < 3; ++r) {
    legend_->SetRowHeight(r, 320);
    SetCell(legend_, r, 0, TableText(legend[static_cast<std::size_t>(r)].first));
    legend_->SetCellBackColor(legend[static_cast<std::size_t>(r)].second);
  }
  legend_->setFocusPolicy(Qt::NoFocus);
  legend_->setAccessibleName(tr("Legende"));

  // The left grid shows loops 1 to 8 and the right 9 to 16; DrawLoopRow relies on this split.
  BuildLoopGrid(loops1_, 1);
  BuildLoopGrid(loops2_, 9);

  // Secured siren circuits and transmission.
  outputs_->SetCols(2);
  outputs_->SetRows(2);
  outputs_->SetFixedRows(1);
  outputs_->SetFixedCols(0);
  outputs_->SetColWidth(0, 2850);
  outputs_->SetColWidth(1, 2850);
  outputs_->SetRowHeight(0, 320);
  outputs_->SetRowHeight(1, 340);
  // Both header cells carry the same text so that merging row 0 shows it once across both columns;
  // row 1 stays unmerged, one cell per output.
  SetCell(outputs_, 0, 0, TableText(130));
  SetCell(outputs_, 0, 1, TableText(130));
  outputs_->SetMergeCells(2);
  outputs_->SetMergeRow(0, true);
  outputs_->SetMergeRow(1, false);
  // Columns 0 and 1 here are the columns that SetOutputBackground and OnMouseDownOutputs receive.
  SetCell(outputs_, 1, 0, TableText(197));
  SetCell(outputs_, 1, 1, TableText(131));
  outputs_->setAccessibleName(TableText(130));
  outputs_->setFocusPolicy(Qt::NoFocus);
  outputs_->FitToCells();
  legend_->FitToCells();

  // Observation.
  minimum_->setAccessibleName(tr("Minimum"));
  maximum_->setAccessibleName(tr("Maximum"));
  for (QLineEdit* edit : {minimum_, maximum_}) {
    edit->setAlignment(Qt::AlignRight);
    // Room for eight digit widths.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    // Return in either edit applies the range.
    connect(edit, &QLineEdit::returnPressed, this, [this] { OnRangeChanged(); });
  }
  auto* minimumLabel = new QLabel(tr("Minimum"), this);
  // Buddies let each label's mnemonic move focus to its edit.
  minimumLabel->setBuddy(minimum_);
  auto* maximumLabel = new QLabel(tr("Maximum"), this);
  maximumLabel->setBuddy(maximum_);
  observation_->SetTextColor(kWhite).SetBkColor(kAnalogObserved).SetFontBold(true);
  observation_->setAlignment(Qt::AlignCenter);
  // Sized for the text "Observatie 00.0" plus 24 pixels.
  observation_->setMinimumWidth(observation_->fontMetrics().horizontalAdvance(QStringLiteral("Observatie 00.0")) + 24);
  auto* observationBox = new QWidget(this);
  // Radio buttons in column 0, labels and edits in columns 1 and 2, Start and the observation
  // label spanning both rows, and an empty stretching column 5 that keeps them packed to the left.
  auto* range = new QGridLayout(observationBox);
  range->setContentsMargins(0, 0, 0, 0);
  range->addWidget(inside_, 0, 0);
  range->addWidget(outside_, 1, 0);
  range->addWidget(minimumLabel, 0, 1);
  range->addWidget(minimum_, 0, 2);
  range->addWidget(maximumLabel, 1, 1);
  range->addWidget(maximum_, 1, 2);
  range->addWidget(start_, 0, 3, 2, 1);
  range->addWidget(observation_, 0, 4, 2, 1);
  range->setColumnStretch(5, 1);
  // observationBox itself is not listed: it stays shown, and only its contents and the outputs
  // grid come and go.
  for (QWidget* w : std::initializer_list<QWidget*>{outputs_, inside_, outside_, minimumLabel, minimum_, maximumLabel,
                                                    maximum_, start_, observation_})
    KeepPlace(w);
  // Clicks on either radio button or on Start take the same path as Return in the edits.
  connect(inside_, &QRadioButton::clicked, this, [this] { OnRangeChanged(); });
  connect(outside_, &QRadioButton::clicked, this, [this] { OnRangeChanged(); });
  connect(start_, &QPushButton::clicked, this, [this] { OnRangeChanged(); });

  // Ties each element id of the view to the widget that shows it.
  bindings_.Bind(kLoopText, loopText_);
  bindings_.Bind(kPolledLoop, polledLoop_);
  bindings_.Bind(kInsideRange, inside_);
  bindings_.Bind(kOutsideRange, outside_);
  bindings_.Bind(kMinimum, minimum_);
  bindings_.Bind(kMaximum, maximum_);
  bindings_.Bind(kStart, start_);
  bindings_.Bind(kMinimumLabel, minimumLabel);
  bindings_.Bind(kMaximumLabel, maximumLabel);
  bindings_.Bind(kOutputsGrid, outputs_);
  bindings_.Bind(kObservationLabel, observation_);

  // Layout: the legend and the info button, both loop grids, the mode's own
  // controls in one place, the hovered loop's text and the loop just polled,
  // the tool bar at the bottom.
  auto* top = new QHBoxLayout;
  top->addWidget(legend_, 0, Qt::AlignTop);
  top->addStretch(1);
  top->addWidget(info_, 0, Qt::AlignTop);
  auto* grids = new QHBoxLayout;
  grids->addWidget(loops1_);
  grids->addSpacing(12);
  grids->addWidget(loops2_);
  grids->addStretch(1);
  // outputs_ and the observation box share cell 0,0 of this grid.
  auto* modeArea = new QGridLayout;
  modeArea->addWidget(outputs_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  modeArea->addWidget(observationBox, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  auto* lusLabel = new QLabel(tr("Lus"), this);
  // The polled loop label holds at least three digits and the loop text at least eighteen wide
  // characters.
  polledLoop_->setMinimumWidth(polledLoop_->fontMetrics().horizontalAdvance(QStringLiteral("000")));
  loopText_->setMinimumWidth(loopText_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
  loopText_->setFrameShape(QFrame::StyledPanel);
  loopText_->setFrameShadow(QFrame::Sunken);
  loopText_->setAccessibleDescription(tr("Lustekst")); // read as the text it shows
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(loopText_, 1);
  bottom->addSpacing(24);
  bottom->addWidget(lusLabel);
  bottom->addWidget(polledLoop_);

  auto* body = new QVBoxLayout;
  body->addLayout(top);
  body->addLayout(grids);
  body->addLayout(modeArea);
  body->addLayout(bottom);
  auto* layout = new QVBoxLayout(this);
  // With no margins or spacing, the tool bar spans the window's full width at its bottom.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* margins = new QWidget(this);
  // With tracking on, moves over the body's blank areas reach this widget; it does not handle
  // them, so they pass up to the dialog's mouseMoveEvent.
  margins->setMouseTracking(true);
  margins->setLayout(body);
  layout->addWidget(margins);
  layout->addWidget(toolBar_);
  // The outputs grid shares its place with the observation controls: above
  // their (always shown) container, so that it takes the clicks.
  outputs_->raise();
  // The window takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(info_, &QPushButton::clicked, this, &Can_values::OnInfo);
  // A mode picked on the tool bar, by click or by Select, switches the display mode.
  connect(toolBar_, &Can_val_selbar::ModeSelected, this, [this](AnalogDisplayMode mode) { SetDisplayMode(mode); });
  for (int grid = 0; grid < 2; ++grid) {
    CMSFlexGrid* g = loopGrid(grid);
    // Grid index 0 is loops 1 to 8 and 1 is loops 9 to 16; the row under the mouse goes with it.
    connect(g, &CMSFlexGrid::MouseMove, this, [this, g, grid] { OnMouseMoveLoops(grid, g->GetMouseRow()); });
    connect(g, &CMSFlexGrid::MouseDown, this, [this, g, grid](int button) {
      // Only button 1 presses act on a loop row.
      if (button == 1) OnMouseDownLoops(grid, g->GetMouseRow());
    });
    // The filter catches the grid's Leave event, which eventFilter turns into a move over the
    // window.
    g->installEventFilter(this);
  }
  connect(outputs_, &CMSFlexGrid::MouseDown, this, [this](int button) {
    // A negative mouse row is outside the grid's rows and is ignored; otherwise the column picks
    // the output.
    if (button == 1 && outputs_->GetMouseRow() >= 0) OnMouseDownOutputs(outputs_->GetMouseCol());
  });

  // Runs last, once every widget exists and is bound and connected, so the logic's first updates
  // find them.
  OnInitDialog();
}

Can_values::~Can_values() {
  // Polling ends before the widgets go.
  LeaveLinkMode();
}

// Three columns: loop number, value and state; row 0 is the fixed header and column 0 the fixed
// number column.
void Can_values::BuildLoopGrid(CMSFlexGrid* grid, int firstLoop) {
  grid->SetCols(3);
  grid->SetRows(9);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetColWidth(0, 500);
  grid->SetColWidth(1, 700);
  grid->SetColWidth(2, 1600);
  for (int r = 0; r < 9; ++r) grid->SetRowHeight(r, 320);
  // Rows 1 to 8 number their loops from firstLoop: for 9 they read 9 to 16.
  for (int r = 1; r <= 8; ++r) {
    SetCell(grid, r, 0, QString::number(firstLoop + r - 1));
    grid->SetCellFontBold(true);
  }
  SetCell(grid, 0, 1, TableText(126));
  SetCell(grid, 0, 2, TableText(125));
  // The data cells are centred now, so the text DrawLoopRow writes later appears centred without
  // setting alignment again.
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 2; ++c) {
      grid->SetRow(r);
      grid->SetCol(c);
      grid->SetCellAlignment(kCentred);
    }
  }
  // For firstLoop 9 the grid is named "Lussen 9 - 16".
  grid->setAccessibleName(tr("Lussen %1 - %2").arg(firstLoop).arg(firstLoop + 7));
  grid->setFocusPolicy(Qt::NoFocus);
  grid->FitToCells();
}

void Can_values::DrawLoopRow(int loop, const LoopRowLook& look) {
  // Loops 1 to 8 go to the left grid at their own row and others to the right grid at loop minus
  // 8, so loop 11 lands in row 3 of loops2_.
  CMSFlexGrid* grid = loop <= 8 ? loops1_ : loops2_;
  const int row = loop <= 8 ? loop : loop - 8;
  for (int col = 1; col <= 2; ++col) {
    grid->SetRow(row);
    grid->SetCol(col);
    grid->SetCellBackColor(look.background);
    // Without a text colour the cell keeps the one it had.
    if (look.text) grid->SetCellForeColor(*look.text);
    grid->SetCellDescription(TableText(look.description));
    // Column 1 shows the value and column 2 the state; both share the background and description.
    grid->SetText(ToQString(col == 1 ? look.value : look.state));
  }
}

void Can_values::SetOutputBackground(int column, ColorRef colour, int description) {
  // Only row 1 holds outputs, and the cell text stays as built.
  outputs_->SetRow(1);
  outputs_->SetCol(column);
  outputs_->SetCellBackColor(colour);
  outputs_->SetCellDescription(TableText(description));
}

void Can_values::SetCaption(const std::string& panelText) {
  // Two spaces separate the fixed title from the panel text.
  setWindowTitle(tr("Analoge waarden") + QStringLiteral("  ") + ToQString(panelText));
}

QPushButton* Can_values::infoButton() const { return info_; }

void Can_values::OnInfo() {
  // A local dialog run with exec(), so this call returns only once it is closed.
  Canval_info info(this);
  info.exec();
}

bool Can_values::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a loop grid is a move over the window itself.
  if (event->type() == QEvent::Leave && (watched == loops1_ || watched == loops2_)) OnMouseMove();
  // The event always passes on to QDialog; the filter only observes.
  return QDialog::eventFilter(watched, event);
}

void Can_values::mouseMoveEvent(QMouseEvent* event) {
  // Moves over the window and, through the margins widget, over its body reach OnMouseMove before
  // the base handling.
  OnMouseMove();
  QDialog::mouseMoveEvent(event);
}

} // namespace kx700
