/*
 * Turns the panel's periphery answers into what the periphery screens show. StoreAnswer keeps the
 * state bytes of the answer blocks, and StateCellLookFor colours a state cell from one of those
 * bytes. For the version grid, VersionGridCellLook takes a device's major and minor from the
 * version records and VersionCellLookFor compares them with the panel's version. JudgeVersion
 * applies the per-device minor rules, which also give the minimum and recommended minors that
 * KindLabelsFor shows. VersionGridHover recomputes those labels only when the mouse enters another
 * column.
 */
#include "service/periphery.h"

#include <algorithm>

#include "common/string_format.h"
#include "common/text_tables.h"

namespace kx700 {
namespace {

// Block numbers of the 16-byte answers that StoreAnswer takes apart.
constexpr int kRepeaterBlock = 32;
constexpr int kRelayCardBlock = 20;
constexpr int kPowerSupplyBlock = 19;

// Text table numbers for the panel label and the three kind labels.
constexpr int kTextPanel = 25;
constexpr int kTextRepeaterPanel = 182;
constexpr int kTextPowerSupply = 183;
constexpr int kTextRelayCard = 184;

// Inclusive at both ends: Within(2, 0, 2) is true.
bool Within(int value, int low, int high) { return value >= low && value <= high; }

// p is the panel minor and d the device minor. Panel minor 0 accepts device minors 0 and 1. Panel
// minors 1 and 2 want device minor 1 and only recommend an update from 0. Any other panel minor
// needs an update whatever the device reports, with minimum and recommended 0. Example: p 2, d 0
// gives UpdateRecommended, minimum 1, recommended 1.
VersionJudgement RepeaterPanelRule(int p, int d) {
  using enum VersionVerdict;
  if (p == 0) return {Within(d, 0, 1) ? Ok : Unknown, 0, 1};
  if (Within(p, 1, 2)) return {d == 0 ? UpdateRecommended : d == 1 ? Ok : Unknown, 1, 1};
  return {UpdateRequired, 0, 0};
}

// Only panel minors 0 to 2 are known here, and for each of them device minor 4 is both minimum and
// recommended: d 0 needs an update, 1 to 3 get a recommendation, 4 is Ok and anything above is
// Unknown.
VersionJudgement RelayCardRule(int p, int d) {
  using enum VersionVerdict;
  if (!Within(p, 0, 2)) return {UpdateRequired, 0, 0};
  const VersionVerdict verdict = d == 0 ? UpdateRequired : Within(d, 1, 3) ? UpdateRecommended : d == 4 ? Ok : Unknown;
  return {verdict, 4, 4};
}

// Like the repeater rule, but at panel minors 1 and 2 device minors 1 and 2 are Ok and the
// recommended minor is 2: p 1, d 2 gives Ok, minimum 1, recommended 2.
VersionJudgement PowerSupplyRule(int p, int d) {
  using enum VersionVerdict;
  if (p == 0) return {Within(d, 0, 1) ? Ok : Unknown, 0, 1};
  if (Within(p, 1, 2)) return {d == 0 ? UpdateRecommended : Within(d, 1, 2) ? Ok : Unknown, 1, 2};
  return {UpdateRequired, 0, 0};
}

} // namespace

VersionJudgement JudgeVersion(PeripheryDevice device, int panelMinor, int deviceMinor) {
  switch (device) {
    case PeripheryDevice::RepeaterPanel: return RepeaterPanelRule(panelMinor, deviceMinor);
    case PeripheryDevice::RelayCard: return RelayCardRule(panelMinor, deviceMinor);
    case PeripheryDevice::PowerSupply: return PowerSupplyRule(panelMinor, deviceMinor);
  }
  // A value outside the three enumerators falls through to the default judgement: UpdateRequired
  // with minors 0.
  return {};
}

// Repeater and relay card records carry one state byte per slot in bytes 0 to 7, the arrays' size;
// the power supervision's state is byte 0 and the rest of its record is not kept.
void PeripheryStates::StoreAnswer(int block, std::span<const std::uint8_t, 16> record) {
  switch (block) {
    case kRepeaterBlock: std::copy_n(record.begin(), repeaters.size(), repeaters.begin()); break;
    case kRelayCardBlock: std::copy_n(record.begin(), relayCards.size(), relayCards.begin()); break;
    case kPowerSupplyBlock: powerSupply = record[0]; break;
    default: break;
  }
}

StateCellLook StateCellLookFor(int number, std::uint8_t state) {
  StateCellLook look;
  look.text = std::to_string(number);
  // State 0 keeps the default absent colours and description, so only the number is set.
  if (state == 0) return look;
  // State 1 is green with description 7; every other nonzero state is red with description 8.
  look.background = state == 1 ? kPeripheryOk : kPeripheryFault;
  look.textColour = kBlack;
  look.description = state == 1 ? 7 : 8;
  return look;
}

ColorRef VerdictColour(VersionVerdict verdict) {
  switch (verdict) {
    case VersionVerdict::UpdateRequired: return Rgb(255, 0, 0);
    case VersionVerdict::UpdateRecommended: return Rgb(255, 128, 0);
    case VersionVerdict::Ok: return Rgb(0, 255, 0);
    case VersionVerdict::Unknown: return Rgb(0, 255, 255);
  }
  // Reached only for a value outside the enum, which then looks like UpdateRequired.
  return Rgb(255, 0, 0);
}

int VerdictTextNumber(VersionVerdict verdict) {
  switch (verdict) {
    case VersionVerdict::UpdateRequired: return 142;
    case VersionVerdict::UpdateRecommended: return 141;
    case VersionVerdict::Ok: return 140;
    case VersionVerdict::Unknown: return 143;
  }
  // As in VerdictColour, a value outside the enum reads like UpdateRequired.
  return 142;
}

VersionCellLook VersionCellLookFor(PeripheryDevice device, bool present, int deviceMajor, int deviceMinor,
                                   int panelMajor, int panelMinor) {
  const auto judged = [](VersionVerdict verdict, std::string text) {
    return VersionCellLook{VerdictColour(verdict), std::move(text), VerdictTextNumber(verdict)};
  };
  // Major 0 means no version was told: a present device shows a red "?", while an absent one gets
  // the default look, whose empty text leaves the cell's text as it was.
  if (deviceMajor == 0) return present ? judged(VersionVerdict::UpdateRequired, "?") : VersionCellLook{};
  // A different major needs an update whatever the minors; the same major goes to the device's
  // minor rule. Example: relay card 2.03 on panel 2.01 gives UpdateRecommended with text "2.03".
  const VersionVerdict verdict = deviceMajor == panelMajor ? JudgeVersion(device, panelMinor, deviceMinor).verdict
                                                           : VersionVerdict::UpdateRequired;
  return judged(verdict, VersionText(deviceMajor, deviceMinor));
}

std::optional<VersionCellLook> VersionGridCellLook(const PeripheryStates& states, const PeripheryVersions& versions,
                                                   int panelMajor, int panelMinor, int row, int column) {
  // Row 0 and rows past the last slot give nothing.
  if (!Within(row, 1, kPeripherySlots)) return std::nullopt;
  const auto index = static_cast<std::size_t>(row - 1);
  // A record that never came reads as a device that told no version.
  const auto pair = [index](const std::optional<std::array<std::uint8_t, 16>>& record) {
    // Each record holds two bytes per slot, major then minor: row 3 reads bytes 4 and 5.
    return record ? std::pair<int, int>{(*record)[2 * index], (*record)[2 * index + 1]} : std::pair<int, int>{0, 0};
  };
  std::pair<int, int> version;
  bool present = false;
  switch (column) {
    case static_cast<int>(PeripheryDevice::RepeaterPanel):
      version = pair(versions.repeaters);
      present = states.repeaters[index] != 0;
      break;
    case static_cast<int>(PeripheryDevice::RelayCard):
      version = pair(versions.relayCards);
      present = states.relayCards[index] != 0;
      break;
    case static_cast<int>(PeripheryDevice::PowerSupply):
      // One power supply: the rows below it have no device.
      if (row != 1) return VersionCellLook{};
      // Its major and minor are bytes 0 and 1; without a record the version stays 0.0 and reads as
      // not told.
      if (versions.powerSupply) version = {(*versions.powerSupply)[0], (*versions.powerSupply)[1]};
      present = states.powerSupply != 0;
      break;
    // Any column other than 1 to 3, column 0 included, gives nothing.
    default: return std::nullopt;
  }
  return VersionCellLookFor(static_cast<PeripheryDevice>(column), present, version.first, version.second, panelMajor,
                            panelMinor);
}

// The minor is padded to two digits: VersionText(1, 2) is "1.02".
std::string VersionText(int major, int minor) { return StringPrintf("%d.%02d", major, minor); }

std::string PanelVersionLabel(int major, int minor, int build) {
  const char* panel = OrEmpty(GetText(kTextPanel));
  // The build is shown only when nonzero: major 1, minor 2, build 3 ends in "1.02.03".
  return build == 0 ? StringPrintf("%s: %d.%02d", panel, major, minor)
                    : StringPrintf("%s: %d.%02d.%02d", panel, major, minor, build);
}

std::optional<PeripheryDevice> DeviceOfColumn(int column) {
  switch (column) {
    // Columns 0 and 1 both stand for the repeater panels.
    case 0:
    case 1: return PeripheryDevice::RepeaterPanel;
    case 2: return PeripheryDevice::RelayCard;
    case 3: return PeripheryDevice::PowerSupply;
    default: return std::nullopt;
  }
}

KindLabels KindLabelsFor(std::optional<PeripheryDevice> device, int panelMajor, int panelMinor) {
  KindLabels labels;
  // Without a device this default gives minimum and recommended minors 0.
  VersionJudgement rule{VersionVerdict::UpdateRequired, 0, 0};
  if (device) {
    // The minimum and recommended versions do not depend on the device's.
    rule = JudgeVersion(*device, panelMinor, 0);
    const int text = *device == PeripheryDevice::RepeaterPanel ? kTextRepeaterPanel
                     : *device == PeripheryDevice::RelayCard   ? kTextRelayCard
                                                               : kTextPowerSupply;
    labels.kind = OrEmpty(GetText(text));
  }
  // Example: a power supply on panel 3.01 gives minimum "3.01" and recommended "3.02"; on panel
  // 3.05 both are "3.00".
  labels.minimum = VersionText(panelMajor, rule.minimumMinor);
  labels.recommended = VersionText(panelMajor, rule.recommendedMinor);
  return labels;
}

std::optional<KindLabels> VersionGridHover::MouseOver(int column) {
  // The same column again gives nothing; columns 0 and 1 count as different even though both show
  // the repeater panels.
  if (lastColumn_ == column) return std::nullopt;
  lastColumn_ = column;
  return KindLabelsFor(DeviceOfColumn(column), panelMajor_, panelMinor_);
}

} // namespace kx700
