/*
 * Builds the page for control records: a header with number, name and type, a grid of event rows,
 * each with event, module and address combos and a row of checkable relay buttons, a coloured
 * relay text, a fixed note and a navigation bar. Every input is bound to a control id so the
 * ControlPage logic in page_ can reach it, and user signals are forwarded to that logic's
 * handlers. Relay buttons carry their row and box as dynamic properties and use this widget as
 * their event filter, so hovering a box reports its coordinates to page_. As the page's view, it
 * opens the number dialog and passes the record place to the navigation bar.
 */
#include "editor/qt/control_page_widget.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/colour.h"
#include "common/qt/label.h"
#include "common/qt/qt_text.h"
#include "common/text_tables.h"
#include "editor/qt/navigation_bar.h"
#include "editor/qt/number_dialog.h"

namespace kx700 {

using namespace control_ids;

namespace {

// One grid row for each event slot of a record.
constexpr int kRows = ControlRecord::kEventCount;
constexpr int kBoxes = 8;
// Both names are written onto each relay button and read back in eventFilter, so the two uses must
// stay the same.
const char* const kRowProperty = "relayRow";
const char* const kBoxProperty = "relayBox";

// A widget that keeps its place in the grid while it is hidden, so the rows
// do not jump as their modules come and go.
template <typename W>
W* Steady(W* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  return widget;
}

} // namespace

Ccontrol::Ccontrol(ParameterEditor& editor, QWidget* parent)
    : EditorPageWidget(parent), BoundView<RecordPageView>(this), page_(editor, *this) {
  setObjectName(QStringLiteral("Ccontrol"));

  // Created in layout order, which is the tab order.
  // The labels that show values are read as those values.
  auto* number = new QLabel(this);
  number->setFocusPolicy(Qt::NoFocus);
  QFont bold = number->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  number->setFont(bold);
  // Wide enough for three digits, so the header does not shift as the shown number changes length.
  number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("000")));
  auto* name = new QLineEdit(this);
  MakeTextField(name, ControlRecord::kNameWidth);
  // At least twelve 'M' widths, so the field stays usable however narrow the window gets.
  name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
  auto* type = new QComboBox(this);
  auto* typeText = new QLabel(this);
  typeText->setFont(bold);
  // Its caption names the type's combo box, whose place it takes.
  typeText->setAccessibleDescription(tr("Soort"));

  bindings_.Bind(kNumber, number);
  bindings_.Bind(kName, name);
  bindings_.Bind(kType, type);
  bindings_.Bind(kTypeText, typeText);

  auto* head = new QGridLayout;
  head->addWidget(NewBuddyLabel(tr("Nummer"), number, this), 0, 0);
  head->addWidget(number, 0, 1);
  auto* nameLabel = new QLabel(tr("&Naam"), this);
  nameLabel->setBuddy(name);
  head->addWidget(nameLabel, 0, 2);
  head->addWidget(name, 0, 3);
  auto* typeLabel = new QLabel(tr("S&oort"), this);
  typeLabel->setBuddy(type);
  head->addWidget(typeLabel, 0, 4);
  // The type, or its text once a row has an event: one place for both.
  auto* typeCell = new QHBoxLayout;
  typeCell->addWidget(type);
  typeCell->addWidget(typeText);
  head->addLayout(typeCell, 0, 5);
  // The name and type columns share the spare width.
  head->setColumnStretch(3, 1);
  head->setColumnStretch(5, 1);

  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(6);
  rows->addWidget(new QLabel(tr("Gebeurtenis"), this), 0, 1);
  rows->addWidget(new QLabel(tr("Module"), this), 0, 2);
  rows->addWidget(new QLabel(tr("Adres"), this), 0, 3);
  // The "Relais" caption spans kBoxes columns from column 4, above the boxes placed at 4 + b.
  rows->addWidget(new QLabel(tr("Relais"), this), 0, 4, 1, kBoxes);
  // The square side is the width of "16" plus 14 pixels of padding.
  const int boxSide = fontMetrics().horizontalAdvance(QStringLiteral("16")) + 14;
  for (int r = 0; r < kRows; ++r) {
    // Rows are shown from 1, so r = 0 reads "1.".
    auto* label = new QLabel(QStringLiteral("%1.").arg(r + 1), this);
    auto* event = new QComboBox(this);
    auto* module = Steady(new QComboBox(this));
    auto* address = Steady(new QComboBox(this));
    // Eight addresses; index 0 is "Adres 1".
    for (int card = 1; card <= 8; ++card) address->addItem(tr("Adres %1").arg(card));
    address->setCurrentIndex(0);
    // Each accessible name starts with "Rij n", so a screen reader can tell rows apart.
    const QString row = tr("Rij %1").arg(r + 1);
    event->setAccessibleName(tr("%1 - Gebeurtenis").arg(row));
    module->setAccessibleName(tr("%1 - Module").arg(row));
    address->setAccessibleName(tr("%1 - Adres").arg(row));
    bindings_.Bind(RowLabel(r), label);
    bindings_.Bind(Event(r), event);
    bindings_.Bind(Module(r), module);
    bindings_.Bind(Address(r), address);
    rows->addWidget(label, r + 1, 0);
    rows->addWidget(event, r + 1, 1);
    rows->addWidget(module, r + 1, 2);
    rows->addWidget(address, r + 1, 3);
    // Event and module changes both reach the same handler, which gets no row index.
    connect(event, &QComboBox::currentIndexChanged, this, [this] { page_.OnSelchangeRow(); });
    connect(module, &QComboBox::currentIndexChanged, this, [this] { page_.OnSelchangeRow(); });
    for (int b = 0; b < kBoxes; ++b) {
      // The single-space caption leaves the box blank while keeping its place when hidden.
      auto* box = Steady(new QPushButton(QStringLiteral(" "), this));
      box->setCheckable(true);
      box->setFixedSize(boxSide, boxSide);
      box->setAccessibleName(tr("%1 - Relais %2").arg(row).arg(b + 1));
      box->setProperty(kRowProperty, r);
      box->setProperty(kBoxProperty, b);
      // Routes the box's Enter and Leave events through eventFilter.
      box->installEventFilter(this);
      bindings_.Bind(Relay(r, b), box);
      rows->addWidget(box, r + 1, 4 + b);
      // r and b are captured by value, so each box reports its own row and box.
      connect(box, &QPushButton::clicked, this, [this, r, b] { page_.OnRelayCheck(r, b); });
    }
  }
  rows->setColumnStretch(1, 1);

  auto* relayText = new CLabel(this);
  relayText->SetTextColor(Rgb(0, 128, 192)).SetFontSize(14);
  // Reserves one text line plus 10 pixels, so the layout below stays put even while the label is
  // empty.
  relayText->setMinimumHeight(relayText->fontMetrics().height() + 10);
  relayText->setAccessibleDescription(tr("Relaistekst")); // read as the text it shows
  bindings_.Bind(kRelayText, relayText);
  auto* note =
      new QLabel(tr("BASISRELAIS: Relais 1,2 en 3 zijn beveiligde sirenekringen. - Relais 8 is fail safe."), this);
  // Disabled so that it is drawn greyed, as a hint rather than an input.
  note->setEnabled(false);
  note->setWordWrap(true);

  // Set before ShowPlace can run; ShowPlace still checks it for null.
  navigation_ = new NavigationBar(this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addSpacing(6);
  layout->addLayout(rows);
  layout->addWidget(relayText);
  layout->addWidget(note);
  layout->addStretch(1);
  layout->addWidget(navigation_);

  navigation_->Connect(page_);
  connect(type, &QComboBox::currentIndexChanged, this, [this] { page_.OnSelchangeType(); });
}

// Returns null for an id that the bar holds no button for.
QWidget* Ccontrol::navigationButton(ControlId id) const { return navigation_->button(id); }

void Ccontrol::ShowPlace(const RecordPlace& place) {
  if (navigation_) navigation_->ShowPlace(place);
}

// Only relay buttons install this filter, so the row and box properties are present on every
// watched object that reaches here.
bool Ccontrol::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    page_.OnRelayEnter(watched->property(kRowProperty).toInt(), watched->property(kBoxProperty).toInt());
  } else if (event->type() == QEvent::Leave) {
    page_.OnRelayLeave();
  }
  // The event is then handed to the base filter, whose result decides whether it is consumed.
  return EditorPageWidget::eventFilter(watched, event);
}

// Opens a modal number dialog preset to preset; Cancel gives nullopt.
std::optional<int> Ccontrol::ChooseNumber(int preset) {
  Cadd dialog(this);
  dialog.SetNumber(preset);
  // The dialog's own words, translated as every dialog caption is.
  dialog.SetParams(tr("Toevoegen sturing"), tr("Sturing"), 1, ControlPage::kLimit);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.number();
}

} // namespace kx700
