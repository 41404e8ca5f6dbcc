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
  void setCursorPosition(int position) override { caret_ = std::clamp(position, 0, characterCount()); }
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

CReportView::CReportView(Source source, QWidget* parent) : QWidget(parent), source_(std::move(source)) {
  static const bool accessible = (QAccessible::installFactory(ReportInterface), true);
  (void)accessible;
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

QRect CReportView::characterRect(int offset) const {
  const auto& all = lines();
  if (offset < 0 || offset >= text_.size()) return {};
  const auto at = std::prev(
      std::upper_bound(all.begin(), all.end(), offset, [](int o, const TextLine& line) { return o < line.start; }));
  const ReportTextLine& line = at->line;
  const int length = std::max(1, static_cast<int>(ToQString(line.text).size()));
  // The line's width shared out evenly: near enough to follow the reading.
  const double s = scale();
  const double each = (line.right - line.left) * s / length;
  const int index = std::min(offset - at->start, length);
  return QRect(static_cast<int>(line.left * s + index * each), static_cast<int>(line.top * s),
               std::max(1, static_cast<int>(each)), static_cast<int>(ReportFonts::CellHeight(line.font, false) * s));
}

int CReportView::offsetAt(QPoint point) const {
  const double s = scale();
  for (const TextLine& at : lines()) {
    const ReportTextLine& line = at.line;
    const double top = line.top * s;
    if (point.y() < top || point.y() >= top + ReportFonts::CellHeight(line.font, false) * s) continue;
    const int length = static_cast<int>(ToQString(line.text).size());
    const double left = line.left * s;
    const double right = line.right * s;
    if (point.x() < left || point.x() >= right || length == 0) continue;
    return at.start + std::min(length - 1, static_cast<int>((point.x() - left) * length / (right - left)));
  }
  return -1;
}

void CReportView::Refresh() {
  lines_.reset();
  const ReportSource source = source_();
  const double s = scale();
  QtMeasuringCanvas measure(false, s);
  const ReportExtent extent = DrawReport(source.configuration, source.version, ReportContext{}, measure);
  // A line that runs on past the report's width (a long note) stays in view.
  const int width = std::max(extent.width, measure.right() + kRightMargin);
  setFixedSize(static_cast<int>(std::ceil(width * s)), static_cast<int>(std::ceil(extent.height * s)));
  update();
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
