/*
 * Builds the navigation button row from a fixed plan, optionally leaving out the number-choice
 * button. Move buttons get white text on green, and list-changing buttons get dark text on orange.
 * Each button is stored by id in buttons_, which button(), On() and ShowPlace all use.
 */
#include "editor/qt/navigation_bar.h"

#include <QHBoxLayout>

#include "common/colour.h"
#include "common/qt/colour_button.h"
#include "common/qt/qt_text.h"

namespace kx700 {

NavigationBar::NavigationBar(QWidget* parent, bool withNumberButton) : QWidget(parent) {
  constexpr ColorRef kMoveText = Rgb(255, 255, 255), kMoveFace = Rgb(80, 176, 80);
  constexpr ColorRef kChangeText = Rgb(1, 1, 1), kChangeFace = Rgb(255, 128, 64);
  struct Button {
    ControlId id;
    QString text;
    QString accessibleName;
    bool moves;
  };
  const Button buttons[] = {
      {nav_ids::kPreviousFast, QStringLiteral("<<"), tr("Snel terug"), true},
      {nav_ids::kPrevious, tr("Vorige"), {}, true},
      {nav_ids::kAdd, tr("Toevoegen"), {}, false},
      {nav_ids::kChooseNumber, QStringLiteral("v"), tr("Nummer kiezen"), false},
      {nav_ids::kDelete, tr("Verwijderen"), {}, false},
      {nav_ids::kNext, tr("Volgende"), {}, true},
      {nav_ids::kNextFast, QStringLiteral(">>"), tr("Snel verder"), true},
  };
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 6, 0, 0);
  for (const Button& plan : buttons) {
    // Without the number button, button() returns null for its id and On() wires nothing for it.
    if (plan.id == nav_ids::kChooseNumber && !withNumberButton) continue;
    auto* button = new CClrButton(plan.text, this);
    button->SetColors(plan.moves ? kMoveText : kChangeText, plan.moves ? kMoveFace : kChangeFace);
    // Only glyph buttons need a name; the others are read by their words.
    if (!plan.accessibleName.isEmpty()) {
      button->setAccessibleName(plan.accessibleName);
      button->setToolTip(plan.accessibleName);
    }
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(plan.text) + 24);
    buttons_[plan.id] = button;
    // Word buttons get stretch 2 and two-character or shorter glyph buttons get stretch 1, so the
    // words get more room.
    row->addWidget(button, plan.text.size() > 2 ? 2 : 1);
  }
}

QPushButton* NavigationBar::button(ControlId id) const {
  const auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

void NavigationBar::ShowPlace(const RecordPlace& place) {
  const QString position = ToQString(PositionText(place));
  // A number above 0 is prefixed, e.g. "Nummer 3" followed by the position text; otherwise only
  // the position is shown.
  const QString description = place.number > 0 ? tr("Nummer %1 %2").arg(place.number).arg(position) : position;
  for (const auto& [id, b] : buttons_) b->setAccessibleDescription(description);
}

void NavigationBar::On(ControlId id, std::function<void()> handler) {
  // An id without a button is skipped, and its handler is dropped.
  if (QPushButton* b = button(id)) connect(b, &QPushButton::clicked, this, std::move(handler));
}

} // namespace kx700
