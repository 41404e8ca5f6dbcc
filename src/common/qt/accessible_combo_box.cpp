#include "common/qt/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>

namespace kx700 {

AccessibleComboBox::AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* AccessibleComboBox::box() const { return static_cast<QComboBox*>(widget()); }

// Its list, and the line edit of an editable one.
int AccessibleComboBox::childCount() const { return box()->isEditable() ? 2 : 1; }

QAccessibleInterface* AccessibleComboBox::child(int index) const {
  if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
  if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
  return nullptr;
}

QAccessibleInterface* AccessibleComboBox::childAt(int x, int y) const {
  if (box()->isEditable() && box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
    return child(1);
  return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  if (child->object() == box()->view()) return 0;
  if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
  return -1;
}

// An editable combo box is its line edit's focus proxy: the line edit is
// what has the focus.
QAccessibleInterface* AccessibleComboBox::focusChild() const { return box()->isEditable() ? child(1) : nullptr; }

QString AccessibleComboBox::text(QAccessible::Text t) const {
  QString text;
  switch (t) {
    case QAccessible::Name:
      // Its accessible name or its label, as every other input's; else its
      // value, as Qt reads a combo box on this desktop.
      text = QAccessibleWidget::text(t);
      if (text.isEmpty()) text = box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
      break;
    case QAccessible::Value: text = box()->isEditable() ? box()->lineEdit()->text() : box()->currentText(); break;
    case QAccessible::Accelerator: text = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText); break;
    default: break;
  }
  return text.isEmpty() ? QAccessibleWidget::text(t) : text;
}

QAccessible::State AccessibleComboBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.expanded = box()->view()->isVisible();
  state.editable = box()->isEditable();
  return state;
}

QStringList AccessibleComboBox::actionNames() const { return {showMenuAction(), pressAction()}; }

QString AccessibleComboBox::localizedActionDescription(const QString& actionName) const {
  // Qt's own words, in the language of Qt's catalogue.
  static constexpr char kContext[] = "QComboBox";
  static constexpr char kOpen[] = "Open the combo box selection popup";
  if (actionName == showMenuAction() || actionName == pressAction())
    return QCoreApplication::translate(kContext, kOpen);
  return {};
}

void AccessibleComboBox::doAction(const QString& actionName) {
  if (actionName != showMenuAction() && actionName != pressAction()) return;
  if (box()->view()->isVisible()) {
    box()->hidePopup();
  } else {
    box()->showPopup();
  }
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString&) const { return {}; }

} // namespace kx700
