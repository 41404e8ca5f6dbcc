#include "common/qt/text_intake.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/qt/text_routes.h"

namespace kx700 {
namespace {

// A field that takes anything but '€'.
QString NoEuro(QChar c) { return c == QChar(0x20AC) ? QString() : QString(c); }

std::string Utf8(const QString& text) { return text.toStdString(); }

// A line edit or a multi-line edit with its intake, holding `held`, the caret
// at its end.
struct HeldField {
  HeldField(bool multiLine, TextIntake::Filter filter, qsizetype limit, const QString& held)
      : widget(multiLine ? static_cast<QWidget*>(&lines) : &line) {
    if (multiLine) {
      (new PlainTextIntake(TextIntake(std::move(filter), limit, true), &lines))->Show(held);
      lines.moveCursor(QTextCursor::End);
    } else {
      (new LineEditIntake(TextIntake(std::move(filter), limit), &line))->Show(held);
      line.end(false);
    }
  }
  QLineEdit line;
  QPlainTextEdit lines;
  QWidget* widget;
};

// An insertion, as a paste, a drop or an input method puts it in, goes where
// the cursor stands, whatever letters it shares with the text around it,
// in a line edit and in a multi-line edit, at the start of the text too:
// what is left out takes no room, the field's limit cuts the rest, and the
// cursor ends after what went in.
TEST(TextIntake, AnInsertionGoesInWhereTheCursorStands) {
  struct Case {
    QString held;
    int from, to; // the selection the insertion replaces
    QString inserted;
    QString kept;
    int cursor;
    int limit = 3;
    bool linesOnly = false; // a text of lines, a line break taking two
  };
  const QString euro(QChar(0x20AC));
  const Case cases[] = {
      // Into the middle, over a selection that begins or ends as the paste.
      {"abcd", 2, 2, "cdcdcd", "abcdcdcd", 6, 8},
      {"xaby", 1, 3, "abcdefgh", "xabcdefy", 7, 8},
      {"xaby", 1, 3, "zzzzzzb", "xzzzzzzy", 7, 8},
      {"ab", 0, 0, "ab", "aab", 1},       // repeats what follows the cursor
      {"aab", 0, 0, "a", "aab", 0},       // a full field takes nothing
      {"ab", 0, 0, "a" + euro, "aab", 1}, // what is left out takes no room
      {euro + euro, 1, 1, euro, euro + euro, 1},
      {"", 0, 0, "a" + euro + "bcd", "abc", 3},
      {"abc", 1, 2, "xyz", "axc", 2},                                               // over a selection
      {"a" + euro + "c", 1, 2, euro + "x", "a" + euro + "c", 2},                    // what it replaces may stay
      {"ae", 0, 2, QString::fromUtf8("ae\u0301"), QString::fromUtf8("a\u00e9"), 2}, // an accent after its letter
      {"e", 1, 1, QString::fromUtf8("\u0301"), QString::fromUtf8("\u00e9"), 1},
      // At the start of a text of lines, which Qt tells as its whole first
      // line replaced.
      {"Straat 1\n9000 Gent", 0, 0, "Postbus 1 and a lot more text here ok, and more",
       "Postbus 1 and a lot more text hStraat 1\n9000 Gent", 31, 50, true},
      {"Lijn " + euro + "1\nLijn 2", 0, 0, euro, "Lijn " + euro + "1\nLijn 2", 0, 50, true},
      {"Lijn " + euro + "1\nLijn 2", 0, 0, euro + "\n", "\nLijn " + euro + "1\nLijn 2", 1, 50, true},
      {"ab\ncd", 0, 2, "x", "x\ncd", 1, 50, true},
      {"ab\ncd", 0, 1, "bbbb", "bbbb\ncd", 3, 8, true},
  };
  for (const Case& c : cases) {
    for (const bool lines : {false, true}) {
      if (c.linesOnly && !lines) continue;
      SCOPED_TRACE(Utf8(c.held + " + " + c.inserted) + (lines ? " (lines)" : ""));
      HeldField field(lines, NoEuro, c.limit, c.held);
      if (lines) {
        QTextCursor at = field.lines.textCursor();
        at.setPosition(c.from);
        at.setPosition(c.to, QTextCursor::KeepAnchor);
        field.lines.setTextCursor(at);
      } else {
        field.line.setSelection(c.from, c.to - c.from);
        if (c.from == c.to) field.line.setCursorPosition(c.from);
      }
      test::PasteText(field.widget, c.inserted);
      EXPECT_EQ(Utf8(test::FieldText(field.widget)), Utf8(c.kept));
      EXPECT_EQ(lines ? field.lines.textCursor().position() : field.line.cursorPosition(), c.cursor);
    }
  }
}

// What a field takes as the records do: no '°' or '€', an 'i' for an 'î'.
QString Carried(QChar c) {
  if (c == QChar(0x20AC) || c == QChar(0xB0)) return {};
  return c == QChar(0xEE) ? QStringLiteral("i") : QString(c);
}

// A change that the field trimmed is one step of its undo history like any
// other: undo takes the field back to what it held before, the steps before
// it stay, and redo brings back what the field took, never what was put in.
TEST(TextIntake, AChangeTheFieldTrimmedIsOneUndoStep) {
  struct Case {
    const char* name;
    bool lines;
    QString held;
    bool overAll; // the change replaces the whole text; else it goes at the end
    bool typed;   // typed; else pasted
    QString put;
    QString kept;
  };
  const Case cases[] = {
      {"left out", false, "Project A", true, false, QString::fromUtf8("Nieuwe naam 20\u00b0C"), "Nieuwe naam 20C"},
      {"cut, ending as the text did", false, "Inkomhall", true, false, "Kelder zone oost vleugel",
       "Kelder zone oost v"},
      {"cut", false, "Lus 1 oost", false, false, "1234567890", "Lus 1 oos123456789"},
      {"an 'i' typed for an '\u00ee'", false, "Lus", false, true, QString::fromUtf8("\u00ee"), "Lui"},
      {"lines left out", true, "Straat 1", true, false, QString::fromUtf8("Weg 2\n\u20ac 3"), "Weg 2\n 3"},
      {"lines cut", true, "Straat 1", false, false, "abcdefghijklmnop", "Straat abcdefghijk"},
      {"lines, a euro typed", true, "Straat 1", false, true, QString::fromUtf8("x\u20acy"), "Straat xy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldField held(c.lines, Carried, 18, c.held);
    QWidget* field = held.widget;
    const auto text = [field] { return Utf8(test::FieldText(field)); };
    // A step before: the last character goes.
    test::PressKey(field, Qt::Key_Backspace, Qt::NoModifier);
    const std::string stepBefore = text();
    ASSERT_EQ(stepBefore, Utf8(c.held.chopped(1)));
    if (c.overAll) test::PressKey(field, Qt::Key_A, Qt::ControlModifier);
    if (c.typed) {
      test::TypeText(field, c.put);
    } else {
      test::PasteText(field, c.put);
    }
    EXPECT_EQ(text(), Utf8(c.kept));
    test::PressKey(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), stepBefore);
    // The caret goes back to where the change was, at the end of the text
    // here, as after an undo of a change the field took whole.
    EXPECT_EQ(c.lines ? held.lines.textCursor().position() : held.line.cursorPosition(),
              static_cast<int>(stepBefore.size()));
    test::PressKey(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), Utf8(c.held));
    test::PressKey(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), stepBefore);
    test::PressKey(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), Utf8(c.kept));
  }
}

// A screen reader's edit goes where it says and is one step of the undo
// history, as the user's: an insertion, a replacement, a deletion or a whole
// text set, in a line edit and in a multi-line edit, wherever the caret
// stands; a replacement that brings a held character back keeps it.
TEST(TextIntake, AScreenReadersEditIsOneUndoStep) {
  const QString euro(QChar(0x20AC));
  struct Case {
    const char* name;
    bool lines;
    QString held;
    int caret;
    int from, to; // what the edit replaces
    QString put;
    QString kept;
    bool setWhole = false; // the whole text set, else an edit of [from, to)
  };
  const Case cases[] = {
      {"insert, cut", false, "abcd", 4, 0, 0, "xyz", "xyabcd"},
      {"replace, left out", false, "abcd", 4, 0, 3, "x" + euro + "y", "xyd"},
      {"delete", false, "abcd", 4, 1, 3, "", "ad"},
      {"set whole", false, "abcd", 4, 0, 4, "w" + euro + "v", "wv"},
      {"lines: insert, cut", true, "ab", 2, 0, 0, "xab", "xaab"},
      {"lines: a held character stays", true, "a" + euro, 2, 0, 0, euro, "a" + euro},
      {"lines: caret before", true, "ab", 0, 2, 2, "ab", "abab"},
      {"lines: replace", true, "a\nb", 3, 0, 1, "x", "x\nb"},
      {"lines: replace, a held character back", true, euro + "b", 2, 0, 1, euro + euro + "x", euro + "xb"},
      {"lines: delete across a line break", true, "a\nbc", 0, 1, 3, "", "ac"},
      {"set whole", false, "abcd", 2, 0, 4, "w" + euro + "v", "wv", true},
      {"lines: set whole", true, "ab", 1, 0, 2, "w" + euro + "\nv", "w\nv", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A step before: a last character goes.
    HeldField held(c.lines, NoEuro, c.lines ? 4 : 6, c.held + "q");
    QWidget* field = held.widget;
    test::PressKey(field, Qt::Key_Backspace, Qt::NoModifier);
    if (c.lines) {
      QTextCursor caret = held.lines.textCursor();
      caret.setPosition(c.caret);
      held.lines.setTextCursor(caret);
    } else {
      held.line.setCursorPosition(c.caret);
    }
    const std::string stepBefore = Utf8(test::FieldText(field));
    ASSERT_EQ(stepBefore, Utf8(c.held));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QAccessibleEditableTextInterface* edits = accessible->editableTextInterface();
    if (c.setWhole) {
      accessible->setText(QAccessible::Value, c.put);
    } else if (c.put.isEmpty()) {
      edits->deleteText(c.from, c.to);
    } else if (c.from == c.to) {
      edits->insertText(c.from, c.put);
    } else {
      edits->replaceText(c.from, c.to, c.put);
    }
    EXPECT_EQ(Utf8(test::FieldText(field)), Utf8(c.kept));
    test::PressKey(field, Qt::Key_Z, Qt::ControlModifier);
    if (c.kept == c.held) {
      // Nothing went in: no step; the undo takes back the one before.
      EXPECT_EQ(Utf8(test::FieldText(field)), Utf8(c.held + "q"));
      continue;
    }
    EXPECT_EQ(Utf8(test::FieldText(field)), stepBefore);
    test::PressKey(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Utf8(test::FieldText(field)), Utf8(c.kept));
  }
}

// An edit the field trims that comes without an event to it (a menu's
// Paste) goes in before the next key; a trimmed paste of one character is a
// step of its own; a key that brings nothing takes what it was typed over.
TEST(TextIntake, AnEditWithoutAnEventGoesInBeforeTheNext) {
  const QString euro(QChar(0x20AC));
  QLineEdit edit;
  auto* intake = new LineEditIntake(TextIntake(Carried, 8), &edit);
  intake->Show("ab");
  edit.end(false);
  QApplication::clipboard()->setText("x" + euro + "y");
  edit.paste();
  test::TypeText(&edit, "z");
  EXPECT_EQ(Utf8(edit.text()), "abxyz");

  intake->Show("ab");
  edit.end(false);
  test::PasteText(&edit, QString::fromUtf8("\u00ee"));
  test::TypeText(&edit, "x");
  test::PressKey(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Utf8(edit.text()), "abi");

  intake->Show("abc");
  edit.setSelection(1, 1);
  test::TypeText(&edit, euro);
  EXPECT_EQ(Utf8(edit.text()), "ac");
}

// What the field held (from a file) stays as it stands only where and as
// often as the field holds it: moved within the field, as a drag and drop
// moves it, it goes along; a paste brings it in no more often than the field
// held it; and the texts one record held do not count for the next record
// shown in the field.
TEST(TextIntake, WhatTheFieldHeldStaysAsOftenAndAsLongAsItIsHeld) {
  struct Step {
    bool shown; // shown by the program; else a change with the cursor at its end
    QString text;
    QString kept;
  };
  const QString euro(QChar(0x20AC));
  const std::pair<const char*, std::vector<Step>> cases[] = {
      {"moved, first of a stretch", {{true, euro + "bc", {}}, {false, "bc" + euro, "bc" + euro}}},
      {"pasted over all", {{true, "a" + euro + "b", {}}, {false, "x" + euro + euro + "y", "x" + euro + "y"}}},
      {"the next record",
       {{true, "a" + euro, {}}, {false, "a" + euro + "x", "a" + euro + "x"}, {true, "", {}}, {false, "a" + euro, "a"}}},
  };
  for (const auto& [name, steps] : cases) {
    SCOPED_TRACE(name);
    TextIntake intake(NoEuro, 10);
    for (const Step& step : steps) {
      if (step.shown) {
        intake.Hold(step.text);
        continue;
      }
      int cursor = static_cast<int>(step.text.size());
      EXPECT_EQ(Utf8(intake.Take(step.text, cursor)), Utf8(step.kept));
    }
  }
}

// A key pressed in a full field leaves the undo history as it was; undo
// goes back past any number of edits to the text the field was given, as
// it stood.
TEST(TextIntake, UndoGoesBackToTheTextAsItWasGiven) {
  QLineEdit edit;
  auto* intake = new LineEditIntake(TextIntake(NoEuro, 3), &edit);
  edit.setFocus();
  test::TypeText(&edit, "abcd");
  EXPECT_EQ(Utf8(edit.text()), "abc");
  edit.undo();
  EXPECT_EQ(Utf8(edit.text()), "");

  const QString given = QString::fromUtf8("A\u20acB");
  intake->Show(given);
  edit.selectAll();
  edit.del();
  for (int i = 0; i < 150; ++i) {
    test::TypeText(&edit, "x");
    edit.backspace();
  }
  while (edit.isUndoAvailable()) edit.undo();
  EXPECT_EQ(Utf8(edit.text()), Utf8(given));
}

// Text moved within a multi-line field keeps what the field would not take
// from the user; a no-break space is read as it stands.
TEST(TextIntake, AMultiLineFieldKeepsWhatItHeldWhereItMoves) {
  struct Case {
    QString held;
    int from, to; // the text moved to the end
    QString kept;
  };
  const Case cases[] = {
      {QString::fromUtf8("a\u20acbc"), 0, 1, QString::fromUtf8("\u20acbca")},
      {QString::fromUtf8("x\n\u20acy"), 0, 1, QString::fromUtf8("\n\u20acyx")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.held));
    QPlainTextEdit edit;
    auto* intake = new PlainTextIntake(TextIntake(NoEuro, 250, true), &edit);
    intake->Show(c.held);
    // A move within the field, as a drag and drop makes it: one edit.
    QTextCursor cursor(edit.document());
    cursor.beginEditBlock();
    cursor.setPosition(c.from);
    cursor.setPosition(c.to, QTextCursor::KeepAnchor);
    const QString moved = cursor.selectedText();
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(moved);
    cursor.endEditBlock();
    EXPECT_EQ(Utf8(PlainTextOf(edit)), Utf8(c.kept));
  }
  QPlainTextEdit edit;
  auto* intake = new PlainTextIntake(TextIntake(NoEuro, 250, true), &edit);
  intake->Show(QString::fromUtf8("a\u00a0b"));
  EXPECT_EQ(Utf8(PlainTextOf(edit)), "a\u00a0b");
}

// Enter in a line edit confirms its dialog, also when the field is full.
TEST(TextIntake, EnterInALineEditConfirmsItsDialog) {
  for (const char* held : {"ab", "abc"}) {
    SCOPED_TRACE(held);
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    (new LineEditIntake(TextIntake(NoEuro, 3), edit))->Show(held);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    edit->setFocus();
    test::PressKey(edit, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
}

// A disabled field takes nothing, however a text comes; the program still
// shows its own texts there.
TEST(TextIntake, ADisabledFieldTakesNothing) {
  QLineEdit line;
  auto* lineIntake = new LineEditIntake(TextIntake(NoEuro, 10), &line);
  QPlainTextEdit lines;
  auto* linesIntake = new PlainTextIntake(TextIntake(NoEuro, 10, true), &lines);
  const std::pair<QWidget*, std::function<void(const QString&)>> fields[] = {
      {&line, [&](const QString& t) { lineIntake->Show(t); }},
      {&lines, [&](const QString& t) { linesIntake->Show(t); }},
  };
  for (const auto& [field, show] : fields) {
    SCOPED_TRACE(field->metaObject()->className());
    show("ab");
    field->setEnabled(false);
    for (const auto& [route, put] : test::kTextRoutes) {
      SCOPED_TRACE(route);
      put(field, "xy");
      EXPECT_EQ(Utf8(test::FieldText(field)), "ab");
    }
    show("cd");
    EXPECT_EQ(Utf8(test::FieldText(field)), "cd");
    field->setEnabled(true);
    test::kTextRoutes[0].second(field, "xy");
    EXPECT_EQ(Utf8(test::FieldText(field)), "xy");
  }
}

} // namespace
} // namespace kx700
