#include "report/qt/report_view.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

#include "common/qt/accessible_text.h"
#include "common/qt/qt_text.h"
#include "report/qt/qt_report_canvas.h"
#include "report/report_text.h"

namespace kx700 {

namespace {

// The margin that a line running past the report's width keeps to the strip's
// edge, 0.1 mm: as much as the left margin of the report's texts.
constexpr int kRightMargin = 90;

// The report as a screen reader reads it: a document of its text, which
// the screen shows only as a drawing.
class AccessibleReport final : public QAccessibleWidget, public AccessibleText {
public:
  explicit AccessibleReport(CReportView* view) : QAccessibleWidget(view, QAccessible::Document) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(int startOffset, int endOffset) const override {
    return report().mid(startOffset, std::max(0, endOffset - startOffset));
  }
  int characterCount() const override { return static_cast<int>(report().size()); }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
  }

  // The text changes with the document; the caret stays within it.
  int cursorPosition() const override { return std::min(caret_, characterCount()); }
  // A caret put somewhere brings that place into view.
  void setCursorPosition(int position) override {
    caret_ = std::clamp(position, 0, characterCount());
    scrollToSubstring(caret_, caret_);
  }
  // Nothing of the report is selected, and nothing can be.
  int selectionCount() const override { return 0; }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }
  QRect characterRect(int offset) const override {
    const QRect rect = view()->characterRect(offset);
    return rect.isNull() ? rect : rect.translated(view()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override { return view()->offsetAt(view()->mapFromGlobal(point)); }
  void scrollToSubstring(int startIndex, int) override {
    const QRect rect = view()->characterRect(startIndex);
    for (QWidget* up = view()->parentWidget(); up && !rect.isNull(); up = up->parentWidget()) {
      if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
        scroll->ensureVisible(rect.center().x(), rect.center().y(), rect.width() + 50, rect.height() + 50);
        break;
      }
    }
  }
  using QAccessibleWidget::text;

private:
  CReportView* view() const { return static_cast<CReportView*>(widget()); }
  const QString& report() const { return view()->text(); }
  int caret_ = 0;
};

QAccessibleInterface* ReportInterface(const QString& classname, QObject* object) {
  if (classname != QLatin1String("kx700::CReportView")) return nullptr;
  return new AccessibleReport(static_cast<CReportView*>(object));
}

} // namespace

void InstallReportAccessibility() { QAccessible::installFactory(ReportInterface); }

CReportView::CReportView(Source source, QWidget* parent) : QWidget(parent), source_(std::move(source)) {
  setObjectName(QStringLiteral("report"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  Refresh();
}

double CReportView::scale() const { return logicalDpiY() / 254.0; }

const std::vector<CReportView::TextLine>& CReportView::lines() const {
  if (!lines_) {
    const ReportSource source = source_();
    lines_.emplace();
    QStringList texts;
    int start = 0;
    for (ReportTextLine& line :
         ReportTextLines(source.configuration, source.version, QtMeasuringCanvas(false, scale()))) {
      texts << ToQString(line.text);
      lines_->push_back({start, std::move(line)});
      start += static_cast<int>(texts.back().size()) + 1;
    }
    text_ = texts.join(QLatin1Char('\n'));
  }
  return *lines_;
}

const QString& CReportView::text() const {
  lines();
  return text_;
}

namespace {

// Where each character of a piece starts, 0.1 mm from the piece's left edge,
// and where its last one ends.
std::vector<int> CharacterEdges(const ReportTextLine& line, const ReportTextPiece& piece, const ReportCanvas& metrics) {
  std::vector<int> edges{0};
  const std::string_view text(line.text);
  for (std::size_t n = 1; n <= piece.length; ++n)
    edges.push_back(metrics.TextWidth(text.substr(piece.start, n), piece.font));
  return edges;
}

int LineHeight(const ReportTextLine& line) {
  int height = 0;
  for (const ReportTextPiece& piece : line.pieces)
    height = std::max(height, ReportFonts::CellHeight(piece.font, false));
  return height;
}

} // namespace

QRect CReportView::characterRect(int offset) const {
  const auto& all = lines();
  if (offset < 0 || offset >= text_.size()) return {};
  const auto at = std::prev(
      std::upper_bound(all.begin(), all.end(), offset, [](int o, const TextLine& line) { return o < line.start; }));
  const ReportTextLine& line = at->line;
  const auto index = static_cast<std::size_t>(offset - at->start);
  // The blank between two texts spans the gap between them; the line's end
  // stands after its last text.
  int left = line.pieces.back().right;
  int right = left;
  for (std::size_t p = 0; p < line.pieces.size(); ++p) {
    const ReportTextPiece& piece = line.pieces[p];
    if (index < piece.start) {
      left = p > 0 ? line.pieces[p - 1].right : piece.left;
      right = piece.left;
      break;
    }
    if (index < piece.start + piece.length) {
      const std::vector<int> edges = CharacterEdges(line, piece, QtMeasuringCanvas(false, scale()));
      left = piece.left + edges[index - piece.start];
      right = piece.left + edges[index - piece.start + 1];
      break;
    }
  }
  const double s = scale();
  return QRect(static_cast<int>(left * s), static_cast<int>(line.top * s),
               std::max(1, static_cast<int>((right - left) * s)), static_cast<int>(LineHeight(line) * s));
}

int CReportView::offsetAt(QPoint point) const {
  const double s = scale();
  const double x = point.x() / s;
  const double y = point.y() / s;
  for (const TextLine& at : lines()) {
    const ReportTextLine& line = at.line;
    if (y < line.top || y >= line.top + LineHeight(line)) continue;
    for (const ReportTextPiece& piece : line.pieces) {
      if (x < piece.left || x >= piece.right) continue;
      const std::vector<int> edges = CharacterEdges(line, piece, QtMeasuringCanvas(false, s));
      const auto after = std::upper_bound(edges.begin(), edges.end(), x - piece.left);
      const auto index = std::min<std::size_t>(static_cast<std::size_t>(after - edges.begin()) - 1, piece.length - 1);
      return at.start + static_cast<int>(piece.start + index);
    }
  }
  return -1;
}

void CReportView::Refresh() {
  // An assistive tool that read the text hears that it changed.
  const bool read = lines_.has_value() && QAccessible::isActive();
  const QString before = read ? text_ : QString();
  lines_.reset();
  const ReportSource source = source_();
  const double s = scale();
  QtMeasuringCanvas measure(false, s);
  const ReportExtent extent = DrawReport(source.configuration, source.version, ReportContext{}, measure);
  // A line that runs on past the report's width (a long note) stays in view.
  const int width = std::max(extent.width, measure.right() + kRightMargin);
  setFixedSize(static_cast<int>(std::ceil(width * s)), static_cast<int>(std::ceil(extent.height * s)));
  update();
  if (read) {
    QAccessibleTextUpdateEvent event(this, 0, before, text());
    QAccessible::updateAccessibility(&event);
  }
}

void CReportView::paintEvent(QPaintEvent* event) {
  const ReportSource source = source_();
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double s = scale();
  QtReportCanvas canvas(painter, s, false);
  // Only the exposed strip is drawn; the layout still runs whole.
  const QRect exposed = event->rect();
  canvas.SetVisibleBand(static_cast<int>(exposed.top() / s) - 1, static_cast<int>(exposed.bottom() / s) + 1);
  DrawReport(source.configuration, source.version, ReportContext{}, canvas);
}

} // namespace kx700
