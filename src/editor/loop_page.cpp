/*
 * Edits loop records one at a time through a LoopForm, and supplies the choice lists and the
 * detector-kind dialog helpers the page uses. LoopPage loads the loop into form_ and writes it to
 * the widgets. On save it reads the inputs back, checks every text and number field, and stores
 * the form only when it differs from the loop. Check box and combo values go into form_ as soon as
 * they change, because LoopControlRules reads form_ to decide which inputs are enabled. The
 * loop-control list is built from the document's control records and rebuilt each time the page
 * becomes active.
 */
#include "editor/loop_page.h"

#include <algorithm>
#include <string>

#include "common/message_box.h"
#include "common/string_format.h"
#include "common/text_tables.h"
#include "editor/exchange.h"

namespace kx700 {

namespace {

using namespace loop_ids;

// Bounds navigation by LoopPage::kLimit; passed to RecordPage.
constexpr NavigationRules kLoopNavigation{LoopPage::kLimit, 5, 5};
constexpr int kDuplicateLoopFault = 18;
constexpr int kCompositionFullFault = 40;
// The composition list holds at most this many detector-kind entries.
constexpr std::size_t kCompositionLimit = LoopRecord::kCompositionPairs;

std::string TextOf(int number) { return OrEmpty(GetText(number)); }

} // namespace

// Detection kinds in the order they are offered. Each item carries the kind's enum value as data,
// so a stored kind is found wherever it sits in the list.
std::vector<ChoiceItem> DetectionKindItems() {
  using enum DetectionKind;
  const std::pair<int, DetectionKind> order[] = {{57, Standard}, {152, Evacuation},   {60, TechnicalMessage},
                                                 {58, PreAlarm}, {59, MultipleAlarm}, {61, Gas}};
  std::vector<ChoiceItem> items;
  for (const auto& [text, kind] : order) items.push_back({TextOf(text), static_cast<int>(kind)});
  return items;
}

// Item 0 has data 0, so a loop without a loop control selects it. Only controls of type 0 with a
// usable name are offered, each labelled with the control's number before its name and carrying
// that number as data.
std::vector<ChoiceItem> LoopControlItems(const std::list<ControlRecord>& controls) {
  std::vector<ChoiceItem> items{{TextOf(83), 0}};
  for (const ControlRecord& control : controls) {
    // The name with the byte after its field: a name that fills the field
    // and runs on is not offered.
    const std::string name = control.Text(ControlRecord::kName, ControlRecord::kNameWidth + 1);
    // A name that is empty or starts with a space is skipped as well.
    if (control.Type() != 0 || name.empty() || name.front() == ' ' || name.size() > ControlRecord::kNameWidth) continue;
    items.push_back({StringPrintf("%d %s", control.Number(), name.c_str()), control.Number()});
  }
  return items;
}

// Loops are told apart by LoopRecord::Number. view_ keeps the loop view's own interface for the
// calls RecordPageView does not have.
LoopPage::LoopPage(ParameterEditor& editor, LoopPageView& view)
    : RecordPage(
          editor, view, editor.document().loops, kLoopNavigation, [](const LoopRecord& loop) { return loop.Number(); },
          kDuplicateLoopFault, false),
      view_(view) {}

void LoopPage::OnInitDialog() {
  FillDetectionKinds();
  FillLoopControls();
  // Shows the first record without moving focus.
  navigator_.SetCurrent(navigator_.list().begin());
  Show(false);
}

void LoopPage::OnSetActive() {
  // The control page may have changed the controls meanwhile.
  FillLoopControls();
  // Only the loop control is reloaded from the record. If that control is no longer offered,
  // IndexOfData gives -1 and nothing is selected.
  if (const LoopRecord* loop = navigator_.currentRecord()) {
    form_.loopControl = loop->Signed(LoopRecord::kLoopControl);
    view_.SetSelection(kLoopControl, IndexOfData(loopControls_, form_.loopControl));
  }
  UpdateControls();
}

void LoopPage::FillDetectionKinds() {
  kinds_ = DetectionKindItems();
  view_.SetItems(kDetectionKind, kinds_);
}

void LoopPage::FillLoopControls() {
  loopControls_ = LoopControlItems(editor_.document().controls);
  view_.SetItems(kLoopControl, loopControls_);
}

// Reads only the check boxes and combos; SaveRecord reads and checks the texts and numbers.
void LoopPage::ReadChoices(LoopForm& form) const {
  // A disabled input keeps what the loop held, even a value it cannot show.
  const auto box = [this](ControlId id, bool& value) {
    if (view_.IsEnabled(id)) value = view_.Checked(id);
  };
  const auto combo = [this](ControlId id, const std::vector<ChoiceItem>& items, int& value) {
    if (view_.IsEnabled(id)) value = DataAt(items, view_.Selection(id));
  };
  box(kActive, form.active);
  box(kWarningEvacuation, form.warningEvacuation);
  box(kDelayedEvacuation, form.delayedEvacuation);
  box(kZener, form.zener);
  // Combos store the item's data, not its index, so no selection stores 0.
  combo(kDetectionKind, kinds_, form.kind);
  combo(kLoopControl, loopControls_, form.loopControl);
}

// Returns false after reporting a refused field; the record and form_ stay as they were.
// Intervention time must be 1 to 9, dependency 0 to kLimit, and each level 0.0 to 10.0.
bool LoopPage::SaveRecord() {
  LoopRecord* loop = navigator_.currentRecord();
  if (!loop) return true;
  LoopForm next = form_;
  // Choices are read first, so a disabled input leaves the loop's own value in next.
  ReadChoices(next);
  FieldReader read(view_);
  read.Text(kName, next.name, LoopRecord::kNameWidth);
  read.Text(kFaultText, next.faultText, LoopRecord::kLevelTextWidth);
  read.Integer(kInterventionTime, next.interventionTime, 1, 9);
  read.Integer(kDependency, next.dependency, 0, kLimit);
  read.Text(kUpperText, next.upperText, LoopRecord::kLevelTextWidth);
  read.Text(kLowerText, next.lowerText, LoopRecord::kLevelTextWidth);
  read.Decimal(kUpperLevel, next.upperLevel, 0.0, 10.0);
  read.Decimal(kFaultLevel, next.faultLevel, 0.0, 10.0);
  read.Decimal(kShortLevel, next.shortLevel, 0.0, 10.0);
  read.Decimal(kLowerLevel, next.lowerLevel, 0.0, 10.0);
  if (!read.ok()) {
    ReportExchangeFault(view_, *read.fault());
    return false;
  }
  // A loop shown and left as it was keeps its bytes (its checksum too), so
  // looking through the loops changes nothing.
  const bool changed = !(LoadLoop(*loop) == next);
  form_ = std::move(next);
  if (changed) StoreLoop(form_, *loop);
  return true;
}

void LoopPage::ShowRecord(bool focus) {
  // form_ is reloaded only when there is a current record; otherwise the widgets show its last
  // contents.
  if (const LoopRecord* loop = navigator_.currentRecord()) form_ = LoadLoop(*loop);
  ShowForm();
  UpdateControls();
  if (focus) view_.Focus(kName);
}

void LoopPage::ShowForm() {
  view_.SetText(kNumber, std::to_string(form_.number));
  view_.SetChecked(kActive, form_.active);
  view_.SetText(kName, form_.name);
  view_.SetSelection(kDetectionKind, IndexOfData(kinds_, form_.kind));
  view_.SetChecked(kZener, form_.zener);
  view_.SetText(kUpperText, form_.upperText);
  view_.SetText(kUpperLevel, FormatDecimal(form_.upperLevel));
  view_.SetText(kLowerText, form_.lowerText);
  view_.SetText(kLowerLevel, FormatDecimal(form_.lowerLevel));
  view_.SetText(kFaultText, form_.faultText);
  view_.SetText(kFaultLevel, FormatDecimal(form_.faultLevel));
  view_.SetText(kShortLevel, FormatDecimal(form_.shortLevel));
  view_.SetChecked(kWarningEvacuation, form_.warningEvacuation);
  view_.SetChecked(kDelayedEvacuation, form_.delayedEvacuation);
  view_.SetText(kInterventionTime, std::to_string(form_.interventionTime));
  view_.SetText(kDependency, std::to_string(form_.dependency));
  view_.SetSelection(kLoopControl, IndexOfData(loopControls_, form_.loopControl));
  ShowComposition();
}

// Items are built in form_.composition order with each entry's kind as data, so a list selection
// index is also an index into form_.composition.
void LoopPage::ShowComposition() {
  std::vector<ChoiceItem> items;
  for (const CompositionEntry& entry : form_.composition) items.push_back({CompositionText(entry), entry.kind});
  view_.SetItems(kComposition, items);
}

// Without a current record, the active flag is cleared both in form_ and on screen, so the rules
// below see an inactive loop.
void LoopPage::UpdateControls() {
  const bool hasCurrent = navigator_.HasCurrent();
  if (!hasCurrent && form_.active) {
    form_.active = false;
    view_.SetChecked(kActive, false);
  }
  // The kind is read from the combo, but the flags come from form_, which the click handlers keep
  // current.
  const LoopControlStates states =
      LoopControlRules(hasCurrent, form_.active, DataAt(kinds_, view_.Selection(kDetectionKind)), form_.zener,
                       form_.warningEvacuation, form_.delayedEvacuation);
  for (const auto& input : states.inputs) view_.SetEnabled(input.id, input.enabled);
  view_.SetRowLabels(states.upperLabel, states.lowerLabel);
}

// Reads the choices and both level texts into form_ so ApplyDetectionKind starts from what is on
// screen, then shows the texts and levels it sets. Other unsaved fields on screen are left as they
// are.
void LoopPage::OnSelchangeDetectionKind() {
  ReadChoices(form_);
  form_.upperText = StoredText(view_.Text(kUpperText));
  form_.lowerText = StoredText(view_.Text(kLowerText));
  ApplyDetectionKind(form_.kind, form_);
  view_.SetText(kUpperText, form_.upperText);
  view_.SetText(kLowerText, form_.lowerText);
  view_.SetText(kUpperLevel, FormatDecimal(form_.upperLevel));
  view_.SetText(kLowerLevel, FormatDecimal(form_.lowerLevel));
  UpdateControls();
}

void LoopPage::OnCheckboxClicked() {
  ReadChoices(form_);
  UpdateControls();
}

// Presets the dialog with the selected entry, or else with the first detector kind and count 0. A
// cancelled dialog, kind 0 or a count of 0 adds nothing. An entry of the same kind is removed
// first, so choosing a listed kind replaces its count and does not count against the limit.
void LoopPage::OnAddComposition() {
  const int selected = view_.Selection(kComposition);
  const bool hasSelection = selected >= 0 && selected < static_cast<int>(form_.composition.size());
  const CompositionEntry preset =
      hasSelection ? form_.composition[static_cast<std::size_t>(selected)] : CompositionEntry{kFirstDetectorKind, 0};
  const auto chosen = view_.ChooseDetectorKind(preset);
  if (!chosen || chosen->kind == 0 || chosen->count <= 0) return;
  auto& list = form_.composition;
  const auto same =
      std::find_if(list.begin(), list.end(), [&](const CompositionEntry& entry) { return entry.kind == chosen->kind; });
  if (same != list.end()) list.erase(same);
  if (list.size() >= kCompositionLimit) {
    ShowComposition();
    ShowFault(editor_.messages(), kCompositionFullFault, view_.Owner());
    return;
  }
  // InsertSorted picks the entry's place, so list indices follow the new order.
  InsertSorted(list, *chosen);
  ShowComposition();
}

void LoopPage::OnRemoveComposition() {
  const int selected = view_.Selection(kComposition);
  // With no selection (-1), nothing is removed.
  if (selected < 0 || selected >= static_cast<int>(form_.composition.size())) return;
  form_.composition.erase(form_.composition.begin() + selected);
  ShowComposition();
}

// The new loop is based on the current one when there is one, otherwise on nothing.
LoopRecord LoopPage::NewRecord(int number) const {
  const auto current = navigator_.current();
  return NewLoop(number, navigator_.HasCurrent() ? &*current : nullptr);
}

// Every kind from kFirstDetectorKind to kLastDetectorKind inclusive, with its number as data.
std::vector<ChoiceItem> DetectorKindItems() {
  std::vector<ChoiceItem> items;
  for (int kind = kFirstDetectorKind; kind <= kLastDetectorKind; ++kind)
    items.push_back({DetectorKindText(kind), kind});
  return items;
}

// Clamps the dialog preset: a kind out of range becomes the first kind, and a count outside 0 to
// kMaxDetectorCount becomes 0. For instance, kind 0 with count 3 shows the first kind with count
// 3.
CompositionEntry DetectorKindPreset(const CompositionEntry& preset) {
  CompositionEntry shown = preset;
  if (shown.kind < kFirstDetectorKind || shown.kind > kLastDetectorKind) shown.kind = kFirstDetectorKind;
  if (shown.count < 0 || shown.count > kMaxDetectorCount) shown.count = 0;
  return shown;
}

void ShowDetectorKindChoice(PageView& view, const CompositionEntry& preset) {
  const CompositionEntry shown = DetectorKindPreset(preset);
  const auto items = DetectorKindItems();
  view.SetItems(detector_kind_ids::kKind, items);
  view.SetSelection(detector_kind_ids::kKind, IndexOfData(items, shown.kind));
  view.SetText(detector_kind_ids::kCount, std::to_string(shown.count));
}

// The kind is the selected item's data, or 0 with nothing selected. A count outside 0 to
// kMaxDetectorCount is reported and gives nothing. A kind or count of 0 is still returned, and the
// caller decides what to do with it.
std::optional<CompositionEntry> AcceptDetectorKindChoice(PageView& view) {
  CompositionEntry chosen{DataAt(DetectorKindItems(), view.Selection(detector_kind_ids::kKind)), 0};
  FieldReader read(view);
  read.Integer(detector_kind_ids::kCount, chosen.count, 0, kMaxDetectorCount);
  if (!read.ok()) {
    ReportExchangeFault(view, *read.fault());
    return std::nullopt;
  }
  return chosen;
}

} // namespace kx700
