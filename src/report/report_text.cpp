#include "report/report_text.h"

#include <algorithm>
#include <map>

namespace kx700 {

namespace {

struct Placed {
  int left;
  int right;
  FontRole font;
  std::string text;
};

// Keeps the texts drawn, by the line (the top) they stand on; draws nothing
// else.
class LinesCanvas final : public ReportCanvas {
public:
  explicit LinesCanvas(const ReportCanvas& metrics) : metrics_(metrics) {}

  void Text(int x, int y, std::string_view text, FontRole font, ColorRef, TextAlign align) override {
    if (text.empty()) return;
    const int width = TextWidth(text, font);
    const int left = align == TextAlign::Centre ? x - width / 2 : x;
    lines_[-y].push_back({left, left + width, font, std::string(text)});
  }
  void Line(int, int, int, int, ColorRef, int) override {}
  int TextWidth(std::string_view text, FontRole font) const override { return metrics_.TextWidth(text, font); }

  std::vector<ReportTextLine> Lines() {
    std::vector<ReportTextLine> out;
    for (auto& [top, texts] : lines_) {
      std::stable_sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) { return a.left < b.left; });
      ReportTextLine line{{}, top, texts.front().left, texts.front().right, texts.front().font};
      for (const Placed& text : texts) {
        line.text += (line.text.empty() ? "" : " ") + text.text;
        line.right = std::max(line.right, text.right);
      }
      out.push_back(std::move(line));
    }
    return out;
  }

private:
  const ReportCanvas& metrics_;
  // The canvas's y runs up; a line's top runs down the report.
  std::map<int, std::vector<Placed>> lines_;
};

} // namespace

std::vector<ReportTextLine> ReportTextLines(const Configuration& configuration, const VersionTriple& version,
                                            const ReportCanvas& metrics) {
  LinesCanvas canvas(metrics);
  DrawReport(configuration, version, ReportContext{}, canvas);
  return canvas.Lines();
}

} // namespace kx700
