#include "report/report_text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kx700 {

namespace {

struct Placed {
  int left;
  int right;
  FontRole font;
  std::string text;
};

// Keeps the texts drawn, by the stretch of drawing and the line (the top)
// they stand on; draws nothing else. The report is drawn from top to bottom
// but for a column beside another, for which the drawing goes back up: that
// starts a new stretch, read after the one before it.
class LinesCanvas final : public ReportCanvas {
public:
  explicit LinesCanvas(const ReportCanvas& metrics) : metrics_(metrics) {}

  void Text(int x, int y, std::string_view text, FontRole font, ColorRef, TextAlign align) override {
    if (text.empty()) return;
    const int top = -y; // the canvas's y runs up
    if (top < lastTop_) ++stretch_;
    lastTop_ = top;
    const int width = TextWidth(text, font);
    const int left = align == TextAlign::Centre ? x - width / 2 : x;
    lines_[{stretch_, top}].push_back({left, left + width, font, std::string(text)});
  }
  void Line(int, int, int, int, ColorRef, int) override {}
  int TextWidth(std::string_view text, FontRole font) const override { return metrics_.TextWidth(text, font); }

  std::vector<ReportTextLine> Lines() {
    std::vector<ReportTextLine> out;
    for (auto& [key, texts] : lines_) {
      std::stable_sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) { return a.left < b.left; });
      ReportTextLine line{{}, key.second, {}};
      for (const Placed& text : texts) {
        if (!line.text.empty()) line.text += ' ';
        line.pieces.push_back({line.text.size(), text.text.size(), text.left, text.right, text.font});
        line.text += text.text;
      }
      out.push_back(std::move(line));
    }
    return out;
  }

private:
  const ReportCanvas& metrics_;
  int stretch_ = 0;
  int lastTop_ = 0;
  std::map<std::pair<int, int>, std::vector<Placed>> lines_;
};

} // namespace

std::vector<ReportTextLine> ReportTextLines(const Configuration& configuration, const VersionTriple& version,
                                            const ReportCanvas& metrics) {
  LinesCanvas canvas(metrics);
  DrawReport(configuration, version, ReportContext{}, canvas);
  return canvas.Lines();
}

} // namespace kx700
