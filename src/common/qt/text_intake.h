#pragma once

#include <QSet>
#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace kx700 {

// What a field keeps of a text put into it, however it comes (typed, pasted,
// dropped, set by a screen reader): of what was put in, the characters the
// field does not take are left out first, and what is left is then cut where
// the field is full, so a character left out takes no room. What the field
// held before stays as it stands, also what it would not take from the user
// (a text from a file or the panel): where it is moved within the field, and
// when an undo or a redo returns to a text the field held. A field that is
// disabled takes nothing: a screen reader can still put text into it.
class TextIntake {
public:
  // What the field takes of one character put into it: the character,
  // another in its place, or nothing.
  using Filter = std::function<QString(QChar)>;

  // At most `limit` characters, a line break counting two where
  // `lineBreaksTakeTwo` (it is stored as CR LF).
  TextIntake(Filter filter, qsizetype limit, bool lineBreaksTakeTwo = false);

  // The field holds `text` as the program put it there.
  void Hold(const QString& text);
  const QString& held() const { return held_; }

  // What the field keeps of a change that leaves `given` in it, with the
  // cursor at `cursor` (where an insertion ends): `text`, which is held()
  // with `replaced` characters from `head` on replaced by `put`.
  struct Taken {
    QString text;
    qsizetype head = 0;
    qsizetype replaced = 0;
    QString put;
    // Where the cursor stands after it: where it stood, unless something was
    // left out, cut or composed; then at the end of what went in.
    int cursor = 0;
  };
  Taken Weigh(const QString& given, int cursor) const;
  // The field now holds what a change left in it.
  void Keep(const QString& text);
  // Weigh and keep.
  QString Take(const QString& given, int& cursor);
  // What goes in of `typed` typed over the characters [from, to) the field
  // holds: what to type in its place, nothing (an empty text), or no answer
  // when it takes more than a typed text changes.
  std::optional<QString> Typed(qsizetype from, qsizetype to, const QString& typed) const;

private:
  qsizetype Room(QStringView text) const;

  Filter filter_;
  qsizetype limit_;
  bool lineBreaksTakeTwo_;
  QString held_;
  QSet<QString> heldBefore_;
};

// A line edit's rules, as its validator: every change of its text goes
// through the intake. The edit keeps Qt's default maximum length, which would
// cut a text before the intake sees it.
//
// A line edit forgets its undo history when its validator changes a text, so
// an edit that the intake changes is refused as it comes and what the field
// takes of it goes in as an edit of its own: one step of the history, which
// an undo takes back to what the field held before. That happens once the
// edit's event has been handled, or, for an edit that comes without one (a
// menu's Paste), as soon as the program is back in its event loop.
class LineEditIntake final : public QValidator {
  Q_OBJECT
public:
  LineEditIntake(TextIntake intake, QLineEdit* edit);
  State validate(QString& input, int& pos) const override;
  // Shows `text` as it stands: the program's own text, such as a record's.
  void Show(const QString& text);
  // The intake `edit` was given, if any.
  static LineEditIntake* Of(const QLineEdit* edit);
  // Puts `text` in place of the characters [from, to) as an edit (a screen
  // reader's insertion, replacement or deletion), which the field takes as
  // it takes the user's, at once and as one step of the undo history.
  void Put(int from, int to, const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // What goes in of an edit the field refused.
  struct Pending {
    QString before;
    TextIntake::Taken taken;
  };
  void PutPending();

  QLineEdit* edit_;
  mutable TextIntake intake_;
  mutable std::optional<Pending> pending_;
  std::optional<int> committedEnd_;
  bool delivering_ = false;
};

// A multi-line edit's rules: every change of its text goes through the
// intake, as a line edit's goes through its validator. What the field would
// not take of a change goes within the edit that brought it, so that undo
// and redo treat the two as one step.
class PlainTextIntake final : public QObject {
  Q_OBJECT
public:
  PlainTextIntake(TextIntake intake, QPlainTextEdit* edit);
  // Shows `text` as it stands: the program's own text, such as a record's.
  void Show(const QString& text);
  // The intake `edit` was given, if any.
  static PlainTextIntake* Of(const QPlainTextEdit* edit);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void OnChanged();

  QPlainTextEdit* edit_;
  TextIntake intake_;
  // The last change of the document as Qt tells it: where, what it took
  // out, what it put in.
  struct Change {
    int position, removed, added;
  };
  std::optional<Change> change_;
};

// The text of a multi-line edit as it holds it, with '\n' between its lines.
// (QPlainTextEdit::toPlainText() gives a no-break space as a blank.)
QString PlainTextOf(const QPlainTextEdit& edit);

} // namespace kx700
