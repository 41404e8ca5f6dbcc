/*
 * Turns the report into printed pages. PlanJob fixes the print context and the pages once, from
 * the printer's printable height and print range. DrawPages then draws each chosen page as its
 * band of the whole report, either straight onto the QPrinter (DrawReportOn) or into an in-memory
 * PDF. PrintReport writes that PDF to a file or passes it, with options read from the printer, to
 * the hand-over. Page counts come from measuring the report with the same context that drawing
 * uses, so the pages counted and the pages drawn agree.
 */
#include "report/qt/report_printer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <span>

#include "common/atomic_file.h"
#include "report/qt/qt_report_canvas.h"

namespace kx700 {

namespace {

// PagesOfReport measures with this same context, so page breaks counted and drawn match.
ReportContext PrintContext(int pageHeight, const ReportSource& source) {
  return {true, pageHeight, source.today, MakePrintTitle(source.configuration.central)};
}

// What a print job prints, or why it prints nothing.
struct PrintJob {
  // Failed leaves context and pages default; NoPageInRange comes with a filled context but no
  // pages.
  std::optional<PrintResult> refusal;
  ReportContext context;
  std::vector<int> pages;
};

PrintJob PlanJob(const QPrinter& printer, const ReportSource& source) {
  PrintJob job;
  const int pageHeight = PrintablePageHeightMm(printer);
  // A printable height of e.g. 0.7 mm floors to 0 and is refused before any page is counted.
  if (pageHeight < 1) {
    job.refusal = PrintResult::Failed;
    return job;
  }
  job.context = PrintContext(pageHeight, source);
  // E.g. a 5-page report with a print range of 4-9 gives pages {4, 5}.
  job.pages = PagesToPrint(printer, ReportPageCountOn(printer, source));
  if (job.pages.empty()) job.refusal = PrintResult::NoPageInRange;
  return job;
}

// Draws the pages on the device, each the whole report seen through its band
// of the page height. No clip: the paper is the only edge.
bool DrawPages(QPagedPaintDevice& device, double resolution, const PrintJob& job, const ReportSource& source) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // E.g. at 600 dpi, 600 / 254 ≈ 2.36 pixels per tenth of a millimetre.
  const double scale = resolution / 254.0; // 0.1 mm in device pixels
  // Page n shows the report from (n - 1) * band on: on a 270 mm page, page 3 starts at 5400.
  const int band = job.context.pageHeightMm * 10;
  bool first = true;
  for (int page : job.pages) {
    // begin() opens the first page; each later page needs newPage(), and a failed one ends the
    // job.
    if (!first && !device.newPage()) {
      painter.end();
      return false;
    }
    first = false;
    QtReportCanvas canvas(painter, scale, true, (page - 1) * band);
    canvas.SetVisibleBand(0, band);
    DrawReport(source.configuration, source.version, job.context, canvas);
  }
  return painter.end();
}

// The job as a PDF document made whole in memory, with the printer's page,
// resolution, document name and creator; empty when it could not be made.
QByteArray MakePdf(const QPrinter& printer, const PrintJob& job, const ReportSource& source) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    // An empty array is the failure sign that PrintReport checks.
    if (!DrawPages(writer, writer.resolution(), job, source)) return {};
  }
  return pdf.data();
}

std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  // The span points into `bytes` and holds only while that array lives unchanged.
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

int PagesOfReport(int pageHeightMm, const ReportSource& source) {
  // Measured, not drawn: only the height matters, cut into pages of this height.
  if (pageHeightMm < 1) return 0;
  MeasuringCanvas measure;
  const ReportExtent extent =
      DrawReport(source.configuration, source.version, PrintContext(pageHeightMm, source), measure);
  return ReportPageCount(extent.height, pageHeightMm);
}

// Qt's print system engine keeps the options of the print dialog's
// properties under this key.
constexpr auto kPrintSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

Paper PaperOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  return {layout.pageSize(), layout.orientation()};
}

void PutPaper(QPrinter& printer, const Paper& paper) {
  printer.setPageOrientation(paper.orientation);
  printer.setPageSize(paper.size);
  const QPageLayout layout = printer.pageLayout();
  printer.setPageMargins(layout.minimumMargins(), layout.units());
}

int PrintablePageHeightMm(const QPagedPaintDevice& device) {
  return static_cast<int>(std::floor(device.pageLayout().paintRect(QPageLayout::Millimeter).height()));
}

int ReportPageCountOn(const QPrinter& printer, const ReportSource& source) {
  return PagesOfReport(PrintablePageHeightMm(printer), source);
}

int MostReportPagesOn(const QPrinter& printer, const ReportSource& source) {
  QList<QPageSize> papers;
  // Only a native printer is asked for its papers; PDF output and a silent printer get every
  // standard size.
  if (printer.outputFormat() == QPrinter::NativeFormat) papers = QPrinterInfo(printer).supportedPageSizes();
  if (papers.isEmpty()) {
    // A PDF file, or a printer that names no papers: every paper is offered.
    for (int id = 0; id < QPageSize::LastPageSize; ++id)
      if (id != QPageSize::Custom) papers.append(QPageSize(QPageSize::PageSizeId(id)));
  }
  // The current paper is counted even when the printer does not list it.
  papers.append(printer.pageLayout().pageSize());
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  std::map<int, int> pagesByHeight;
  int most = 0;
  for (const QPageSize& paper : papers) {
    const QSizeF size = paper.size(QPageSize::Millimeter);
    // Each paper both ways round: A4 with 10 mm top and bottom margins gives heights 277 and 190.
    for (const double length : {size.height(), size.width()}) {
      const int height = static_cast<int>(std::floor(length - margins.top() - margins.bottom()));
      // Papers sharing a printable height are measured only once.
      auto [at, added] = pagesByHeight.try_emplace(height, 0);
      if (added) at->second = PagesOfReport(height, source);
      most = std::max(most, at->second);
    }
  }
  return most;
}

std::vector<int> PagesToPrint(const QPrinter& printer, int pages) {
  std::vector<int> out;
  // Without a page range, every page from 1 to `pages` is kept.
  const bool ranged = printer.printRange() == QPrinter::PageRange;
  const QPageRanges ranges = printer.pageRanges();
  for (int page = 1; page <= pages; ++page) {
    if (!ranged || ranges.contains(page)) out.push_back(page);
  }
  return out;
}

PrintResult DrawReportOn(QPrinter& printer, const ReportSource& source) {
  const PrintJob job = PlanJob(printer, source);
  if (job.refusal) return *job.refusal;
  return DrawPages(printer, printer.resolution(), job, source) ? PrintResult::Printed : PrintResult::Failed;
}

QStringList ChosenPrintSystemOptions(const QPrinter& printer) {
  // A flat list, each name followed by its value.
  return printer.printEngine()->property(kPrintSystemOptions).toStringList();
}

void PutChosenPrintSystemOptions(QPrinter& printer, const QStringList& options) {
  printer.printEngine()->setProperty(kPrintSystemOptions, options);
}

std::vector<std::pair<std::string, std::string>> PrintSystemOptions(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const bool landscape = layout.orientation() == QPageLayout::Landscape;
  std::vector<std::pair<std::string, std::string>> options{{"media", layout.pageSize().key().toStdString()}};
  // One copy adds neither copies nor collation.
  if (printer.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(printer.copyCount()));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    // Auto binds on the page's long edge: for landscape pages that is the paper's short edge.
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
      break;
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
  }
  // Landscape goes as a bare name with an empty value.
  if (landscape) options.emplace_back("landscape", "");
  const QStringList chosen = ChosenPrintSystemOptions(printer);
  // Read in pairs, so a last name without a value is dropped; page-ranges is skipped because only
  // the chosen pages are drawn.
  for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
    if (chosen[i] == QLatin1String("page-ranges")) continue;
    options.emplace_back(chosen[i].toStdString(), chosen[i + 1].toStdString());
  }
  return options;
}

PrintResult PrintReport(QPrinter& printer, const ReportSource& source, const HandOver& handOver) {
  const PrintJob job = PlanJob(printer, source);
  if (job.refusal) return *job.refusal;
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  // A file needs a name; a printer needs both a name and a hand-over.
  if (toFile ? printer.outputFileName().isEmpty() : printer.printerName().isEmpty() || !handOver)
    return PrintResult::Failed;
  // The PDF is complete before any file or job is touched, so a drawing failure leaves neither.
  const QByteArray pdf = MakePdf(printer, job, source);
  if (pdf.isEmpty()) return PrintResult::Failed;
  if (toFile) {
    return ReplaceFile(std::filesystem::path(printer.outputFileName().toStdString()), Bytes(pdf)) ? PrintResult::Printed
                                                                                                  : PrintResult::Failed;
  }
  const auto bytes = Bytes(pdf);
  // The order's fields: printer name, document name, options, and a copy of the PDF bytes.
  return handOver({printer.printerName().toStdString(),
                   printer.docName().toStdString(),
                   PrintSystemOptions(printer),
                   {bytes.begin(), bytes.end()}});
}

} // namespace kx700
