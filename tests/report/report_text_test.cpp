#include "report/report_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/model_fixtures.h"

namespace kx700 {
namespace {

// The report reads line by line as it is drawn: the title first, each
// section's heading before its lines, each line's texts from left to right,
// and a column drawn beside another after the one it stands beside, so that
// a loop's detection reads whole before its evacuation. Each text of a line
// keeps where it stands.
TEST(ReportText, ReadsLineByLineInReadingOrder) {
  const Configuration configuration = test::MakeFullConfiguration();
  const std::vector<ReportTextLine> lines = ReportTextLines(configuration, configuration.version, MeasuringCanvas{});
  ASSERT_GE(lines.size(), 10u);
  const auto text = [&](std::size_t i) { return lines[i].text; };
  EXPECT_EQ(text(0), "PARAMETERS");
  EXPECT_EQ(text(1), "LUSSEN");
  EXPECT_EQ(text(2), "1. Lus 1 Caf\xE9");
  EXPECT_EQ(text(3), "Detectie");
  EXPECT_EQ(text(4), "Vooralarm");
  EXPECT_EQ(text(5), "Kortsluiting 6.0 V");
  const auto at = [&](const std::string& wanted) {
    return std::find_if(lines.begin(), lines.end(), [&](const ReportTextLine& line) { return line.text == wanted; }) -
           lines.begin();
  };
  EXPECT_LT(at("Fout 1.0 V Fout"), at("Waarschuwing-Evacuatie"));
  EXPECT_LT(at("Waarschuwing-Evacuatie"), at("Inactief"));
  EXPECT_LT(at("Inactief"), at("2. Lus 2 Caf\xE9"));
  EXPECT_LT(at("2. Lus 2 Caf\xE9"), at("ALGEMEEN"));
  EXPECT_LT(at("ALGEMEEN"), at("STURINGEN"));
  EXPECT_LT(at("STURINGEN"), at("DOSSIER"));
  EXPECT_LT(at("DOSSIER"), static_cast<long>(lines.size()));

  // "Kortsluiting" and "6.0 V" stand apart, each where it is drawn.
  const ReportTextLine& levels = lines[5];
  ASSERT_EQ(levels.pieces.size(), 2u);
  EXPECT_EQ(levels.text.substr(levels.pieces[1].start, levels.pieces[1].length), "6.0 V");
  EXPECT_EQ(levels.pieces[1].left, 435);
  for (const ReportTextLine& line : lines) {
    ASSERT_FALSE(line.pieces.empty()) << line.text;
    for (std::size_t p = 0; p < line.pieces.size(); ++p) {
      const ReportTextPiece& piece = line.pieces[p];
      EXPECT_LT(piece.left, piece.right) << line.text;
      EXPECT_LE(piece.start + piece.length, line.text.size()) << line.text;
      if (p > 0) {
        EXPECT_GE(piece.left, line.pieces[p - 1].left) << line.text;
      }
    }
  }
}

} // namespace
} // namespace kx700
