// The "Lus" page driven through its widgets: what reaches the document's
// loop records, byte for byte, and what the page shows and refuses.
#include "editor/loop_page.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/exchange.h"
#include "editor/loop_form.h"
#include "editor/parameter_editor.h"
#include "model/document.h"
#include "model/model_fixtures.h"
#include "support/bytes.h"
#include "support/fake_message_host.h"
#include "support/fake_page_view.h"

namespace kx700 {
namespace {

using namespace loop_ids;
using test::Bytes;
using test::operator+;
using Kind = DetectionKind;
using Label = LevelRowLabel;

// A text field as stored: the text, then NULs up to `width`.
Bytes Field(const std::string& text, std::size_t width) {
  // Copies the text's bytes and pads with NULs up to width; a longer text is cut to width by the
  // resize, so the result is always exactly width bytes.
  Bytes out(text.begin(), text.end());
  out.resize(width, 0);
  return out;
}

// The page over a document of its own, opened as the sheet opens it.
struct LoopBench {
  // The document belongs to the bench and outlives the editor and page built over it, which are
  // declared later and so are destroyed first.
  CPc_kx700Doc document;
  test::FakeMessageHost host;
  test::FakeLoopPageView view;
  // Left empty until Open, so a test can fill the document's loops and controls before the editor
  // and page see them.
  std::optional<ParameterEditor> editor;
  std::optional<LoopPage> page;

  // Copies the given records into the document; with none the document starts without loops, as
  // the first test needs.
  explicit LoopBench(const std::vector<LoopRecord>& loops = {}) { document.loops.assign(loops.begin(), loops.end()); }
  // Builds the editor over the document and message host, then the page over the editor and fake
  // view, and runs OnInitDialog before OnSetActive; the tests expect this opening alone to change
  // no record.
  LoopPage& Open() {
    editor.emplace(document, host);
    page.emplace(*editor, view);
    page->OnInitDialog();
    page->OnSetActive();
    return *page;
  }
  // Steps with std::next instead of indexing, so it works for the document's loops container;
  // index must be below the number of loops.
  LoopRecord& Loop(std::size_t index) { return *std::next(document.loops.begin(), static_cast<long>(index)); }
  // Returns a copy of the raw record, so a value taken before an action can be compared with one
  // taken after it.
  Bytes BytesOf(std::size_t index) { return test::BytesOf(Loop(index).bytes); }
  // Numbers in container order; the tests read both sorting and insertion places from it.
  std::vector<int> Numbers() const {
    std::vector<int> out;
    for (const LoopRecord& loop : document.loops) out.push_back(loop.Number());
    return out;
  }
  // Selects the combo item for the kind's value, then raises the selection-change handler as a
  // user's choice would.
  void ChooseKind(Kind kind) {
    view.Select(kDetectionKind, static_cast<int>(kind));
    page->OnSelchangeDetectionKind();
  }
  // The handler is given no control id, so the check state has to be in the fake view before it
  // runs.
  void Tick(ControlId id, bool on) {
    view.checked[id] = on;
    page->OnCheckboxClicked();
  }
  // Queues the answer the fake detector-kind dialog gives the next time the page opens it;
  // std::nullopt is the Cancel answer.
  void AddComposition(std::optional<CompositionEntry> answer) {
    view.detectorKinds.push_back(answer);
    page->OnAddComposition();
  }
};

// The kind defaults to Standard; the fixture takes it as a plain int.
LoopRecord Loop(int number, const std::string& name, Kind kind = Kind::Standard) {
  return test::MakeLoop(number, name, static_cast<int>(kind));
}

// The count is asserted first so back() is never reached on an empty list; only the last box is
// checked.
void ExpectFaultBox(const test::FakeMessageHost& host, std::size_t count, const std::string& text,
                    const std::string& caption) {
  ASSERT_EQ(host.boxes().size(), count);
  const auto& box = host.boxes().back();
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.caption, caption);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.icon, MessageIcon::Error);
}

TEST(LoopPage, TheFirstLoopOfAnEmptyDocumentTakesTheDefaults) {
  LoopBench b;
  LoopPage& page = b.Open();
  // With no loop shown there is nothing to activate, so Actief is disabled until Add creates loop
  // 1.
  EXPECT_FALSE(b.view.IsEnabled(kActive));
  page.OnAdd();
  ASSERT_EQ(b.document.loops.size(), 1u);
  // The whole record as one literal, built from the default name and texts padded to their field
  // widths.
  const Bytes expected = Bytes{0, 1, 1} + Field("Lus 1", 19) + Bytes{0, 0, 12} + Field("ALARM", 11) + Bytes{12} +
                         Field("ALARM", 11) + Bytes{1} + Field("FOUT", 11) + Bytes{60, 0, 1, 2, 0, 0} + Bytes(10, 0);
  // Checking the literal against kSize makes a layout change fail here with a clear message rather
  // than in the byte comparison.
  ASSERT_EQ(expected.size(), LoopRecord::kSize);
  EXPECT_EQ(b.BytesOf(0), expected);
  EXPECT_EQ(b.view.Text(kNumber), "1");
  EXPECT_EQ(b.view.Text(kName), "Lus 1");
  // Levels show in tenths: the stored 12 appears as "1.2".
  EXPECT_EQ(b.view.Text(kUpperLevel), "1.2");
  EXPECT_EQ(b.view.Text(kShortLevel), "6");
  // After Add the focus goes to the name field.
  EXPECT_EQ(b.view.focused, kName);
  EXPECT_TRUE(b.view.IsEnabled(kActive));
  EXPECT_TRUE(b.view.IsEnabled(kName));
  // Saved back through the widgets it is the same record.
  EXPECT_TRUE(page.OnOK());
  EXPECT_EQ(b.BytesOf(0), expected);
  EXPECT_TRUE(b.host.boxes().empty());
}

TEST(LoopPage, ANewLoopCopiesKindLevelsTextsAndEvacuationButNotItsLinks) {
  LoopBench b;
  // Numbered 4 so that selecting data 4 in the loop control combo has an item to pick.
  b.document.controls.push_back(test::MakeControl(4, "Sirene", 0));
  LoopPage& page = b.Open();
  page.OnAdd();
  // These edits live only in the widgets; the next OnAdd saves them into loop 1 before it creates
  // loop 2.
  b.ChooseKind(Kind::PreAlarm);
  b.Tick(kDelayedEvacuation, true);
  b.view.text[kInterventionTime] = "5";
  b.view.text[kDependency] = "2";
  b.view.Select(kLoopControl, 4);
  b.AddComposition(CompositionEntry{1, 3});
  page.OnAdd();

  ASSERT_EQ(b.Numbers(), (std::vector<int>{1, 2}));
  // Both records share this block, so the kind, the level rows and their texts are copied into the
  // new loop.
  const Bytes levels = Bytes{0, 1, 25} + Field("ALARM", 11) + Bytes{12} + Field("VOORALARM", 11) + Bytes{1} +
                       Field("FOUT", 11) + Bytes{60};
  const Bytes first =
      Bytes{0, 1, 1} + Field("Lus 1", 19) + levels + Bytes{2, 1, 5, 1, 4} + Bytes{1, 3, 0, 0, 0, 0, 0, 0} + Bytes{0, 0};
  // The new loop matches the first except that its dependency, loop control and composition come
  // out zero, while the ticked delayed evacuation and the intervention time 5 are carried over.
  const Bytes second = Bytes{0, 1, 2} + Field("Lus 2", 19) + levels + Bytes{0, 1, 5, 1, 0} + Bytes(10, 0);
  EXPECT_EQ(b.BytesOf(0), first);
  EXPECT_EQ(b.BytesOf(1), second);
  // The page now shows loop 2: the pre-alarm lower text, no loop control selected and an empty
  // composition list.
  EXPECT_EQ(b.view.Text(kNumber), "2");
  EXPECT_EQ(b.view.Text(kLowerText), "VOORALARM");
  EXPECT_EQ(b.view.SelectedData(kLoopControl), 0);
  EXPECT_TRUE(b.view.ItemTexts(kComposition).empty());
}

TEST(LoopPage, KeepsTheFilesOrderUntilTheFirstMove) {
  LoopBench b({Loop(3, "Drie"), Loop(1, "Een"), Loop(2, "Twee")});
  const Bytes before = b.BytesOf(0) + b.BytesOf(1) + b.BytesOf(2);
  LoopPage& page = b.Open();
  EXPECT_EQ(b.Numbers(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(b.BytesOf(0) + b.BytesOf(1) + b.BytesOf(2), before); // opening writes nothing
  // The first loop in container order is shown, not the one with the lowest number.
  EXPECT_EQ(b.view.Text(kName), "Drie");
  // Moving sorts the list to 1, 2, 3 first; the shown loop 3 is then last, so Previous goes to
  // loop 2.
  page.OnPrevious();
  EXPECT_EQ(b.Numbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b.view.Text(kName), "Twee");

  // A delete is no move: the rest keep their order.
  LoopBench d({Loop(4, "Vier"), Loop(3, "Drie"), Loop(1, "Een")});
  d.Open();
  // Deleting the shown loop 4 shows the loop that followed it, Drie.
  d.page->OnDelete();
  EXPECT_EQ(d.Numbers(), (std::vector<int>{3, 1}));
  EXPECT_EQ(d.view.Text(kName), "Drie");
}

TEST(LoopPage, AddTakesTheFirstFreeNumberAfterTheShownLoop) {
  LoopBench b({Loop(1, "Een"), Loop(2, "Twee"), Loop(4, "Vier")});
  LoopPage& page = b.Open();
  // The shown loop is 1; 2 is taken and 3 is free, so the new loop is 3, placed right after the
  // shown loop and before 2.
  page.OnAdd();
  EXPECT_EQ(b.Numbers(), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ(b.view.Text(kNumber), "3");
  EXPECT_EQ(b.view.Text(kName), "Lus 3");
  // On leaving, the sort moves loop 3 from second to third place of four, so only the middle value
  // changes, from 2 to 3.
  EXPECT_EQ(b.view.place, (RecordPlace{3, 2, 4}));
  // Leaving the page sorts the list, and the place follows.
  ASSERT_TRUE(page.OnKillActive());
  EXPECT_EQ(b.view.place, (RecordPlace{3, 3, 4}));
  // From loop 3 in the sorted list Next goes to loop 4.
  page.OnNext();
  EXPECT_EQ(b.Numbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(b.view.Text(kNumber), "4");

  std::vector<LoopRecord> all;
  // Numbers 1 to 16 are all taken, so Add finds no free number.
  for (int n = 1; n <= 16; ++n) all.push_back(Loop(n, "L" + std::to_string(n)));
  LoopBench full(all);
  full.Open();
  full.view.text[kName] = "Eerste";
  // Add still saves the shown loop, then adds nothing and shows no message box; the page stays on
  // loop 1.
  full.page->OnAdd();
  EXPECT_EQ(full.document.loops.size(), 16u);
  EXPECT_EQ(full.view.Text(kNumber), "1");
  EXPECT_EQ(full.Loop(0).Name(), "Eerste"); // the shown loop was saved all the same
  EXPECT_TRUE(full.host.boxes().empty());
}

TEST(LoopPage, ChooseNumberGoesToALoopOrAddsOne) {
  LoopBench b({Loop(1, "Een"), Loop(2, "Twee"), Loop(4, "Vier")});
  LoopPage& page = b.Open();
  auto& view = b.view;

  // view.numbers queues the number prompt's answers and numberPresets records its preset;
  // answering 4, which exists, moves there and adds nothing.
  view.numbers = {4};
  page.OnChooseNumber();
  EXPECT_EQ(view.numberPresets, std::vector<int>{3}); // preset to the first free number
  EXPECT_EQ(view.Text(kName), "Vier");
  EXPECT_EQ(b.document.loops.size(), 3u);

  // A cancelled prompt changes nothing; the preset was 5 because the shown loop is now 4 and 5 is
  // the first free number after it.
  view.numbers = {std::nullopt};
  page.OnChooseNumber();
  EXPECT_EQ(view.numberPresets, (std::vector<int>{3, 5}));
  EXPECT_EQ(view.Text(kName), "Vier");
  EXPECT_EQ(b.Numbers(), (std::vector<int>{1, 2, 4}));

  view.numbers = {3};
  // Focus is cleared first, so the check below proves the page set it.
  view.focused.reset();
  page.OnChooseNumber();
  // Answering the free number 3 adds loop 3 after the shown loop 4, with the default name.
  EXPECT_EQ(b.Numbers(), (std::vector<int>{1, 2, 4, 3}));
  EXPECT_EQ(view.Text(kName), "Lus 3");
  EXPECT_EQ(view.focused, kName);
  // The move sorts 3 into place, and Previous from 3 shows loop 2.
  page.OnPrevious();
  EXPECT_EQ(b.Numbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(view.Text(kName), "Twee");

  // A shown loop that cannot be saved asks for no number.
  view.text[kUpperLevel] = "x";
  // The unparseable upper level stops the save, so no prompt opens (still three presets), one
  // fault is shown and no loop is added.
  page.OnChooseNumber();
  EXPECT_EQ(view.numberPresets.size(), 3u);
  EXPECT_EQ(view.faults.size(), 1u);
  EXPECT_EQ(b.document.loops.size(), 4u);
}

TEST(LoopPage, TheDetectorKindDialogShowsAUsablePresetAndChecksTheCount) {
  using namespace detector_kind_ids;
  // The preset handed to the dialog, the kind list index it must select and the count text it must
  // show.
  struct Shown {
    CompositionEntry preset;
    int selection;
    std::string count;
  };
  // Kind 3 shows at index 2 and kind 6 at index 5, so kind k sits at index k minus 1; a preset
  // with kind 0 or 7 and count 31 or -1 shows the first item and count "0", while 30 is kept.
  for (const Shown& s :
       std::vector<Shown>{{{3, 7}, 2, "7"}, {{0, 31}, 0, "0"}, {{7, -1}, 0, "0"}, {{6, 30}, 5, "30"}}) {
    SCOPED_TRACE(s.count);
    test::FakePageView dialog;
    ShowDetectorKindChoice(dialog, s.preset);
    EXPECT_EQ(dialog.ItemTexts(kKind),
              (std::vector<std::string>{"Optisch", "TVC", "Thermisch 90\xB0", "Multi-sensor (opt.+therm.)",
                                        "Handbrandmelder", "Beam"}));
    EXPECT_EQ(dialog.Selection(kKind), s.selection);
    EXPECT_EQ(dialog.Text(kCount), s.count);
  }

  test::FakePageView dialog;
  // The preset only fills the dialog; the accepted entry comes from what is selected and typed
  // afterwards.
  ShowDetectorKindChoice(dialog, {1, 0});
  dialog.Select(kKind, 2);
  dialog.text[kCount] = "3";
  // Selecting 2 in the kind list gives an entry of kind 2 with the typed count 3.
  EXPECT_EQ(AcceptDetectorKindChoice(dialog), (CompositionEntry{2, 3}));
  // 31 is one past the highest count allowed: accepting returns nothing, raises one fault and puts
  // the focus on the count field.
  dialog.text[kCount] = "31";
  EXPECT_EQ(AcceptDetectorKindChoice(dialog), std::nullopt);
  ASSERT_EQ(dialog.faults.size(), 1u);
  EXPECT_EQ(dialog.faults[0].DutchText(), "Geef een geheel getal tussen 0 en 30 in.");
  EXPECT_EQ(dialog.focused, kCount);
}

TEST(LoopPage, DuplicateNumbersKeepThePageOnTheSecond) {
  // Two loops numbered 5; leaving the page sorts them to 3, 5, 5 and refuses with fault 18.
  LoopBench b({Loop(5, "Eerste"), Loop(3, "Drie"), Loop(5, "Tweede")});
  LoopPage& page = b.Open();
  EXPECT_FALSE(page.OnKillActive());
  ExpectFaultBox(b.host, 1, "Lusnummer duplicaat.", "Fout 18");
  // The page stays on the second of the duplicates, Tweede.
  EXPECT_EQ(b.view.Text(kName), "Tweede");
  EXPECT_EQ(b.Numbers(), (std::vector<int>{3, 5, 5}));
  // OK is refused the same way and raises a second box.
  EXPECT_FALSE(page.OnOK());
  ExpectFaultBox(b.host, 2, "Lusnummer duplicaat.", "Fout 18");
}

TEST(LoopPage, CancelDropsTheShownInputAndStillSortsWithTheDuplicateFault) {
  LoopBench b({Loop(5, "Eerste"), Loop(3, "Drie"), Loop(5, "Tweede")});
  LoopPage& page = b.Open();
  // The typed name is on the shown loop, the first 5, Eerste.
  b.view.text[kName] = "Veranderd";
  // Cancel drops the typed name but still sorts and reports the duplicate.
  page.OnCancel();
  ExpectFaultBox(b.host, 1, "Lusnummer duplicaat.", "Fout 18");
  EXPECT_EQ(b.Numbers(), (std::vector<int>{3, 5, 5}));
  // After sorting, index 1 holds the first 5 unchanged: the sort keeps the file's order between
  // equal numbers and the typed name never reached the record.
  EXPECT_EQ(b.Loop(1).Name(), "Eerste");
}

// Each step starts from the texts the step before left; the fault and short
// circuit rows are never touched, and nothing reaches the record unsaved.
TEST(LoopPage, KindChangesFollowTheStandardTextsAndLevels) {
  LoopBench b;
  LoopPage& page = b.Open();
  page.OnAdd();
  // Snapshot after Add; the last check compares with it, because kind changes only touch widgets.
  const Bytes added = b.BytesOf(0);
  // Non-default values in the fault and short-circuit rows, which every step must leave as typed.
  b.view.text[kFaultText] = "STORING";
  b.view.text[kFaultLevel] = "0.3";
  b.view.text[kShortLevel] = "7";
  struct Step {
    Kind kind;
    const char* typedUpper; // typed before the change, or null
    const char* typedLower;
    std::string upper, lower, upperLevel, lowerLevel;
    Label upperLabel, lowerLabel;
  };
  // A text still equal to the previous kind's standard text is replaced by the new kind's, a typed
  // text such as BRAND or LAAG is kept, and Evacuation puts EVACUATIE in both rows whatever was
  // typed; PreAlarm and MultipleAlarm set the upper level to 2.5, the other kinds to 1.2.
  const std::vector<Step> steps = {
      {Kind::PreAlarm, nullptr, nullptr, "ALARM", "VOORALARM", "2.5", "1.2", Label::Alarm, Label::PreAlarm},
      {Kind::MultipleAlarm, nullptr, nullptr, "ALARM+", "ALARM", "2.5", "1.2", Label::MultipleAlarm, Label::Alarm},
      {Kind::PreAlarm, nullptr, nullptr, "ALARM", "VOORALARM", "2.5", "1.2", Label::Alarm, Label::PreAlarm},
      {Kind::Evacuation, nullptr, nullptr, "EVACUATIE", "EVACUATIE", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::MultipleAlarm, nullptr, nullptr, "ALARM+", "ALARM", "2.5", "1.2", Label::MultipleAlarm, Label::Alarm},
      {Kind::Standard, nullptr, nullptr, "ALARM", "ALARM", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::Evacuation, nullptr, nullptr, "EVACUATIE", "EVACUATIE", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::Standard, nullptr, nullptr, "ALARM", "ALARM", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::PreAlarm, "BRAND", nullptr, "BRAND", "VOORALARM", "2.5", "1.2", Label::Alarm, Label::PreAlarm},
      {Kind::MultipleAlarm, nullptr, nullptr, "BRAND", "ALARM", "2.5", "1.2", Label::MultipleAlarm, Label::Alarm},
      {Kind::TechnicalMessage, nullptr, nullptr, "BRAND", "ALARM", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::Gas, nullptr, nullptr, "BRAND", "ALARM", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::Standard, nullptr, nullptr, "BRAND", "ALARM", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::Evacuation, nullptr, nullptr, "EVACUATIE", "EVACUATIE", "1.2", "1.2", Label::Alarm, Label::Alarm},
      {Kind::PreAlarm, "ALARM", "LAAG", "ALARM", "LAAG", "2.5", "1.2", Label::Alarm, Label::PreAlarm},
      {Kind::MultipleAlarm, nullptr, nullptr, "ALARM+", "LAAG", "2.5", "1.2", Label::MultipleAlarm, Label::Alarm},
      {Kind::Standard, nullptr, nullptr, "ALARM", "LAAG", "1.2", "1.2", Label::Alarm, Label::Alarm},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(i);
    // Typed texts go into the widgets before the change, so the change meets them as the user's
    // own.
    if (s.typedUpper) b.view.text[kUpperText] = s.typedUpper;
    if (s.typedLower) b.view.text[kLowerText] = s.typedLower;
    b.ChooseKind(s.kind);
    EXPECT_EQ(b.view.Text(kUpperText), s.upper);
    EXPECT_EQ(b.view.Text(kLowerText), s.lower);
    EXPECT_EQ(b.view.Text(kUpperLevel), s.upperLevel);
    EXPECT_EQ(b.view.Text(kLowerLevel), s.lowerLevel);
    EXPECT_EQ(b.view.upperLabel, s.upperLabel);
    EXPECT_EQ(b.view.lowerLabel, s.lowerLabel);
    EXPECT_EQ(b.view.Text(kFaultText), "STORING");
    EXPECT_EQ(b.view.Text(kFaultLevel), "0.3");
    EXPECT_EQ(b.view.Text(kShortLevel), "7");
  }
  // Kind changes wrote nothing; only a save reaches the record.
  EXPECT_EQ(b.BytesOf(0), added);
}

TEST(LoopPage, AKindStoresOnlyTheFieldsItUses) {
  // The kind, and the lower level, dependency and warning evacuation expected in the record after
  // a save.
  struct Case {
    Kind kind;
    int lower;
    int dependency;
    int warningEvacuation;
  };
  const std::vector<Case> cases = {
      {Kind::Standard, 34, 2, 1},         // the lower level follows the upper one
      {Kind::PreAlarm, 20, 2, 1},         //
      {Kind::MultipleAlarm, 20, 2, 1},    //
      {Kind::Evacuation, 20, 0, 0},       // no dependency, no warning evacuation
      {Kind::TechnicalMessage, 20, 2, 0}, // no warning evacuation
      {Kind::Gas, 20, 2, 1},              //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Each record starts with lower level 20, dependency 2 and both evacuation flags set, so any
    // zero in the result comes from the save.
    LoopRecord loop = Loop(1, "Hal", c.kind);
    loop.SetByte(LoopRecord::kLevelL, 20);
    loop.SetByte(LoopRecord::kDependency, 2);
    loop.SetByte(LoopRecord::kAlertActive, 1);
    loop.SetByte(LoopRecord::kDelayedEvacuation, 1);
    LoopBench b({loop});
    LoopPage& page = b.Open();
    // 3.4 is stored as 34 in tenths; for Standard the lower level takes the same 34.
    b.view.text[kUpperLevel] = "3.4";
    ASSERT_TRUE(page.OnKillActive());
    const LoopRecord& saved = b.Loop(0);
    EXPECT_EQ(saved.Signed(LoopRecord::kDetectionKind), static_cast<int>(c.kind));
    EXPECT_EQ(saved.Signed(LoopRecord::kLevelU), 34);
    EXPECT_EQ(saved.Signed(LoopRecord::kLevelL), c.lower);
    EXPECT_EQ(saved.Signed(LoopRecord::kDependency), c.dependency);
    EXPECT_EQ(saved.Signed(LoopRecord::kAlertActive), c.warningEvacuation);
    // The intervention time 5 from the fixture and delayed evacuation survive for every kind,
    // including Evacuation, where the rules disable them.
    EXPECT_EQ(saved.Signed(LoopRecord::kInterventionTime), 5);
    EXPECT_EQ(saved.Signed(LoopRecord::kDelayedEvacuation), 1);
  }
}

TEST(LoopPage, ARefusedLevelWritesNothingAndKeepsThePage) {
  using FaultKind = ExchangeFault::Kind;
  // The typed upper level, the fault it raises or none, and the stored value when accepted.
  struct Case {
    std::string typed;
    std::optional<FaultKind> fault; // none: accepted
    int stored;
  };
  // Accepted values are cut to tenths: "2.57" becomes 25, not 26, and "10" becomes 100; 0 and 10
  // are inclusive bounds, while a comma, an empty text, a leading blank or "nan" are not numbers.
  const std::vector<Case> cases = {
      {"2.57", std::nullopt, 25},
      {"10", std::nullopt, 100},
      {"0", std::nullopt, 0},
      {"10.1", FaultKind::DecimalRange, 0},
      {"-0.1", FaultKind::DecimalRange, 0},
      {"nan", FaultKind::NotDecimal, 0},
      {"2,5", FaultKind::NotDecimal, 0},
      {"", FaultKind::NotDecimal, 0},
      {" 2", FaultKind::NotDecimal, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.typed + "\"");
    // Two loops, so Next has somewhere to go when the save succeeds.
    LoopBench b({Loop(1, "Een"), Loop(2, "Twee")});
    LoopPage& page = b.Open();
    const Bytes before = b.BytesOf(0);
    b.view.text[kName] = "Nieuw"; // read before the levels
    b.view.text[kUpperLevel] = c.typed;
    // Next saves the shown loop before it moves.
    page.OnNext();
    if (!c.fault) {
      EXPECT_EQ(b.Loop(0).Signed(LoopRecord::kLevelU), c.stored);
      EXPECT_EQ(b.Loop(0).Name(), "Nieuw");
      EXPECT_EQ(b.view.Text(kName), "Twee");
      EXPECT_TRUE(b.view.faults.empty());
      continue;
    }
    // On a fault the record keeps all its bytes, the typed name included, and the page stays on
    // the loop with the typed texts.
    EXPECT_EQ(b.BytesOf(0), before);
    EXPECT_EQ(b.view.Text(kName), "Nieuw");
    EXPECT_EQ(b.view.Text(kUpperLevel), c.typed);
    ASSERT_EQ(b.view.faults.size(), 1u);
    EXPECT_EQ(b.view.faults[0].kind, *c.fault);
    EXPECT_EQ(b.view.faults[0].DutchText(),
              *c.fault == FaultKind::DecimalRange ? "Geef een getal tussen 0 en 10 in." : "Geef een getal in.");
    // The focus goes to the refused field.
    EXPECT_EQ(b.view.focused, kUpperLevel);
    // Leaving the page is refused the same way and still writes nothing.
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(b.BytesOf(0), before);
  }
}

// The order of this list is the order of every expected disabled list below.
const std::vector<ControlId> kInputs = {kActive,
                                        kName,
                                        kZener,
                                        kDetectionKind,
                                        kUpperText,
                                        kUpperLevel,
                                        kLowerText,
                                        kLowerLevel,
                                        kFaultText,
                                        kFaultLevel,
                                        kShortLevel,
                                        kDependency,
                                        kWarningEvacuation,
                                        kDelayedEvacuation,
                                        kInterventionTime,
                                        kLoopControl,
                                        kComposition,
                                        kAddComposition,
                                        kRemoveComposition};

// Collects the inputs the rules disable, in kInputs order, so a whole rule set compares as one
// vector.
std::vector<ControlId> DisabledInputs(const LoopControlStates& states) {
  std::vector<ControlId> out;
  for (ControlId id : kInputs) {
    if (!states.Enabled(id)) out.push_back(id);
  }
  return out;
}

TEST(LoopForm, EnableRulesOfAnActiveLoop) {
  // The kind, the zener, warning and delayed evacuation checks, the inputs expected disabled and
  // the labels of the two level rows.
  struct Case {
    Kind kind;
    bool zener, warning, delayed;
    std::vector<ControlId> disabled; // in the order of kInputs
    Label upper, lower;
  };
  // Standard, TechnicalMessage and Gas never enable the lower row; delayed evacuation needs
  // warning evacuation and intervention time needs both; PreAlarm and MultipleAlarm disable the
  // zener box and their lower row while it is ticked; Evacuation also disables the upper text,
  // dependency and both evacuation boxes.
  const std::vector<Case> cases = {
      {Kind::Standard,
       false,
       false,
       false,
       {kLowerText, kLowerLevel, kDelayedEvacuation, kInterventionTime},
       Label::Alarm,
       Label::Alarm},
      {Kind::Standard,
       false,
       false,
       true,
       {kLowerText, kLowerLevel, kDelayedEvacuation, kInterventionTime},
       Label::Alarm,
       Label::Alarm},
      {Kind::Standard, false, true, false, {kLowerText, kLowerLevel, kInterventionTime}, Label::Alarm, Label::Alarm},
      {Kind::Standard, true, true, true, {kLowerText, kLowerLevel}, Label::Alarm, Label::Alarm},
      {Kind::PreAlarm, false, true, true, {kZener}, Label::Alarm, Label::PreAlarm},
      {Kind::PreAlarm, true, true, true, {kZener, kLowerText, kLowerLevel}, Label::Alarm, Label::PreAlarm},
      {Kind::MultipleAlarm,
       false,
       false,
       false,
       {kZener, kDelayedEvacuation, kInterventionTime},
       Label::MultipleAlarm,
       Label::Alarm},
      {Kind::MultipleAlarm, true, true, true, {kZener, kLowerText, kLowerLevel}, Label::MultipleAlarm, Label::Alarm},
      {Kind::Evacuation,
       false,
       true,
       true,
       {kUpperText, kLowerText, kLowerLevel, kDependency, kWarningEvacuation, kDelayedEvacuation, kInterventionTime},
       Label::Alarm,
       Label::Alarm},
      {Kind::TechnicalMessage,
       false,
       true,
       true,
       {kLowerText, kLowerLevel, kWarningEvacuation, kDelayedEvacuation, kInterventionTime},
       Label::Alarm,
       Label::Alarm},
      {Kind::Gas, false, true, true, {kLowerText, kLowerLevel}, Label::Alarm, Label::Alarm},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // The first two arguments are true: a shown loop that is active.
    const LoopControlStates states =
        LoopControlRules(true, true, static_cast<int>(c.kind), c.zener, c.warning, c.delayed);
    EXPECT_EQ(DisabledInputs(states), c.disabled);
    EXPECT_EQ(states.upperLabel, c.upper);
    EXPECT_EQ(states.lowerLabel, c.lower);
  }
}

// Without a loop nothing can be edited, whatever the kind the page last
// showed. An inactive loop offers "Actief", and for the kinds with a lower
// level that row as the zener barrier allows.
TEST(LoopForm, AnInactiveLoopOffersOnlyActiefAndNoLoopNothing) {
  for (int kind = 0; kind <= 5; ++kind) {
    for (bool zener : {false, true}) {
      for (bool hasCurrent : {true, false}) {
        SCOPED_TRACE(std::to_string(kind) + (zener ? " zener" : "") + (hasCurrent ? " inactive" : " no loop"));
        // An inactive loop with both evacuation boxes ticked, so nothing they would enable is
        // enabled by them.
        const LoopControlStates states = LoopControlRules(hasCurrent, false, kind, zener, true, true);
        std::vector<ControlId> expected;
        const bool lowerRow = hasCurrent && !zener && (kind == 1 || kind == 2);
        for (ControlId id : kInputs) {
          // Actief stays enabled only when there is a loop to activate.
          if (id == kActive && hasCurrent) continue;
          if ((id == kLowerText || id == kLowerLevel) && lowerRow) continue;
          expected.push_back(id);
        }
        EXPECT_EQ(DisabledInputs(states), expected);
      }
    }
  }
}

TEST(LoopPage, ClicksApplyTheEnableRules) {
  LoopBench b;
  LoopPage& page = b.Open();
  page.OnAdd(); // warning evacuation on, delayed off
  auto& view = b.view;
  // Warning evacuation is on, so delayed evacuation is enabled, but intervention time waits for
  // delayed evacuation.
  EXPECT_TRUE(view.IsEnabled(kDelayedEvacuation));
  EXPECT_FALSE(view.IsEnabled(kInterventionTime));
  b.Tick(kDelayedEvacuation, true);
  EXPECT_TRUE(view.IsEnabled(kInterventionTime));
  // Clearing warning evacuation disables delayed evacuation and intervention time even though
  // delayed is still ticked.
  b.Tick(kWarningEvacuation, false);
  EXPECT_FALSE(view.IsEnabled(kDelayedEvacuation));
  EXPECT_FALSE(view.IsEnabled(kInterventionTime));
  // PreAlarm disables the zener box and enables the lower level row.
  b.ChooseKind(Kind::PreAlarm);
  EXPECT_FALSE(view.IsEnabled(kZener));
  EXPECT_TRUE(view.IsEnabled(kLowerLevel));
  // Clearing Actief disables every other input and leaves only Actief.
  b.Tick(kActive, false);
  EXPECT_FALSE(view.IsEnabled(kName));
  EXPECT_FALSE(view.IsEnabled(kUpperLevel));
  EXPECT_TRUE(view.IsEnabled(kActive));
  // Reactivated first, so the delete is of an active loop.
  b.Tick(kActive, true);
  page.OnDelete(); // an active loop goes: "Actief" is cleared and cannot be used
  EXPECT_TRUE(b.document.loops.empty());
  EXPECT_FALSE(view.IsEnabled(kActive));
  EXPECT_FALSE(view.Checked(kActive));
}

TEST(LoopPage, CompositionHoldsFourKindsInTextOrder) {
  LoopBench b;
  LoopPage& page = b.Open();
  page.OnAdd();
  auto& view = b.view;
  // The texts as the list shows them.
  const auto shown = [&view] { return view.ItemTexts(kComposition); };

  b.AddComposition(CompositionEntry{1, 3});
  // With nothing selected the dialog is preset to kind 1 with count 0.
  EXPECT_EQ(view.detectorKindPresets.back(), (CompositionEntry{1, 0}));
  EXPECT_EQ(shown(), std::vector<std::string>{"3 x Optisch"});
  b.AddComposition(CompositionEntry{4, 0}); // no count: nothing
  b.AddComposition(std::nullopt);           // Cancel
  EXPECT_EQ(shown(), std::vector<std::string>{"3 x Optisch"});
  view.selection[kComposition] = 0;
  b.AddComposition(CompositionEntry{1, 5}); // the same kind: replaced
  // The preset is now the selected entry, kind 1 with count 3.
  EXPECT_EQ(view.detectorKindPresets.back(), (CompositionEntry{1, 3}));
  EXPECT_EQ(shown(), std::vector<std::string>{"5 x Optisch"});
  b.AddComposition(CompositionEntry{2, 2});
  b.AddComposition(CompositionEntry{6, 10});
  b.AddComposition(CompositionEntry{5, 2});
  // Sorted by text, so "10 x Beam" comes first: comparing strings puts "1" before "2".
  const std::vector<std::string> four = {"10 x Beam", "2 x Handbrandmelder", "2 x TVC", "5 x Optisch"};
  EXPECT_EQ(shown(), four);
  EXPECT_TRUE(b.host.boxes().empty());

  b.AddComposition(CompositionEntry{3, 1}); // a fifth kind
  ExpectFaultBox(b.host, 1, "Er kunnen slechts 4 detectorsoorten per lus geregistreerd worden.", "Fout 40");
  EXPECT_EQ(shown(), four);
  view.selection[kComposition] = 2; // "2 x TVC" selected, another kind chosen
  b.AddComposition(CompositionEntry{4, 1});
  ExpectFaultBox(b.host, 2, "Er kunnen slechts 4 detectorsoorten per lus geregistreerd worden.", "Fout 40");
  EXPECT_EQ(shown(), four);

  // With TVC selected, choosing TVC again only changes its count, so a full list accepts it and
  // re-sorts by text.
  view.selection[kComposition] = 2;
  b.AddComposition(CompositionEntry{2, 7});
  const std::vector<std::string> changed = {"10 x Beam", "2 x Handbrandmelder", "5 x Optisch", "7 x TVC"};
  EXPECT_EQ(shown(), changed);
  // No new box came with that change.
  EXPECT_EQ(b.host.boxes().size(), 2u);

  ASSERT_TRUE(page.OnKillActive());
  const auto pairs = [&b] {
    // The bytes from the composition offset up to the reserved one.
    return Bytes(b.Loop(0).bytes.begin() + LoopRecord::kComposition, b.Loop(0).bytes.begin() + LoopRecord::kReserved);
  };
  // Stored in shown order as kind and count: Beam 6, Handbrandmelder 5, Optisch 1, TVC 2.
  EXPECT_EQ(pairs(), (Bytes{6, 10, 5, 2, 1, 5, 2, 7}));

  view.selection[kComposition] = 0;
  // Removes the selected "10 x Beam".
  page.OnRemoveComposition();
  page.OnRemoveComposition(); // the list was shown again: nothing selected
  EXPECT_EQ(shown(), (std::vector<std::string>{"2 x Handbrandmelder", "5 x Optisch", "7 x TVC"}));
  ASSERT_TRUE(page.OnKillActive());
  // The remaining pairs move up and the freed pair is zero.
  EXPECT_EQ(pairs(), (Bytes{5, 2, 1, 5, 2, 7, 0, 0}));
}

TEST(LoopPage, LoopControlOffersOnlyControlsWithAUsableName) {
  LoopBench b;
  auto& controls = b.document.controls;
  // Offered: a name that starts with a non-blank and ends within its field, and a third fixture
  // argument of 0.
  controls.push_back(test::MakeControl(3, "Sirene", 0));
  controls.push_back(test::MakeControl(4, " Sirene", 0)); // blank first
  // An empty name is not offered.
  controls.push_back(test::MakeControl(5, "", 0));
  controls.push_back(test::MakeControl(6, "ABCDEFGHIJKLMNO", 0));
  controls.back().SetByte(ControlRecord::kNameNul, 'P'); // runs on past its field
  // The same name with its terminating NUL in place is offered.
  controls.push_back(test::MakeControl(7, "ABCDEFGHIJKLMNO", 0));
  controls.push_back(test::MakeControl(8, "Algemeen", 1)); // not a loop control
  // Loop 1 links to control 4, which the combo will not offer.
  LoopRecord stale = Loop(1, "Een");
  stale.SetByte(LoopRecord::kLoopControl, 4);
  LoopRecord linked = Loop(2, "Twee");
  linked.SetByte(LoopRecord::kLoopControl, 3);
  b.document.loops = {stale, linked};

  LoopPage& page = b.Open();
  EXPECT_EQ(b.view.items[kLoopControl],
            (std::vector<ChoiceItem>{{"Geen", 0}, {"3 Sirene", 3}, {"7 ABCDEFGHIJKLMNO", 7}}));
  EXPECT_EQ(b.view.Selection(kLoopControl), -1); // control 4 is not offered
  // Saving active loop 1 with nothing selected stores 0, so its link to control 4 is lost; loop 2
  // then shows its link to 3.
  page.OnNext();
  EXPECT_EQ(b.Loop(0).Signed(LoopRecord::kLoopControl), 0);
  EXPECT_EQ(b.view.SelectedData(kLoopControl), 3);

  // Back from the control page with a new control: offered, the selection kept.
  controls.push_back(test::MakeControl(9, "Deur", 0));
  // Leaving and re-entering rebuilds the list from the document's controls.
  EXPECT_TRUE(page.OnKillActive());
  page.OnSetActive();
  EXPECT_EQ(b.view.ItemTexts(kLoopControl).back(), "9 Deur");
  EXPECT_EQ(b.view.SelectedData(kLoopControl), 3);
}

TEST(LoopForm, LoadSkipsUnknownDetectorKindsAndStoreKeepsFourPairs) {
  LoopRecord record;
  // Pairs of kind and count; kinds 7 and 0 are outside the six kinds.
  const std::uint8_t pairs[] = {7, 1, 2, 4, 0, 5, 1, 3};
  std::copy(std::begin(pairs), std::end(pairs), record.bytes.begin() + LoopRecord::kComposition);
  LoopForm form = LoadLoop(record);
  // The two known pairs are kept, in the order 1, 3 then 2, 4 though the record held 2, 4 first.
  EXPECT_EQ(form.composition, (std::vector<CompositionEntry>{{1, 3}, {2, 4}}));

  form.composition = {{6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}};
  // The 0xFF fill shows which bytes StoreLoop writes.
  record.bytes.fill(0xFF);
  StoreLoop(form, record);
  // Only four of the five pairs fit, so the fifth, kind 2 with count 5, is dropped, and the two
  // bytes after the pairs are written as zero.
  EXPECT_EQ(Bytes(record.bytes.begin() + LoopRecord::kComposition, record.bytes.end()),
            (Bytes{6, 1, 5, 2, 4, 3, 3, 4, 0, 0}));
}

// An inactive loop's combos are disabled: what they cannot show (a control
// that is gone, a kind from elsewhere) stays in the loop while browsing.
TEST(LoopPage, AnInactiveLoopKeepsWhatItsDisabledCombosCannotShow) {
  struct Case {
    std::size_t offset;
    int value;
    ControlId combo;
  };
  for (const Case& c : std::vector<Case>{{LoopRecord::kLoopControl, 4, kLoopControl},
                                         {LoopRecord::kDetectionKind, 7, kDetectionKind}}) {
    SCOPED_TRACE(c.offset);
    // An inactive loop holding a value its combo cannot show: this document has no controls, so 4
    // cannot be offered, and 7 is not one of the six kinds.
    LoopRecord loop = Loop(1, "Een");
    loop.SetByte(LoopRecord::kActive, 0);
    loop.SetByte(c.offset, c.value);
    LoopBench b({loop, Loop(2, "Twee")});
    LoopPage& page = b.Open();
    // Asserts the combo is disabled, the only case this test covers.
    ASSERT_FALSE(b.view.IsEnabled(c.combo));
    const Bytes before = b.BytesOf(0);
    page.OnNext();
    EXPECT_EQ(b.view.Text(kName), "Twee");
    // Next saved loop 1, yet it keeps every byte, the unshowable value included.
    EXPECT_EQ(b.BytesOf(0), before);
  }
}

} // namespace
} // namespace kx700
