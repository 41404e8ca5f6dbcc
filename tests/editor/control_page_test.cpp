// The "Sturingen" page driven through its widgets: what reaches the
// document's control records, byte for byte, what the event rows offer and
// show, and the relay output texts shown over the relay boxes.
#include "editor/control_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "editor/control_form.h"
#include "editor/exchange.h"
#include "editor/parameter_editor.h"
#include "model/document.h"
#include "model/model_fixtures.h"
#include "support/bytes.h"
#include "support/fake_message_host.h"
#include "support/fake_page_view.h"

namespace kx700 {
namespace {

using namespace control_ids;
using test::Bytes;
using test::operator+;

// Each control has eight event rows, and each row has eight relay boxes.
constexpr int kRows = 8;
constexpr int kBoxes = 8;

// A text field as stored: the text, then NULs up to `width`.
Bytes Field(const std::string& text, std::size_t width) {
  // A text longer than width is cut by resize; "Sturing 1" at width 16 is nine characters and
  // seven NULs.
  Bytes out(text.begin(), text.end());
  out.resize(width, 0);
  return out;
}

// A row's bytes are the ControlEvent::kSize bytes that start at that row's offset in the record.
Bytes RowBytes(const ControlRecord& control, int row) {
  const auto begin =
      control.bytes.begin() + static_cast<long>(ControlRecord::EventOffset(static_cast<std::size_t>(row)));
  return Bytes(begin, begin + ControlEvent::kSize);
}

// Row bytes: event, module kind, 0, card, relays 5-8, relays 1-4, 0.
void SetRow(ControlRecord& control, int row, const Bytes& bytes) {
  // Only the row bytes change here. Tests that need a valid stored checksum call UpdateChecksum
  // afterwards.
  std::copy(bytes.begin(), bytes.end(),
            control.bytes.begin() + static_cast<long>(ControlRecord::EventOffset(static_cast<std::size_t>(row))));
}

// The page over a document of its own, opened as the sheet opens it.
struct ControlBench {
  CPc_kx700Doc document;
  test::FakeMessageHost host;
  test::FakeRecordPageView view;
  std::optional<ParameterEditor> editor;
  std::optional<ControlPage> page;

  // The version is set before Open because the editor reads it when it is built. Later changes to
  // document.version do not reach the page.
  explicit ControlBench(const std::vector<ControlRecord>& controls = {}, VersionTriple version = {1, 2, 0}) {
    document.version = version;
    document.controls.assign(controls.begin(), controls.end());
    // The window's card address combos carry fixed items.
    std::vector<ChoiceItem> addresses;
    for (int card = 1; card <= 8; ++card) addresses.push_back({"Adres " + std::to_string(card), card});
    // Index n in every address combo holds card n + 1. The card byte is written from this index,
    // so address index 2 stores card 3.
    for (int row = 0; row < kRows; ++row) view.items[Address(row)] = addresses;
  }
  ControlPage& Open() {
    editor.emplace(document, host);
    page.emplace(*editor, view);
    // The page is brought up by calling its hooks directly, without going through RequestPage.
    page->OnInitDialog();
    page->OnSetActive();
    return *page;
  }
  ControlRecord& Control(std::size_t index) { return *std::next(document.controls.begin(), static_cast<long>(index)); }
  Bytes BytesOf(std::size_t index) { return test::BytesOf(Control(index).bytes); }
  std::vector<int> Numbers() const {
    std::vector<int> out;
    for (const ControlRecord& control : document.controls) out.push_back(control.Number());
    return out;
  }
  // Each helper sets the widget state and then calls the handler the window would call for that
  // change.
  void ChooseEvent(int row, int code) {
    view.Select(Event(row), code);
    page->OnSelchangeRow();
  }
  void ChooseModule(int row, int kind) {
    view.selection[Module(row)] = kind;
    page->OnSelchangeRow();
  }
  void ChooseType(int type) {
    view.selection[kType] = type;
    page->OnSelchangeType();
  }
  void Tick(int row, int box, bool on) {
    view.checked[Relay(row, box)] = on;
    page->OnRelayCheck(row, box);
  }
  // Shown and enabled together, or hidden and disabled together.
  void ExpectShown(ControlId id, bool shown) {
    SCOPED_TRACE(id);
    EXPECT_EQ(view.visible.at(id), shown);
    EXPECT_EQ(view.IsEnabled(id), shown);
  }
  void ExpectRowShows(int row, bool module, bool address, bool relays) {
    SCOPED_TRACE("row " + std::to_string(row));
    ExpectShown(Module(row), module);
    ExpectShown(Address(row), address);
    for (int box = 0; box < kBoxes; ++box) ExpectShown(Relay(row, box), relays);
  }
};

// The event lists per control type: loop events for type 0, general for 1, warnings for 2, and
// silence for 3.
const std::vector<ChoiceItem> kLoopEvents = {
    {"Geen", 0}, {"Alarm", 5}, {"Vooralarm", 6}, {"Meervoudig alarm", 7}, {"Storing", 8}, {"Lusafhankelijkheid", 11}};
const std::vector<ChoiceItem> kGeneralEvents = {
    {"Geen", 0},    {"Alarm", 5},        {"Vooralarm", 6},    {"Meervoudig alarm", 7},
    {"Storing", 8}, {"Voedingsfout", 9}, {"Doormelding", 10}, {"Reset", 12}};
const std::vector<ChoiceItem> kWarningEvents = {
    {"Geen", 0}, {"Waarschuwing", 2}, {"Evacuatie - Reset", 3}, {"Evacuatie - Stilte", 4}, {"Lustest", 13}};
// From version 1.2 the warning list gains "Evacuatie - Sirenes" (14), placed before "Lustest".
const std::vector<ChoiceItem> kWarningEventsWithSirens = {{"Geen", 0},
                                                          {"Waarschuwing", 2},
                                                          {"Evacuatie - Reset", 3},
                                                          {"Evacuatie - Stilte", 4},
                                                          {"Evacuatie - Sirenes", 14},
                                                          {"Lustest", 13}};
const std::vector<ChoiceItem> kSilenceEvents = {{"Geen", 0}, {"Stilte", 1}};

TEST(ControlPage, EveryRowOffersTheEventsOfTheTypeAtTheSheetsVersion) {
  struct Case {
    VersionTriple version;
    int type;
    const std::vector<ChoiceItem>& events;
  };
  const std::vector<Case> cases = {
      {{1, 0, 0}, 0, kLoopEvents},    {{1, 0, 0}, 1, kGeneralEvents},           {{1, 0, 0}, 2, kWarningEvents},
      {{1, 0, 0}, 3, kSilenceEvents}, {{1, 1, 0}, 2, kWarningEvents},           {{1, 2, 0}, 0, kLoopEvents},
      {{1, 2, 0}, 1, kGeneralEvents}, {{1, 2, 0}, 2, kWarningEventsWithSirens}, {{1, 2, 0}, 3, kSilenceEvents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version.minor) + " type " + std::to_string(c.type));
    ControlBench b({}, c.version);
    ControlPage& page = b.Open();
    // A control must exist before its type can be chosen.
    page.OnAdd();
    b.ChooseType(c.type);
    for (int row = 0; row < kRows; ++row) {
      EXPECT_EQ(b.view.items[Event(row)], c.events);
      EXPECT_EQ(b.view.Selection(Event(row)), 0); // "Geen" chosen again in the new list
    }
    ASSERT_TRUE(page.OnKillActive());
    // Leaving the page saves the chosen type into the record.
    EXPECT_EQ(b.Control(0).Type(), c.type);
  }

  // The version is the one the sheet opened with.
  for (const auto& [opened, later, events] :
       {std::tuple{VersionTriple{1, 2, 0}, VersionTriple{1, 1, 0}, kWarningEventsWithSirens},
        std::tuple{VersionTriple{1, 1, 0}, VersionTriple{1, 2, 0}, kWarningEvents}}) {
    ControlBench b({}, opened);
    // The version is changed after the editor exists. The offered list still follows the version
    // at opening.
    b.Open().OnAdd();
    b.document.version = later;
    b.ChooseType(2);
    EXPECT_EQ(b.view.items[Event(0)], events);
  }
}

// A row whose stored event the version does not offer shows none but keeps
// its module and relays in view; saving drops only the event. A module the
// list does not offer shows none either, and no relays.
TEST(ControlPage, AnEventTheVersionDoesNotOfferIsDroppedOnSave) {
  ControlRecord control = test::MakeControl(1, "Evacuatie", 2);
  // Row 0 stores event 14 with relays byte 0x01 (relay 5) and byte 0x08 (relay 4), which are boxes
  // 4 and 3.
  SetRow(control, 0, Bytes{14, 1, 0, 2, 0x01, 0x08, 0});
  SetRow(control, 1, Bytes{2, 0, 0, 1, 0, 0x01, 0});
  // Row 2 names module kind 3, which the module combo does not offer.
  SetRow(control, 2, Bytes{2, 3, 0, 2, 0x01, 0x08, 0});
  control.UpdateChecksum();
  struct Case {
    VersionTriple version;
    int selection;
    Bytes saved;
  };
  for (const Case& c : std::vector<Case>{{{1, 1, 0}, -1, Bytes{0, 1, 0, 2, 0x01, 0x08, 0}},
                                         {{1, 2, 0}, 4, Bytes{14, 1, 0, 2, 0x01, 0x08, 0}}}) {
    SCOPED_TRACE(c.version.minor);
    ControlBench b({control});
    b.document.version = c.version;
    ControlPage& page = b.Open();
    // At 1.1 event 14 is not offered, so no item is selected (-1). At 1.2 it is item 4 of the
    // sirens list.
    EXPECT_EQ(b.view.Selection(Event(0)), c.selection);
    b.ExpectRowShows(0, true, true, true);
    EXPECT_TRUE(b.view.Checked(Relay(0, 3)));
    EXPECT_TRUE(b.view.Checked(Relay(0, 4)));
    EXPECT_EQ(b.view.SelectedData(Event(1)), 2);
    // The module is not offered, so no item is selected, and the relay bytes are not shown as
    // ticks.
    EXPECT_EQ(b.view.Selection(Module(2)), -1);
    EXPECT_FALSE(b.view.Checked(Relay(2, 3)));
    EXPECT_FALSE(b.view.Checked(Relay(2, 4)));
    ASSERT_TRUE(page.OnKillActive());
    // At 1.1 only the event byte drops to 0; module, card and relays survive.
    EXPECT_EQ(RowBytes(b.Control(0), 0), c.saved);
    // Row 1, a valid event, is saved unchanged.
    EXPECT_EQ(RowBytes(b.Control(0), 1), (Bytes{2, 0, 0, 1, 0, 0x01, 0}));
  }
}

TEST(ControlPage, NewControlsStartGeneralThenLoop) {
  ControlBench b;
  ControlPage& page = b.Open();
  // With no controls the reported place is all zeros, and the first add makes it {1, 1, 1}.
  EXPECT_EQ(b.view.place, (RecordPlace{0, 0, 0}));
  page.OnAdd();
  EXPECT_EQ(b.view.place, (RecordPlace{1, 1, 1}));
  Bytes rows;
  // Every fresh row is event 0 and module 0 with card 1, which is address index 0, and no relays.
  for (int row = 0; row < kRows; ++row) rows = rows + Bytes{0, 0, 0, 1, 0, 0, 0};
  // Layout: two number bytes, the 16-byte name field, the type byte (1, general), then the eight
  // rows.
  const Bytes first = Bytes{0, 1} + Field("Sturing 1", 16) + Bytes{1} + rows;
  ASSERT_EQ(first.size(), ControlRecord::kSize);
  EXPECT_EQ(b.BytesOf(0), first);
  EXPECT_EQ(b.view.Text(kNumber), "1");
  EXPECT_EQ(b.view.Text(kName), "Sturing 1");
  EXPECT_EQ(b.view.Selection(kType), 1);
  EXPECT_EQ(b.view.items[Event(0)], kGeneralEvents);
  EXPECT_EQ(b.view.focused, kName);

  const Bytes second = Bytes{0, 2} + Field("Sturing 2", 16) + Bytes{0} + rows;
  b.view.focused.reset();
  // The first control is saved as the page moves to the new one. The second control starts as type
  // 0, loop.
  page.OnAdd();
  ASSERT_EQ(b.Numbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(b.BytesOf(0), first); // saved back through the widgets unchanged
  EXPECT_EQ(b.BytesOf(1), second);
  EXPECT_EQ(b.view.Text(kName), "Sturing 2");
  EXPECT_EQ(b.view.place, (RecordPlace{2, 2, 2}));
  EXPECT_EQ(b.view.Selection(kType), 0);
  EXPECT_EQ(b.view.items[Event(7)], kLoopEvents);
  EXPECT_EQ(b.view.focused, kName);
  // OK saves the shown control again, leaving its bytes as they were.
  EXPECT_TRUE(page.OnOK());
  EXPECT_EQ(b.BytesOf(1), second);
  EXPECT_TRUE(b.host.boxes().empty());
}

TEST(ControlPage, ARowStoresItsEventModuleCardAndRelays) {
  ControlBench b;
  ControlPage& page = b.Open();
  page.OnAdd();
  b.ChooseEvent(2, 5);
  b.ChooseModule(2, 2);
  b.view.selection[Address(2)] = 2;
  // Box 0 is relay 1 and box 5 is relay 6. Module kind 2 is the upper half, so their captions read
  // 9 and 14.
  b.Tick(2, 0, true);
  b.Tick(2, 5, true);
  b.ExpectRowShows(2, true, true, true);
  for (int box = 0; box < kBoxes; ++box) {
    // An unticked box shows a single space as its caption.
    EXPECT_EQ(b.view.Text(Relay(2, box)), box == 0 ? "9" : box == 5 ? "14" : " ") << box;
  }
  ASSERT_TRUE(page.OnKillActive());
  // Card 3 comes from address index 2. Relay 6 sets bit 1 of the relays 5-8 byte (0x02), and relay
  // 1 sets bit 0 of the relays 1-4 byte (0x01).
  EXPECT_EQ(RowBytes(b.Control(0), 2), (Bytes{5, 2, 0, 3, 0x02, 0x01, 0}));

  // The captions follow the module at once: with the same boxes, relays 1 and 6 read 1 and 6.
  b.ChooseModule(2, 1); // the lower half of the card
  EXPECT_EQ(b.view.Text(Relay(2, 0)), "1");
  EXPECT_EQ(b.view.Text(Relay(2, 5)), "6");
  b.ChooseModule(2, 2);

  // Back to "Geen": the rest of the row stays in the record, out of view.
  b.ChooseEvent(2, 0);
  b.ExpectRowShows(2, false, false, false);
  ASSERT_TRUE(page.OnKillActive());
  // Only the event byte is cleared.
  EXPECT_EQ(RowBytes(b.Control(0), 2), (Bytes{0, 2, 0, 3, 0x02, 0x01, 0}));
}

// The address combo is shown only for a relay card, but read for every module.
TEST(ControlPage, TheCardByteIsTheAddressSelectionForEveryModule) {
  struct Case {
    int module;
    int address;
    bool addressShown;
    int card;
  };
  // Module 0 hides the address combo, yet index 4 still writes card 5. Indexes 0 and 7 write cards
  // 1 and 8.
  for (const Case& c : std::vector<Case>{{0, 4, false, 5}, {1, 0, true, 1}, {2, 7, true, 8}}) {
    SCOPED_TRACE(c.module);
    ControlBench b;
    ControlPage& page = b.Open();
    page.OnAdd();
    b.ChooseEvent(0, 5);
    b.ChooseModule(0, c.module);
    b.view.selection[Address(0)] = c.address;
    b.ExpectRowShows(0, true, c.addressShown, true);
    ASSERT_TRUE(page.OnKillActive());
    EXPECT_EQ(RowBytes(b.Control(0), 0),
              (Bytes{5, static_cast<std::uint8_t>(c.module), 0, static_cast<std::uint8_t>(c.card), 0, 0, 0}));
  }
}

TEST(ControlPage, TheTypeIsFixedOnceARowHasAnEvent) {
  ControlBench b;
  ControlPage& page = b.Open();
  page.OnAdd();
  auto& view = b.view;
  const auto expectTypeChoice = [&view](bool enabled, bool shown) {
    EXPECT_EQ(view.IsEnabled(kType), enabled);
    EXPECT_EQ(view.visible.at(kType), shown);
    EXPECT_EQ(view.visible.at(kTypeText), !shown);
  };
  expectTypeChoice(true, true);
  // One row with an event is enough to hide and disable the type combo. A text showing the type's
  // name takes its place.
  b.ChooseEvent(3, 10);
  expectTypeChoice(false, false);
  EXPECT_EQ(view.Text(kTypeText), "Algemene sturing");
  // Only row 3 shows its module and relays. Its address stays hidden because a fresh row is module
  // 0.
  for (int row = 0; row < kRows; ++row) b.ExpectRowShows(row, row == 3, false, row == 3);
  b.ChooseEvent(3, 0);
  // Clearing the only event gives the type choice back.
  expectTypeChoice(true, true);

  // Without a control nothing is offered, whatever the last one showed.
  b.ChooseEvent(3, 10);
  ASSERT_TRUE(page.OnKillActive());
  // Deletes the only control while a row still shows an event.
  page.OnDelete();
  ASSERT_TRUE(b.document.controls.empty());
  for (ControlId id : {kNumber, kName, kType}) EXPECT_FALSE(view.IsEnabled(id)) << id;
  // With no control the type combo stays visible but disabled, and every row is hidden.
  expectTypeChoice(false, true);
  for (int row = 0; row < kRows; ++row) {
    b.ExpectRowShows(row, false, false, false);
    EXPECT_FALSE(view.IsEnabled(Event(row)));
    EXPECT_FALSE(view.IsEnabled(RowLabel(row)));
  }
  // Leaving the page is allowed with no controls.
  EXPECT_TRUE(page.OnKillActive());
}

TEST(ControlPage, AControlLeftAsItWasKeepsItsBytes) {
  ControlRecord hal = test::MakeControl(1, "Hal   ", 3);
  // Card 0 is not an address the combo offers, and the spare bytes 7 and 9 are kept as data.
  SetRow(hal, 1, Bytes{1, 1, 7, 0, 0x0F, 0x0F, 9}); // a card without an address, spare bytes set
  hal.UpdateChecksum();
  const std::vector<ControlRecord> controls = {hal, test::MakeControl(2, "Gang", 3)};
  ControlBench b(controls);
  ControlPage& page = b.Open();
  const Bytes before = b.BytesOf(0) + b.BytesOf(1);
  // Trailing spaces are not shown in the name field.
  EXPECT_EQ(b.view.Text(kName), "Hal");
  page.OnNext();
  page.OnPrevious();
  b.view.text[kName] = "Hal"; // typed again as shown
  page.OnNext();
  EXPECT_TRUE(b.editor->Ok());
  // Both records come back byte for byte, trailing spaces and odd row 1 included, and Finish
  // reports no change.
  EXPECT_EQ(b.BytesOf(0) + b.BytesOf(1), before);
  EXPECT_FALSE(b.editor->Finish());
}

TEST(ControlPage, DuplicateNumbersKeepThePageOnTheSecond) {
  ControlBench b(
      {test::MakeControl(3, "Eerste", 3), test::MakeControl(1, "Een", 3), test::MakeControl(3, "Tweede", 3)});
  ControlPage& page = b.Open();
  // With two controls numbered 3 the page refuses to be left and raises one error box.
  EXPECT_FALSE(page.OnKillActive());
  ASSERT_EQ(b.host.boxes().size(), 1u);
  const auto& box = b.host.boxes().back();
  EXPECT_EQ(box.text, "Sturingsduplicaat.");
  EXPECT_EQ(box.caption, "Fout 25");
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.icon, MessageIcon::Error);
  // The view is moved onto the later of the two number-3 controls, and the controls are then in
  // number order.
  EXPECT_EQ(b.view.Text(kName), "Tweede");
  EXPECT_EQ(b.view.place, (RecordPlace{3, 3, 3}));
  EXPECT_EQ(b.Numbers(), (std::vector<int>{1, 3, 3}));

  // Unlike a loop, a deleted control leaves the rest sorted.
  ControlBench d({test::MakeControl(5, "Vijf", 3), test::MakeControl(3, "Drie", 3), test::MakeControl(1, "Een", 3),
                  test::MakeControl(4, "Vier", 3)});
  // The page opens on the document's first record, number 5. Deleting it leaves 1, 3 and 4 and
  // shows number 3, the second of three.
  d.Open().OnDelete();
  EXPECT_EQ(d.Numbers(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(d.view.Text(kName), "Drie");
  EXPECT_EQ(d.view.place, (RecordPlace{3, 2, 3}));
}

TEST(ControlPage, ANameHoldsFifteenCharacters) {
  for (const std::string& typed : {std::string("ABCDEFGHIJKLMNO"), std::string("ABCDEFGHIJKLMNOP")}) {
    SCOPED_TRACE(typed);
    ControlBench b({test::MakeControl(1, "Een", 3), test::MakeControl(2, "Twee", 3)});
    ControlPage& page = b.Open();
    const Bytes before = b.BytesOf(0);
    b.view.text[kName] = typed;
    page.OnNext();
    // Fifteen characters fit, with the NUL after them in the record. The page then moves on to
    // "Twee".
    if (typed.size() <= ControlRecord::kNameWidth) {
      EXPECT_EQ(b.Control(0).Name(), typed);
      EXPECT_EQ(b.Control(0).Byte(ControlRecord::kNameNul), 0);
      EXPECT_EQ(b.view.Text(kName), "Twee");
      EXPECT_TRUE(b.view.faults.empty());
      continue;
    }
    // Sixteen characters are refused: the record keeps its bytes, the page stays with the typed
    // text, one fault is raised, and the name field gets focus.
    EXPECT_EQ(b.BytesOf(0), before);
    EXPECT_EQ(b.view.Text(kName), typed);
    ASSERT_EQ(b.view.faults.size(), 1u);
    EXPECT_EQ(b.view.faults[0].DutchText(), "Geef maximaal 15 tekens in.");
    EXPECT_EQ(b.view.focused, kName);
    // Leaving the page is refused as well while the name is too long.
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(b.BytesOf(0), before);
  }
}

TEST(ControlPage, PointingAtARelayBoxShowsItsOutputText) {
  ControlRecord control = test::MakeControl(1, "Sirenes", 1);
  // Relays byte 0x0F on relays 1-4 ticks boxes 0 to 3 of card 2's lower half.
  SetRow(control, 0, Bytes{5, 1, 0, 2, 0, 0x0F, 0}); // relays 1-4 of card 2
  SetRow(control, 1, Bytes{5, 0, 0, 7, 0, 0, 0});    // base relays
  SetRow(control, 2, Bytes{0, 1, 0, 2, 0, 0, 0});    // no event
  SetRow(control, 3, Bytes{5, 1, 0, 3, 0, 0, 0});    // a card without texts
  SetRow(control, 4, Bytes{5, 2, 0, 2, 0, 0, 0});    // the upper half of card 2
  ControlBench b({control});
  RelayTextRecord card2 = test::MakeRelayText(2, 1, 2, "Sirene hal");
  // Clears the fourth text slot, so output 4 of kind 1 card 2 has no text.
  card2.SetText(RelayTextRecord::kTexts + RelayTextRecord::kTextWidth * 3, RelayTextRecord::kTextWidth, "");
  b.document.relayTexts = {test::MakeRelayText(1, 0, 4, "Basis 1"), card2, test::MakeRelayText(3, 2, 2, "Flits 9")};
  ControlPage& page = b.Open();
  auto& view = b.view;

  struct Case {
    int row;
    int box;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0, 0, "Sirene hal"}, {0, 2, "Uitgang 3"}, {0, 3, ""}, // output 4 not in use
      {1, 0, "Basis 1"},    {1, 7, "Uitgang 8"},             // whatever the card of the base relays
      {2, 2, ""},           {3, 2, ""},          {4, 0, "Flits 9"}, {4, 1, "Uitgang 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.box));
    view.text[kRelayText] = "vorige";
    page.OnRelayEnter(c.row, c.box);
    EXPECT_EQ(view.Text(kRelayText), c.text);
    // Leaving a box always clears the shown text.
    page.OnRelayLeave();
    EXPECT_EQ(view.Text(kRelayText), "");
  }

  // The texts come from the copy being edited, not from the document.
  auto& entries = b.editor->relayTexts().entries();
  const auto upper = std::find_if(entries.begin(), entries.end(), [](const RelInfoEntry& e) { return e.kind == 2; });
  ASSERT_NE(upper, entries.end());
  // Changes output 3 of the kind 2 module in the editor's copy only; the next hover reads it from
  // there.
  upper->text[2] = "Flits 11";
  page.OnRelayEnter(4, 2);
  EXPECT_EQ(view.Text(kRelayText), "Flits 11");

  // Ticking a box also shows that box's output text, and clearing it blanks the box caption.
  // Output 4 has no text, so clearing box 3 shows an empty string.
  b.Tick(0, 2, false);
  EXPECT_EQ(view.Text(kRelayText), "Uitgang 3");
  EXPECT_EQ(view.Text(Relay(0, 2)), " ");
  b.Tick(0, 3, false);
  EXPECT_EQ(view.Text(kRelayText), "");
}

} // namespace
} // namespace kx700
