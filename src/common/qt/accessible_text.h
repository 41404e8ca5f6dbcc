#pragma once

#include <QAccessibleWidget>

#include <utility>

class QAbstractSpinBox;
class QLineEdit;
class QPlainTextEdit;

namespace kx700 {

// A text interface for screen readers that answers a request for the text
// around any offset. Qt 6.4's own answer (the QAccessibleTextInterface
// defaults, which its line edit uses) never returns for a word or a sentence
// that reaches the end of the text. Here the end is answered as every other
// offset: a character ends there, a word, a sentence or a line is the last
// one.
class AccessibleText : public QAccessibleTextInterface {
public:
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;

protected:
  // Where the line that holds the character at `offset` of `text` begins
  // and ends, the line break that ends it included: here, between two line
  // breaks; a text shown wrapped may tell its lines as shown.
  virtual std::pair<int, int> LineAround(const QString& text, int offset) const;

private:
  std::pair<int, int> ItemAround(const QString& text, int offset, QAccessible::TextBoundaryType type) const;
};

// A text field as a screen reader sees it, with the text around an offset
// as AccessibleText answers it: what the program's line edits and multi-line
// edits share. A whole text set, an insertion and a deletion are each a
// replacement of the field's.
class AccessibleTextField : public QAccessibleWidget, public AccessibleText, public QAccessibleEditableTextInterface {
public:
  explicit AccessibleTextField(QWidget* field);

  // The field's placeholder describes it where nothing else does.
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTextInterface
  void addSelection(int startOffset, int endOffset) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;

protected:
  virtual bool ReadOnly() const = 0;
};

// The program's line edits as a screen reader sees them: as Qt shows a line
// edit, but for the text around an offset, which is AccessibleText's.
class AccessibleLineEdit final : public AccessibleTextField {
public:
  explicit AccessibleLineEdit(QLineEdit* edit);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  int cursorPosition() const override;
  QRect characterRect(int offset) const override;
  int selectionCount() const override;
  int offsetAtPoint(const QPoint& point) const override;
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  QString text(int startOffset, int endOffset) const override;
  void removeSelection(int selectionIndex) override;
  void setCursorPosition(int position) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int characterCount() const override;
  void scrollToSubstring(int startIndex, int endIndex) override;

  // QAccessibleEditableTextInterface
  void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
  bool ReadOnly() const override;

private:
  QLineEdit* edit() const;
};

// The program's multi-line fields as a screen reader sees them: as Qt shows a
// plain text edit, but an edit a screen reader makes there (an insertion, a
// replacement, a deletion, a whole text) is one edit of the field, as the
// user's: the field's rules weigh it whole, and undo takes it back in one
// step. Qt's own interface deletes and then inserts, and sets a whole text
// anew, which forgets the field's undo history.
class AccessiblePlainTextEdit final : public AccessibleTextField {
public:
  explicit AccessiblePlainTextEdit(QPlainTextEdit* edit);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  int cursorPosition() const override;
  QRect characterRect(int offset) const override;
  int selectionCount() const override;
  int offsetAtPoint(const QPoint& point) const override;
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  QString text(int startOffset, int endOffset) const override;
  void removeSelection(int selectionIndex) override;
  void setCursorPosition(int position) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int characterCount() const override;
  void scrollToSubstring(int startIndex, int endIndex) override;

  // QAccessibleEditableTextInterface
  void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
  bool ReadOnly() const override;
  // A line as it is shown, wrapped or not.
  std::pair<int, int> LineAround(const QString& text, int offset) const override;

private:
  QPlainTextEdit* edit() const;
};

// The spin boxes (dates, times, numbers) as a screen reader sees them: as Qt
// shows a spin box, but their text is that of the line edit inside, through
// AccessibleLineEdit. Qt's own spin box answers for its text with Qt's line
// edit interface, which stalls as above.
class AccessibleSpinBox final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  explicit AccessibleSpinBox(QAbstractSpinBox* box);

  QString text(QAccessible::Text t) const override;
  // The text and editable text interfaces are the line edit's.
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleValueInterface, as Qt's: the box's value where it has one
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

private:
  QAbstractSpinBox* box() const;
};

// Makes every line edit, multi-line edit, spin box and combo box of the
// program answer screen readers through AccessibleLineEdit,
// AccessiblePlainTextEdit, AccessibleSpinBox and AccessibleComboBox, and keeps from them the caret of a field that is
// not shown. Once, after the application object is made.
void InstallAccessibleInterfaces();

} // namespace kx700
