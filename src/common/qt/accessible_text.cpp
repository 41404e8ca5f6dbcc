#include "common/qt/accessible_text.h"

#include <QFontMetrics>

#include <algorithm>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include "common/qt/accessible_combo_box.h"
#include "common/qt/text_intake.h"

namespace kx700 {

namespace {

// The offset a request names, or -1 where it names none of the text's
// places: -1 stands for the end.
int Place(int offset, int length) {
  if (offset == -1) return length;
  return offset >= 0 && offset <= length ? offset : -1;
}

QString Nothing(int* startOffset, int* endOffset) {
  *startOffset = *endOffset = -1;
  return {};
}

using Span = std::pair<int, int>; // where an item begins and ends

QString Item(const QString& text, Span span, int* startOffset, int* endOffset) {
  *startOffset = span.first;
  *endOffset = span.second;
  return text.mid(span.first, span.second - span.first);
}

} // namespace

Span AccessibleText::LineAround(const QString& text, int offset) const {
  const int start = offset == 0 ? 0 : static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
  const int end = static_cast<int>(text.indexOf(QLatin1Char('\n'), offset));
  return {start, end < 0 ? static_cast<int>(text.size()) : end + 1};
}

// The item of the boundary type that holds the character at `offset` (0 <=
// offset < the text's length): a character (as many code units as it takes),
// a word or the blanks between words, a sentence, a line or a paragraph (with
// the line break that ends it), or the whole text.
Span AccessibleText::ItemAround(const QString& text, int offset, QAccessible::TextBoundaryType type) const {
  const int length = static_cast<int>(text.size());
  QTextBoundaryFinder::BoundaryType kind;
  switch (type) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    case QAccessible::LineBoundary: return LineAround(text, offset);
    case QAccessible::ParagraphBoundary: return AccessibleText::LineAround(text, offset);
    default: return {0, length};
  }
  QTextBoundaryFinder finder(kind, text);
  finder.setPosition(offset);
  const qsizetype start = finder.isAtBoundary() ? offset : finder.toPreviousBoundary();
  finder.setPosition(offset);
  const qsizetype end = finder.toNextBoundary();
  return {start < 0 ? 0 : static_cast<int>(start), end < 0 || end > length ? length : static_cast<int>(end)};
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
  const QString all = text(0, characterCount());
  const int length = static_cast<int>(all.size());
  const int at = Place(offset, length);
  if (at < 0 || length == 0) return Nothing(startOffset, endOffset);
  // The item that ends where the one at the offset begins.
  const int start = at == length ? length : ItemAround(all, at, boundaryType).first;
  if (start == 0) return Nothing(startOffset, endOffset);
  return Item(all, ItemAround(all, start - 1, boundaryType), startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const {
  const QString all = text(0, characterCount());
  const int length = static_cast<int>(all.size());
  const int at = Place(offset, length);
  if (at < 0 || at >= length) return Nothing(startOffset, endOffset);
  // The item that begins where the one at the offset ends.
  const int end = ItemAround(all, at, boundaryType).second;
  if (end >= length) return Nothing(startOffset, endOffset);
  return Item(all, ItemAround(all, end, boundaryType), startOffset, endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
  const QString all = text(0, characterCount());
  const int length = static_cast<int>(all.size());
  const int at = Place(offset, length);
  if (at < 0 || length == 0) return Nothing(startOffset, endOffset);
  if (at == length) {
    // No character stands at the end; a word, a sentence or a line ends
    // there, the last one.
    if (boundaryType == QAccessible::CharBoundary) {
      *startOffset = *endOffset = length;
      return {};
    }
    return Item(all, ItemAround(all, length - 1, boundaryType), startOffset, endOffset);
  }
  return Item(all, ItemAround(all, at, boundaryType), startOffset, endOffset);
}

AccessibleTextField::AccessibleTextField(QWidget* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QString AccessibleTextField::text(QAccessible::Text t) const {
  QString text = QAccessibleWidget::text(t);
  if (text.isEmpty() && t == QAccessible::Description) text = widget()->property("placeholderText").toString();
  return text;
}

void AccessibleTextField::setText(QAccessible::Text t, const QString& text) {
  if (t != QAccessible::Value) {
    QAccessibleWidget::setText(t, text);
    return;
  }
  replaceText(0, characterCount(), text);
}

QAccessible::State AccessibleTextField::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (ReadOnly()) {
    state.readOnly = true;
  } else {
    state.editable = true;
  }
  state.selectableText = true;
  return state;
}

void* AccessibleTextField::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void AccessibleTextField::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

QString AccessibleTextField::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

void AccessibleTextField::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleTextField::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit) : AccessibleTextField(edit) {
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleLineEdit::edit() const { return static_cast<QLineEdit*>(widget()); }

QString AccessibleLineEdit::text(QAccessible::Text t) const {
  QString text;
  // The line edit of an editable combo box goes by the box's name.
  if (const auto* box = qobject_cast<const QComboBox*>(edit()->parentWidget());
      t == QAccessible::Name && box && box->lineEdit() == edit() && edit()->accessibleName().isEmpty())
    return QAccessible::queryAccessibleInterface(const_cast<QComboBox*>(box))->text(QAccessible::Name);
  if (t == QAccessible::Value) {
    if (edit()->echoMode() == QLineEdit::Normal) {
      text = edit()->text();
    } else if (edit()->echoMode() != QLineEdit::NoEcho) {
      text = edit()->displayText();
    }
  }
  return text.isEmpty() ? AccessibleTextField::text(t) : text;
}

QAccessible::State AccessibleLineEdit::state() const {
  QAccessible::State state = AccessibleTextField::state();
  if (edit()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
  return state;
}

bool AccessibleLineEdit::ReadOnly() const { return edit()->isReadOnly(); }

int AccessibleLineEdit::cursorPosition() const { return edit()->cursorPosition(); }

QRect AccessibleLineEdit::characterRect(int offset) const {
  const QString shown = edit()->displayText();
  if (offset < 0 || offset > shown.size()) return {};
  const QFontMetrics metrics(edit()->font());
  const QRect area = edit()->contentsRect().marginsRemoved(edit()->textMargins());
  const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
  const QRect cell(area.left() + metrics.horizontalAdvance(shown.left(offset)), area.top(), width, area.height());
  return QRect(edit()->mapToGlobal(cell.topLeft()), cell.size());
}

int AccessibleLineEdit::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
  return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
  *startOffset = edit()->selectionStart();
  *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal) return {};
  return edit()->text().mid(startOffset, endOffset - startOffset);
}

void AccessibleLineEdit::removeSelection(int) { edit()->deselect(); }

void AccessibleLineEdit::setCursorPosition(int position) { edit()->setCursorPosition(position); }

void AccessibleLineEdit::setSelection(int, int startOffset, int endOffset) {
  edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::characterCount() const { return static_cast<int>(edit()->text().size()); }

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex) {
  edit()->setCursorPosition(endIndex);
  edit()->setCursorPosition(startIndex);
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
  // An edit as the user's: one step of the undo history, through the field's
  // rules where it has them.
  const int length = characterCount();
  const int from = std::clamp(startOffset, 0, length);
  const int to = std::clamp(endOffset, from, length);
  if (LineEditIntake* intake = LineEditIntake::Of(edit())) {
    intake->Put(from, to, text);
    return;
  }
  if (to > from) {
    edit()->setSelection(from, to - from);
  } else {
    edit()->setCursorPosition(from);
  }
  if (text.isEmpty() && to > from) {
    edit()->del();
  } else {
    edit()->insert(text);
  }
}

AccessiblePlainTextEdit::AccessiblePlainTextEdit(QPlainTextEdit* edit) : AccessibleTextField(edit) {}

QPlainTextEdit* AccessiblePlainTextEdit::edit() const { return static_cast<QPlainTextEdit*>(widget()); }

QString AccessiblePlainTextEdit::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return PlainTextOf(*edit());
  return AccessibleTextField::text(t);
}

QAccessible::State AccessiblePlainTextEdit::state() const {
  QAccessible::State state = AccessibleTextField::state();
  state.multiLine = true;
  return state;
}

bool AccessiblePlainTextEdit::ReadOnly() const { return edit()->isReadOnly(); }

int AccessiblePlainTextEdit::cursorPosition() const { return edit()->textCursor().position(); }

QRect AccessiblePlainTextEdit::characterRect(int offset) const {
  if (offset < 0 || offset > characterCount()) return {};
  QTextCursor at(edit()->document());
  at.setPosition(offset);
  const QRect caret = edit()->cursorRect(at);
  const QChar c = offset < characterCount() ? PlainTextOf(*edit()).at(offset) : QChar();
  const int width = c.isNull() || c == QLatin1Char('\n') ? 1 : QFontMetrics(edit()->font()).horizontalAdvance(c);
  return QRect(edit()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
}

int AccessiblePlainTextEdit::selectionCount() const { return edit()->textCursor().hasSelection() ? 1 : 0; }

int AccessiblePlainTextEdit::offsetAtPoint(const QPoint& point) const {
  return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
}

void AccessiblePlainTextEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  const QTextCursor cursor = edit()->textCursor();
  if (selectionIndex != 0 || !cursor.hasSelection()) return;
  *startOffset = cursor.selectionStart();
  *endOffset = cursor.selectionEnd();
}

QString AccessiblePlainTextEdit::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset) return {};
  return PlainTextOf(*edit()).mid(startOffset, endOffset - startOffset);
}

void AccessiblePlainTextEdit::removeSelection(int) {
  QTextCursor cursor = edit()->textCursor();
  cursor.clearSelection();
  edit()->setTextCursor(cursor);
}

void AccessiblePlainTextEdit::setCursorPosition(int position) {
  QTextCursor cursor = edit()->textCursor();
  cursor.setPosition(std::clamp(position, 0, characterCount()));
  edit()->setTextCursor(cursor);
}

void AccessiblePlainTextEdit::setSelection(int, int startOffset, int endOffset) {
  QTextCursor cursor = edit()->textCursor();
  cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
  cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
  edit()->setTextCursor(cursor);
}

int AccessiblePlainTextEdit::characterCount() const { return edit()->document()->characterCount() - 1; }

void AccessiblePlainTextEdit::scrollToSubstring(int startIndex, int endIndex) {
  setCursorPosition(endIndex);
  edit()->ensureCursorVisible();
  setCursorPosition(startIndex);
  edit()->ensureCursorVisible();
}

Span AccessiblePlainTextEdit::LineAround(const QString& text, int offset) const {
  const Span paragraph = AccessibleText::LineAround(text, offset);
  const QTextBlock block = edit()->document()->findBlock(offset);
  const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
  const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
  if (!line.isValid()) return paragraph;
  const int start = block.position() + line.textStart();
  const int end = start + line.textLength();
  // The last line of a paragraph ends with its line break.
  const bool broken = paragraph.second > paragraph.first && text[paragraph.second - 1] == QLatin1Char('\n');
  return {start, end >= paragraph.second - (broken ? 1 : 0) ? paragraph.second : end};
}

void AccessiblePlainTextEdit::replaceText(int startOffset, int endOffset, const QString& text) {
  // One edit, as a paste over a selection: what is replaced and what comes
  // in, whatever the field's rules keep of it, are one step of the history.
  const int length = characterCount();
  const int from = std::clamp(startOffset, 0, length);
  const int to = std::clamp(endOffset, from, length);
  QTextCursor put(edit()->document());
  put.setPosition(from);
  put.setPosition(to, QTextCursor::KeepAnchor);
  put.insertText(text);
}

AccessibleSpinBox::AccessibleSpinBox(QAbstractSpinBox* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

QAbstractSpinBox* AccessibleSpinBox::box() const { return static_cast<QAbstractSpinBox*>(widget()); }

QString AccessibleSpinBox::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return box()->text();
  return QAccessibleWidget::text(t);
}

void* AccessibleSpinBox::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  if (t == QAccessible::TextInterface || t == QAccessible::EditableTextInterface) {
    // The line edit inside is no child of the box to a screen reader; its
    // interface lives in Qt's registry as every other.
    auto* line = box()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    QAccessibleInterface* edit = line ? QAccessible::queryAccessibleInterface(line) : nullptr;
    return edit ? edit->interface_cast(t) : nullptr;
  }
  return QAccessibleWidget::interface_cast(t);
}

QVariant AccessibleSpinBox::currentValue() const { return box()->property("value"); }
void AccessibleSpinBox::setCurrentValue(const QVariant& value) { box()->setProperty("value", value); }
QVariant AccessibleSpinBox::maximumValue() const { return box()->property("maximum"); }
QVariant AccessibleSpinBox::minimumValue() const { return box()->property("minimum"); }
QVariant AccessibleSpinBox::minimumStepSize() const { return box()->property("singleStep"); }

namespace {

// The program's own interfaces for Qt's line edits, spin boxes and combo
// boxes, whatever class derives from them.
QAccessibleInterface* ProgramInterfaces(const QString& classname, QObject* object) {
  // Qt has interfaces of its own for some spin boxes: every spin box is
  // taken at its own class.
  if (auto* box = qobject_cast<QAbstractSpinBox*>(object)) return new AccessibleSpinBox(box);
  if (classname == QLatin1String("QLineEdit")) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new AccessibleLineEdit(edit);
  } else if (classname == QLatin1String("QPlainTextEdit")) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(object)) return new AccessiblePlainTextEdit(edit);
  } else if (classname == QLatin1String("QComboBox")) {
    if (auto* box = qobject_cast<QComboBox*>(object)) return new AccessibleComboBox(box);
  }
  return nullptr;
}

// Whether an assistive tool hears of the event. Where a field that is not
// shown moves its caret tells nobody anything: a page of the parameter sheet
// fills its fields before it is shown, and a screen reader would hear their
// carets move before the focus comes to the page.
bool Told(const QAccessibleEvent& event) {
  if (event.type() != QAccessible::TextCaretMoved && event.type() != QAccessible::TextSelectionChanged) return true;
  const auto* widget = qobject_cast<const QWidget*>(event.object());
  return !widget || widget->isVisible();
}

QAccessible::UpdateHandler previousUpdates = nullptr;

void ProgramUpdates(QAccessibleEvent* event) {
  if (!Told(*event)) return;
  if (previousUpdates) {
    previousUpdates(event);
    return;
  }
  // Qt told a table of its model's change before it called this; the
  // platform makes nothing of it.
  if (event->type() == QAccessible::TableModelChanged) return;
  // Qt hands an event to the platform where no handler is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(ProgramUpdates);
}

} // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(ProgramInterfaces);
  previousUpdates = QAccessible::installUpdateHandler(ProgramUpdates);
}

} // namespace kx700
