/*
 * Turns the panel's per-loop poll entries into row looks and runs the analog values window.
 * ReadingOf reduces an AnalogLoopState to a LoopReading, and LoopRowLookFor turns a reading, the
 * display mode and the observation range into a LoopRowLook. AnalogValues keeps the mode, the
 * range and one mark per loop, and hands each look to the view. The link engine calls
 * RefreshCurrentLoop after each poll answer; it redraws the polled loop and, in the service mode,
 * the two output cells. OnInitDialog must run first, because it sets up the range, the controls
 * and the loop table that later draws read.
 */
#include "service/analog_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/string_format.h"
#include "common/text_tables.h"
#include "editor/exchange.h"
#include "link/panel_link.h"
#include "session/link_engine.h"

namespace kx700 {

namespace {

// "%.1f" in the C locale, whatever the program's locale.
std::string OneDecimal(double value) {
  char buffer[32];
  // std::to_chars ignores the locale, so the separator is always '.'; for example 6.0 gives "6.0"
  // and 0.05 gives "0.1" or "0.0" as it rounds.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}

// The text colour of a loop state. States 1 and 5 share a colour, and so do 3 and 4. On the alarm
// background, states 3 and 4 take kWhite instead. Any state outside 0..5, such as the 127 of a
// reset loop, is kBlack.
ColorRef StateColour(int state, bool alarmBackground) {
  switch (state) {
    case 0: return Rgb(0, 160, 0);
    case 1:
    case 5: return Rgb(0, 0, 255);
    case 2: return Rgb(255, 0, 255);
    case 3:
    case 4: return alarmBackground ? kWhite : Rgb(255, 0, 0);
    default: return kBlack;
  }
}

// The range's limits as the edits show them: at least one decimal.
std::string RangeText(double value) {
  std::string text = FormatDecimal(value);
  // A value FormatDecimal writes without a point or an exponent gets ".0" added: 6 becomes "6.0",
  // while 0.1 stays "0.1".
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Loops are numbered 1..16; the per-loop arrays also have an entry 0, which ResetLoopTable resets
// but no row draws.
constexpr int kLoops = 16;
// Two grids of eight rows: grid 1, row 3 is loop 3 + 8 * 1 = 11.
constexpr int kLoopsPerGrid = 8;

} // namespace

std::string LoopStateText(int state) {
  // States 0..5 index the table; any other state, such as 127 after a reset, gives an empty text.
  static constexpr int kTexts[] = {129, 128, 43, 42, 41, 127};
  return state >= 0 && state <= 5 ? OrEmpty(GetText(kTexts[state])) : std::string();
}

// The cast reads the stored bits as signed, so the no-value marker 0xFFFFFFFF counts as -1 tenths.
std::string LoopVolts(std::uint32_t value) { return FormatTenths(static_cast<std::int32_t>(value)); }

std::optional<LoopRowLook> LoopRowLookFor(const LoopReading& reading, AnalogDisplayMode mode,
                                          const ObservationRange& range, bool marked) {
  // Cases are decided in a fixed order: a blank row, then no answer, then the observation latch,
  // then alarm, out of service, in test, and plain.
  LoopRowLook look;
  if (reading.blank) {
    look.background = kAnalogBlank;
    return look;
  }
  // For example, a stored value of 35 gives 3.5 volts.
  const double volts = static_cast<std::int32_t>(reading.value) / 10.0;
  bool alarmBackground = false;
  if (!reading.answered) {
    look.background = kAnalogNoAnswer;
    look.text = kAnalogNoAnswerText;
    look.description = 10;
  } else {
    // A row the observation already marked keeps its look; no look is returned, so DrawLoopRow
    // draws nothing.
    if (mode == AnalogDisplayMode::Observation && marked) return std::nullopt;
    alarmBackground = reading.alarm;
    look.background = reading.alarm          ? kAnalogAlarm
                      : reading.outOfService ? kAnalogOutOfService
                      : reading.inTest       ? kAnalogInTest
                                             : kWhite;
    // The legend text follows the same order as the background, so alarm wins over out of service
    // and in test.
    look.description = reading.alarm ? 42 : reading.outOfService ? 123 : reading.inTest ? 124 : 0;
    if (!reading.alarm && mode == AnalogDisplayMode::Observation) {
      const bool inside = range.minimum <= volts && volts <= range.maximum;
      // Both limits count as inside. With the default range 0.1..6.0 in mode 1, a value of 65 (6.5
      // V) is marked and 60 (6.0 V) is not.
      const bool mark =
          (range.mode == 0 && inside) || (range.mode == 1 && (volts < range.minimum || volts > range.maximum));
      if (mark) {
        look.background = kAnalogObserved;
        look.description = 132;
        look.text = kWhite;
        // A marked row always shows the volts, and the latch then holds this look until the marks
        // are cleared.
        look.value = LoopVolts(reading.value);
        look.state = LoopStateText(reading.state);
        return look;
      }
    }
    look.text = StateColour(reading.state, alarmBackground);
  }
  // Values above 255 show "-". This covers the 0xFFFFFFFF of a reset loop, which also gets an
  // empty state text from state 127.
  look.value = reading.value > 255 ? "-" : LoopVolts(reading.value);
  look.state = LoopStateText(reading.state);
  return look;
}

ObservationRange Ordered(ObservationRange range) {
  if (range.minimum > range.maximum) std::swap(range.minimum, range.maximum);
  return range;
}

std::string ObservationLabel(const ObservationRange& range) {
  return StringPrintf("%s\n%s - %s", OrEmpty(GetText(132)), OneDecimal(range.minimum).c_str(),
                      OneDecimal(range.maximum).c_str());
}

LoopReading ReadingOf(const AnalogLoopState& loop, AnalogDisplayMode mode) {
  LoopReading reading;
  // notInRange marks a row blank. An inService of 0 means out of service. Only bit 0 of inTest is
  // read. answerFlags bit 1 is an alarm only in the alarm mode, and any nonzero answerFlags counts
  // as answered. For example, answerFlags 2 is answered, and an alarm only in the alarm mode.
  reading.blank = loop.notInRange != 0;
  reading.outOfService = loop.inService == 0;
  reading.inTest = (loop.inTest & 1) != 0;
  reading.alarm = mode == AnalogDisplayMode::Alarm && (loop.answerFlags & 2) != 0;
  reading.answered = loop.answerFlags != 0;
  reading.value = loop.value;
  reading.state = loop.state;
  return reading;
}

// --- the window's logic -----------------------------------------------------

using namespace analog_control;

AnalogValues::AnalogValues(AnalogValuesView& view, const AnalogValuesPanel& panel) : view_(view), panel_(panel) {}

void AnalogValues::OnInitDialog() {
  // The member starts at {1, 0.0, 0.0}. These limits and its mode 1 leave the outside radio
  // checked, and ApplyObservationRange reads them back from the edits to fill the label.
  range_.minimum = 0.1;
  range_.maximum = 6.0;
  mode_ = AnalogDisplayMode::Value;
  view_.SetChecked(kInsideRange, range_.mode == 0);
  view_.SetChecked(kOutsideRange, range_.mode == 1);
  view_.SetText(kMinimum, RangeText(range_.minimum));
  view_.SetText(kMaximum, RangeText(range_.maximum));
  // ShowOutput redraws only on a change, so the output cells count as in service until a poll says
  // otherwise.
  shownSirensOut_ = shownTransmissionOut_ = 0;
  ShowControlsForMode();
  ApplyObservationRange();

  PanelServiceState& service = panel_.service;
  service.analogRequestAddress = 0;
  service.polledLoop = 1;
  view_.SetCaption(panel_.engine.session().statusText);
  // Every loop 1..16 is polled, starting from loop 1.
  service.firstLoop = 1;
  service.lastLoop = kLoops;
  ResetLoopTable();
}

void AnalogValues::ResetLoopTable() {
  PanelServiceState& service = panel_.service;
  service.polledLoop = service.firstLoop;
  service.sirensOutOfService = service.transmissionOutOfService = 0;
  // The marks are cleared before the rows are drawn, so no row is held by the observation latch.
  marked_.fill(false);
  for (int i = 0; i <= kLoops; ++i) {
    AnalogLoopState& loop = service.analogLoops[static_cast<std::size_t>(i)];
    loop = AnalogLoopState{};
    // Every loop starts with no value, in service, answered and with state 127. Only loops outside
    // firstLoop..lastLoop are blank.
    loop.value = 0xFFFFFFFF;
    loop.inService = 1;
    loop.answerFlags = 1;
    loop.state = 127;
    loop.notInRange = i < service.firstLoop || i > service.lastLoop ? 1 : 0;
    // Only blank and value are set, so an in-range row draws white with "-" and an empty state.
    LoopReading reading;
    reading.blank = loop.notInRange != 0;
    reading.value = loop.value;
    DrawLoopRow(i, reading);
  }
}

void AnalogValues::DrawLoopRow(int loop, const LoopReading& reading) {
  if (loop < 1 || loop > kLoops) return;
  bool& mark = marked_[static_cast<std::size_t>(loop)];
  const auto look = LoopRowLookFor(reading, mode_, range_, mark);
  if (!look) return; // latched by the observation
  // The mark follows the look just drawn: a row that turns observed stays latched from then on.
  mark = look->background == kAnalogObserved;
  view_.DrawLoopRow(loop, *look);
}

void AnalogValues::DrawLoop(int loop) {
  if (loop < 1 || loop > kLoops) return;
  DrawLoopRow(loop, ReadingOf(panel_.service.analogLoops[static_cast<std::size_t>(loop)], mode_));
}

void AnalogValues::RefreshCurrentLoop() {
  const PanelServiceState& service = panel_.service;
  // A polled loop outside 1..16 redraws no row and leaves the polled-loop text as it was.
  const int loop = service.polledLoop;
  if (loop >= 1 && loop <= kLoops) {
    DrawLoop(loop);
    view_.SetText(kPolledLoop, std::to_string(loop));
  }
  if (mode_ == AnalogDisplayMode::Service) {
    ShowOutput(0, service.sirensOutOfService, shownSirensOut_);
    ShowOutput(1, service.transmissionOutOfService, shownTransmissionOut_);
  }
}

void AnalogValues::ShowOutput(int column, std::uint8_t out, std::uint8_t& lastShown) {
  // lastShown holds what the cell last drew, so an unchanged output costs no redraw.
  if (out == lastShown) return;
  lastShown = out;
  view_.SetOutputBackground(column, out ? kAnalogOutOfService : kWhite, out ? 123 : 0);
}

void AnalogValues::ShowControlsForMode() {
  // Everything mode-specific is hidden and disabled first. Only the service mode shows the outputs
  // grid and only the observation mode shows the range inputs; value, test and alarm show none of
  // them.
  for (ControlId id : {kOutputsGrid, kMinimum, kMaximum, kStart, kInsideRange, kOutsideRange}) {
    view_.SetVisible(id, false);
    view_.SetEnabled(id, false);
  }
  for (ControlId id : {kMinimumLabel, kMaximumLabel, kObservationLabel}) view_.SetVisible(id, false);
  if (mode_ == AnalogDisplayMode::Service) {
    view_.SetVisible(kOutputsGrid, true);
    view_.SetEnabled(kOutputsGrid, true);
  } else if (mode_ == AnalogDisplayMode::Observation) {
    for (ControlId id : {kMinimum, kMaximum, kStart, kInsideRange, kOutsideRange}) {
      view_.SetVisible(id, true);
      view_.SetEnabled(id, true);
    }
    for (ControlId id : {kMinimumLabel, kMaximumLabel, kObservationLabel}) view_.SetVisible(id, true);
  }
}

void AnalogValues::SetDisplayMode(AnalogDisplayMode mode) {
  if (mode == mode_) return;
  const AnalogDisplayMode old = mode_;
  // mode_ changes before the marks are cleared, so the rows that ClearObservationMarks redraws get
  // their look in the new mode.
  mode_ = mode;
  // The marks go with the mode; their rows show the new mode at once.
  if (old == AnalogDisplayMode::Observation) ClearObservationMarks();
  ShowControlsForMode();
}

void AnalogValues::ClearObservationMarks() {
  for (int loop = 1; loop <= kLoops; ++loop) {
    if (!marked_[static_cast<std::size_t>(loop)]) continue;
    // The mark is dropped before the redraw, or LoopRowLookFor would return no look for the row.
    // In the observation mode, the row may be marked again from its current value.
    marked_[static_cast<std::size_t>(loop)] = false;
    DrawLoop(loop);
  }
}

void AnalogValues::OnRangeChanged() {
  // The range is read first: a refused input changes nothing, marks included.
  if (ApplyObservationRange()) ClearObservationMarks();
}

bool AnalogValues::ApplyObservationRange() {
  ObservationRange next = range_;
  // When neither radio is checked, the mode in force stays.
  if (view_.Checked(kInsideRange))
    next.mode = 0;
  else if (view_.Checked(kOutsideRange))
    next.mode = 1;
  FieldReader read(view_);
  // Both limits are read with 0.0 and 10.0 as bounds. Any fault leaves range_ unchanged and puts
  // the radios back to its mode.
  read.Decimal(kMinimum, next.minimum, 0.0, 10.0);
  read.Decimal(kMaximum, next.maximum, 0.0, 10.0);
  if (!read.ok()) {
    view_.SetChecked(kInsideRange, range_.mode == 0);
    view_.SetChecked(kOutsideRange, range_.mode == 1);
    ReportExchangeFault(view_, *read.fault());
    return false;
  }
  // Reversed limits are swapped and written back to the edits: a minimum of 6 and a maximum of 2
  // become "2.0" and "6.0".
  if (next.minimum > next.maximum) {
    next = Ordered(next);
    view_.SetText(kMinimum, RangeText(next.minimum));
    view_.SetText(kMaximum, RangeText(next.maximum));
  }
  range_ = next;
  view_.SetText(kObservationLabel, ObservationLabel(range_));
  return true;
}

int AnalogValues::ActiveLoopAt(int grid, int row) const {
  // A heading row, a row below the eight or a grid other than 0 and 1 gives 0.
  if (row < 1 || row > kLoopsPerGrid || grid < 0 || grid > 1) return 0;
  const PanelServiceState& service = panel_.service;
  const int loop = row + kLoopsPerGrid * grid;
  if (loop < service.firstLoop || loop > service.lastLoop) return 0;
  // Only an answered loop inside the polled range can be acted on. After a reset, every in-range
  // loop counts as answered, because answerFlags is 1.
  return service.analogLoops[static_cast<std::size_t>(loop)].answerFlags != 0 ? loop : 0;
}

void AnalogValues::OnMouseMoveLoops(int grid, int row) {
  // A heading or a row below the grid is no loop, whatever its number.
  const int loop = row >= 1 && row <= kLoopsPerGrid ? row + kLoopsPerGrid * grid : 0;
  // Moving within the same loop does not read its text from the panel again.
  if (loop != 0 && loop == hovered_) return;
  if (const int active = ActiveLoopAt(grid, row)) {
    hovered_ = active;
    ShowLoopText(active);
  } else {
    // Leaving for an inactive row or the heading clears the text, as moving over the window does.
    OnMouseMove();
  }
}

void AnalogValues::OnMouseMove() {
  if (hovered_ == 0) return;
  hovered_ = 0;
  view_.SetText(kLoopText, {});
}

void AnalogValues::ShowLoopText(int loop) {
  {
    // The engine is held busy only while the text is read over the link. It is released before the
    // idle countdown is armed. A failed read shows an empty text.
    LinkEngine::BusyScope busy(panel_.engine);
    view_.SetText(kLoopText, panel_.link.ReadText(loop).value_or(std::string()));
  }
  panel_.engine.ArmIdleCountdown();
}

void AnalogValues::OnMouseDownLoops(int grid, int row) {
  const int loop = ActiveLoopAt(grid, row);
  if (loop == 0) return;
  PanelServiceState& service = panel_.service;
  const AnalogLoopState& state = service.analogLoops[static_cast<std::size_t>(loop)];
  switch (mode_) {
    case AnalogDisplayMode::Service:
      // The command is built from the last poll: whether the loop is now out of service, or, in
      // test, whether bit 0 of inTest is clear.
      panel_.link.SendLoopSwitch(true, state.inService == 0, loop);
      service.polledLoop = loop; // its new state shows at the next poll
      break;
    case AnalogDisplayMode::Test:
      panel_.link.SendLoopSwitch(false, (state.inTest & 1) == 0, loop);
      service.polledLoop = loop;
      break;
    // Value and observation clicks send nothing but still arm the idle countdown.
    case AnalogDisplayMode::Alarm: panel_.link.SendLoopAlarm(loop); break;
    case AnalogDisplayMode::Value:
    case AnalogDisplayMode::Observation: break;
  }
  panel_.engine.ArmIdleCountdown();
}

void AnalogValues::OnMouseDownOutputs(int column) {
  if (mode_ != AnalogDisplayMode::Service) return;
  const PanelServiceState& service = panel_.service;
  // Column 0 is the sirens and column 1 the transmission. Any other column returns before a
  // request is sent.
  if (column == 0) {
    // The current out-of-service flag is passed from the service area as the last status left it.
    panel_.link.SendSirensSwitch(service.sirensOutOfService != 0);
  } else if (column == 1) {
    panel_.link.SendTransmissionSwitch(service.transmissionOutOfService != 0);
  } else {
    return;
  }
  // The new states come with the status answer; the next refresh shows them.
  panel_.link.SendStatusRequest();
  panel_.engine.ArmIdleCountdown();
}

} // namespace kx700
