#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/report.h"
#include "report/report_canvas.h"

namespace kx700 {

// One text of the report as drawn, within its line.
struct ReportTextPiece {
  std::size_t start = 0; // where it starts in the line's text
  std::size_t length = 0;
  int left = 0;  // 0.1 mm
  int right = 0; // 0.1 mm
  FontRole font = FontRole::Body;
};

// One line of the report as assistive tools read it: its texts from left to
// right, a blank between two, with where each stands.
struct ReportTextLine {
  std::string text; // code page 1252
  int top = 0;      // 0.1 mm down from the report's top
  std::vector<ReportTextPiece> pieces;
};

// The report's texts line by line in reading order: top to bottom as drawn,
// a column drawn beside another (a loop's evacuation beside its detection)
// after the one it stands beside. `metrics` measures the texts.
std::vector<ReportTextLine> ReportTextLines(const Configuration& configuration, const VersionTriple& version,
                                            const ReportCanvas& metrics);

} // namespace kx700
