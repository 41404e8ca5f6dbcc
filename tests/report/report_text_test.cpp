#include "report/report_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/model_fixtures.h"

namespace kx700 {
namespace {

// The report reads line by line as it is drawn: the title first, then each
// section's heading before its lines, each line's texts from left to right,
// each line below the one before it.
TEST(ReportText, ReadsLineByLineInReadingOrder) {
  const Configuration configuration = test::MakeFullConfiguration();
  const std::vector<ReportTextLine> lines = ReportTextLines(configuration, configuration.version, MeasuringCanvas{});
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0].text, "PARAMETERS");
  EXPECT_EQ(lines[1].text, "LUSSEN");
  EXPECT_EQ(lines[2].text, "1. Lus 1 Caf\xE9");
  EXPECT_EQ(lines[3].text, "Detectie Waarschuwing-Evacuatie");
  EXPECT_EQ(lines[5].text, "Kortsluiting 6.0 V");
  const auto at = [&](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(), [&](const ReportTextLine& line) { return line.text == text; }) -
           lines.begin();
  };
  EXPECT_LT(at("LUSSEN"), at("ALGEMEEN"));
  EXPECT_LT(at("ALGEMEEN"), at("STURINGEN"));
  EXPECT_LT(at("STURINGEN"), at("DOSSIER"));
  EXPECT_LT(at("DOSSIER"), static_cast<long>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_GT(lines[i].right, lines[i].left) << lines[i].text;
    if (i > 0) {
      EXPECT_GT(lines[i].top, lines[i - 1].top) << lines[i].text;
    }
  }
  EXPECT_GE(lines[0].top, 0);
}

} // namespace
} // namespace kx700
