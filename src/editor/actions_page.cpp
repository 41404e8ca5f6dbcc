/*
 * Runs the page that edits relay output texts one module record at a time, keyed by module kind
 * and card. SaveRecord reads the shown record back and commits it to the list only when every text
 * field reads without fault. ShowRecord puts a record into the controls and then refreshes the
 * enabled states and the duplicate mark. The combo and check box handlers work those out again
 * from the controls as they stand, so both follow selections that are not yet saved.
 */
#include "editor/actions_page.h"

#include "common/message_box.h"
#include "common/string_format.h"
#include "common/text_tables.h"
#include "editor/exchange.h"

namespace kx700 {

namespace {

using namespace action_ids;

constexpr NavigationRules kActionNavigation{0, 2, 0};
constexpr int kActionsFullFault = 41;
constexpr int kOutputs = RelayTextRecord::kTextCount;

} // namespace

std::vector<ChoiceItem> ModuleKindItems() {
  return {{OrEmpty(GetText(116)), 0}, {OrEmpty(GetText(117)), 1}, {OrEmpty(GetText(118)), 2}};
}

ActionsPage::ActionsPage(ParameterEditor& editor, RecordPageView& view)
    : RecordPage(
          editor, view, editor.relayTexts().entries(), kActionNavigation,
          [](const RelInfoEntry& entry) { return MakeKey(entry.kind, entry.card); }, 0, false) {}

void ActionsPage::OnInitDialog() {
  kinds_ = ModuleKindItems();
  pageView_.SetItems(kKind, kinds_);
  pageView_.SetText(kDuplicateMark, {});
  navigator_.SetCurrent(navigator_.list().begin());
  Show(false);
}

void ActionsPage::OnSetActive() { UpdateControls(); }

void ActionsPage::SortRecords() { editor_.relayTexts().SortRecords(); }

bool ActionsPage::CheckDuplicates() {
  SortRecords();
  TellPlace();
  // Duplicates only get sorted and the place is shown again; this check never fails.
  return true;
}

void ActionsPage::OnAdd() {
  // At kMaxEntries records, adding only reports the fault and saves nothing.
  if (navigator_.list().size() >= RelayTextCopy::kMaxEntries) {
    ShowFault(editor_.messages(), kActionsFullFault, pageView_.Owner());
    return;
  }
  // The shown record is saved before sorting so the sort sees its current kind and card; a failed
  // read stops the add.
  if (!SaveRecord()) return;
  SortRecords();
  InsertRecord(0);
}

RelInfoEntry ActionsPage::NewRecord(int) const {
  RelInfoEntry entry;
  // With a record shown, a new one starts at kind 1, card 1; on an empty list it keeps
  // RelInfoEntry's defaults.
  if (navigator_.HasCurrent()) entry.kind = entry.card = 1;
  entry.key = MakeKey(entry.kind, entry.card);
  return entry;
}

int ActionsPage::SelectedKind() const { return DataAt(kinds_, pageView_.Selection(kKind)); }

bool ActionsPage::SaveRecord() {
  RelInfoEntry* entry = navigator_.currentRecord();
  if (!entry) return true;
  // Fields are read into a copy that is written back only if every text read succeeded, so a fault
  // leaves the stored record as it was.
  RelInfoEntry next = *entry;
  next.kind = SelectedKind();
  next.card = pageView_.Selection(kCard);
  FieldReader read(pageView_);
  for (int k = 0; k < kOutputs; ++k) {
    const auto i = static_cast<std::size_t>(k);
    next.enabled[i] = pageView_.Checked(Output(k));
    read.Text(Text(k), next.text[i], RelayTextRecord::kTextWidth);
  }
  if (!read.ok()) {
    ReportExchangeFault(pageView_, *read.fault());
    return false;
  }
  *entry = std::move(next);
  return true;
}

void ActionsPage::ShowRecord(bool focus) {
  if (const RelInfoEntry* entry = navigator_.currentRecord()) {
    pageView_.SetSelection(kKind, IndexOfData(kinds_, entry->kind));
    // A card outside 0..8 has no combo item, so the selection is cleared to -1.
    pageView_.SetSelection(kCard, entry->card >= 0 && entry->card <= 8 ? entry->card : -1);
    for (int k = 0; k < kOutputs; ++k) {
      const auto i = static_cast<std::size_t>(k);
      pageView_.SetChecked(Output(k), entry->enabled[i]);
      pageView_.SetText(Text(k), entry->text[i]);
    }
  }
  UpdateControls();
  ShowDuplicateMark();
  if (focus && navigator_.HasCurrent()) pageView_.Focus(kKind);
}

void ActionsPage::TellPlace() {
  pageView_.SetText(kPosition, PositionText(Place()));
  RecordPage::TellPlace();
}

void ActionsPage::UpdateControls() {
  const bool current = navigator_.HasCurrent();
  const int kind = SelectedKind();
  pageView_.SetEnabled(kKind, current);
  pageView_.SetEnabled(kCard, current && kind != 0);
  for (int k = 0; k < kOutputs; ++k) {
    pageView_.SetEnabled(Output(k), current);
    pageView_.SetEnabled(Text(k), current && pageView_.Checked(Output(k)));
    // Output labels count from 1, or from 9 for kind 2: with kind 2 the first output reads "9".
    if (current) pageView_.SetText(Output(k), std::to_string(k + (kind == 2 ? 9 : 1)));
  }
}

void ActionsPage::ShowDuplicateMark() {
  // The key comes from the combos as shown, not from the saved record, so the mark follows a
  // change before it is saved.
  const int key = MakeKey(SelectedKind(), pageView_.Selection(kCard));
  bool duplicate = false;
  if (navigator_.HasCurrent()) {
    for (auto it = navigator_.list().begin(); it != navigator_.list().end(); ++it) {
      if (it != navigator_.current() && it->key == key) duplicate = true;
    }
  }
  pageView_.SetText(kDuplicateMark, duplicate ? OrEmpty(GetText(160)) : "");
}

void ActionsPage::OnSelchangeKind() {
  // Kind 0 disables the card combo, so its card is forced back to 0.
  if (SelectedKind() == 0 && pageView_.Selection(kCard) != 0) pageView_.SetSelection(kCard, 0);
  ShowDuplicateMark();
  UpdateControls();
}

void ActionsPage::OnSelchangeCard() {
  ShowDuplicateMark();
  UpdateControls();
}

void ActionsPage::OnOutputCheck() { UpdateControls(); }

} // namespace kx700
