#pragma once

#include <string>
#include <vector>

#include "report/report.h"
#include "report/report_canvas.h"

namespace kx700 {

// One line of the report as assistive tools read it, with where it stands.
struct ReportTextLine {
  std::string text;               // code page 1252, its texts from left to right
  int top = 0;                    // 0.1 mm down from the report's top
  int left = 0;                   // 0.1 mm, the left edge of its first text
  int right = 0;                  // 0.1 mm, the right edge of its last text
  FontRole font = FontRole::Body; // the font of its first text
};

// The report's texts line by line in reading order, as the report is drawn;
// `metrics` measures them where they stand.
std::vector<ReportTextLine> ReportTextLines(const Configuration& configuration, const VersionTriple& version,
                                            const ReportCanvas& metrics);

} // namespace kx700
