// The analog values and relay card windows on the application object, driven
// by link engine steps against the simulated panel on virtual time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "common/qt/flex_grid.h"
#include "common/qt/label.h"
#include "link/panel_frame.h"
#include "service/qt/analog_values_window.h"
#include "service/qt/card_programming_window.h"
#include "support/app_bench.h"
#include "support/qt/scoped_program_language.h"
#include "support/qt/when_modal_shows.h"
#include "support/qt/widget_helpers.h"
#include "support/scoped_text_language.h"

namespace kx700 {
namespace {

using test::Screenshot;
using Cell = test::GridCell;
using test::CellAt;
using test::CellCentre;
using test::Described;

// Each test starts on a bench whose session is already connected to the simulated panel. It then
// opens the analog window in link mode and waits until the window is exposed, so the grids have
// real geometry for clicks, hovers and size checks. If either step fails, the assertion ends the
// test before any window check runs.
struct AnalogWindowOnPanel : testing::Test, test::AppBench {
  void SetUp() override {
    // Advances virtual time so the session is connected before the window takes over the link; the
    // next assertion checks that it is.
    RunFor(100);
    ASSERT_TRUE(app->session().connected());
    window = std::make_unique<Can_values>(app->serviceContext());
    ASSERT_TRUE(window->EnterLinkMode(app->engine()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // Owned by the fixture so that a test can destroy the window part way through and see what that
  // does to the engine's link mode.
  std::unique_ptr<Can_values> window;
};

// Before the first poll answer the grids show only headers, row numbers and placeholders; after a
// second of virtual time they show the polled values and states.
TEST_F(AnalogWindowOnPanel, ShowsThePolledLoopsAndTheirStates) {
  CMSFlexGrid* loops = window->loopGrid(0);
  EXPECT_TRUE(window->windowTitle().startsWith("Analoge waarden  7 Gent"));
  EXPECT_EQ(CellAt(loops, 0, 1).text, "Waarde");
  EXPECT_EQ(CellAt(loops, 0, 2).text, "Status");
  EXPECT_EQ(CellAt(window->loopGrid(1), 8, 0).text, "16");
  // Until a poll answers, a value cell holds "-" on black.
  EXPECT_EQ(CellAt(loops, 1, 1), (Cell{"-", kWhite, kBlack}));
  // The outputs grid and the range edits belong to other modes, so both are hidden in the default
  // Value mode.
  EXPECT_FALSE(window->outputsGrid()->isVisible());
  EXPECT_FALSE(window->minimumEdit()->isVisible());

  RunFor(1'000);
  // Loop 1 at rest shows its voltage and "RUST" on green; loops in test, open or out of service
  // each get their own background.
  EXPECT_EQ(CellAt(loops, 1, 1), (Cell{"0.3", kWhite, Rgb(0, 160, 0)}));
  EXPECT_EQ(CellAt(loops, 1, 2), (Cell{"RUST", kWhite, Rgb(0, 160, 0)}));
  EXPECT_EQ(CellAt(loops, 3, 1).back, kAnalogInTest);
  EXPECT_EQ(CellAt(loops, 4, 2), (Cell{"OPEN", kWhite, Rgb(0, 0, 255)}));
  EXPECT_EQ(CellAt(loops, 5, 1).back, kAnalogOutOfService);
  // Loop 16, row 8 of the second grid, gives no answer: its state cell is empty, in the no-answer
  // colours.
  EXPECT_EQ(CellAt(window->loopGrid(1), 8, 2), (Cell{"", kAnalogNoAnswer, kAnalogNoAnswerText}));
  // A screen reader hears in words what the colours tell.
  EXPECT_EQ(Described(loops, 3, 1), "In test");
  EXPECT_EQ(Described(loops, 5, 2), "Uit dienst");
  EXPECT_EQ(Described(window->loopGrid(1), 8, 1), "Onbekend");
  // A loop at rest has no spoken description; only the special states are put into words.
  EXPECT_EQ(Described(loops, 1, 1), "");
  Screenshot(*window, "analog_values.png");

  // A loop put in test at the panel changes colour at its next poll.
  panel.state().Loop(2).inTest = true;
  // The changed panel state is picked up within this second of polling, with no action in the
  // window.
  RunFor(1'000);
  EXPECT_EQ(CellAt(loops, 2, 1).back, kAnalogInTest);
}

TEST_F(AnalogWindowOnPanel, TheToolBarSwitchesModesAndTheirControls) {
  RunFor(1'000);
  Can_val_selbar* bar = window->toolBar();
  // The fifth action on the bar is the observation mode; Value is checked when the window opens.
  ASSERT_EQ(bar->actions().size(), 5);
  EXPECT_EQ(bar->actions()[4]->text(), "Observatie");
  EXPECT_TRUE(bar->button(AnalogDisplayMode::Value)->isChecked());

  // Selecting a mode checks its own button and unchecks the one before, and Service mode brings up
  // the outputs grid.
  bar->Select(AnalogDisplayMode::Service);
  EXPECT_EQ(window->displayMode(), AnalogDisplayMode::Service);
  EXPECT_FALSE(bar->button(AnalogDisplayMode::Value)->isChecked());
  EXPECT_TRUE(window->outputsGrid()->isVisible());
  EXPECT_EQ(CellAt(window->outputsGrid(), 1, 0).text, "Sirene");
  EXPECT_EQ(CellAt(window->outputsGrid(), 1, 1).text, "Doormelding");
  // Kept so that the switch to Observation can be checked against it, even though that mode shows
  // other controls.
  const QSize size = window->size();

  // A click on loop 1 takes it out of service; the next poll shows it.
  panel.ClearRequests();
  CMSFlexGrid* loops = window->loopGrid(0);
  // In Service mode a click on a loop's state cell sends exactly one switch request; its payload
  // is compared byte for byte.
  QTest::mouseClick(loops->viewport(), Qt::LeftButton, {}, CellCentre(loops, 1, 2));
  ASSERT_EQ(Requests(kRequestSwitch), 1);
  EXPECT_EQ(panel.requests()[0].payload, (std::vector<std::uint8_t>{1, 0, 1, 1, 0}));
  // Half a second lets the next poll report loop 1 as out of service.
  RunFor(500);
  EXPECT_EQ(CellAt(loops, 1, 1).back, kAnalogOutOfService);
  // The sirens out of service; the grid, not what shares its place, takes the click.
  const QPoint sirens = CellCentre(window->outputsGrid(), 1, 0);
  // The cell centre is mapped into window coordinates, and the hit test there must land on the
  // outputs grid's viewport.
  EXPECT_EQ(window->childAt(window->outputsGrid()->viewport()->mapTo(window.get(), sirens)),
            window->outputsGrid()->viewport());
  QTest::mouseClick(window->outputsGrid()->viewport(), Qt::LeftButton, {}, sirens);
  RunFor(500);
  EXPECT_EQ(CellAt(window->outputsGrid(), 1, 0).back, kAnalogOutOfService);
  EXPECT_EQ(Described(window->outputsGrid(), 1, 0), "Uit dienst");
  EXPECT_EQ(Described(window->outputsGrid(), 1, 1), "");
  Screenshot(*window, "analog_values_service.png");

  // Observation mode hides the outputs grid and shows the range edits and the label that states
  // the range in force.
  bar->Select(AnalogDisplayMode::Observation);
  EXPECT_FALSE(window->outputsGrid()->isVisible());
  EXPECT_TRUE(window->minimumEdit()->isVisible());
  EXPECT_TRUE(window->observationLabel()->isVisible());
  EXPECT_EQ(window->size(), size); // the window keeps its size
  // The starting range is 0.1 to 6.0 with the second range button checked; clicking the first sets
  // range mode 0.
  EXPECT_EQ(window->minimumEdit()->text(), "0.1");
  EXPECT_EQ(window->maximumEdit()->text(), "6.0");
  EXPECT_TRUE(window->rangeButton(1)->isChecked());
  window->rangeButton(0)->click();
  EXPECT_EQ(window->range().mode, 0);
  RunFor(1'000);
  // In observation a value inside the range takes the observed colour on white.
  EXPECT_EQ(CellAt(loops, 2, 1), (Cell{"0.4", kAnalogObserved, kWhite}));
  // The minimum is typed above the maximum. Start puts them in order, so the minimum edit becomes
  // 0.35 and the maximum 5. The label shows them with one decimal, as "0.3 - 5.0".
  window->minimumEdit()->setText("5");
  window->maximumEdit()->setText("0.35");
  QTest::mouseClick(window->startButton(), Qt::LeftButton);
  EXPECT_EQ(window->observationLabel()->text(), "Observatie\n0.3 - 5.0");
  EXPECT_EQ(window->minimumEdit()->text(), "0.35");
  EXPECT_EQ(CellAt(loops, 2, 1).back, kAnalogObserved); // 0.4 V lies inside the new range
  // A loop taken out of service keeps that colour in observation mode.
  EXPECT_EQ(CellAt(loops, 1, 1).back, kAnalogOutOfService);
  Screenshot(*window, "analog_values_observation.png");

  // A value with a character no number has is refused, whatever the
  // character, and the range stays in force.
  for (const QString& typed : {QStringLiteral("0.5x"), QString::fromUtf8("0.5\u0141")}) {
    SCOPED_TRACE(typed.toStdString());
    window->minimumEdit()->setText(typed);
    QString message;
    // The handler is registered before the click because the message box is modal. It records the
    // text and accepts the box, so the click returns.
    test::WhenModalShows<QMessageBox>([&message](QMessageBox& box) {
      message = box.text();
      box.accept();
    });
    QTest::mouseClick(window->startButton(), Qt::LeftButton);
    EXPECT_EQ(message.toStdString(), "Geef een getal in.");
    // The label still shows the range set before, so the refused value changed nothing.
    EXPECT_EQ(window->observationLabel()->text(), "Observatie\n0.3 - 5.0");
  }
}

// One command per double click, as per click: two would switch the loop
// back at once.
TEST_F(AnalogWindowOnPanel, ADoubleClickOnALoopSwitchesItOnce) {
  RunFor(1'000);
  // Test mode; the switch payload below differs from the one a click sends in Service mode.
  window->toolBar()->Select(AnalogDisplayMode::Test);
  panel.ClearRequests();
  CMSFlexGrid* loops = window->loopGrid(0);
  // A double click delivers presses, releases and a double-click event, yet only one switch
  // request may result.
  test::DoubleClick(loops->viewport(), CellCentre(loops, 1, 2));
  ASSERT_EQ(Requests(kRequestSwitch), 1);
  // The pointer over the loop asks for its text as well.
  const auto sw = std::find_if(panel.requests().begin(), panel.requests().end(),
                               [](const panelsim::Request& r) { return r.code == kRequestSwitch; });
  EXPECT_EQ(sw->payload, (std::vector<std::uint8_t>{0, 1, 1, 1, 0}));
}

TEST_F(AnalogWindowOnPanel, HoverShowsTheLoopText) {
  // The loop's text slot gets characters that would form markup if read as rich text.
  panelsim::FillText(panel.state().texts[5], "Zolder <b>oost</b>");
  RunFor(1'000);
  CMSFlexGrid* loops = window->loopGrid(0);
  QTest::mouseMove(loops->viewport(), CellCentre(loops, 5, 2));
  // The panel's text as it stands, never read as markup.
  EXPECT_EQ(window->loopTextLine()->text(), "Zolder <b>oost</b>");
  EXPECT_EQ(window->loopTextLine()->textFormat(), Qt::PlainText);
  // A point outside the grid clears the text line again.
  QTest::mouseMove(window.get(), QPoint(2, 2));
  EXPECT_EQ(window->loopTextLine()->text(), "");
}

TEST_F(AnalogWindowOnPanel, InfoExplainsTheLoopVoltages) {
  std::vector<QString> texts;
  // The handler collects the text of every CLabel in the info dialog, takes a screenshot and
  // accepts the dialog so that the click returns.
  test::WhenModalShows<Canval_info>([&](Canval_info& info) {
    for (auto* label : info.findChildren<CLabel*>()) texts.push_back(label->text());
    Screenshot(info, "analog_values_info.png");
    info.accept();
  });
  window->infoButton()->click();
  // The third label checks the comma decimal and a non-ASCII letter after UTF-8 conversion.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "Waarde - Lusspanning");
  EXPECT_EQ(texts[2], QString::fromUtf8("1,7 V   Eén detector in alarm"));
}

// Closing alone is not enough: the window is destroyed, and the engine must then be back in
// supervision. Virtual time then runs on without it.
TEST_F(AnalogWindowOnPanel, ClosingEndsThePolling) {
  window->close();
  window.reset();
  EXPECT_EQ(app->engine().GetLinkMode(), kLinkSupervision);
  RunFor(100);
}

// Every label and button shows its whole text in every language, the mode
// controls included. A screenshot of each is kept when asked for.
TEST(ServiceWindowsInEveryLanguage, NoTextIsClipped) {
  // qm names the translation file to load, empty for the built-in Dutch; tables picks the language
  // of the text tables.
  struct Language {
    const char* qm;
    TextLanguage tables;
  };
  // The Czech translation is paired with Dutch tables.
  for (const Language language :
       {Language{"", TextLanguage::Dutch}, Language{"rc_700fr", TextLanguage::French},
        Language{"rc_700en", TextLanguage::English}, Language{"rc_700cz", TextLanguage::Dutch}}) {
    SCOPED_TRACE(language.qm);
    const test::ScopedProgramLanguage speaking(language.qm, TextLanguage::Dutch);
    ASSERT_TRUE(speaking.loaded());
    test::AppBench bench; // starts in the language of its settings: Dutch
    test::ScopedTextLanguage tables(language.tables);
    Can_values analog(bench.app->serviceContext());
    Cprog_periph cards(bench.app->serviceContext());
    // Observation is selected before showing, so its mode controls are visible and measured too.
    analog.toolBar()->Select(AnalogDisplayMode::Observation);
    for (QWidget* window : {static_cast<QWidget*>(&analog), static_cast<QWidget*>(&cards)}) {
      window->show();
      // Lets the layout settle, so that widths are read after the window is laid out.
      QApplication::processEvents();
      for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets are skipped, since their geometry is not laid out.
        if (!w->isVisible()) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
          EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
          EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
        } else if (auto* grid = qobject_cast<CMSFlexGrid*>(w)) {
          for (int r = 0; r < grid->GetRows(); ++r) {
            for (int c = 0; c < grid->GetCols(); ++c) {
              const QString text = grid->GetTextMatrix(r, c);
              // Cells that span several columns are skipped, since their width is not one
              // column's. Each other cell needs its text's advance plus 4 pixels.
              if (grid->columnSpan(r, c) == 1) {
                EXPECT_GE(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(text) + 4) << text.toStdString();
              }
            }
          }
        }
      }
    }
    // Skipping the six characters of "rc_700" gives the suffix, so "rc_700fr" names
    // "analog_values_observation_fr.png"; the empty Dutch qm gives no suffix.
    const std::string suffix = *language.qm ? std::string("_") + (language.qm + 6) : std::string();
    Screenshot(analog, ("analog_values_observation" + suffix + ".png").c_str());
    Screenshot(cards, ("card_programming" + suffix + ".png").c_str());
  }
}

// Card programming on the panel is set to two steps of 100 ms each before the window opens and
// takes over the link.
struct CardWindowOnPanel : testing::Test, test::AppBench {
  void SetUp() override {
    panel.SetCardProgramming({.steps = 2, .durationUs = 100'000});
    window = std::make_unique<Cprog_periph>(app->serviceContext());
    ASSERT_TRUE(window->EnterLinkMode(app->engine()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // Makes the panel send a card-progress answer: the state byte, the relay card device and the
  // card number, zero-padded to 21 bytes. Report(3, 2) sends {2, kRelayCardDevice, 3} followed by
  // 18 zeros.
  void Report(int card, int state) {
    std::vector<std::uint8_t> p{static_cast<std::uint8_t>(state), kRelayCardDevice, static_cast<std::uint8_t>(card)};
    p.resize(3 + 18, 0);
    panel.Answer(kAnswerCardProgress, p);
  }
  std::unique_ptr<Cprog_periph> window;
};

TEST_F(CardWindowOnPanel, LockedUntilTheCardsAreDoneThenProgramsAChosenCard) {
  CMSFlexGrid* grid = window->grid();
  EXPECT_EQ(CellAt(grid, 0, 1).text, "Status");
  EXPECT_EQ(CellAt(grid, 8, 0).text, "8");
  EXPECT_FALSE(window->okButton()->isEnabled());
  EXPECT_FALSE(window->hint()->isVisible());
  // While the cards are still being programmed, both close() and Escape are refused.
  window->close();
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible()); // locked: it stays

  // The states map as the cells below show: 0 gives OK, 2 gives FOUT and 3 gives no communication.
  Report(1, 0);
  Report(2, 0);
  Report(3, 2);
  RunFor(50);
  // OK stays disabled until card 8, the last row, has reported.
  EXPECT_FALSE(window->okButton()->isEnabled());
  Report(8, 3);
  RunFor(50);
  EXPECT_EQ(CellAt(grid, 1, 1), (Cell{"OK", kWhite, Rgb(0, 160, 0)}));
  EXPECT_EQ(CellAt(grid, 3, 1), (Cell{"FOUT", kWhite, Rgb(255, 0, 0)}));
  EXPECT_EQ(CellAt(grid, 8, 1), (Cell{"Geen communicatie", kWhite, Rgb(255, 0, 0)}));
  EXPECT_TRUE(window->okButton()->isEnabled());
  EXPECT_TRUE(window->hint()->isVisible());
  Screenshot(*window, "card_programming.png");

  // The panel now reports three relay cards before card 2 is chosen.
  panel.state().relayCards = 3;
  panel.ClearRequests();
  // A click on card 2's number cell sends one program-module request, marks the row pending and
  // disables OK until the result.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 2, 0));
  ASSERT_EQ(Requests(kRequestProgramModule), 1);
  EXPECT_EQ(CellAt(grid, 2, 1).back, kCardPending);
  EXPECT_FALSE(window->okButton()->isEnabled());
  Screenshot(*window, "card_programming_pending.png");
  // 300 ms covers the two 100 ms steps set up in SetUp, so card 2 has finished.
  RunFor(300);
  EXPECT_EQ(CellAt(grid, 2, 1), (Cell{"OK", kWhite, Rgb(0, 160, 0)}));
  EXPECT_TRUE(window->okButton()->isEnabled());

  // OK closes the window, and destroying it hands the link back to supervision.
  window->okButton()->click();
  EXPECT_FALSE(window->isVisible());
  window.reset();
  EXPECT_EQ(app->engine().GetLinkMode(), kLinkSupervision);
}

} // namespace
} // namespace kx700
