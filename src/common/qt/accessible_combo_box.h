#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace kx700 {

// The program's combo boxes as a screen reader sees them: as Qt shows a combo
// box, but named as every other input, by their accessible name or their
// label. Qt 6.4 names a combo box by its current item on Linux, whatever its
// name or label, so that the event, module and address of a control's row
// and the labelled boxes of the pages all read as their values.
class AccessibleComboBox final : public QAccessibleWidget {
public:
  explicit AccessibleComboBox(QComboBox* box);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  // QAccessibleActionInterface
  QStringList actionNames() const override;
  QString localizedActionDescription(const QString& actionName) const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

private:
  QComboBox* box() const;
};

} // namespace kx700
