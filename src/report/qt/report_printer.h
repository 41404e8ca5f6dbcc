#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "report/print_handover.h"
#include "report/report.h"

class QPagedPaintDevice;
class QPrinter;

namespace kx700 {

enum class PrintResult { Printed, NoPageInRange, Failed, Cancelled };

// The paper the report is printed on. Its margins are always the least the
// printer takes: the report lays itself out from the printable area's corner.
struct Paper {
  QPageSize size;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
Paper PaperOf(const QPrinter& printer);
// Puts the paper on the printer. Unlike a whole page layout, which Qt's
// print system engine refuses when its margins round below the printer's
// least, a paper is always taken.
void PutPaper(QPrinter& printer, const Paper& paper);

// The printable height of the device's page in whole millimetres.
int PrintablePageHeightMm(const QPagedPaintDevice& device);
// The pages the report fills on the printer's page: 0 when the page is less
// than a millimetre high, which cannot be printed on.
int ReportPageCountOn(const QPrinter& printer, const ReportSource& source);
// The most pages the report fills on any paper the printer offers, either
// way round, with the printer's margins: the print dialog cannot follow a
// paper chosen while it is open.
int MostReportPagesOn(const QPrinter& printer, const ReportSource& source);
// The pages of a report of `pages` that the printer's print range asks for,
// in order: all of them without a range.
std::vector<int> PagesToPrint(const QPrinter& printer, int pages);
// Draws the report on the printer as it stands (the print preview's): the
// pages of its print range, each a band of the page height.
PrintResult DrawReportOn(QPrinter& printer, const ReportSource& source);

// The options of a job for the print system, as the print dialog left them
// on the printer: paper, orientation, copies, collation, two-sided printing
// and the properties chosen. No page range: only the chosen pages are drawn.
std::vector<std::pair<std::string, std::string>> PrintSystemOptions(const QPrinter& printer);
// The properties chosen for the print system (in the print dialog's
// properties or a page setup), name and value after each other.
QStringList ChosenPrintSystemOptions(const QPrinter& printer);
void PutChosenPrintSystemOptions(QPrinter& printer, const QStringList& options);

// Hands a whole job to the print system and says how it went.
using HandOver = std::function<PrintResult(PrintOrder)>;

// Prints the report on the printer: the pages of its print range, each a
// band of the page height, titled with the printer's document name. The
// document is made whole in memory first; a PDF file is then written whole
// or not at all, and a job for a printer goes to `handOver` (without one it
// fails). Nothing is printed when the page is less than a millimetre high or
// the range holds none of the report's pages.
PrintResult PrintReport(QPrinter& printer, const ReportSource& source, const HandOver& handOver = {});

} // namespace kx700
