/*
 * Carries a paper and a pages-per-sheet layout between a printer and Qt's page setup widgets,
 * found by object name, and reads the chosen paper back. RunPageSetup fills the page setup dialog
 * from the printer, then puts the paper chosen back after it closes. PrintDialogProperties watches
 * every object of the application for the print dialog's properties dialog. While making_ is set,
 * it makes that dialog off screen and confirms it through a queued accept. On each show it puts
 * the paper there, and it keeps the paper accepted there until that dialog is destroyed.
 */
#include "report/qt/paper_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kx700 {

namespace {

// The names of the widgets of Qt's page setup.
constexpr char kSizes[] = "pageSizeCombo";
constexpr char kLandscape[] = "landscape";
constexpr char kPortrait[] = "portrait";
constexpr char kUnits[] = "unitCombo";
constexpr char kWidth[] = "pageWidth";
constexpr char kHeight[] = "pageHeight";
constexpr char kProperties[] = "properties"; // the print dialog's button
constexpr char kPagesPerSheet[] = "pagesPerSheetCombo";
constexpr char kPagesPerSheetLayout[] = "pagesPerSheetLayoutCombo";

// The print system's options for the pages per sheet and their order, and
// the values of each in the order Qt's page setup lists them.
constexpr char kNumberUp[] = "number-up";
constexpr char kNumberUpLayout[] = "number-up-layout";
// ChooseIn maps a value to its position here, so these lists must match the combos' item order.
const QStringList kPagesPerSheetValues = {"1", "2", "4", "6", "9", "16"};
const QStringList kLayoutValues = {"lrtb", "lrbt", "rlbt", "rltb", "btlr", "btrl", "tblr", "tbrl"};

// Chooses `value` in `box`, which lists `values` in their order.
void ChooseIn(QComboBox* box, const QStringList& values, const QString& value) {
  const qsizetype place = values.indexOf(value);
  // A combo whose item count differs from the list is left alone; value "4" picks index 2.
  if (box && place >= 0 && box->count() == values.size()) box->setCurrentIndex(static_cast<int>(place));
}

// True when owner is the object itself or any of its ancestors.
bool Within(const QObject* object, const QObject& owner) {
  for (; object; object = object->parent())
    if (object == &owner) return true;
  return false;
}

} // namespace

void ShowPaperIn(QWidget& pageSetup, const Paper& paper) {
  if (auto* sizes = pageSetup.findChild<QComboBox*>(QLatin1String(kSizes))) {
    for (int i = 0; i < sizes->count(); ++i) {
      const QVariant data = sizes->itemData(i);
      // The first entry of equivalent size wins, whatever its name; with no match the combo keeps
      // its entry.
      if (data.canConvert<QPageSize>() && data.value<QPageSize>().isEquivalentTo(paper.size)) {
        sizes->setCurrentIndex(i);
        break;
      }
    }
  }
  // Qt's page setup follows the clicks on these, not their state.
  const bool landscape = paper.orientation == QPageLayout::Landscape;
  auto* way = pageSetup.findChild<QRadioButton*>(QLatin1String(landscape ? kLandscape : kPortrait));
  // click() runs the dialog's handlers; a button already checked is not clicked.
  if (way && !way->isChecked()) way->click();
}

std::optional<Paper> PaperChosenIn(const QWidget& pageSetup) {
  const auto* sizes = pageSetup.findChild<QComboBox*>(QLatin1String(kSizes));
  const auto* landscape = pageSetup.findChild<QRadioButton*>(QLatin1String(kLandscape));
  // Without these widgets there is nothing to read, and RunPageSetup keeps the paper it started
  // from.
  if (!sizes || !landscape) return std::nullopt;
  Paper paper;
  paper.orientation = landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
  const QVariant data = sizes->currentData();
  // Standard sizes carry a QPageSize as item data; the custom entry does not.
  if (data.canConvert<QPageSize>() && data.value<QPageSize>().isValid()) {
    paper.size = data.value<QPageSize>();
    return paper;
  }
  // A size of the user's own, shown the way round the page is turned.
  const auto* units = pageSetup.findChild<QComboBox*>(QLatin1String(kUnits));
  const auto* width = pageSetup.findChild<QDoubleSpinBox*>(QLatin1String(kWidth));
  const auto* height = pageSetup.findChild<QDoubleSpinBox*>(QLatin1String(kHeight));
  if (!units || !width || !height) return std::nullopt;
  QSizeF size(width->value(), height->value());
  // Fields showing 297 wide and 210 high in landscape give a 210 by 297 page.
  if (paper.orientation == QPageLayout::Landscape) size.transpose();
  paper.size = QPageSize(size, QPageSize::Unit(units->currentData().value<QPageLayout::Unit>()));
  if (!paper.size.isValid()) return std::nullopt;
  return paper;
}

QStringList SheetLayoutOf(const QPrinter& printer) {
  const QStringList chosen = ChosenPrintSystemOptions(printer);
  QStringList layout;
  // Pairs only: a trailing name without a value is skipped, so ["number-up","4","media"] gives
  // ["number-up","4"].
  for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
    if (chosen[i] == QLatin1String(kNumberUp) || chosen[i] == QLatin1String(kNumberUpLayout))
      layout << chosen[i] << chosen[i + 1];
  }
  return layout;
}

void ShowSheetLayoutIn(QWidget& pageSetup, const QStringList& layout) {
  // Unknown names are ignored, and a value not in its list leaves the combo as it was.
  for (qsizetype i = 0; i + 1 < layout.size(); i += 2) {
    if (layout[i] == QLatin1String(kNumberUp))
      ChooseIn(pageSetup.findChild<QComboBox*>(QLatin1String(kPagesPerSheet)), kPagesPerSheetValues, layout[i + 1]);
    else if (layout[i] == QLatin1String(kNumberUpLayout))
      ChooseIn(pageSetup.findChild<QComboBox*>(QLatin1String(kPagesPerSheetLayout)), kLayoutValues, layout[i + 1]);
  }
}

QStringList RunPageSetup(QPrinter& printer, const QStringList& sheetLayout, QWidget* parent) {
  // Read before the dialog, which may change the printer's layout.
  const Paper before = PaperOf(printer);
  QPageSetupDialog dialog(&printer, parent);
  ShowPaperIn(dialog, before);
  ShowSheetLayoutIn(dialog, sheetLayout);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Qt's own OK may have put another page layout, or none, on the printer.
  PutPaper(printer, accepted ? PaperChosenIn(dialog).value_or(before) : before);
  // A cancelled dialog hands back the layout it was given.
  return accepted ? SheetLayoutOf(printer) : sheetLayout;
}

PrintDialogProperties::PrintDialogProperties(QPrintDialog& dialog, const Paper& paper, const QStringList& sheetLayout)
    : dialog_(dialog), paper_(paper), sheetLayout_(sheetLayout) {
  // The properties dialog is created inside Qt, so only an application-wide filter sees it appear.
  qApp->installEventFilter(this);
  MakeUnseen();
}

PrintDialogProperties::~PrintDialogProperties() { qApp->removeEventFilter(this); }

void PrintDialogProperties::MakeUnseen() {
  auto* open = dialog_.findChild<QPushButton*>(QLatin1String(kProperties));
  // Runs once per properties dialog, and only while the button can open one.
  if (properties_ || !open || !open->isEnabled()) return;
  making_ = true;
  // With making_ set, eventFilter hides the dialog on Polish and queues its accept.
  open->click(); // returns once they are confirmed
  making_ = false;
  // Later openings by the user are shown on screen again.
  if (properties_) properties_->setAttribute(Qt::WA_DontShowOnScreen, false);
}

bool PrintDialogProperties::eventFilter(QObject* watched, QEvent* event) {
  // Every event passes on: the filter only watches.
  if (event->type() != QEvent::Polish && event->type() != QEvent::Show) return false;
  auto* properties = qobject_cast<QDialog*>(watched);
  // Only a dialog within the print dialog that holds a page size combo counts as its properties.
  if (!properties || properties == &dialog_ || !Within(properties, dialog_) ||
      !properties->findChild<QComboBox*>(QLatin1String(kSizes)))
    return false;
  if (event->type() == QEvent::Polish) {
    if (making_) properties->setAttribute(Qt::WA_DontShowOnScreen, true);
    return false;
  }
  // Each showing puts back the last accepted paper, or the starting one.
  ShowPaperIn(*properties, chosen_.value_or(paper_));
  // The layout is shown and the handlers connected once per dialog, so the user's later changes
  // stay.
  if (properties != properties_) {
    ShowSheetLayoutIn(*properties, sheetLayout_);
    properties_ = properties;
    connect(properties, &QDialog::accepted, this, [this, properties] {
      chosen_ = PaperChosenIn(*properties);
      choiceMadeIn_ = properties;
    });
    connect(properties, &QObject::destroyed, this, [this, properties] {
      if (properties_ == properties) properties_ = nullptr;
      if (choiceMadeIn_ == properties) {
        chosen_.reset();
        choiceMadeIn_ = nullptr;
      }
      // Another printer: its properties are made while its details are fresh.
      if (dialog_.isVisible())
        QTimer::singleShot(0, this, [this] {
          if (dialog_.isVisible()) MakeUnseen();
        });
    });
  }
  // Queued, so the dialog's exec loop runs and accepts it, letting click() return.
  if (making_) QTimer::singleShot(0, properties, &QDialog::accept);
  return false;
}

} // namespace kx700
