/*
 * Builds the control test window's rows from the document's control records and switches chosen
 * event rows through the panel link. EventRowOf, EventCodeOf and OfferedForTest read a
 * ControlRecord's bytes. ControlTest keeps only the chosen kind, control number and row choices,
 * and CurrentControl looks the record up again in panel_.document.controls whenever it acts.
 * OnInitDialog fills the kind combo and then, through OnSelchangeKind, the control combo, the grid
 * and the buttons. OnOn and OnOff send each chosen row as its own request, and OnCancel leaves
 * link mode and resets the panel once.
 */
#include "service/control_test.h"

#include <vector>

#include "common/string_format.h"
#include "common/text_tables.h"
#include "link/panel_link.h"
#include "session/link_engine.h"

namespace kx700 {

namespace {

// The text numbers of the event codes 1..14.
constexpr std::array<int, 15> kEventTexts = {0, 30, 84, 86, 85, 88, 58, 59, 90, 91, 92, 93, 94, 95, 195};
// One text number per kind, indexed by the kind combo's index, which is also the kind.
constexpr std::array<int, kControlKindCount> kKindTexts = {107, 108, 109, 110};
// The same kind as the initial kind_, so the selection and the member agree before OnSelchangeKind
// reads it.
constexpr int kDefaultKind = 1;

// The name field with its terminator: a name that fills it has none.
constexpr std::size_t kNameField = ControlRecord::kNameNul - ControlRecord::kName + 1;

// Row 1..8 becomes entry 0..7; callers check the row range first.
std::size_t EventAt(int row) { return ControlRecord::EventOffset(static_cast<std::size_t>(row - 1)); }

} // namespace

int EventCodeOf(const ControlRecord& control, int row) {
  if (row < 1 || row > kControlTestRows) return 0;
  return control.Byte(EventAt(row) + ControlEvent::kEventCode);
}

EventRowTexts EventRowOf(const ControlRecord& control, int row) {
  EventRowTexts texts;
  const int code = EventCodeOf(control, row);
  if (code == 0) return texts;
  // Only codes 1..14 have an event text. A higher code leaves the event column empty but still
  // fills module, address and relays.
  if (code < static_cast<int>(kEventTexts.size())) texts.event = OrEmpty(GetText(kEventTexts[code]));

  const std::size_t entry = EventAt(row);
  const int module = control.Byte(entry + ControlEvent::kModuleKind);
  const std::string address = std::to_string(control.Byte(entry + ControlEvent::kCardAddress));
  // Module 0 shows no address; modules 1 and 2 show the card address.
  switch (module) {
    case 0: texts.module = OrEmpty(GetText(116)); break;
    case 1:
      texts.module = OrEmpty(GetText(117));
      texts.address = address;
      break;
    case 2:
      texts.module = OrEmpty(GetText(118));
      texts.address = address;
      break;
    default: return texts; // no module this program knows: no relays either
  }
  const std::uint8_t mask = control.ShownRelays(static_cast<std::size_t>(row - 1));
  // Bit i of the mask shows relay first + i. For example, mask 5 on module 2 shows "9", ".", "11"
  // and then "." five times.
  const int first = module == 2 ? 9 : 1;
  for (int i = 0; i < 8; ++i)
    texts.relays[static_cast<std::size_t>(i)] = (mask >> i) & 1 ? std::to_string(first + i) : std::string(".");
  return texts;
}

bool OfferedForTest(const ControlRecord& control) {
  const std::uint8_t first = control.Byte(ControlRecord::kName);
  // The name must not start with a blank or 0. Its text, read over the whole field including the
  // terminator byte, must also be shorter than that field.
  return first != ' ' && first != 0 && control.Text(ControlRecord::kName, kNameField).size() < kNameField;
}

std::string ControlChoiceText(const ControlRecord& control) {
  return StringPrintf("%d %s", control.Number(), control.Name().c_str());
}

// --- the window's logic -----------------------------------------------------

using namespace control_test_control;

namespace {

// One request to the panel: the engine keeps still and the wait cursor shows
// until it is answered or timed out.
class PanelRequest {
public:
  // busy_ is built before the body starts the wait cursor, and the destructor ends the cursor
  // before busy_ is released. The cursor therefore shows only while the engine is held.
  PanelRequest(LinkEngine& engine, ControlTestView& view) : busy_(engine), view_(view) { view_.BeginWaitCursor(); }
  ~PanelRequest() { view_.EndWaitCursor(); }
  PanelRequest(const PanelRequest&) = delete;
  PanelRequest& operator=(const PanelRequest&) = delete;

private:
  LinkEngine::BusyScope busy_;
  ControlTestView& view_;
};

} // namespace

ControlTest::ControlTest(ControlTestView& view, const ServiceContext& panel) : view_(view), panel_(panel) {}

void ControlTest::OnInitDialog() {
  FillKindCombo();
  view_.SetCaption(panel_.engine.session().statusText);
  // The kind combo is filled and selected first, because OnSelchangeKind reads its selection.
  OnSelchangeKind();
}

void ControlTest::FillKindCombo() {
  std::vector<ChoiceItem> kinds;
  for (int kind = 0; kind < kControlKindCount; ++kind)
    kinds.push_back({OrEmpty(GetText(kKindTexts[static_cast<std::size_t>(kind)])), kind});
  view_.SetItems(kKinds, kinds);
  view_.SetSelection(kKinds, kDefaultKind);
}

// The choice is reset and then set to the first offered control. A kind with none leaves no number
// and no selection.
void ControlTest::FillControlCombo(int kind) {
  number_.reset();
  offered_.clear();
  for (const ControlRecord& control : panel_.document.controls) {
    if (control.Type() != kind || !OfferedForTest(control)) continue;
    offered_.push_back({ControlChoiceText(control), control.Number()});
    if (!number_) number_ = control.Number();
  }
  view_.SetItems(kControls, offered_);
  if (!offered_.empty()) view_.SetSelection(kControls, 0);
}

void ControlTest::OnSelchangeKind() {
  // The kind is the combo's index; no selection offers no controls.
  kind_ = view_.Selection(kKinds);
  FillControlCombo(kind_);
  ShowControl();
  ShowButtons();
}

void ControlTest::OnSelchangeControl() {
  const int index = view_.Selection(kControls);
  // An index outside the offered items keeps the previous choice.
  if (index >= 0 && index < static_cast<int>(offered_.size())) number_ = DataAt(offered_, index);
  ShowControl();
  ShowButtons();
}

const ControlRecord* ControlTest::CurrentControl() const {
  if (!number_) return nullptr;
  for (const ControlRecord& control : panel_.document.controls) {
    // All three conditions are checked again. A control whose type changed, or whose name now
    // fails OfferedForTest, counts as gone.
    if (control.Number() == *number_ && control.Type() == kind_ && OfferedForTest(control)) return &control;
  }
  return nullptr;
}

void ControlTest::ShowControl() {
  const ControlRecord* control = CurrentControl();
  // The shown record is copied into shown_, so DocumentChanged can compare it later. Every row
  // loses its choice and its switched colour.
  shown_ = control ? std::optional<ControlRecord>(*control) : std::nullopt;
  for (int row = 1; row <= kControlTestRows; ++row) {
    view_.ShowEventRow(row, control ? EventRowOf(*control, row) : EventRowTexts{});
    selected_[Index(row)] = false;
    view_.SetRowSelected(row, false);
    view_.SetRowTextColor(row, kControlTestPlainText, {});
  }
}

void ControlTest::ShowButtons() {
  const bool exists = CurrentControl() != nullptr;
  const bool silence = kind_ == kSilenceControlKind;
  // A silence kind relabels the on button and hides the off button.
  view_.SetText(kOn, OrEmpty(GetText(silence ? 137 : 135)));
  view_.SetEnabled(kOn, exists);
  view_.SetVisible(kOff, !silence);
  view_.SetEnabled(kOff, exists && !silence);
}

void ControlTest::OnMouseDownGrid(int row, int col) {
  // Only column 0 of an event row toggles the row's choice. Empty entries (code 0) cannot be
  // chosen.
  if (col != 0 || row < 1 || row > kControlTestRows) return;
  const ControlRecord* control = CurrentControl();
  if (!control || EventCodeOf(*control, row) == 0) return;
  bool& selected = selected_[Index(row)];
  selected = !selected;
  view_.SetRowSelected(row, selected);
}

void ControlTest::OnOn() {
  // A silence control is switched with 0, and without asking.
  if (kind_ == kSilenceControlKind)
    SendRows(0, false, kControlTestOnText, 137);
  else
    SendRows(1, true, kControlTestOnText, 135);
}

void ControlTest::OnOff() {
  if (kind_ == kSilenceControlKind) return; // it has no off
  SendRows(0, false, kControlTestOffText, 136);
}

void ControlTest::SendRows(int onOff, bool ask, ColorRef doneColour, int doneText) {
  const ControlRecord* found = CurrentControl();
  if (!found) return;
  // A copy: the question box lets other things happen before the rows go.
  const ControlRecord control = *found;
  // number_ is set whenever CurrentControl found a record, so the dereference holds.
  const int number = *number_;
  const int kind = kind_;
  for (int row = 1; row <= kControlTestRows; ++row) {
    if (!selected_[Index(row)]) continue;
    if (ask) {
      // The question comes once, before the first chosen row. Any answer but Yes sends nothing.
      ask = false;
      const MessageBoxRequest question{OrEmpty(GetText(1)), OrEmpty(GetText(133)), MessageButtons::YesNo,
                                       MessageIcon::Question, view_.Owner()};
      if (panel_.messages.Show(question) != MessageAnswer::Yes) return;
    }
    bool acknowledged = false;
    {
      PanelRequest request(panel_.engine, view_);
      // Each row is its own request. The engine and the cursor are released before the row is
      // coloured.
      acknowledged = panel_.link.TestControl(number, kind, EventCodeOf(control, row), row, onOff != 0);
    }
    // The link has shown its fault; the rows sent before keep their colour.
    if (!acknowledged) return;
    view_.SetRowTextColor(row, doneColour, OrEmpty(GetText(doneText)));
  }
}

void ControlTest::OnCancel() {
  if (closed_) return;
  // The guard makes a second close, such as Escape followed by the main window closing, leave link
  // mode and reset only once.
  closed_ = true;
  LeaveLinkMode();
  // The panel would otherwise keep the outputs switched by the test.
  LinkEngine::BusyScope busy(panel_.engine);
  panel_.link.SendReset(0);
}

void ControlTest::DocumentChanged() {
  const std::optional<int> chosen = number_;
  const std::optional<ControlRecord> before = shown_;
  // Refilling resets the choice to the first offered control. The earlier choice is then restored
  // only if it is still offered.
  FillControlCombo(kind_);
  if (chosen) {
    const int index = IndexOfData(offered_, *chosen);
    if (index >= 0) {
      view_.SetSelection(kControls, index);
      number_ = chosen;
    }
  }
  const ControlRecord* now = CurrentControl();
  // The rows keep their choices and colours only when a control is still shown and it equals the
  // record last shown; otherwise they are drawn anew.
  if (!now || !before || !(*now == *before)) ShowControl();
  ShowButtons();
}

} // namespace kx700
