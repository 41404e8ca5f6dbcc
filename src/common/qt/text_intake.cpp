#include "common/qt/text_intake.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace kx700 {

namespace {

// Where `now` differs from `before`: it keeps the first `head` and the last
// `tail` characters of `before`.
struct Change {
  qsizetype head = 0;
  qsizetype tail = 0;
};

Change ChangeBetween(const QString& before, const QString& now, qsizetype cursor) {
  // An edit (typing, a paste, a drop, a deletion) ends where the cursor
  // stands after it: what follows the cursor is what followed the edit
  // before, whatever letters the edit shares with the text around it.
  const qsizetype after = now.size() - cursor;
  if (cursor >= 0 && after >= 0 && after <= before.size() &&
      QStringView(before).right(after) == QStringView(now).right(after)) {
    const qsizetype most = std::min(cursor, before.size() - after);
    qsizetype head = 0;
    while (head < most && before[head] == now[head]) ++head;
    return {head, after};
  }
  // Otherwise (a text set whole, a move within the field) as much as both
  // share at either end; repeated characters that leave more than one way
  // to say so put the change's end at the cursor where they can.
  const qsizetype shorter = std::min(before.size(), now.size());
  qsizetype head = 0;
  while (head < shorter && before[head] == now[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter && before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  const qsizetype kept = std::min(head + tail, shorter);
  // With `h` of them at the head, the change ends at now.size() - kept + h.
  const qsizetype h = std::clamp(cursor - (now.size() - kept), kept - tail, head);
  return {h, kept - h};
}

// A key that types text into an edit: a printable character, or a line
// break into a multi-line edit (in a line edit Enter confirms), without Ctrl
// or Meta (those make commands). What it types, with a line break as '\n';
// empty for any other key.
QString TypedBy(const QKeyEvent& key, bool lines) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return lines ? QStringLiteral("\n") : QString();
  const QString text = key.text();
  return !text.isEmpty() && text.at(0).isPrint() ? text : QString();
}

// Types a key through the intake before the edit sees it, so that typing
// stays typing in the edit's undo history: a key that brings nothing the
// field takes is eaten, one that brings what the field changes types that
// instead. True when the key was handled here.
bool TypeThrough(const TextIntake& intake, QWidget& edit, QKeyEvent& key, qsizetype from, qsizetype to, bool lines) {
  const QString typed = TypedBy(key, lines);
  if (typed.isEmpty() || !edit.isEnabled()) return false;
  const std::optional<QString> goes = intake.Typed(from, to, typed);
  if (!goes || *goes == typed) return false;
  if (!goes->isEmpty() && typed != QLatin1String("\n")) {
    QKeyEvent instead(key.type(), key.key(), key.modifiers(), *goes, key.isAutoRepeat(), key.count());
    static_cast<QObject&>(edit).event(&instead);
  } else if (goes->isEmpty() && to > from) {
    // What it was typed over goes, as with any key typed over a selection.
    QKeyEvent remove(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    static_cast<QObject&>(edit).event(&remove);
  }
  key.accept();
  return true;
}

} // namespace

TextIntake::TextIntake(Filter filter, qsizetype limit, bool lineBreaksTakeTwo)
    : filter_(std::move(filter)), limit_(limit), lineBreaksTakeTwo_(lineBreaksTakeTwo) {}

void TextIntake::Hold(const QString& text) {
  held_ = text;
  heldBefore_.clear();
}

qsizetype TextIntake::Room(QStringView text) const {
  return text.size() + (lineBreaksTakeTwo_ ? text.count(QLatin1Char('\n')) : 0);
}

TextIntake::Taken TextIntake::Weigh(const QString& given, int cursor) const {
  if (given == held_) return {given, 0, 0, {}, cursor};
  // A letter that comes as a base and a combining accent ("e" + U+0301, as
  // many programs copy it) is taken as the one letter it stands for. What
  // the field held has no such pairs, so what composes lies before the
  // cursor, in what was put in or where it meets the text before it.
  const QString now = given.normalized(QString::NormalizationForm_C);
  const int at = std::max(0, cursor - static_cast<int>(given.size() - now.size()));
  const auto [head, tail] = ChangeBetween(held_, now, at);
  Taken taken{now, head, held_.size() - head - tail, now.mid(head, now.size() - head - tail), at};
  // A text the field held before (an undo, a redo) comes back as it stood.
  if (heldBefore_.contains(now)) return taken;
  // What the change brings that the field held in its place (a text moved
  // within the field, a letter typed over itself) goes in as it stands; the
  // rest goes through the filter.
  QString removed = held_.mid(head, taken.replaced);
  QString put;
  for (const QChar c : std::as_const(taken.put)) {
    if (const qsizetype found = removed.indexOf(c); found >= 0) {
      removed.remove(found, 1);
      put += c;
    } else {
      put += filter_(c);
    }
  }
  qsizetype room = limit_ - Room(QStringView(now).left(head)) - Room(QStringView(now).right(tail));
  qsizetype fits = 0;
  for (; fits < put.size(); ++fits) {
    room -= Room(QStringView(put).mid(fits, 1));
    if (room < 0) break;
  }
  // A character of two code units goes whole or not at all.
  if (fits > 0 && fits < put.size() && put.at(fits - 1).isHighSurrogate()) --fits;
  put.truncate(fits);
  taken.text = now.left(head) + put + now.right(tail);
  if (taken.text != given) taken.cursor = static_cast<int>(head + put.size());
  taken.put = put;
  return taken;
}

void TextIntake::Keep(const QString& text) {
  if (text != held_) heldBefore_.insert(std::exchange(held_, text));
}

std::optional<QString> TextIntake::Typed(qsizetype from, qsizetype to, const QString& typed) const {
  const QString given = held_.left(from) + typed + held_.mid(to);
  const Taken taken = Weigh(given, static_cast<int>(from + typed.size()));
  if (taken.text == held_) return QString();
  if (taken.head == from && taken.replaced == to - from) return taken.put;
  return std::nullopt;
}

QString TextIntake::Take(const QString& given, int& cursor) {
  const Taken taken = Weigh(given, cursor);
  cursor = taken.cursor;
  Keep(taken.text);
  return taken.text;
}

LineEditIntake::LineEditIntake(TextIntake intake, QLineEdit* edit)
    : QValidator(edit), edit_(edit), intake_(std::move(intake)) {
  intake_.Hold(edit->text());
  edit->setMaxLength(32767);
  edit->setValidator(this);
  edit->installEventFilter(this);
}

QValidator::State LineEditIntake::validate(QString& input, int& pos) const {
  const QString before = intake_.held();
  if (!edit_->isEnabled()) {
    // An edit undoes itself, which keeps the history; a text set whole is
    // put back.
    if (input != before && edit_->isUndoAvailable()) return Invalid;
    input = before;
    pos = std::min(pos, static_cast<int>(before.size()));
    return Acceptable;
  }
  // An input method's commit ends where it put its text, wherever it leaves
  // the cursor.
  const TextIntake::Taken taken = intake_.Weigh(input, committedEnd_.value_or(pos));
  // A text set whole has no history to keep: the field takes what it keeps.
  if (taken.text == input || !edit_->isUndoAvailable()) {
    intake_.Keep(taken.text);
    input = taken.text;
    pos = taken.cursor;
    return Acceptable;
  }
  // An edit the field changes undoes itself, which keeps the history; what
  // the field takes of it (if anything: a key pressed in a full field brings
  // nothing) then goes in as an edit of its own.
  if (taken.text != before) {
    pending_ = Pending{before, taken};
    if (!delivering_)
      QMetaObject::invokeMethod(const_cast<LineEditIntake*>(this), &LineEditIntake::PutPending, Qt::QueuedConnection);
  }
  return Invalid;
}

void LineEditIntake::PutPending() {
  if (!pending_) return;
  const Pending pending = *std::exchange(pending_, std::nullopt);
  // A word an input method still composes goes in first.
  QGuiApplication::inputMethod()->commit();
  // Something else changed the field in between: the refused edit is gone.
  if (edit_->text() != pending.before) return;
  const TextIntake::Taken& taken = pending.taken;
  // What goes in is a step of its own in the undo history: moving the
  // cursor, or removing a selection, ends the step before and after.
  const auto step = [this] {
    const int at = edit_->cursorPosition();
    if (edit_->text().isEmpty()) return;
    edit_->setCursorPosition(at > 0 ? at - 1 : at + 1);
    edit_->setCursorPosition(at);
  };
  if (taken.replaced > 0) {
    edit_->setSelection(static_cast<int>(taken.head), static_cast<int>(taken.replaced));
  } else {
    edit_->setCursorPosition(static_cast<int>(taken.head));
    step();
  }
  edit_->insert(taken.put);
  step();
}

void LineEditIntake::Put(int from, int to, const QString& text) {
  PutPending();
  delivering_ = true;
  if (to > from) {
    edit_->setSelection(from, to - from);
  } else {
    edit_->setCursorPosition(from);
  }
  if (text.isEmpty() && to > from) {
    edit_->del();
  } else {
    edit_->insert(text);
  }
  delivering_ = false;
  PutPending();
}

bool LineEditIntake::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_ || delivering_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease: break;
    default: return false;
  }
  // An edit still to go in (a menu's Paste) goes in before the next one.
  PutPending();
  if (event->type() == QEvent::KeyPress) {
    const int from = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    const int to = from + static_cast<int>(edit_->selectedText().size());
    delivering_ = true;
    const bool typed = TypeThrough(intake_, *edit_, static_cast<QKeyEvent&>(*event), from, to, false);
    delivering_ = false;
    if (typed) return true;
  }
  if (event->type() == QEvent::InputMethod) {
    const auto& input = static_cast<const QInputMethodEvent&>(*event);
    if (!input.commitString().isEmpty()) {
      const int at = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
      committedEnd_ = at + input.replacementStart() + static_cast<int>(input.commitString().size());
    }
  }
  // The edit handles its event here, and what it refused goes in at once.
  delivering_ = true;
  static_cast<QObject*>(edit_)->event(event);
  delivering_ = false;
  committedEnd_.reset();
  PutPending();
  return true;
}

void LineEditIntake::Show(const QString& text) {
  // A text shown again as it stands moves no caret: a screen reader hears
  // nothing of a field that is not in front of it.
  if (text == edit_->text() && text == intake_.held()) return;
  const QSignalBlocker quiet(edit_);
  intake_.Hold(text);
  edit_->setText(text);
}

LineEditIntake* LineEditIntake::Of(const QLineEdit* edit) {
  auto* intake = edit->findChild<LineEditIntake*>(QString(), Qt::FindDirectChildrenOnly);
  return intake && intake == edit->validator() ? intake : nullptr;
}

PlainTextIntake::PlainTextIntake(TextIntake intake, QPlainTextEdit* edit)
    : QObject(edit), edit_(edit), intake_(std::move(intake)) {
  intake_.Hold(PlainTextOf(*edit));
  connect(edit, &QPlainTextEdit::textChanged, this, &PlainTextIntake::OnChanged);
  // Where an edit ends, whether it moved the caret (typing, a paste) or not
  // (a screen reader's insertion).
  connect(edit->document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
    change_ = Change{position, removed, added};
  });
  edit->installEventFilter(this);
}

bool PlainTextIntake::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
  const QTextCursor cursor = edit_->textCursor();
  return TypeThrough(intake_, *edit_, static_cast<QKeyEvent&>(*event), cursor.selectionStart(), cursor.selectionEnd(),
                     true);
}

void PlainTextIntake::Show(const QString& text) {
  if (text == PlainTextOf(*edit_) && text == intake_.held()) return;
  const QSignalBlocker quiet(edit_);
  edit_->setPlainText(text);
  intake_.Hold(PlainTextOf(*edit_));
}

PlainTextIntake* PlainTextIntake::Of(const QPlainTextEdit* edit) {
  return edit->findChild<PlainTextIntake*>(QString(), Qt::FindDirectChildrenOnly);
}

namespace {

// Where the change ends in `now`, the text it left. Qt tells an edit at the
// start of the text as its whole first line replaced: of what it tells as
// taken out and put in, the end the two have alike may be untouched, so the
// edit ends where the caret went with it, or else as early as it can.
int ChangeEnd(const QString& before, const QString& now, int position, int removed, int added, int caret) {
  if (position != 0 || removed == 0) return position + added;
  const QStringView was = QStringView(before).left(std::min<qsizetype>(removed, before.size()));
  const QStringView put = QStringView(now).left(std::min<qsizetype>(added, now.size()));
  qsizetype same = 0;
  while (same < was.size() && same < put.size() && was[was.size() - 1 - same] == put[put.size() - 1 - same]) ++same;
  const int latest = static_cast<int>(put.size());
  const int earliest = static_cast<int>(put.size() - same);
  return caret >= earliest && caret <= latest ? caret : earliest;
}

} // namespace

void PlainTextIntake::OnChanged() {
  const QString now = PlainTextOf(*edit_);
  const int caret = edit_->textCursor().position();
  const QString before = intake_.held();
  const std::optional<Change> change = std::exchange(change_, std::nullopt);
  const int end = change ? ChangeEnd(before, now, change->position, change->removed, change->added, caret) : caret;
  const QSignalBlocker quiet(edit_);
  if (!edit_->isEnabled()) {
    if (now != before) edit_->setPlainText(before);
    change_.reset();
    return;
  }
  const TextIntake::Taken taken = intake_.Weigh(now, end);
  intake_.Keep(taken.text);
  if (taken.text == now) return;
  // What the field takes of the edit goes in in place of the edit, as one
  // step of the undo history: an undo takes it back to what the field held,
  // a redo brings back only what the field took.
  QTextDocument& document = *edit_->document();
  if (document.isUndoAvailable()) document.undo();
  // The edit block starts where what goes in does: an undo puts the caret
  // there.
  QTextCursor put(&document);
  if (PlainTextOf(*edit_) == before) {
    put.setPosition(static_cast<int>(taken.head));
    put.beginEditBlock();
    put.setPosition(static_cast<int>(taken.head + taken.replaced), QTextCursor::KeepAnchor);
    put.insertText(taken.put);
  } else {
    // The edit was not the last step by itself: what the field would not
    // take goes within it.
    if (PlainTextOf(*edit_) != now) document.redo();
    qsizetype head = 0;
    const qsizetype shorter = std::min(now.size(), taken.text.size());
    while (head < shorter && now[head] == taken.text[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && now[now.size() - 1 - tail] == taken.text[taken.text.size() - 1 - tail]) ++tail;
    put.setPosition(static_cast<int>(head));
    put.joinPreviousEditBlock();
    put.setPosition(static_cast<int>(now.size() - tail), QTextCursor::KeepAnchor);
    put.insertText(taken.text.mid(head, taken.text.size() - head - tail));
  }
  put.endEditBlock();
  // The caret goes after what went in where it stood at the edit's end, and
  // stays where it stood elsewhere.
  QTextCursor at = edit_->textCursor();
  at.setPosition(std::min(caret == end ? taken.cursor : caret, static_cast<int>(taken.text.size())));
  edit_->setTextCursor(at);
  change_.reset();
}

QString PlainTextOf(const QPlainTextEdit& edit) {
  QString text = edit.document()->toRawText();
  for (QChar& c : text) {
    // Paragraph and line separators, and the marks of frames, which a plain
    // text edit does not make.
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
      c = QLatin1Char('\n');
  }
  return text;
}

} // namespace kx700
