#include "common/qt/accessible_text.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

namespace kx700 {
namespace {

// A screen reader's request for the text around an offset is answered at
// every offset of a text, its end and past it included, for every kind of
// boundary (a request that never returned would end the test by its time
// limit). At the end a character ends; a word, a sentence or a line is the
// last one, as at its last character.
TEST(AccessibleText, EveryOffsetIsAnswered) {
  const QString texts[] = {"",
                           "a",
                           "Tekst een",
                           "Twee  woorden. Zin twee!",
                           QString::fromUtf8("\u20ac x "),
                           QString::fromUtf8("\U0001F525 vuur")};
  const QAccessible::TextBoundaryType kinds[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                 QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                 QAccessible::LineBoundary,     QAccessible::NoBoundary};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    QLineEdit line(text);
    QPlainTextEdit lines(text);
    for (QWidget* field : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&lines)}) {
      QAccessibleTextInterface* iface = QAccessible::queryAccessibleInterface(field)->textInterface();
      ASSERT_NE(iface, nullptr);
      const int length = iface->characterCount();
      ASSERT_EQ(length, text.size());
      for (const QAccessible::TextBoundaryType kind : kinds) {
        for (int offset = -1; offset <= length + 1; ++offset) {
          int start = -5, end = -5;
          iface->textBeforeOffset(offset, kind, &start, &end);
          iface->textAfterOffset(offset, kind, &start, &end);
          iface->textAtOffset(offset, kind, &start, &end);
        }
      }
    }
    if (text.isEmpty()) continue;
    QAccessibleTextInterface* iface = QAccessible::queryAccessibleInterface(&line)->textInterface();
    const int length = static_cast<int>(text.size());
    int start = -5, end = -5;
    EXPECT_EQ(iface->textAtOffset(length, QAccessible::CharBoundary, &start, &end), QString());
    EXPECT_EQ(std::pair(start, end), std::pair(length, length));
    int lastStart = -5, lastEnd = -5;
    const QString last = iface->textAtOffset(length - 1, QAccessible::WordBoundary, &lastStart, &lastEnd);
    EXPECT_EQ(iface->textAtOffset(length, QAccessible::WordBoundary, &start, &end), last);
    EXPECT_EQ(std::pair(start, end), std::pair(lastStart, lastEnd));
    EXPECT_EQ(iface->textAtOffset(-1, QAccessible::WordBoundary, &start, &end), last);
    EXPECT_EQ(iface->textAtOffset(length, QAccessible::LineBoundary, &start, &end), text);
    EXPECT_EQ(iface->textAtOffset(length + 1, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(std::pair(start, end), std::pair(-1, -1));
  }
}

// A multi-line edit is read as Qt's own, named by its label, holding its
// text, and a line is the line as it is shown: a wrapped paragraph reads a
// line at a time, its last line with the line break that ends it.
TEST(AccessibleText, AMultiLineEditReadsTheLinesAsShown) {
  QWidget form;
  auto* label = new QLabel(QStringLiteral("&Notities"), &form);
  const QString paragraph = QStringLiteral("Sirene in de kelder vervangen na de brand van vorig jaar");
  auto* edit = new QPlainTextEdit(paragraph + QStringLiteral("\nBatterij"), &form);
  label->setBuddy(edit);
  edit->setGeometry(0, 0, 120, 200);
  form.resize(200, 220);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
  EXPECT_NE(dynamic_cast<AccessiblePlainTextEdit*>(iface), nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Notities"));
  EXPECT_EQ(iface->text(QAccessible::Value), paragraph + QStringLiteral("\nBatterij"));
  EXPECT_TRUE(iface->state().multiLine);
  QAccessibleTextInterface* text = iface->textInterface();
  int start = -5, end = -5;
  const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_LT(end, paragraph.size());
  EXPECT_TRUE(paragraph.startsWith(first));
  const QString last =
      text->textAtOffset(static_cast<int>(paragraph.size()) - 1, QAccessible::LineBoundary, &start, &end);
  EXPECT_GT(start, 0);
  EXPECT_EQ(end, paragraph.size() + 1);
  EXPECT_TRUE(last.endsWith(QLatin1Char('\n')));
  EXPECT_EQ(text->textAtOffset(0, QAccessible::ParagraphBoundary, &start, &end), paragraph + QLatin1Char('\n'));
}

// A spin box (a date, a time, a number) answers for the text of its line
// edit in the same way, and is otherwise read as Qt's own: a spin box named
// by its label, holding its text and its value, editable through its text.
TEST(AccessibleText, ASpinBoxAnswersEveryOffsetAndReadsAsBefore) {
  QWidget form;
  auto* label = new QLabel(QStringLiteral("&Datum"), &form);
  auto* date = new QDateEdit(QDate(2026, 12, 9), &form);
  date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  label->setBuddy(date);
  auto* pages = new QSpinBox(&form);
  pages->setRange(1, 40);
  pages->setValue(12);
  pages->setSuffix(QStringLiteral(" pagina's"));
  for (QWidget* box : {static_cast<QWidget*>(date), static_cast<QWidget*>(pages)}) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    EXPECT_NE(dynamic_cast<AccessibleSpinBox*>(iface), nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = text->characterCount();
    for (int kind = QAccessible::CharBoundary; kind <= QAccessible::NoBoundary; ++kind) {
      for (int offset = -1; offset <= length + 1; ++offset) {
        int start = -5, end = -5;
        text->textBeforeOffset(offset, QAccessible::TextBoundaryType(kind), &start, &end);
        text->textAfterOffset(offset, QAccessible::TextBoundaryType(kind), &start, &end);
        text->textAtOffset(offset, QAccessible::TextBoundaryType(kind), &start, &end);
      }
    }
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_EQ(iface->text(QAccessible::Value), text->text(0, length));
  }
  QAccessibleInterface* dateIface = QAccessible::queryAccessibleInterface(date);
  EXPECT_EQ(dateIface->text(QAccessible::Name), QStringLiteral("Datum"));
  int start = -5, end = -5;
  EXPECT_EQ(dateIface->textInterface()->textAtOffset(10, QAccessible::WordBoundary, &start, &end),
            QStringLiteral("2026"));
  dateIface->editableTextInterface()->replaceText(6, 10, QStringLiteral("2027"));
  EXPECT_EQ(date->date(), QDate(2027, 12, 9));

  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(pages)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue(), QVariant(12));
  EXPECT_EQ(value->maximumValue(), QVariant(40));
  value->setCurrentValue(7);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(pages)->text(QAccessible::Value), QStringLiteral("7 pagina's"));
}

// A line edit is still read and edited as Qt's own: named by its label,
// holding its text as its value, editable, taking a text set or inserted.
TEST(AccessibleText, ALineEditIsReadAndEditedAsBefore) {
  QWidget form;
  auto* label = new QLabel(QStringLiteral("&Klant"), &form);
  auto* edit = new QLineEdit(QStringLiteral("Noord"), &form);
  label->setBuddy(edit);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
  EXPECT_NE(dynamic_cast<AccessibleLineEdit*>(iface), nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Klant"));
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("Noord"));
  EXPECT_TRUE(iface->state().editable);
  iface->editableTextInterface()->insertText(0, QStringLiteral("Cafe "));
  EXPECT_EQ(edit->text(), QStringLiteral("Cafe Noord"));
  EXPECT_EQ(iface->textInterface()->cursorPosition(), 5);
  iface->editableTextInterface()->replaceText(0, 4, QStringLiteral("Bar"));
  iface->setText(QAccessible::Value, iface->text(QAccessible::Value) + QStringLiteral("!"));
  EXPECT_EQ(edit->text(), QStringLiteral("Bar Noord!"));
  iface->textInterface()->setSelection(0, 0, 3);
  int start = 0, end = 0;
  iface->textInterface()->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, 3));

  // The line edit of an editable combo box goes by the box's name.
  auto* box = new QComboBox(&form);
  box->setEditable(true);
  box->setAccessibleName(QStringLiteral("Zoeken in"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(box->lineEdit())->text(QAccessible::Name),
            QStringLiteral("Zoeken in"));
}

} // namespace
} // namespace kx700
