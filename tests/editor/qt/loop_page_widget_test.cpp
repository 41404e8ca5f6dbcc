/*
 * Tests the loop page of the parameter sheet. Each test builds a SheetFixture, opens a
 * CParameterSheet on its editor, asks for the Loops page through LoopsOf and drives its widgets
 * with Qt Test clicks and key events. Modal dialogs are answered by a WhenModalShows callback,
 * which must be set up before the click that opens the dialog. The checks cover saving an unedited
 * loop back unchanged, focus after adding, which typed characters are kept, the keys of the two
 * dialogs, Tab order with screen-reader names, and label widths in every language.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

#include "editor/qt/loop_page_widget.h"
#include "editor/qt/number_dialog.h"
#include "editor/qt/parameter_sheet.h"
#include "support/fake_message_host.h"
#include "support/qt/scoped_program_language.h"
#include "support/qt/when_modal_shows.h"
#include "support/qt/widget_helpers.h"

namespace kx700 {
namespace {

using test::Screenshot;

using namespace loop_ids;

// A loop with every field in use, and a loop control to offer.
LoopRecord FullLoop() {
  // Each field gets a set value and StoreLoop turns the form into record bytes, so the first test
  // can compare those bytes after a save without edits.
  LoopForm form;
  form.active = true;
  form.number = 7;
  form.name = "Trappenhuis oost";
  form.zener = false;
  form.kind = static_cast<int>(DetectionKind::PreAlarm);
  form.upperLevel = 2.5;
  form.lowerLevel = 1.3;
  form.faultLevel = 0.4;
  form.shortLevel = 6.2;
  form.upperText = "ALARM";
  form.lowerText = "VOORALARM";
  form.faultText = "FOUT";
  form.dependency = 3;
  form.warningEvacuation = true;
  form.interventionTime = 4;
  form.delayedEvacuation = true;
  // Matches the control record numbered 2 that SheetFixture adds, which is why the loop control
  // combo is expected to read "2 Sirenes".
  form.loopControl = 2;
  // Two composition entries, so the detector kind test expects the list to grow from two rows to
  // three.
  form.composition = {{1, 12}, {5, 3}};
  LoopRecord record;
  StoreLoop(form, record);
  return record;
}

// document and host are declared before editor, which is built from references to both; members
// are initialised in declaration order, so moving editor above them would hand it unbuilt objects.
struct SheetFixture {
  SheetFixture() {
    ControlRecord control;
    control.SetByte(ControlRecord::kNumber, 2);
    control.SetText(ControlRecord::kName, ControlRecord::kNameWidth, "Sirenes");
    document.controls.push_back(control);
    document.loops.push_back(FullLoop());
    document.version = {1, 0, 0};
  }
  CPc_kx700Doc document;
  test::FakeMessageHost host;
  ParameterEditor editor{document, host};
};

// EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
// pointer; after a failed request the page may be null, so callers that need the page assert on
// it.
Czone* LoopsOf(CParameterSheet& sheet) {
  EXPECT_TRUE(sheet.RequestPage(EditorPageKind::Loops));
  return static_cast<Czone*>(sheet.page(EditorPageKind::Loops));
}

TEST(LoopPageWidget, ShowsAFullLoopAndSavesItBackByteEqual) {
  SheetFixture f;
  const LoopRecord before = f.document.loops.front();
  CParameterSheet sheet(f.editor);
  sheet.show();
  Czone* page = LoopsOf(sheet);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit*>(page->control(kName))->text(), "Trappenhuis oost");
  EXPECT_EQ(qobject_cast<QComboBox*>(page->control(kLoopControl))->currentText(), "2 Sirenes");
  Screenshot(sheet, "loop_page.png");
  // After Ok the stored loop must equal the copy taken before the sheet opened, so showing and
  // saving without edits changes no byte of the record.
  EXPECT_TRUE(f.editor.Ok());
  EXPECT_EQ(f.document.loops.front(), before);
}

TEST(LoopPageWidget, ToevoegenPutsTheFocusOnTheNewLoopsName) {
  SheetFixture f;
  CParameterSheet sheet(f.editor);
  sheet.show();
  sheet.activateWindow();
  // Focus can only be checked once the window is active; until then QApplication::focusWidget may
  // not be the page's field.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
  Czone* page = LoopsOf(sheet);
  QTest::mouseClick(page->navigationButton(nav_ids::kAdd), Qt::LeftButton);
  auto* name = qobject_cast<QLineEdit*>(page->control(kName));
  // The only loop is number 7, so the added loop is expected to be 8 and to be named after that
  // number.
  EXPECT_EQ(name->text(), "Lus 8");
  EXPECT_EQ(QApplication::focusWidget(), name);
  EXPECT_EQ(f.document.loops.size(), 2u);
}

TEST(LoopPageWidget, TextFieldsTakeOnlyWhatTheRecordCanCarry) {
  SheetFixture f;
  CParameterSheet sheet(f.editor);
  sheet.show();
  auto* name = qobject_cast<QLineEdit*>(LoopsOf(sheet)->control(kName));
  name->clear();
  // Typed one key at a time, as a keyboard with these letters would.
  for (const QChar c : QString::fromUtf8("Zuidč île")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(name, &press);
  }
  EXPECT_EQ(name->text(), QString::fromUtf8("Zuid ile"));
  // 8 characters are already in the field and 16 more are typed, 24 in all, yet only 18 remain:
  // the field stops at 18 characters.
  QTest::keyClicks(name, QStringLiteral("0123456789ABCDEF"));
  EXPECT_EQ(name->text().size(), 18);
}

// The number dialog on "v": Enter takes a number in range, a number out of
// range gets one message and the dialog stays, Escape leaves it.
TEST(LoopPageWidget, NumberDialogTakesEnterAndEscape) {
  SheetFixture f;
  CParameterSheet sheet(f.editor);
  sheet.show();
  Czone* page = LoopsOf(sheet);
  // Counts the message boxes shown, so a refusal that shows two boxes or none fails the test.
  int messages = 0;
  test::WhenModalShows<Cadd_zone>([&messages](Cadd_zone& dialog) {
    // The dialog is expected to offer 8, one above the existing loop 7.
    EXPECT_EQ(dialog.edit()->text(), "8");
    dialog.edit()->setText("17");
    // Set up inside the first callback and before Return, because Return with 17 is what opens the
    // message box.
    test::WhenModalShows<QMessageBox>([&messages](QMessageBox& box) {
      ++messages;
      EXPECT_EQ(box.text(), "Geef een geheel getal tussen 1 en 16 in.");
      box.accept();
    });
    QTest::keyClick(dialog.edit(), Qt::Key_Return);
    // 17 is above the 16 allowed, so after its one message the dialog must still be open for the
    // next try with 3.
    EXPECT_TRUE(dialog.isVisible());
    dialog.edit()->setText("3");
    QTest::keyClick(dialog.edit(), Qt::Key_Return);
  });
  QTest::mouseClick(page->navigationButton(nav_ids::kChooseNumber), Qt::LeftButton);
  EXPECT_EQ(messages, 1);
  // Accepting 3 adds a second loop and the page shows that new loop's number.
  ASSERT_EQ(f.document.loops.size(), 2u);
  EXPECT_EQ(qobject_cast<QLabel*>(page->control(kNumber))->text(), "3");

  // Escape closes the dialog without adding a loop, so the count stays at two.
  test::WhenModalShows<Cadd_zone>([](Cadd_zone& dialog) { QTest::keyClick(dialog.edit(), Qt::Key_Escape); });
  QTest::mouseClick(page->navigationButton(nav_ids::kChooseNumber), Qt::LeftButton);
  EXPECT_EQ(f.document.loops.size(), 2u);
}

TEST(LoopPageWidget, DetectorKindDialogTakesEnterAndEscape) {
  SheetFixture f;
  CParameterSheet sheet(f.editor);
  sheet.show();
  Czone* page = LoopsOf(sheet);
  auto* list = qobject_cast<QListWidget*>(page->control(kComposition));
  auto* add = page->control(kAddComposition);

  test::WhenModalShows<Csel_det_kind>([](Csel_det_kind& dialog) {
    // The kind list is expected to start at "Optisch"; index 1 is TVC.
    EXPECT_EQ(dialog.kindCombo()->currentText(), "Optisch");
    dialog.kindCombo()->setCurrentIndex(1); // TVC
    dialog.countEdit()->setText("4");
    // The keypad Enter key, while the number dialog test uses Return, so both keys that accept are
    // covered.
    QTest::keyClick(dialog.countEdit(), Qt::Key_Enter);
  });
  QTest::mouseClick(add, Qt::LeftButton);
  // The two entries from FullLoop plus the new one; the new row is last and reads count, "x", then
  // kind.
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(2)->text(), "4 x TVC");

  test::WhenModalShows<Csel_det_kind>([](Csel_det_kind& dialog) {
    dialog.countEdit()->setText("9");
    QTest::keyClick(dialog.countEdit(), Qt::Key_Escape);
  });
  QTest::mouseClick(add, Qt::LeftButton);
  // Escape discards the count of 9, so no row is added.
  EXPECT_EQ(list->count(), 3);
}

// Every input says what it is to a screen reader, and Tab visits them in the
// order they are laid out: the loop, its levels, evacuation, composition,
// then the navigation.
TEST(LoopPageWidget, InputsHaveNamesAndTabFollowsTheLayout) {
  SheetFixture f;
  CParameterSheet sheet(f.editor);
  sheet.show();
  Czone* page = LoopsOf(sheet);
  // Layout order of the page's own inputs; the seven navigation buttons follow, from fast back to
  // fast forward.
  const std::vector<ControlId> order = {kActive,
                                        kName,
                                        kDetectionKind,
                                        kZener,
                                        kUpperText,
                                        kUpperLevel,
                                        kLowerText,
                                        kLowerLevel,
                                        kFaultText,
                                        kFaultLevel,
                                        kShortLevel,
                                        kWarningEvacuation,
                                        kDelayedEvacuation,
                                        kInterventionTime,
                                        kDependency,
                                        kLoopControl,
                                        kComposition,
                                        kAddComposition,
                                        kRemoveComposition};
  std::vector<QWidget*> expected;
  for (ControlId id : order) expected.push_back(page->control(id));
  for (ControlId id : {nav_ids::kPreviousFast, nav_ids::kPrevious, nav_ids::kAdd, nav_ids::kChooseNumber,
                       nav_ids::kDelete, nav_ids::kNext, nav_ids::kNextFast})
    expected.push_back(page->navigationButton(id));

  std::vector<QWidget*> chain;
  // Walks the focus chain from the first expected widget, keeping only widgets that take Tab
  // focus; it stops on reaching a widget that holds the page or lies outside it, or on coming back
  // to the start.
  QWidget* w = expected.front();
  do {
    if (w->isAncestorOf(page) || !page->isAncestorOf(w)) break;
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != expected.front());
  EXPECT_EQ(chain, expected);

  for (QWidget* input : expected) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
    ASSERT_NE(accessible, nullptr);
    // The class name in the failure message tells which input lacks a name.
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << input->metaObject()->className();
  }
  // The lower level's name joins its group title, "Vooralarm", with its own label and unit.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(page->control(kName))->text(QAccessible::Name), "Naam");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(page->control(kLowerLevel))->text(QAccessible::Name),
            "Vooralarm - Niveau (V)");
}

// In every language every label and box shows its whole text (the sheet
// grows to its page). A screenshot of each is kept when asked for.
TEST(LoopPageWidget, NoTextIsClippedInAnyLanguage) {
  // The trace names the language of a failing case; for the empty entry *language is false, so the
  // screenshot gets no suffix, and for "rc_700fr" the first six characters are skipped, giving
  // loop_page_fr.png.
  for (const char* language : {"", "rc_700fr", "rc_700en", "rc_700cz"}) {
    SCOPED_TRACE(language);
    const test::ScopedProgramLanguage speaking(language, TextLanguage::Dutch);
    ASSERT_TRUE(speaking.loaded());
    // The fixture and sheet are built after the language is set, so their texts come from that
    // language.
    SheetFixture f;
    CParameterSheet sheet(f.editor);
    sheet.show();
    // Lets the layout settle so the widths read below are final.
    QApplication::processEvents();
    for (QWidget* w : LoopsOf(sheet)->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      // A push button is wide enough when its text fits; its style may ask
      // for more.
      if (auto* button = qobject_cast<QPushButton*>(w)) {
        // A margin of six pixels over the text's advance; a style's larger size hint is not
        // required.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 6)
            << button->text().toStdString();
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // Labels and check boxes must be at least as wide as their minimum size hint, which covers
        // their whole text.
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
      } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        EXPECT_GE(box->width(), box->minimumSizeHint().width()) << box->text().toStdString();
      }
    }
    Screenshot(sheet,
               (std::string("loop_page") + (*language ? "_" : "") + (language + (*language ? 6 : 0)) + ".png").c_str());
  }
}

} // namespace
} // namespace kx700
