// The "Acties" page over the editor's copy of the relay texts: the order it
// shows them in, what the document gets back when the sheet closes, and the
// page's own rules (seven modules at most, duplicates only marked).
#include "editor/actions_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/parameter_editor.h"
#include "editor/relay_texts.h"
#include "model/document.h"
#include "model/model_fixtures.h"
#include "support/bytes.h"
#include "support/fake_message_host.h"
#include "support/fake_page_view.h"

namespace kx700 {
namespace {

using namespace action_ids;
using test::Bytes;

// Eight outputs per relay module; the caption, checkbox and text loops all run over Output(0) to
// Output(7) and Text(0) to Text(7).
constexpr int kOutputs = 8;
// Open checks that the editor lists the actions page at this index, and LeavePage asks for the
// index after it.
constexpr std::size_t kActionsTab = 0; // the first tab from 1.01 on

// A page that agrees to everything, to leave the actions page for.
class OtherPage final : public EditorPage {
public:
  // Every hook here is empty or accepts, so a switch to this page can only be held up by the
  // actions page.
  void OnInitDialog() override {}
  void OnSetActive() override {}
  bool OnKillActive() override { return true; }
  bool OnOK() override { return true; }
  void OnCancel() override {}
};

// A relay-text record as "sequence kind/card first text".
std::string Describe(const RelayTextRecord& record) {
  // For example, sequence 2, kind 1, card 2 with first text "Kaart 2" gives "2 1/2 Kaart 2". Only
  // output 1's text is included, so comparisons built on it check order, numbering, kind and card,
  // not the other seven texts.
  return std::to_string(record.Sequence()) + " " + std::to_string(record.ModuleKind()) + "/" +
         std::to_string(record.CardAddress()) + " " + record.OutputText(0);
}

// The page in a sheet over a document of its own.
struct ActionsBench {
  CPc_kx700Doc document;
  test::FakeMessageHost host;
  test::FakeRecordPageView view;
  OtherPage other;
  // The editor and page are optional so that Open can build them after the constructor has filled
  // the document. The editor comes first because the page is given *editor.
  std::optional<ParameterEditor> editor;
  std::optional<ActionsPage> page;

  // With no records the document starts with an empty relay-text list; several tests use that to
  // add from nothing.
  explicit ActionsBench(const std::vector<RelayTextRecord>& records = {}) {
    // The version and records are set before Open, because the editor is built from the document
    // only when Open runs.
    document.version = {1, 2, 0};
    document.relayTexts.assign(records.begin(), records.end());
    // The window's card combo carries fixed items: "Geen", then the addresses.
    view.items[kCard] = {{"Geen", 0}};
    // Index 0 holds "Geen" and index n holds "Adres n" with value n, so a combo index equals the
    // card number. ChooseCard and Selection(kCard) rely on that.
    for (int card = 1; card <= 8; ++card) view.items[kCard].push_back({"Adres " + std::to_string(card), card});
  }
  // The page is built over the editor and view, and the editor activates it through RequestPage
  // with a factory that returns it. Both steps are only expected, not asserted, so a failure is
  // reported and the test goes on.
  ActionsPage& Open() {
    editor.emplace(document, host);
    page.emplace(*editor, view);
    EXPECT_EQ(editor->pages().at(kActionsTab), EditorPageKind::Actions);
    EXPECT_TRUE(editor->RequestPage(kActionsTab, [this]() -> EditorPage& { return *page; }));
    return *page;
  }
  // Returns whether the editor let the sheet move from the actions tab to the next one, which
  // holds OtherPage.
  bool LeavePage() {
    return editor->RequestPage(kActionsTab + 1, [this]() -> EditorPage& { return other; });
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> out;
    for (const RelayTextRecord& record : document.relayTexts) out.push_back(Describe(record));
    return out;
  }
  const RelayTextRecord& Record(std::size_t index) const {
    // Counts from the start of the document's list without a bounds check, so the index must be
    // below its size.
    return *std::next(document.relayTexts.begin(), static_cast<long>(index));
  }
  std::vector<int> Keys() const {
    std::vector<int> out;
    // Reads the editor's copy, not the document. The keys shown are card * 100 + kind: kind 1 on
    // card 2 gives 201, kind 2 on card 1 gives 102, and the base relays give 0.
    for (const RelInfoEntry& entry : editor->relayTexts().entries()) out.push_back(entry.key);
    return out;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    // Reads the captions of the eight output checkboxes, which change with the module kind.
    for (int k = 0; k < kOutputs; ++k) out.push_back(view.Text(Output(k)));
    return out;
  }
  // Each helper sets the widget state first and then calls the page's handler, as the window's
  // change notification would.
  void ChooseKind(int kind) {
    view.Select(kKind, kind);
    page->OnSelchangeKind();
  }
  void ChooseCard(int card) {
    view.selection[kCard] = card;
    page->OnSelchangeCard();
  }
  void Tick(int output, bool on) {
    view.checked[Output(output)] = on;
    page->OnOutputCheck();
  }
};

// Captions 1 to 8 appear for kinds 0 and 1, and captions 9 to 16 for kind 2, as the first test
// shows per module.
const std::vector<std::string> kLowerCaptions = {"1", "2", "3", "4", "5", "6", "7", "8"};
const std::vector<std::string> kUpperCaptions = {"9", "10", "11", "12", "13", "14", "15", "16"};

TEST(ActionsPage, ShowsModulesInKeyOrderAndWritesThemBackNumbered) {
  ActionsBench b({test::MakeRelayText(1, 1, 2, "Kaart 2"), test::MakeRelayText(2, 0, 0, "Basis"),
                  test::MakeRelayText(3, 2, 1, "Kaart 1 hoog")});
  b.Open();
  auto& view = b.view;
  EXPECT_EQ(view.ItemTexts(kKind), (std::vector<std::string>{"Basisrelais", "Relaiskaart 1-8", "Relaiskaart 9-16"}));
  // The copy is sorted by key: 0 (Basis), 102 (kind 2 card 1), 201 (kind 1 card 2). This differs
  // from the document order the next check confirms.
  EXPECT_EQ(b.Keys(), (std::vector<int>{0, 102, 201}));
  // Opening the page leaves the document in its stored order.
  EXPECT_EQ(b.Written(), (std::vector<std::string>{"1 1/2 Kaart 2", "2 0/0 Basis", "3 2/1 Kaart 1 hoog"}));

  struct Shown {
    int kind, card;
    std::string first, position;
    const std::vector<std::string>& captions;
  };
  // Expected view for each step in key order: kind, card index, first text, position label and
  // caption set.
  const std::vector<Shown> shown = {{0, 0, "Basis", "- 1 / 3 -", kLowerCaptions},
                                    {2, 1, "Kaart 1 hoog", "- 2 / 3 -", kUpperCaptions},
                                    {1, 2, "Kaart 2", "- 3 / 3 -", kLowerCaptions}};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) b.page->OnNext();
    EXPECT_EQ(view.SelectedData(kKind), shown[i].kind);
    EXPECT_EQ(view.Selection(kCard), shown[i].card);
    EXPECT_EQ(view.Text(Text(0)), shown[i].first);
    // Fixture records read "Uitgang n" for the outputs after the first and have them ticked as in
    // use.
    EXPECT_EQ(view.Text(Text(7)), "Uitgang 8");
    EXPECT_TRUE(view.Checked(Output(7)));
    EXPECT_EQ(view.Text(kPosition), shown[i].position);
    EXPECT_EQ(b.Captions(), shown[i].captions);
  }

  // Cancelled all the same: the copy is what the document gets back.
  b.editor->Cancel();
  // True because the sequence numbers no longer match the stored order.
  EXPECT_TRUE(b.editor->Finish());
  // Written back in key order and renumbered 1 to 3.
  EXPECT_EQ(b.Written(), (std::vector<std::string>{"1 0/0 Basis", "2 2/1 Kaart 1 hoog", "3 1/2 Kaart 2"}));
  EXPECT_EQ(b.Record(2).OutputText(7), "Uitgang 8");
  // No message box is raised on the way.
  EXPECT_TRUE(b.host.boxes().empty());
}

// Edits reach the copy when the page saves them (a move, leaving the page,
// OK); the copy reaches the document however the sheet closes.
TEST(ActionsPage, SavedEditsReachTheDocumentHoweverTheSheetCloses) {
  struct Case {
    const char* name;
    std::function<void(ActionsBench&)> close;
    std::string first;
  };
  // Each case closes the sheet its own way after the same edit. The expected first text tells
  // whether the edit reached the copy.
  const std::vector<Case> cases = {
      {"moved, Cancel",
       [](ActionsBench& b) {
         b.page->OnNext();
         b.editor->Cancel();
       },
       "Sirene hal"},
      {"page left, Cancel",
       [](ActionsBench& b) {
         EXPECT_TRUE(b.LeavePage());
         b.editor->Cancel();
       },
       "Sirene hal"},
      {"OK", [](ActionsBench& b) { EXPECT_TRUE(b.editor->Ok()); }, "Sirene hal"},
      {"Cancel", [](ActionsBench& b) { b.editor->Cancel(); }, "Basis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionsBench b({test::MakeRelayText(1, 0, 0, "Basis"), test::MakeRelayText(2, 1, 1, "Kaart")});
    b.Open();
    // The edit is only typed into the widget; nothing has saved it yet.
    b.view.text[Text(0)] = "Sirene hal";
    c.close(b);
    // The document counts as changed exactly when the typed text was saved.
    const bool changed = c.first != "Basis";
    EXPECT_EQ(b.editor->Finish(), changed);
    EXPECT_EQ(b.Record(0).OutputText(0), c.first);
    // The second record is never shown, so it comes back untouched in every case.
    EXPECT_EQ(b.Record(1).OutputText(0), "Kaart");
  }
}

TEST(ActionsPage, AClearedOutputLosesItsTextOnlyWhenTheSheetCloses) {
  for (const bool checkedAgain : {false, true}) {
    SCOPED_TRACE(checkedAgain);
    ActionsBench b({test::MakeRelayText(1, 1, 1, "Sirene"), test::MakeRelayText(2, 1, 3, "Flits")});
    ActionsPage& page = b.Open();
    auto& view = b.view;
    // Box index 1 is output 2. Clearing it disables that output's text field but leaves the others
    // enabled.
    b.Tick(1, false);
    EXPECT_FALSE(view.IsEnabled(Text(1)));
    EXPECT_TRUE(view.IsEnabled(Text(2)));
    // Moving on saves the module, so the copy already treats output 2 as unused.
    page.OnNext();
    std::string text = "vorige";
    // Outputs are numbered from 1 here. On failure the out-parameter is cleared rather than left
    // holding "vorige".
    EXPECT_FALSE(b.editor->relayTexts().GetOutputText(text, 1, 1, 2));
    EXPECT_EQ(text, "");
    page.OnPrevious();
    EXPECT_FALSE(view.Checked(Output(1)));
    EXPECT_EQ(view.Text(Text(1)), "Uitgang 2"); // the page keeps it
    EXPECT_FALSE(view.IsEnabled(Text(1)));
    if (checkedAgain) {
      b.Tick(1, true);
      EXPECT_TRUE(view.IsEnabled(Text(1)));
    }
    EXPECT_TRUE(b.editor->Ok());
    // Finish reports a change only when output 2 stays cleared. Re-ticking it restores the
    // original text, so nothing differs.
    EXPECT_EQ(b.editor->Finish(), !checkedAgain);
    EXPECT_EQ(b.Record(0).OutputText(1), checkedAgain ? "Uitgang 2" : "");
    EXPECT_EQ(b.Record(0).OutputText(2), "Uitgang 3");
  }
}

TEST(ActionsPage, DuplicatesAreMarkedNeverRefused) {
  ActionsBench b({test::MakeRelayText(1, 0, 0, "Basis"), test::MakeRelayText(2, 1, 2, "Eerste"),
                  test::MakeRelayText(3, 1, 2, "Tweede")});
  ActionsPage& page = b.Open();
  auto& view = b.view;
  EXPECT_EQ(view.Text(kDuplicateMark), "");
  // Both modules on kind 1, card 2 show the mark.
  page.OnNext();
  EXPECT_EQ(view.Text(Text(0)), "Eerste");
  EXPECT_EQ(view.Text(kDuplicateMark), "Duplicaat");
  page.OnNext();
  EXPECT_EQ(view.Text(Text(0)), "Tweede");
  EXPECT_EQ(view.Text(kDuplicateMark), "Duplicaat");
  // Moving the shown module to card 3 clears the mark at once, and moving it back brings the mark
  // back, all before any save.
  b.ChooseCard(3);
  EXPECT_EQ(view.Text(kDuplicateMark), "");
  b.ChooseCard(2);
  EXPECT_EQ(view.Text(kDuplicateMark), "Duplicaat");
  page.OnPrevious();
  page.OnPrevious();
  // Back on Basis, it is made kind 1 card 2 as well.
  b.ChooseKind(1); // the base relays made into a third card 2
  b.ChooseCard(2);
  EXPECT_EQ(view.Text(kDuplicateMark), "Duplicaat");
  b.ChooseKind(0);
  EXPECT_EQ(view.Text(kDuplicateMark), "");

  // Leaving the page is allowed with duplicates in place.
  EXPECT_TRUE(page.OnKillActive());
  std::vector<bool> marked;
  for (const RelInfoEntry& entry : b.editor->relayTexts().entries()) marked.push_back(entry.duplicate);
  // In the sorted copy, Basis (0) is followed by two entries with key 201. Only the later of the
  // pair carries the flag; Basis, set back to kind 0, is not flagged.
  EXPECT_EQ(marked, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(b.editor->Ok());
  EXPECT_TRUE(b.host.boxes().empty());
  // Basis was set back to kind 0, so nothing differs from the stored records.
  EXPECT_FALSE(b.editor->Finish());
  EXPECT_EQ(b.Written(), (std::vector<std::string>{"1 0/0 Basis", "2 1/2 Eerste", "3 1/2 Tweede"}));
}

// A module whose kind or card puts it elsewhere in the order shows its new
// place once the page is left, which sorts the list.
TEST(ActionsPage, ThePlaceFollowsTheSortWhenThePageIsLeft) {
  ActionsBench b({test::MakeRelayText(1, 0, 0, "Basis"), test::MakeRelayText(2, 1, 2, "Eerste")});
  ActionsPage& page = b.Open();
  // Before the change Basis has key 0 and sits first of two.
  EXPECT_EQ(b.view.Text(kPosition), "- 1 / 2 -");
  b.ChooseKind(1);
  // Kind 1 on card 3 is key 301, above Eerste's 201, so the sort moves it to second place.
  b.ChooseCard(3);
  ASSERT_TRUE(page.OnKillActive());
  EXPECT_EQ(b.view.Text(kPosition), "- 2 / 2 -");
  EXPECT_EQ(b.view.place, (RecordPlace{0, 2, 2}));
}

TEST(ActionsPage, AddHoldsSevenModules) {
  // Distinct modules, in key order: the document's order is kept.
  const auto modules = [](int count) {
    std::vector<RelayTextRecord> out;
    // The first module is the base relays and the rest are kind 2 on card n. The keys run 0, 102,
    // 202, and so on, already in key order.
    for (int n = 0; n < count; ++n) out.push_back(test::MakeRelayText(n + 1, n == 0 ? 0 : 2, n, "M"));
    return out;
  };

  ActionsBench empty;
  ActionsPage& first = empty.Open();
  // Adding to an empty list gives the base relays (key 0) with focus on the kind combo.
  first.OnAdd();
  EXPECT_EQ(empty.Keys(), std::vector<int>{0});
  EXPECT_EQ(empty.view.SelectedData(kKind), 0);
  EXPECT_EQ(empty.view.Selection(kCard), 0);
  EXPECT_EQ(empty.view.Text(kPosition), "- 1 / 1 -");
  EXPECT_EQ(empty.view.focused, kKind);

  ActionsBench six(modules(6));
  ActionsPage& page = six.Open();
  // Steps onto the module with key 102 before adding.
  page.OnNext();
  page.OnAdd();
  // The new module defaults to kind 1 card 1 (key 101). It is placed right after the shown module
  // and is not sorted in yet.
  EXPECT_EQ(six.Keys(), (std::vector<int>{0, 102, 101, 202, 302, 402, 502}));
  EXPECT_EQ(six.view.SelectedData(kKind), 1);
  EXPECT_EQ(six.view.Selection(kCard), 1);
  EXPECT_EQ(six.view.Text(kPosition), "- 3 / 7 -");
  // A new module starts with every output unused.
  for (int k = 0; k < kOutputs; ++k) EXPECT_FALSE(six.view.Checked(Output(k))) << k;
  EXPECT_TRUE(six.host.boxes().empty());

  ActionsBench seven(modules(7));
  // At seven modules the add is refused with an error box. Nothing is inserted and the page stays
  // on the first module.
  seven.Open().OnAdd();
  ASSERT_EQ(seven.host.boxes().size(), 1u);
  const auto& box = seven.host.boxes().back();
  EXPECT_EQ(box.text, "Het maximum aantal te defini\xC3\xABren acties werd bereikt.");
  EXPECT_EQ(box.caption, "Fout 41");
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.icon, MessageIcon::Error);
  EXPECT_EQ(seven.editor->relayTexts().entries().size(), 7u);
  EXPECT_EQ(seven.view.Text(kPosition), "- 1 / 7 -");
}

TEST(ActionsPage, DeletingTheLastModuleLeavesNothingToEdit) {
  ActionsBench b({test::MakeRelayText(1, 1, 4, "Sirene")});
  ActionsPage& page = b.Open();
  EXPECT_EQ(b.view.Text(kPosition), "- 1 / 1 -");
  // Removes the only module, leaving the copy empty.
  page.OnDelete();
  EXPECT_TRUE(b.editor->relayTexts().entries().empty());
  EXPECT_EQ(b.view.Text(kPosition), "- 0 / 0 -");
  std::vector<ControlId> inputs = {kKind, kCard};
  for (int k = 0; k < kOutputs; ++k) {
    inputs.push_back(Output(k));
    inputs.push_back(Text(k));
  }
  // With nothing to edit, the kind and card combos and all output boxes and texts are disabled.
  for (ControlId id : inputs) EXPECT_FALSE(b.view.IsEnabled(id)) << id;
  EXPECT_TRUE(b.editor->Ok());
  // True because the stored record is gone; the document ends with no relay texts.
  EXPECT_TRUE(b.editor->Finish());
  EXPECT_TRUE(b.document.relayTexts.empty());
}

TEST(ActionsPage, TheBaseRelaysHaveNoCard) {
  ActionsBench b({test::MakeRelayText(1, 1, 3, "Sirene")});
  ActionsPage& page = b.Open();
  auto& view = b.view;
  EXPECT_TRUE(view.IsEnabled(kCard));
  // Switching to kind 2 changes only the captions; card 3 stays selected.
  b.ChooseKind(2);
  EXPECT_EQ(b.Captions(), kUpperCaptions);
  EXPECT_EQ(view.Selection(kCard), 3);
  b.ChooseKind(0);
  // Kind 0 forces the card to "Geen" (index 0) and disables the combo.
  EXPECT_EQ(view.Selection(kCard), 0);
  EXPECT_FALSE(view.IsEnabled(kCard));
  EXPECT_EQ(b.Captions(), kLowerCaptions);
  ASSERT_TRUE(page.OnKillActive());
  EXPECT_TRUE(b.editor->Ok());
  b.editor->Finish();
  // The base relays are stored with card 0, whatever card was chosen before.
  EXPECT_EQ(b.Written(), std::vector<std::string>{"1 0/0 Sirene"});
}

TEST(ActionsPage, FastStepsGoTwoModules) {
  std::vector<RelayTextRecord> records;
  for (int n = 1; n <= 5; ++n) records.push_back(test::MakeRelayText(n, 1, n, "M"));
  ActionsBench b(records);
  ActionsPage& page = b.Open();
  // Each fast step moves two modules and stops at the ends: 1, 3, 5, stays 5, then 3, 1.
  const std::vector<std::pair<void (ActionsPage::*)(), std::string>> steps = {
      {&ActionsPage::OnNextFive, "- 3 / 5 -"},     {&ActionsPage::OnNextFive, "- 5 / 5 -"},
      {&ActionsPage::OnNextFive, "- 5 / 5 -"},     {&ActionsPage::OnPreviousFive, "- 3 / 5 -"},
      {&ActionsPage::OnPreviousFive, "- 1 / 5 -"},
  };
  for (const auto& [step, position] : steps) {
    (page.*step)();
    EXPECT_EQ(b.view.Text(kPosition), position);
  }
  // Back on the first module, kind 1 card 1.
  EXPECT_EQ(b.view.Selection(kCard), 1);
}

// A received configuration carries the checksum of every record: only the
// records that changed lose theirs.
TEST(RelayTextCopy, ARecordThatComesBackAsItWasKeepsItsChecksum) {
  std::vector<RelayTextRecord> records = {test::MakeRelayText(1, 0, 0, "Basis"), test::MakeRelayText(2, 1, 1, "Een"),
                                          test::MakeRelayText(3, 1, 2, "Twee")};
  // Fixture records carry a nonzero stored checksum, so a record rebuilt from scratch would show
  // up in the bytes.
  for (const RelayTextRecord& record : records) ASSERT_NE(record.StoredChecksum(), 0);
  ActionsBench browsed(records);
  ActionsPage& page = browsed.Open();
  page.OnNext();
  page.OnNext();
  page.OnPrevious();
  EXPECT_TRUE(browsed.editor->Ok());
  // Browsing with no edits changes nothing and keeps the document order.
  EXPECT_FALSE(browsed.editor->Finish());
  EXPECT_EQ(browsed.Written(), (std::vector<std::string>{"1 0/0 Basis", "2 1/1 Een", "3 1/2 Twee"}));

  ActionsBench edited(records);
  edited.Open().OnNext();
  // Output 6 of the second module is edited.
  edited.view.text[Text(5)] = "Deur";
  EXPECT_TRUE(edited.editor->Ok());
  EXPECT_TRUE(edited.editor->Finish());
  EXPECT_EQ(edited.Record(1).OutputText(5), "Deur");
  // The untouched first and third records keep every byte, checksum included.
  EXPECT_EQ(test::BytesOf(edited.Record(0).bytes), test::BytesOf(records[0].bytes));
  EXPECT_EQ(test::BytesOf(edited.Record(2).bytes), test::BytesOf(records[2].bytes));
}

TEST(RelayTextCopy, TheFirstModuleOfAKindAndCardGivesTheOutputText) {
  RelayTextRecord card2 = test::MakeRelayText(2, 1, 2, "Sirene");
  // Clears the third text slot, so card 2 has output 3 marked unused.
  card2.SetText(RelayTextRecord::kTexts + RelayTextRecord::kTextWidth * 2, RelayTextRecord::kTextWidth, "");
  RelayTextCopy copy;
  copy.LoadFromDocument({test::MakeRelayText(1, 0, 5, "Basis"), card2, test::MakeRelayText(3, 1, 2, "Later"),
                         test::MakeRelayText(4, 2, 2, "Hoog")});
  struct Case {
    int kind, card, output;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, "Basis"},      {0, 7, 8, "Uitgang 8"},  // the base relays, whatever the card
      {1, 2, 1, "Sirene"},     {1, 2, 3, std::nullopt}, // output 3 not in use; the later duplicate does not count
      {2, 2, 1, "Hoog"},       {1, 3, 1, std::nullopt}, {2, 1, 1, std::nullopt},
      {1, 2, 0, std::nullopt}, {1, 2, 9, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.card) + " output " + std::to_string(c.output));
    std::string text = "vorige";
    EXPECT_EQ(copy.GetOutputText(text, c.kind, c.card, c.output), c.text.has_value());
    // A failed lookup always leaves the string empty.
    EXPECT_EQ(text, c.text.value_or(""));
  }
}

} // namespace
} // namespace kx700
