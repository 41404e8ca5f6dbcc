/*
 * Tests the control-test window in two parts: first the plain helpers that turn a control record's
 * eight event entries into row texts and decide which controls are offered by name, then the
 * window itself, driven through a fake view against the simulated panel of the app bench.
 * MakeControl builds each record byte by byte and recomputes its checksum last. The fixture fills
 * the document with controls of several kinds, lets the session connect, opens the window in link
 * mode and clears the panel's request log, so each test counts only its own requests. Tests call
 * the window's handlers as a user would: choose a kind or control, click row numbers, then On or
 * Off, with the answer to any confirmation set on the host beforehand.
 */
#include "service/control_test.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "link/panel_frame.h"
#include "support/app_bench.h"
#include "support/fake_page_view.h"

namespace kx700 {
namespace {

using namespace control_test_control;
using Payload = std::array<std::uint8_t, 7>;

// One event entry as MakeControl writes it: row is 1-based and goes to event slot row - 1, and
// each relay byte is named by the relays it carries, its comment giving the byte position.
struct Entry {
  int row; // 1..8
  int code;
  int module;
  int address;
  std::uint8_t relays1to4; // byte 5
  std::uint8_t relays5to8; // byte 4
};

// Each entry's five bytes go at its event's offset, so rows left out keep what the default record
// holds; UpdateChecksum runs after every SetByte so the checksum covers them all.
ControlRecord MakeControl(int number, std::string_view name, int kind, const std::vector<Entry>& entries = {}) {
  ControlRecord r;
  r.SetByte(ControlRecord::kNumber, number);
  r.SetText(ControlRecord::kName, ControlRecord::kNameWidth, name);
  r.SetByte(ControlRecord::kControlType, kind);
  for (const Entry& e : entries) {
    const std::size_t at = ControlRecord::EventOffset(static_cast<std::size_t>(e.row - 1));
    r.SetByte(at + ControlEvent::kEventCode, e.code);
    r.SetByte(at + ControlEvent::kModuleKind, e.module);
    r.SetByte(at + ControlEvent::kCardAddress, e.address);
    r.SetByte(at + ControlEvent::kRelays1to4, e.relays1to4);
    r.SetByte(at + ControlEvent::kRelays5to8, e.relays5to8);
  }
  r.UpdateChecksum();
  return r;
}

// A name of 16 characters leaves its field without a terminator.
ControlRecord Unterminated(int number, int kind) {
  // Starts from an empty name with one alarm entry so the record still has an event, then writes
  // 16 characters over the name field up to and including the terminator position (kNameNul -
  // kName + 1 bytes).
  ControlRecord r = MakeControl(number, "", kind, {{1, 5, 0, 0, 1, 0}});
  r.SetText(ControlRecord::kName, ControlRecord::kNameNul - ControlRecord::kName + 1, "Zestien tekens!!");
  return r;
}

// Expected texts of one row in field order: event, module, card address and the eight relay cells,
// where "." marks a relay that is not set.
EventRowTexts Texts(std::string event, std::string module, std::string address, std::array<std::string, 8> relays) {
  return {std::move(event), std::move(module), std::move(address), std::move(relays)};
}

TEST(ControlTestRows, EventRowTextsByCodeModuleAndRelays) {
  // Only the low four bits of each relay byte count. Row 1: 0x05 sets bits 0 and 2, relays 1 and
  // 3; 0x08 in the second byte sets bit 3, relay 5 + 3 = 8. Row 4 is on the 9-16 module, so 0x01
  // gives 9 and 0x0C gives 15 and 16. Row 5: 0x80 shows nothing, 0xF7 gives 5, 6 and 7.
  const ControlRecord control =
      MakeControl(3, "Sirenes", 1,
                  {
                      {1, 5, 0, 0, 0x05, 0x08},    // base relays 1, 3 and 8
                      {3, 8, 1, 4, 0x0F, 0x00},    // card 4, outputs 1-4
                      {4, 14, 2, 2, 0x01, 0x0C},   // card 2, outputs 9, 15 and 16
                      {5, 12, 1, 255, 0x80, 0xF7}, // the upper bits of a relay byte are no relays
                      {6, 15, 0, 0, 0x01, 0x00},   // an event code without a text
                      {7, 200, 9, 3, 0x0F, 0x0F},  // neither event nor module known
                      {8, 0, 1, 4, 0x0F, 0x0F},    // an empty entry, whatever else it holds
                  });
  const std::array<std::string, 8> none{};
  struct Case {
    int row;
    EventRowTexts texts;
  };
  // Row 2 has no entry and row 8 has code 0, so both are all empty; rows 0 and 9 lie outside 1..8
  // and are empty too. Module 0 shows no address.
  const std::vector<Case> cases = {
      {1, Texts("Alarm", "Basisrelais", "", {"1", ".", "3", ".", ".", ".", ".", "8"})},
      {2, EventRowTexts{}},
      {3, Texts("Storing", "Relaiskaart 1-8", "4", {"1", "2", "3", "4", ".", ".", ".", "."})},
      {4, Texts("Evacuatie - Sirenes", "Relaiskaart 9-16", "2", {"9", ".", ".", ".", ".", ".", "15", "16"})},
      {5, Texts("Reset", "Relaiskaart 1-8", "255", {".", ".", ".", ".", "5", "6", "7", "."})},
      {6, Texts("", "Basisrelais", "", {"1", ".", ".", ".", ".", ".", ".", "."})},
      {7, Texts("", "", "", none)},
      {8, EventRowTexts{}},
      {0, EventRowTexts{}},
      {9, EventRowTexts{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(EventRowOf(control, c.row), c.texts);
  }
  // The raw code comes back even when it has no text (200 in row 7); a row outside 1..8 gives 0.
  EXPECT_EQ(EventCodeOf(control, 7), 200);
  EXPECT_EQ(EventCodeOf(control, 9), 0);
}

TEST(ControlTestRows, EveryEventCodeHasItsText) {
  const std::vector<std::string> texts = {
      "Stilte",       "Waarschuwing",       "Evacuatie - Reset",  "Evacuatie - Stilte",
      "Alarm",        "Vooralarm",          "Meervoudig alarm",   "Storing",
      "Voedingsfout", "Doormelding",        "Lusafhankelijkheid", "Reset",
      "Lustest",      "Evacuatie - Sirenes"};
  // Codes 1..14 map to texts[code - 1], so code 5 is "Alarm" and code 14 "Evacuatie - Sirenes".
  for (int code = 1; code <= 14; ++code) {
    const ControlRecord control = MakeControl(1, "X", 0, {{1, code, 0, 0, 0, 0}});
    EXPECT_EQ(EventRowOf(control, 1).event, texts[static_cast<std::size_t>(code - 1)]) << code;
  }
}

TEST(ControlTestRows, OfferedControlsByName) {
  struct Case {
    const char* what;
    ControlRecord control;
    bool offered;
  };
  const std::vector<Case> cases = {
      {"a name", MakeControl(1, "Hal", 1), true},
      {"blanks inside and after", MakeControl(1, "Hal oost  ", 1), true},
      {"15 characters, the longest name", MakeControl(1, "Vijftien tekens", 1), true},
      {"a leading blank", MakeControl(1, " Hal", 1), false},
      {"only blanks", MakeControl(1, "   ", 1), false},
      {"empty", MakeControl(1, "", 1), false},
      {"16 characters: no terminator", Unterminated(1, 1), false},
  };
  // A name is offered only if it starts with a non-blank and ends within its field. The choice
  // text is the number, a blank and the name.
  for (const Case& c : cases) EXPECT_EQ(OfferedForTest(c.control), c.offered) << c.what;
  EXPECT_EQ(ControlChoiceText(MakeControl(12, "Hal", 1)), "12 Hal");
}

// --- the window's logic against the simulated panel

struct FakeControlTestView final : test::FakeWidgets<ControlTestView> {
  // Records what the window shows, in maps keyed by row, so a test can read any row afterwards;
  // Colours() in the fixture relies on every row 1..8 having been coloured.
  explicit FakeControlTestView(const LinkEngine& engine) : engine(engine) {}
  void ShowEventRow(int row, const EventRowTexts& texts) override { rows[row] = texts; }
  void SetRowSelected(int row, bool on) override { selected[row] = on; }
  void SetRowTextColor(int row, ColorRef colour, const std::string& said) override {
    colours[row] = colour;
    switched[row] = said;
  }
  void SetCaption(const std::string& text) override { caption = text; }
  void BeginWaitCursor() override {
    ++waits;
    // Stays true only if the engine was busy at every BeginWaitCursor; one call while idle makes
    // it false for good.
    busyWhileWaiting = busyWhileWaiting && engine.busy();
  }
  // waits rises and falls with each pair, so 0 after a command means every Begin had its End.
  void EndWaitCursor() override { --waits; }

  // Chooses an entry of a combo box as the user would; the handler is the
  // caller's to run.
  void Choose(ControlId id, int index) { selection[id] = index; }
  // std::map iterates by key, so rows come out in ascending order whatever order they were chosen
  // in.
  std::vector<int> SelectedRows() const {
    std::vector<int> out;
    for (const auto& [row, on] : selected)
      if (on) out.push_back(row);
    return out;
  }

  const LinkEngine& engine;
  std::map<int, EventRowTexts> rows;
  std::map<int, bool> selected;
  std::map<int, ColorRef> colours;
  std::map<int, std::string> switched; // what the colour tells in words
  std::string caption;
  int waits = 0;
  bool busyWhileWaiting = true;
};

constexpr ColorRef kPlain = kControlTestPlainText;

// The window open on the simulated panel, over a configuration of controls of
// every kind.
struct ControlTestOnPanel : testing::Test, test::AppBench {
  // Declared before window, which holds a reference to it; both are built after the AppBench base
  // that provides app and host.
  FakeControlTestView view{app->engine()};
  ControlTest window{view, {app->document(), app->link(), app->engine(), host}};

  // Controls 2, 4 and 5 have a leading blank, an empty name and an unterminated name, so of kind 1
  // only 3 and 6 are offered. RunFor(100) lets the session connect before the dialog opens, and
  // ClearRequests makes every later count start at zero.
  void SetUp() override {
    auto& controls = app->document().controls;
    controls.push_back(MakeControl(1, "Lus 1", 0, {{1, 5, 0, 0, 1, 0}}));
    controls.push_back(MakeControl(2, " Verborgen", 1, {{1, 5, 0, 0, 1, 0}}));
    controls.push_back(
        MakeControl(3, "Sirenes", 1, {{1, 5, 0, 0, 0x05, 0x08}, {3, 8, 1, 4, 0x0F, 0}, {4, 14, 2, 2, 0x01, 0x0C}}));
    controls.push_back(MakeControl(4, "", 1, {{1, 5, 0, 0, 1, 0}}));
    controls.push_back(Unterminated(5, 1));
    controls.push_back(MakeControl(6, "Flitsers", 1, {{2, 2, 0, 0, 0x02, 0}}));
    controls.push_back(MakeControl(9, "Stilte hal", 3, {{1, 1, 0, 0, 0x01, 0}, {2, 1, 1, 3, 0x02, 0}}));
    RunFor(100);
    ASSERT_TRUE(app->session().connected());
    window.OnInitDialog();
    ASSERT_TRUE(window.EnterLinkMode(app->engine()));
    panel.ClearRequests();
  }
  void ChooseKind(int kind) {
    view.Choose(kKinds, kind);
    window.OnSelchangeKind();
  }
  void Select(std::initializer_list<int> rows) {
    for (int row : rows) window.OnMouseDownGrid(row, 0);
  }
  const std::vector<Payload>& Sent() { return panel.state().controlTests; }
  // The payload the simulated panel records: the control number as three ASCII digits, then kind,
  // event code, row and the on flag; number 3 gives '0', '0', '3'.
  static Payload Test(int number, int kind, int code, int row, int on) {
    return {static_cast<std::uint8_t>('0' + number / 100),
            static_cast<std::uint8_t>('0' + number / 10 % 10),
            static_cast<std::uint8_t>('0' + number % 10),
            static_cast<std::uint8_t>(kind),
            static_cast<std::uint8_t>(code),
            static_cast<std::uint8_t>(row),
            static_cast<std::uint8_t>(on)};
  }
  // at() throws if a row was never coloured, so this also checks that all eight got a colour.
  std::vector<ColorRef> Colours() {
    std::vector<ColorRef> out;
    for (int row = 1; row <= 8; ++row) out.push_back(view.colours.at(row));
    return out;
  }
};

TEST_F(ControlTestOnPanel, OpensOnTheFirstOfferedGeneralControl) {
  EXPECT_EQ(view.caption, "7 Gent");
  EXPECT_EQ(view.ItemTexts(kKinds),
            (std::vector<std::string>{"Lussturing", "Algemene sturing", "Waarsch.- evacuatie", "Stiltesturing"}));
  // Index 1 is "Algemene sturing", and its first offered control, 3, is shown.
  EXPECT_EQ(view.Selection(kKinds), 1);
  // Blank, empty and unterminated names are left out; list order is kept.
  EXPECT_EQ(view.ItemTexts(kControls), (std::vector<std::string>{"3 Sirenes", "6 Flitsers"}));
  EXPECT_EQ(view.SelectedData(kControls), 3);
  EXPECT_EQ(view.rows.at(1).event, "Alarm");
  EXPECT_EQ(view.rows.at(4).module, "Relaiskaart 9-16");
  EXPECT_EQ(view.rows.at(2), EventRowTexts{});
  EXPECT_EQ(Colours(), std::vector<ColorRef>(8, kPlain));
  EXPECT_TRUE(view.SelectedRows().empty());
  EXPECT_EQ(view.text.at(kOn), "AAN");
  EXPECT_TRUE(view.IsEnabled(kOn));
  EXPECT_TRUE(view.IsEnabled(kOff));
  EXPECT_TRUE(view.visible.at(kOff));
}

// Row 1 is chosen first, to show that changing to kind 2, which has no controls, drops the choice;
// after that clicks and both buttons do nothing and ask nothing.
TEST_F(ControlTestOnPanel, AKindWithoutControlsShowsNothingAndDisablesTheButtons) {
  Select({1});
  ChooseKind(2);
  EXPECT_TRUE(view.ItemTexts(kControls).empty());
  EXPECT_EQ(view.Selection(kControls), -1);
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(view.rows.at(row), EventRowTexts{}) << row;
  EXPECT_TRUE(view.SelectedRows().empty());
  EXPECT_FALSE(view.IsEnabled(kOn));
  EXPECT_FALSE(view.IsEnabled(kOff));
  window.OnMouseDownGrid(1, 0);
  window.OnOn();
  window.OnOff();
  EXPECT_TRUE(view.SelectedRows().empty());
  EXPECT_TRUE(host.boxes().empty());
  EXPECT_EQ(Requests(kRequestControlTest), 0);
}

TEST_F(ControlTestOnPanel, OnlyTheNumberOfARowWithAnEventSelectsIt) {
  struct Case {
    const char* what;
    int row, col;
    std::vector<int> selected;
  };
  // The cases run in turn on one window, so state carries over: the second click on row 1
  // unselects it, and choosing row 4 then row 3 leaves {3, 4} in row order.
  const std::vector<Case> cases = {
      {"row 1's number", 1, 0, {1}}, {"row 1's number again", 1, 0, {}}, {"an event cell", 1, 1, {}},
      {"a relay cell", 3, 11, {}},   {"an empty row", 2, 0, {}},         {"the heading", 0, 0, {}},
      {"below the rows", 9, 0, {}},  {"row 4's number", 4, 0, {4}},      {"row 3's number", 3, 0, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.OnMouseDownGrid(c.row, c.col);
    EXPECT_EQ(view.SelectedRows(), c.selected);
  }
  for (int row : {3, 4}) EXPECT_TRUE(window.rowSelected(row));
}

TEST_F(ControlTestOnPanel, ChoosingAnotherControlOrKindClearsTheChoiceAndColours) {
  // Each pass ends by choosing index 0 again, so the second pass starts on "3 Sirenes" like the
  // first.
  for (const char* what : {"control", "kind"}) {
    SCOPED_TRACE(what);
    Select({1, 3});
    host.Answer(MessageAnswer::Yes);
    window.OnOn();
    ASSERT_EQ(view.colours.at(1), kControlTestOnText);
    ASSERT_EQ(view.switched.at(1), "AAN");
    if (std::string_view(what) == "control") {
      view.Choose(kControls, 1);
      window.OnSelchangeControl();
      EXPECT_EQ(window.selectedNumber(), 6);
      EXPECT_EQ(view.rows.at(2).event, "Waarschuwing");
      EXPECT_EQ(view.rows.at(1), EventRowTexts{});
    } else {
      ChooseKind(3);
      EXPECT_EQ(view.ItemTexts(kControls), (std::vector<std::string>{"9 Stilte hal"}));
      EXPECT_EQ(view.rows.at(1).event, "Stilte");
      ChooseKind(1);
      EXPECT_EQ(window.selectedNumber(), 3); // the first of the kind again
    }
    EXPECT_TRUE(view.SelectedRows().empty());
    EXPECT_EQ(Colours(), std::vector<ColorRef>(8, kPlain));
    EXPECT_EQ(view.switched.at(1), "");
    for (int row = 1; row <= 8; ++row) EXPECT_FALSE(window.rowSelected(row));
    view.Choose(kControls, 0);
    window.OnSelchangeControl();
  }
}

TEST_F(ControlTestOnPanel, OnAsksOnceThenSendsEachChosenRowInOrder) {
  // Test(3, 1, 5, 1, 1) is control 3, kind 1, event code 5 from row 1, switched on; row 4 carries
  // code 14.
  Select({4, 1}); // the rows go in their order, not the order chosen
  host.Answer(MessageAnswer::Yes);
  window.OnOn();
  ASSERT_EQ(host.boxes().size(), 1u);
  const auto& box = host.boxes()[0];
  EXPECT_EQ(box.text, "Bent u zeker?");
  EXPECT_EQ(box.caption, "Sturingen activeren");
  EXPECT_EQ(box.buttons, MessageButtons::YesNo);
  EXPECT_EQ(box.icon, MessageIcon::Question);
  EXPECT_EQ(Sent(), (std::vector<Payload>{Test(3, 1, 5, 1, 1), Test(3, 1, 14, 4, 1)}));
  EXPECT_EQ(Colours(), (std::vector<ColorRef>{kControlTestOnText, kPlain, kPlain, kControlTestOnText, kPlain, kPlain,
                                              kPlain, kPlain}));
  // Each request under the wait cursor, the engine still.
  EXPECT_EQ(view.waits, 0);
  EXPECT_TRUE(view.busyWhileWaiting);
  EXPECT_FALSE(app->engine().busy());
  // The choice stays, so the same rows can go off.
  EXPECT_EQ(view.SelectedRows(), (std::vector<int>{1, 4}));
  window.OnOff();
  EXPECT_EQ(host.boxes().size(), 1u); // off asks nothing
  ASSERT_EQ(Sent().size(), 4u);
  EXPECT_EQ(Sent()[2], Test(3, 1, 5, 1, 0));
  EXPECT_EQ(Sent()[3], Test(3, 1, 14, 4, 0));
  EXPECT_EQ(view.colours.at(1), kControlTestOffText);
  EXPECT_EQ(view.colours.at(4), kControlTestOffText);
  EXPECT_EQ(view.switched.at(4), "UIT");
  EXPECT_EQ(view.switched.at(2), "");
}

TEST_F(ControlTestOnPanel, NothingGoesWithoutAYesOrWithoutAChosenRow) {
  window.OnOn(); // no row chosen: no question either
  window.OnOff();
  EXPECT_TRUE(host.boxes().empty());
  Select({1});
  host.Answer(MessageAnswer::No);
  window.OnOn();
  EXPECT_EQ(host.boxes().size(), 1u);
  EXPECT_EQ(Requests(kRequestControlTest), 0);
  EXPECT_EQ(Colours(), std::vector<ColorRef>(8, kPlain));
}

// Kind 3 relabels the button STILTE and hides Off; its rows go with on flag 0 and without the
// question.
TEST_F(ControlTestOnPanel, ASilenceControlGoesWithoutQuestionAndWithZero) {
  ChooseKind(3);
  EXPECT_EQ(view.text.at(kOn), "STILTE");
  EXPECT_TRUE(view.IsEnabled(kOn));
  EXPECT_FALSE(view.visible.at(kOff));
  EXPECT_FALSE(view.IsEnabled(kOff));
  Select({1, 2});
  window.OnOn();
  EXPECT_TRUE(host.boxes().empty());
  EXPECT_EQ(Sent(), (std::vector<Payload>{Test(9, 3, 1, 1, 0), Test(9, 3, 1, 2, 0)}));
  EXPECT_EQ(view.colours.at(2), kControlTestOnText);
  EXPECT_EQ(view.switched.at(2), "STILTE");
  window.OnOff(); // it has no off
  EXPECT_EQ(Sent().size(), 2u);
  // Back to a kind with an off button.
  ChooseKind(0);
  EXPECT_EQ(view.text.at(kOn), "AAN");
  EXPECT_TRUE(view.visible.at(kOff));
  EXPECT_TRUE(view.IsEnabled(kOff));
}

// The rule drops the panel's answer to every second control-test request: row 1 goes and is
// answered, row 3's request goes unanswered, so row 4 is never sent and only row 1 turns to the on
// colour.
TEST_F(ControlTestOnPanel, AnUnansweredRowEndsTheCommandAndTheRowsBeforeKeepTheirColour) {
  // The second control test goes unanswered.
  panelsim::FaultRule second = panelsim::AnswersTo(panelsim::Fault::kDrop, kRequestControlTest, 1);
  second.every = 2;
  panel.faults().Add(second);
  Select({1, 3, 4});
  host.Answer(MessageAnswer::Yes);
  window.OnOn();
  EXPECT_EQ(Requests(kRequestControlTest), 2); // row 4 never went
  ASSERT_EQ(host.boxes().size(), 2u);
  EXPECT_EQ(host.boxes()[1].text, "Er is een fout opgetreden tijdens de datatransfer.");
  EXPECT_EQ(Colours(),
            (std::vector<ColorRef>{kControlTestOnText, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain}));
  EXPECT_EQ(view.SelectedRows(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(view.waits, 0);
  EXPECT_FALSE(app->engine().busy());
}

// The reset handler notes the link mode at the moment the reset arrives, which shows the window
// has already gone back to supervision before sending it.
TEST_F(ControlTestOnPanel, ClosingLeavesTheTestModeThenResetsThePanel) {
  EXPECT_EQ(app->engine().GetLinkMode(), kLinkControlTest);
  std::vector<int> modeAtReset;
  panel.SetHandler(kRequestReset, [&](panelsim::Engine& e, const panelsim::Request& r) {
    modeAtReset.push_back(app->engine().GetLinkMode());
    e.Acknowledge(r.code);
  });
  window.OnCancel();
  window.OnCancel(); // closing twice resets once
  EXPECT_EQ(app->engine().GetLinkMode(), kLinkSupervision);
  EXPECT_EQ(modeAtReset, (std::vector<int>{kLinkSupervision}));
  ASSERT_EQ(Requests(kRequestReset), 1);
  EXPECT_EQ(panel.requests().back().code, kRequestReset);
  EXPECT_EQ(panel.requests().back().address, 0);
  EXPECT_TRUE(host.boxes().empty());
  // Supervision goes on, and the acknowledgement of the reset does not upset it.
  RunFor(6'000);
  EXPECT_TRUE(app->session().connected());
  EXPECT_GE(Requests(kRequestIdentify), 1);
}

// Four changes in turn, each followed by DocumentChanged: a control added, the chosen control's
// events edited, the chosen control removed, and a configuration with no controls adopted.
TEST_F(ControlTestOnPanel, DocumentChangesRefillTheListsAndKeepAnUnchangedChoice) {
  auto& controls = app->document().controls;
  Select({1, 3});
  host.Answer(MessageAnswer::Yes);
  window.OnOn();

  // A new control of the kind; the chosen one is untouched.
  controls.push_back(MakeControl(7, "Deuren", 1, {{1, 3, 0, 0, 1, 0}}));
  window.DocumentChanged();
  EXPECT_EQ(view.ItemTexts(kControls), (std::vector<std::string>{"3 Sirenes", "6 Flitsers", "7 Deuren"}));
  EXPECT_EQ(view.SelectedData(kControls), 3);
  EXPECT_EQ(view.SelectedRows(), (std::vector<int>{1, 3}));
  EXPECT_EQ(view.colours.at(1), kControlTestOnText);

  // The chosen control's rows changed: shown anew, nothing chosen.
  ControlRecord* sirens = app->document().FindControl(3);
  ASSERT_NE(sirens, nullptr);
  // EventOffset(1) is row 2's slot; code 9 is "Voedingsfout".
  sirens->SetByte(ControlRecord::EventOffset(1) + ControlEvent::kEventCode, 9);
  window.DocumentChanged();
  EXPECT_EQ(view.SelectedData(kControls), 3);
  EXPECT_EQ(view.rows.at(2).event, "Voedingsfout");
  EXPECT_TRUE(view.SelectedRows().empty());
  EXPECT_EQ(Colours(), std::vector<ColorRef>(8, kPlain));

  // The chosen control is gone: the first offered one is chosen.
  view.Choose(kControls, 2);
  window.OnSelchangeControl();
  Select({1});
  controls.remove_if([](const ControlRecord& c) { return c.Number() == 7; });
  window.DocumentChanged();
  EXPECT_EQ(view.ItemTexts(kControls), (std::vector<std::string>{"3 Sirenes", "6 Flitsers"}));
  EXPECT_EQ(view.SelectedData(kControls), 3);
  EXPECT_TRUE(view.SelectedRows().empty());
  EXPECT_EQ(window.selectedKind(), 1);

  // A new document without controls of the kind.
  app->document().AdoptConfiguration(Configuration{});
  window.DocumentChanged();
  EXPECT_TRUE(view.ItemTexts(kControls).empty());
  EXPECT_FALSE(view.IsEnabled(kOn));
  EXPECT_EQ(view.rows.at(1), EventRowTexts{});
}

TEST_F(ControlTestOnPanel, ActsOnTheControlAsTheDocumentNowHoldsIt) {
  // Rows 1 and 3 are chosen on Sirenes before the configuration is swapped without
  // DocumentChanged.
  Select({1, 3});
  // The list is replaced behind the window's back: nothing of the old one is
  // used, and a control no longer there sends nothing.
  Configuration other;
  other.controls.push_back(MakeControl(6, "Flitsers", 1));
  app->document().AdoptConfiguration(std::move(other));
  window.OnOn();
  window.OnOff();
  EXPECT_TRUE(host.boxes().empty());
  EXPECT_EQ(Requests(kRequestControlTest), 0);

  // The same number back with other events: its events of now are sent.
  Configuration back;
  // Same number 3, now with codes 7 and 10 in rows 1 and 3; Off sends those, read from the
  // document at the time of the click.
  back.controls.push_back(MakeControl(3, "Sirenes", 1, {{1, 7, 0, 0, 1, 0}, {3, 10, 0, 0, 1, 0}}));
  app->document().AdoptConfiguration(std::move(back));
  window.OnOff();
  EXPECT_EQ(Sent(), (std::vector<Payload>{Test(3, 1, 7, 1, 0), Test(3, 1, 10, 3, 0)}));
}

} // namespace
} // namespace kx700
