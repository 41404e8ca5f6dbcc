/*
 * Tests the periphery window's plain helpers: version verdicts for each device kind against the
 * panel's minor, the state bytes taken from answered blocks, and the looks of state cells, version
 * cells, the legend, the labels and the hover tracker. Letter turns a verdict into one character,
 * so the verdicts for a whole range of device minors compare as one string. The grid tests fill
 * PeripheryStates and PeripheryVersions by hand and read back each cell's colour, text and text
 * number.
 */
#include "service/periphery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scoped_text_language.h"

namespace kx700 {
namespace {

using enum PeripheryDevice;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kOrange = Rgb(255, 128, 0);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
constexpr ColorRef kCyan = Rgb(0, 255, 255);

// One letter per verdict: R required, O recommended, G OK, C unknown.
char Letter(VersionVerdict verdict) {
  // The return after the switch covers a value outside the four verdicts.
  switch (verdict) {
    case VersionVerdict::UpdateRequired: return 'R';
    case VersionVerdict::UpdateRecommended: return 'O';
    case VersionVerdict::Ok: return 'G';
    case VersionVerdict::Unknown: return 'C';
  }
  return '-';
}

// Each kind's rule over panel minors 0..3 (and one below), for device minors
// 0..6 and one far above: the verdicts as letters, then the minimum and
// recommended minors, which do not depend on the device's.
TEST(PeripheryVersion, EachKindIsJudgedAgainstThePanelMinor) {
  struct Case {
    PeripheryDevice device;
    int panelMinor;
    const char* verdicts; // device minors 0, 1, 2, 3, 4, 5, 6, 99
    int minimum;
    int recommended;
  };
  // RelayCard on panel minor 0 reads "ROOOGCCC": device minor 0 needs an update, 1..3 are
  // recommended one, 4 is OK and anything above is unknown, with minimum and recommended both 4.
  // Panel minor 3, and any outside 0..2 such as -1 or 255, make every device minor required, with
  // both minors 0.
  const std::vector<Case> cases = {
      {RepeaterPanel, 0, "GGCCCCCC", 0, 1}, {RepeaterPanel, 1, "OGCCCCCC", 1, 1},  {RepeaterPanel, 2, "OGCCCCCC", 1, 1},
      {RepeaterPanel, 3, "RRRRRRRR", 0, 0}, {RepeaterPanel, -1, "RRRRRRRR", 0, 0}, {RelayCard, 0, "ROOOGCCC", 4, 4},
      {RelayCard, 1, "ROOOGCCC", 4, 4},     {RelayCard, 2, "ROOOGCCC", 4, 4},      {RelayCard, 3, "RRRRRRRR", 0, 0},
      {PowerSupply, 0, "GGCCCCCC", 0, 1},   {PowerSupply, 1, "OGGCCCCC", 1, 2},    {PowerSupply, 2, "OGGCCCCC", 1, 2},
      {PowerSupply, 3, "RRRRRRRR", 0, 0},   {PowerSupply, 255, "RRRRRRRR", 0, 0},
  };
  const int minors[] = {0, 1, 2, 3, 4, 5, 6, 99};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(c.device) << ", panel minor " << c.panelMinor);
    std::string verdicts;
    for (int d : minors) {
      const VersionJudgement j = JudgeVersion(c.device, c.panelMinor, d);
      verdicts += Letter(j.verdict);
      EXPECT_EQ(j.minimumMinor, c.minimum);
      EXPECT_EQ(j.recommendedMinor, c.recommended);
    }
    EXPECT_EQ(verdicts, c.verdicts);
  }
  // A kind that is none of the three is never judged good.
  EXPECT_EQ(JudgeVersion(static_cast<PeripheryDevice>(7), 0, 1), (VersionJudgement{VersionVerdict::UpdateRequired}));
}

TEST(PeripheryStates, StoreAnswerTakesTheStatesOfItsBlock) {
  std::array<std::uint8_t, 16> record{};
  // Each byte holds 0x10 plus its index, so the expected arrays show which bytes a block took.
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(0x10 + i);
  PeripheryStates states;
  states.StoreAnswer(32, record);
  EXPECT_EQ(states.repeaters, (std::array<std::uint8_t, 8>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
  EXPECT_EQ(states.relayCards, (std::array<std::uint8_t, 8>{}));
  EXPECT_EQ(states.powerSupply, 0);

  record[0] = 2;
  record[7] = 1;
  // Block 32 fills repeaters from the first eight bytes, block 20 the relay cards, and block 19
  // takes byte 0 as the power supply state, here 2.
  states.StoreAnswer(20, record);
  EXPECT_EQ(states.relayCards, (std::array<std::uint8_t, 8>{2, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 1}));
  states.StoreAnswer(19, record);
  EXPECT_EQ(states.powerSupply, 2);
  EXPECT_EQ(states.repeaters[0], 0x10); // another block leaves the others

  // Blocks that carry no states change nothing.
  const PeripheryStates before = states;
  record.fill(0xEE);
  // -32 and 32 + 256 show the block number is not taken modulo 256: only 19, 20 and 32 store
  // anything.
  for (int block : {0, 18, 21, 33, -32, 32 + 256}) states.StoreAnswer(block, record);
  EXPECT_EQ(states.repeaters, before.repeaters);
  EXPECT_EQ(states.relayCards, before.relayCards);
  EXPECT_EQ(states.powerSupply, before.powerSupply);
}

TEST(PeripheryStates, StateCellsShowAbsentPresentAndFaulty) {
  const ColorRef info = SystemColor(SystemColour::InfoBackground);
  // The look is text, background, text colour and text number: state 0 is absent, grey text on the
  // info colour; 1 is green with number 7; any other value is red with number 8.
  EXPECT_EQ(StateCellLookFor(1, 0), (StateCellLook{"1", info, Rgb(192, 192, 192), 111}));
  EXPECT_EQ(StateCellLookFor(8, 1), (StateCellLook{"8", kGreen, kBlack, 7}));
  for (std::uint8_t fault : {2, 3, 0x80, 0xFF})
    EXPECT_EQ(StateCellLookFor(3, fault), (StateCellLook{"3", kRed, kBlack, 8}));
}

TEST(PeripheryVersion, CellLooks) {
  const ColorRef info = SystemColor(SystemColour::InfoBackground);
  struct Case {
    const char* what;
    PeripheryDevice device;
    bool present;
    int major, minor;
    int panelMajor, panelMinor;
    VersionCellLook look;
  };
  // Each expected look is colour, text and text number. An absent device gets std::nullopt,
  // leaving its text as it was, yet one that did answer a version is judged all the same. A major
  // different from the panel's is red even with a good minor, and major 0 shows "?".
  const std::vector<Case> cases = {
      {"relay card 1.02 on panel 1.00", RelayCard, true, 1, 2, 1, 0, {kOrange, "1.02", 141}},
      {"relay card 1.04", RelayCard, true, 1, 4, 1, 0, {kGreen, "1.04", 140}},
      {"relay card 1.05", RelayCard, true, 1, 5, 1, 0, {kCyan, "1.05", 143}},
      {"relay card 1.00", RelayCard, true, 1, 0, 1, 0, {kRed, "1.00", 142}},
      {"present, answered major 0", RelayCard, true, 0, 4, 1, 0, {kRed, "?", 142}},
      {"absent: the text stays", RelayCard, false, 0, 0, 1, 0, {info, std::nullopt, 111}},
      {"repeater 1.00 on panel 1.01", RepeaterPanel, true, 1, 0, 1, 1, {kOrange, "1.00", 141}},
      {"power supply 1.02 on panel 1.01", PowerSupply, true, 1, 2, 1, 1, {kGreen, "1.02", 140}},
      {"power supply 1.03 on panel 1.01", PowerSupply, true, 1, 3, 1, 1, {kCyan, "1.03", 143}},
      {"panel minor 3", PowerSupply, true, 1, 1, 1, 3, {kRed, "1.01", 142}},
      {"another major, minor OK", RelayCard, true, 2, 4, 1, 0, {kRed, "2.04", 142}},
      {"an older major", RepeaterPanel, true, 1, 1, 2, 0, {kRed, "1.01", 142}},
      {"an absent device that answered", RepeaterPanel, false, 1, 1, 1, 0, {kGreen, "1.01", 140}},
      {"the largest bytes", RelayCard, true, 255, 255, 1, 0, {kRed, "255.255", 142}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VersionCellLookFor(c.device, c.present, c.major, c.minor, c.panelMajor, c.panelMinor), c.look);
  }
}

// Every row of both eight-device columns is judged from its own pair and
// state, the power supply in row 1 only.
TEST(PeripheryVersion, GridCellsTakeTheirDevicesPairAndState) {
  const ColorRef info = SystemColor(SystemColour::InfoBackground);
  PeripheryStates states;
  states.repeaters = {1, 1, 1, 1, 1, 1, 1, 2};
  states.relayCards = {0, 0, 0, 0, 0, 0, 0, 1};
  states.powerSupply = 1;
  PeripheryVersions versions;
  // Each device has two bytes, major then minor, at 2 * i and 2 * i + 1, so card 8 uses bytes 14
  // and 15.
  auto& repeaters = versions.repeaters.emplace();
  auto& cards = versions.relayCards.emplace();
  for (std::size_t i = 0; i < 8; ++i) {
    repeaters[2 * i] = 1;
    repeaters[2 * i + 1] = static_cast<std::uint8_t>(i); // 1.00 .. 1.07
  }
  cards[14] = 1;
  cards[15] = 4; // card 8: 1.04
  versions.powerSupply = std::array<std::uint8_t, 2>{1, 2};

  // The panel is 1.01 throughout. Repeater row 1 at 1.00 is below the recommended minor 1, hence
  // orange; row 8 at 1.07 is above any known minor, hence cyan.
  const auto cell = [&](int row, int column) { return VersionGridCellLook(states, versions, 1, 1, row, column); };
  EXPECT_EQ(cell(1, 1), (VersionCellLook{kOrange, "1.00", 141}));
  EXPECT_EQ(cell(2, 1), (VersionCellLook{kGreen, "1.01", 140}));
  EXPECT_EQ(cell(8, 1), (VersionCellLook{kCyan, "1.07", 143}));
  EXPECT_EQ(cell(1, 2), (VersionCellLook{info, std::nullopt, 111}));
  EXPECT_EQ(cell(8, 2), (VersionCellLook{kGreen, "1.04", 140}));
  EXPECT_EQ(cell(1, 3), (VersionCellLook{kGreen, "1.02", 140}));
  for (int row = 2; row <= 8; ++row) EXPECT_EQ(cell(row, 3), (VersionCellLook{info, std::nullopt, 111})) << row;
  // Outside the devices: nothing to draw.
  for (auto [row, column] : {std::pair{0, 1}, {9, 1}, {-1, 2}, {1, 0}, {1, 4}, {8, -1}})
    EXPECT_EQ(cell(row, column), std::nullopt) << row << "," << column;

  // A record that did not come: present devices show that they told nothing.
  versions.relayCards.reset();
  versions.powerSupply.reset();
  EXPECT_EQ(cell(8, 2), (VersionCellLook{kRed, "?", 142}));
  EXPECT_EQ(cell(1, 2), (VersionCellLook{info, std::nullopt, 111}));
  EXPECT_EQ(cell(1, 3), (VersionCellLook{kRed, "?", 142}));
}

TEST(PeripheryVersion, LegendAndLabelTexts) {
  std::vector<std::pair<int, ColorRef>> legend;
  // The legend runs OK, recommended, required, unknown, with text numbers 140 to 143.
  for (VersionVerdict v : kVerdictLegend) legend.emplace_back(VerdictTextNumber(v), VerdictColour(v));
  EXPECT_EQ(legend, (std::vector<std::pair<int, ColorRef>>{{140, kGreen}, {141, kOrange}, {142, kRed}, {143, kCyan}}));

  EXPECT_EQ(VersionText(1, 4), "1.04");
  EXPECT_EQ(VersionText(2, 10), "2.10");
  // The third part shows only when it is not zero, and minors are written with two digits.
  EXPECT_EQ(PanelVersionLabel(1, 2, 0), "Centrale: 1.02");
  EXPECT_EQ(PanelVersionLabel(1, 2, 3), "Centrale: 1.02.03");
  EXPECT_EQ(PanelVersionLabel(1, 12, 34), "Centrale: 1.12.34");
}

TEST(PeripheryVersion, ColumnsNameTheirKindAndItsVersions) {
  // Columns 0 and 1 both give the repeater, 2 the relay card and 3 the power supply; other columns
  // give no name and the panel's major with minor 0 for both versions.
  EXPECT_EQ(KindLabelsFor(DeviceOfColumn(0), 1, 1), (KindLabels{"Herhaalbord", "1.01", "1.01"}));
  EXPECT_EQ(KindLabelsFor(DeviceOfColumn(1), 1, 0), (KindLabels{"Herhaalbord", "1.00", "1.01"}));
  EXPECT_EQ(KindLabelsFor(DeviceOfColumn(2), 1, 0), (KindLabels{"Relaiskaart", "1.04", "1.04"}));
  EXPECT_EQ(KindLabelsFor(DeviceOfColumn(3), 1, 2), (KindLabels{"Voedingscontroller", "1.01", "1.02"}));
  EXPECT_EQ(KindLabelsFor(DeviceOfColumn(4), 1, 2), (KindLabels{"", "1.00", "1.00"}));
  EXPECT_EQ(KindLabelsFor(DeviceOfColumn(-1), 2, 0), (KindLabels{"", "2.00", "2.00"}));
  // Panel minor 3: no device has a version for it.
  for (int column = 1; column <= 3; ++column)
    EXPECT_EQ(KindLabelsFor(DeviceOfColumn(column), 1, 3).minimum, "1.00") << column;

  // A language that leaves the kind unnamed shows no name, the same versions.
  test::ScopedTextLanguage english(TextLanguage::English);
  EXPECT_EQ(KindLabelsFor(RelayCard, 1, 0), (KindLabels{"", "1.04", "1.04"}));
}

TEST(PeripheryVersion, HoverChangesTheLabelsOnlyInAnotherColumn) {
  // MouseOver returns labels only when the column differs from the last one seen; the first call
  // always returns, and -1 and 0 count as columns of their own.
  VersionGridHover hover(1, 1);
  // Nothing seen yet: the first column shown, even the repeaters' again.
  EXPECT_EQ(hover.MouseOver(1), (KindLabels{"Herhaalbord", "1.01", "1.01"}));
  EXPECT_EQ(hover.MouseOver(1), std::nullopt);
  EXPECT_EQ(hover.MouseOver(3), (KindLabels{"Voedingscontroller", "1.01", "1.02"}));
  EXPECT_EQ(hover.MouseOver(3), std::nullopt);
  EXPECT_EQ(hover.MouseOver(-1), (KindLabels{"", "1.00", "1.00"}));
  EXPECT_EQ(hover.MouseOver(0), (KindLabels{"Herhaalbord", "1.01", "1.01"}));
  EXPECT_EQ(hover.MouseOver(2), (KindLabels{"Relaiskaart", "1.04", "1.04"}));

  // Each window starts afresh.
  VersionGridHover other(1, 1);
  EXPECT_EQ(other.MouseOver(2), (KindLabels{"Relaiskaart", "1.04", "1.04"}));
}

} // namespace
} // namespace kx700
