/*
 * Builds the loop page and a small dialog for one composition entry. Csel_det_kind shows a kind
 * combo and a count field filled from a preset, and keeps a new entry on OK only when the page
 * logic's check yields one. Czone lays out two columns, with the loop head and its levels on the
 * left and the evacuation warning, dependency, loop control and composition list on the right. It
 * binds every input to a loop control id and forwards user actions to the LoopPage in page_. As
 * that page's view it opens the number and detector-kind dialogs, passes the record place to the
 * navigation bar and renames the upper and lower level rows.
 */
#include "editor/qt/loop_page_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/colour_button.h"
#include "editor/qt/navigation_bar.h"
#include "editor/qt/number_dialog.h"

namespace kx700 {

using namespace loop_ids;

// kind_ and count_ are built in the initialiser list, so they exist before they are bound and laid
// out.
Csel_det_kind::Csel_det_kind(const CompositionEntry& preset, QWidget* parent)
    : QDialog(parent), BoundView<PageView>(this), kind_(new QComboBox(this)), count_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("Csel_det_kind"));
  setWindowTitle(tr("Detectorsoort"));
  bindings_.Bind(detector_kind_ids::kKind, kind_);
  bindings_.Bind(detector_kind_ids::kCount, count_);
  auto* kindLabel = new QLabel(tr("&Soort"), this);
  kindLabel->setBuddy(kind_);
  auto* countLabel = new QLabel(tr("&Aantal"), this);
  countLabel->setBuddy(count_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &Csel_det_kind::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &Csel_det_kind::reject);
  auto* layout = new QGridLayout(this);
  layout->addWidget(kindLabel, 0, 0);
  layout->addWidget(kind_, 0, 1);
  layout->addWidget(countLabel, 1, 0);
  layout->addWidget(count_, 1, 1);
  layout->addWidget(buttons, 2, 0, 1, 2);
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowDetectorKindChoice(*this, preset);
  // entry_ holds the preset's entry until OK replaces it.
  entry_ = DetectorKindPreset(preset);
}

// If AcceptDetectorKindChoice yields nothing, the dialog stays open and entry_ is left as it was.
void Csel_det_kind::accept() {
  const auto chosen = AcceptDetectorKindChoice(*this);
  if (!chosen) return;
  entry_ = *chosen;
  QDialog::accept();
}

Czone::Czone(ParameterEditor& editor, QWidget* parent)
    : EditorPageWidget(parent), BoundView<LoopPageView>(this), page_(editor, *this) {
  setObjectName(QStringLiteral("Czone"));

  // Created in layout order, which is the tab order.
  auto* number = new QLabel(this); // read as the number it shows
  QFont bold = number->font();
  bold.setBold(true);
  number->setFont(bold);
  // Three digits wide, so the head row does not shift when the number grows.
  number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("000")));
  auto* active = new QCheckBox(tr("Actief"), this);
  auto* name = NewTextField(this, LoopRecord::kNameWidth);
  auto* kind = new QComboBox(this);
  auto* zener = new QCheckBox(tr("&Zenerbarrier"), this);

  auto* levels = new QGroupBox(tr("Niveaus"), this);
  // Kept as members because SetRowLabels rewrites their text.
  upperLabel_ = new QLabel(levels);
  lowerLabel_ = new QLabel(levels);
  auto* upperText = NewTextField(levels, LoopRecord::kLevelTextWidth);
  auto* upperLevel = NewNumberField(levels, 4);
  auto* lowerText = NewTextField(levels, LoopRecord::kLevelTextWidth);
  auto* lowerLevel = NewNumberField(levels, 4);
  auto* faultText = NewTextField(levels, LoopRecord::kLevelTextWidth);
  auto* faultLevel = NewNumberField(levels, 4);
  auto* shortLevel = NewNumberField(levels, 4);

  auto* warning = new QGroupBox(tr("Waarschuwing - evacuatie"), this);
  auto* warningActive = new QCheckBox(tr("Actief"), warning);
  // A plain "Actief" would sound the same as the loop's own "Actief" box.
  warningActive->setAccessibleName(tr("Waarschuwing - evacuatie actief"));
  auto* delayed = new QCheckBox(tr("Vertraagde evac. toegestaan"), warning);
  auto* intervention = NewNumberField(warning, 1);
  auto* interventionLabel = NewBuddyLabel(tr("&Interventietijd"), intervention, warning);
  // Parented to the page, not the warning group, because it sits in the settings grid.
  auto* dependency = NewNumberField(this, 2);
  auto* loopControl = new QComboBox(this);
  // The combo grows with its items but is never narrower than 18 characters.
  loopControl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  loopControl->setMinimumContentsLength(18);

  auto* composition = new QGroupBox(tr("Samenstelling"), this);
  auto* compositionList = new QListWidget(composition);
  compositionList->setAccessibleName(tr("Samenstelling"));
  // Wide enough for the longest expected entry text, plus 24 pixels.
  compositionList->setMinimumWidth(
      compositionList->fontMetrics().horizontalAdvance(QStringLiteral("30 x Multi-sensor (opt.+therm.)")) + 24);
  // Five text lines plus 8 pixels tall at most, so a long composition scrolls instead of growing
  // the page.
  compositionList->setMaximumHeight(compositionList->fontMetrics().height() * 5 + 8);
  // The ">" and "<" glyphs say nothing to a screen reader, so the accessible name also serves as
  // the tooltip.
  auto* addEntry = new QPushButton(QStringLiteral(">"), composition);
  addEntry->setAccessibleName(tr("Detectorsoort toevoegen of wijzigen"));
  addEntry->setToolTip(addEntry->accessibleName());
  auto* removeEntry = new QPushButton(QStringLiteral("<"), composition);
  removeEntry->setAccessibleName(tr("Detectorsoort verwijderen"));
  removeEntry->setToolTip(removeEntry->accessibleName());
  for (QPushButton* button : {addEntry, removeEntry}) {
    // Both buttons get the same width: three ">" widths plus 16 pixels.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral(">")) * 3 + 16);
  }

  auto* navigation = new NavigationBar(this);

  // Every input, label and group that the page logic addresses gets its control id in this one
  // table.
  for (const auto& [id, widget] :
       std::initializer_list<std::pair<ControlId, QWidget*>>{{kComposition, compositionList},
                                                             {kLoopControl, loopControl},
                                                             {kDetectionKind, kind},
                                                             {kName, name},
                                                             {kFaultText, faultText},
                                                             {kWarningEvacuation, warningActive},
                                                             {kInterventionTime, intervention},
                                                             {kDelayedEvacuation, delayed},
                                                             {kDependency, dependency},
                                                             {kActive, active},
                                                             {kNumber, number},
                                                             {kUpperText, upperText},
                                                             {kLowerText, lowerText},
                                                             {kZener, zener},
                                                             {kUpperLabel, upperLabel_},
                                                             {kLowerLabel, lowerLabel_},
                                                             {kUpperLevel, upperLevel},
                                                             {kFaultLevel, faultLevel},
                                                             {kShortLevel, shortLevel},
                                                             {kLowerLevel, lowerLevel},
                                                             {kAddComposition, addEntry},
                                                             {kRemoveComposition, removeEntry},
                                                             {kWarningGroup, warning},
                                                             {kInterventionLabel, interventionLabel}})
    bindings_.Bind(id, widget);

  // Left: the loop and its levels.
  auto* head = new QGridLayout;
  head->addWidget(NewBuddyLabel(tr("Nummer"), number, this), 0, 0);
  head->addWidget(number, 0, 1);
  head->addWidget(active, 0, 2);
  head->addWidget(NewBuddyLabel(tr("&Naam"), name, this), 1, 0);
  // The name spans columns 1 and 2, under the number and the active box.
  head->addWidget(name, 1, 1, 1, 2);
  head->addWidget(NewBuddyLabel(tr("&Detectie"), kind, this), 2, 0);
  head->addWidget(kind, 2, 1);
  head->addWidget(zener, 2, 2);
  head->setColumnStretch(1, 1);

  auto* levelGrid = new QGridLayout(levels);
  // Row 0 holds column captions; rows 1 to 4 are upper, lower, fault and short circuit.
  levelGrid->addWidget(new QLabel(tr("Melding"), levels), 0, 1);
  levelGrid->addWidget(new QLabel(tr("Niveau (V)"), levels), 0, 2);
  levelGrid->addWidget(upperLabel_, 1, 0);
  levelGrid->addWidget(upperText, 1, 1);
  levelGrid->addWidget(upperLevel, 1, 2);
  levelGrid->addWidget(lowerLabel_, 2, 0);
  levelGrid->addWidget(lowerText, 2, 1);
  levelGrid->addWidget(lowerLevel, 2, 2);
  // A plain label with no buddy, so the fault fields get their accessible names further down.
  auto* faultLabel = new QLabel(tr("Fout"), levels);
  levelGrid->addWidget(faultLabel, 3, 0);
  levelGrid->addWidget(faultText, 3, 1);
  levelGrid->addWidget(faultLevel, 3, 2);
  // The short-circuit row has a level only; column 1 stays empty.
  auto* shortLabel = NewBuddyLabel(tr("Kortsluiting"), shortLevel, levels);
  levelGrid->addWidget(shortLabel, 4, 0);
  levelGrid->addWidget(shortLevel, 4, 2);
  levelGrid->setColumnStretch(1, 1);
  // The upper and lower fields get their names in SetRowLabels, because their captions change; the
  // fault row's names are fixed.
  faultText->setAccessibleName(tr("Fout - Melding"));
  faultLevel->setAccessibleName(tr("Fout - Niveau (V)"));

  auto* left = new QVBoxLayout;
  left->addLayout(head);
  left->addWidget(levels);
  left->addStretch(1);

  // Right: evacuation, dependency, loop control and composition.
  auto* warningGrid = new QGridLayout(warning);
  warningGrid->addWidget(warningActive, 0, 0, 1, 2);
  warningGrid->addWidget(delayed, 1, 0, 1, 2);
  warningGrid->addWidget(interventionLabel, 2, 0);
  warningGrid->addWidget(intervention, 2, 1, Qt::AlignLeft);
  warningGrid->setColumnStretch(1, 1);

  auto* settings = new QGridLayout;
  settings->addWidget(NewBuddyLabel(tr("&Lusafhankelijkheid"), dependency, this), 0, 0);
  settings->addWidget(dependency, 0, 1, Qt::AlignLeft);
  settings->addWidget(NewBuddyLabel(tr("Lus&sturing"), loopControl, this), 1, 0);
  settings->addWidget(loopControl, 1, 1);
  settings->setColumnStretch(1, 1);

  auto* compositionRow = new QHBoxLayout(composition);
  compositionRow->addWidget(compositionList, 1);
  auto* compositionButtons = new QVBoxLayout;
  compositionButtons->addWidget(addEntry);
  compositionButtons->addWidget(removeEntry);
  compositionButtons->addStretch(1);
  compositionRow->addLayout(compositionButtons);

  auto* right = new QVBoxLayout;
  right->addWidget(warning);
  right->addLayout(settings);
  right->addWidget(composition);
  right->addStretch(1);

  auto* columns = new QHBoxLayout;
  // Both columns get stretch 1, so they split the width equally.
  columns->addLayout(left, 1);
  columns->addSpacing(12);
  columns->addLayout(right, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(navigation);

  // The user's actions reach the page; the page's own changes emit nothing.
  navigation->Connect(page_);
  connect(kind, &QComboBox::currentIndexChanged, this, [this] { page_.OnSelchangeDetectionKind(); });
  // clicked fires only on user clicks, not on setChecked, so filling the boxes from a record does
  // not call the handler.
  for (QCheckBox* box : {active, warningActive, delayed, zener})
    connect(box, &QCheckBox::clicked, this, [this] { page_.OnCheckboxClicked(); });
  connect(addEntry, &QPushButton::clicked, this, [this] { page_.OnAddComposition(); });
  // Double-clicking an entry does the same as the ">" button.
  connect(compositionList, &QListWidget::itemDoubleClicked, this, [this] { page_.OnAddComposition(); });
  connect(removeEntry, &QPushButton::clicked, this, [this] { page_.OnRemoveComposition(); });
  // navigation_ is set only here; ShowPlace checks it for null.
  navigation_ = navigation;
}

// Returns null for an id that the bar holds no button for.
QWidget* Czone::navigationButton(ControlId id) const { return navigation_->button(id); }

void Czone::ShowPlace(const RecordPlace& place) {
  if (navigation_) navigation_->ShowPlace(place);
}

// Opens a modal number dialog preset to preset; Cancel gives nullopt.
std::optional<int> Czone::ChooseNumber(int preset) {
  Cadd_zone dialog(this);
  dialog.SetNumber(preset);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.number();
}

// Opens the detector-kind dialog on preset; only OK returns its entry.
std::optional<CompositionEntry> Czone::ChooseDetectorKind(const CompositionEntry& preset) {
  Csel_det_kind dialog(preset, this);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.entry();
}

// Sets both row captions and the accessible names of their text and level fields; e.g. upper =
// PreAlarm gives "Vooralarm", "Vooralarm - Melding" and "Vooralarm - Niveau (V)".
void Czone::SetRowLabels(LevelRowLabel upper, LevelRowLabel lower) {
  const auto text = [](LevelRowLabel label) {
    switch (label) {
      case LevelRowLabel::MultipleAlarm: return tr("Meerv. alarm");
      case LevelRowLabel::PreAlarm: return tr("Vooralarm");
      case LevelRowLabel::Alarm: break;
    }
    // Alarm, and any value the switch does not list, reads "Alarm".
    return tr("Alarm");
  };
  const std::pair<QLabel*, QString> rows[] = {{upperLabel_, text(upper)}, {lowerLabel_, text(lower)}};
  const std::pair<ControlId, ControlId> fields[] = {{kUpperText, kUpperLevel}, {kLowerText, kLowerLevel}};
  // Index 0 pairs the upper label with the upper fields, and index 1 pairs the lower ones.
  for (std::size_t row = 0; row < 2; ++row) {
    rows[row].first->setText(rows[row].second);
    bindings_.widget(fields[row].first)->setAccessibleName(tr("%1 - Melding").arg(rows[row].second));
    bindings_.widget(fields[row].second)->setAccessibleName(tr("%1 - Niveau (V)").arg(rows[row].second));
  }
}

} // namespace kx700
