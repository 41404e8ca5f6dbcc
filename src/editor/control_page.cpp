/*
 * Edits control records one at a time. ControlPage builds on RecordPage, which walks
 * editor.document().controls by record number, and it moves each record through a ControlForm
 * between the record's bytes and the page view's widgets. ShowRecord loads the current record into
 * form_, fills the event combos for its type, writes the form to the widgets and then sets what
 * each row may show. SaveRecord reads the widgets back into a copy of form_ and stores that copy
 * only if it differs from the record. Because the event items depend on the type and the editor's
 * version, FillEventCombos must run before a row's event is shown or read.
 */
#include "editor/control_page.h"

#include <string>

#include "editor/exchange.h"

namespace kx700 {

namespace {

using namespace control_ids;

// Bounds navigation by the page's kLimit; passed to RecordPage together with the list and the
// record-number getter.
constexpr NavigationRules kControlNavigation{ControlPage::kLimit, 5, 5};
constexpr int kDuplicateControlFault = 25;
// One row of widgets per event slot of a control record.
constexpr int kRows = ControlRecord::kEventCount;
// Relay boxes per row: a row's relays byte holds box b in bit b.
constexpr int kBoxes = 8;

} // namespace

// The page works on editor.document().controls and tells records apart by ControlRecord::Number.
ControlPage::ControlPage(ParameterEditor& editor, RecordPageView& view)
    : RecordPage(
          editor, view, editor.document().controls, kControlNavigation,
          [](const ControlRecord& control) { return control.Number(); }, kDuplicateControlFault, true) {}

// Type and module lists never change, so they are filled once here. Event lists follow the type
// and are refilled for each record in ShowRecord. The page starts on the list's first record and
// shows it without moving focus.
void ControlPage::OnInitDialog() {
  types_ = ControlTypeItems();
  modules_ = OutputModuleItems();
  pageView_.SetItems(kType, types_);
  for (int row = 0; row < kRows; ++row) pageView_.SetItems(Module(row), modules_);
  navigator_.SetCurrent(navigator_.list().begin());
  Show(false);
}

void ControlPage::OnSetActive() {
  if (navigator_.HasCurrent()) Show(false);
}

// Replaces every row's event items with those for `type` under the editor's version and selects
// item 0 in each row, so no row keeps an event choice from another type.
void ControlPage::FillEventCombos(int type) {
  events_ = ControlEventItems(type, editor_.version());
  for (int row = 0; row < kRows; ++row) {
    pageView_.SetItems(Event(row), events_);
    pageView_.SetSelection(Event(row), 0);
  }
}

// Returns false only when the name is refused; the fault is reported first, and the record and
// form_ stay as they were. With no current record there is nothing to save, so it returns true.
bool ControlPage::SaveRecord() {
  ControlRecord* control = navigator_.currentRecord();
  if (!control) return true;
  ControlForm next = form_;
  FieldReader read(pageView_);
  read.Text(kName, next.name, ControlRecord::kNameWidth);
  if (!read.ok()) {
    ReportExchangeFault(pageView_, *read.fault());
    return false;
  }
  // Type, module and address are stored as selection indices, so none selected stores -1. The
  // event is stored as the item's data, which is 0 when nothing is selected.
  next.type = pageView_.Selection(kType);
  for (int r = 0; r < kRows; ++r) {
    ControlRow& row = next.rows[static_cast<std::size_t>(r)];
    row.event = DataAt(events_, pageView_.Selection(Event(r)));
    row.module = pageView_.Selection(Module(r));
    row.address = pageView_.Selection(Address(r));
    // Rebuilt from the boxes: boxes 0 and 3 checked give 0b1001 = 9.
    row.relays = 0;
    for (int b = 0; b < kBoxes; ++b) {
      if (pageView_.Checked(Relay(r, b))) row.relays |= static_cast<std::uint8_t>(1u << b);
    }
  }
  // A control shown and left as it was keeps its bytes.
  const bool changed = !(LoadControl(*control) == next);
  form_ = std::move(next);
  if (changed) StoreControl(form_, *control);
  return true;
}

// With no current record, form_ keeps its last contents and only the enabling changes. Events are
// refilled before ShowForm so that IndexOfData can find the stored event.
void ControlPage::ShowRecord(bool focus) {
  if (const ControlRecord* control = navigator_.currentRecord()) {
    form_ = LoadControl(*control);
    FillEventCombos(form_.type);
  }
  ShowForm();
  UpdateControls();
  if (focus) pageView_.Focus(kName);
}

void ControlPage::ShowForm() {
  pageView_.SetText(kNumber, std::to_string(form_.number));
  pageView_.SetText(kName, form_.name);
  // A type outside the type list shows no selection rather than a wrong item; the module is shown
  // only for values 0 to 2.
  pageView_.SetSelection(kType, form_.type >= 0 && form_.type < static_cast<int>(types_.size()) ? form_.type : -1);
  for (int r = 0; r < kRows; ++r) {
    const ControlRow& row = form_.rows[static_cast<std::size_t>(r)];
    pageView_.SetSelection(Event(r), IndexOfData(events_, row.event));
    pageView_.SetSelection(Module(r), row.module >= 0 && row.module <= 2 ? row.module : -1);
    pageView_.SetSelection(Address(r), row.address);
    // Box b is checked from bit b of relays, the reverse of SaveRecord.
    for (int b = 0; b < kBoxes; ++b) pageView_.SetChecked(Relay(r, b), (row.relays >> b) & 1);
  }
}

// Reads the current widget selections, not form_, and applies ControlRowRules to each row, so it
// must run after every selection change.
void ControlPage::UpdateControls() {
  const bool current = navigator_.HasCurrent();
  bool anyEvent = false;
  for (int r = 0; r < kRows; ++r) {
    const int event = pageView_.Selection(Event(r));
    const int module = pageView_.Selection(Module(r));
    const ControlRowState state = ControlRowRules(current, event, module);
    // Any event index other than 0 counts as a used row, including -1 for no selection.
    anyEvent = anyEvent || event != 0;
    pageView_.SetEnabled(RowLabel(r), state.labelEnabled);
    pageView_.SetEnabled(Event(r), state.eventEnabled);
    // Module and address are enabled and shown together, so a hidden input is also disabled.
    for (const auto& [id, shown] :
         {std::pair{Module(r), state.moduleShown}, std::pair{Address(r), state.addressShown}}) {
      pageView_.SetEnabled(id, shown);
      pageView_.SetVisible(id, shown);
    }
    for (int b = 0; b < kBoxes; ++b) {
      pageView_.SetEnabled(Relay(r, b), state.relaysShown);
      pageView_.SetVisible(Relay(r, b), state.relaysShown);
      // The caption depends on the module and on the box's check state, so it is rewritten on
      // every update.
      if (state.relaysShown) pageView_.SetText(Relay(r, b), RelayCaption(module, b, pageView_.Checked(Relay(r, b))));
    }
  }
  pageView_.SetEnabled(kNumber, current);
  pageView_.SetEnabled(kName, current);
  // The type is fixed once a row has an event.
  const bool typeFixed = current && anyEvent;
  // Once any row has an event, the type combo gives way to a static text that names the type.
  pageView_.SetEnabled(kType, current && !anyEvent);
  pageView_.SetVisible(kType, !typeFixed);
  pageView_.SetVisible(kTypeText, typeFixed);
  if (typeFixed) pageView_.SetText(kTypeText, ControlTypeText(pageView_.Selection(kType)));
}

// Updates once, then refills the events, which resets every row to item 0, then updates again for
// those reset rows.
void ControlPage::OnSelchangeType() {
  UpdateControls();
  FillEventCombos(pageView_.Selection(kType));
  UpdateControls();
}

void ControlPage::OnSelchangeRow() { UpdateControls(); }

void ControlPage::OnRelayCheck(int row, int box) {
  UpdateControls();
  // A box without a text clears the label, as leaving it does.
  if (!ShowRelayTip(row, box)) ClearRelayTip();
}

// A row whose selected event has data 0 shows no relay text.
void ControlPage::OnRelayEnter(int row, int box) {
  if (DataAt(events_, pageView_.Selection(Event(row))) == 0 || !ShowRelayTip(row, box)) ClearRelayTip();
}

void ControlPage::OnRelayLeave() { ClearRelayTip(); }

// Cards count from 1 and apply only to modules 1 and 2, so address index 0 gives card 1; other
// modules pass card 0. Boxes are passed 1-based. When there is no text it returns false and leaves
// the label alone.
bool ControlPage::ShowRelayTip(int row, int box) {
  const int module = pageView_.Selection(Module(row));
  const int card = module == 1 || module == 2 ? pageView_.Selection(Address(row)) + 1 : 0;
  std::string text;
  if (!editor_.relayTexts().GetOutputText(text, module, card, box + 1)) return false;
  pageView_.SetText(kRelayText, text);
  return true;
}

void ControlPage::ClearRelayTip() { pageView_.SetText(kRelayText, {}); }

// The second argument is true when there is no current record.
ControlRecord ControlPage::NewRecord(int number) const { return NewControl(number, !navigator_.HasCurrent()); }

} // namespace kx700
