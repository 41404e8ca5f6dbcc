#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "report/report.h"
#include "report/report_text.h"

namespace kx700 {

// Screen readers read the report views of the application as documents of
// their text; once, at start-up.
void InstallReportAccessibility();

// The report on screen: one continuous strip as high as the report, to be
// scrolled over; drawn anew from the document on every paint.
class CReportView final : public QWidget {
  Q_OBJECT

public:
  using Source = std::function<ReportSource()>;
  explicit CReportView(Source source, QWidget* parent = nullptr);

  // The document changed: the strip takes the report's new length.
  void Refresh();
  // 0.1 mm in pixels on this screen.
  double scale() const;
  // The report's text for assistive tools: its lines in reading order, one
  // per line of the text.
  const QString& text() const;
  // Where the character at `offset` of text() stands in the view, and the
  // character at a point of the view (-1 where there is none).
  QRect characterRect(int offset) const;
  int offsetAt(QPoint point) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Source source_;
  struct TextLine {
    int start; // offset in text_
    ReportTextLine line;
  };
  const std::vector<TextLine>& lines() const;
  mutable std::optional<std::vector<TextLine>> lines_;
  mutable QString text_;
};

} // namespace kx700
