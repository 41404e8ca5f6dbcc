#pragma once

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "report/report.h"

namespace kx700::test {

// The report of `configuration`, printed on one fixed day.
inline ReportSource PrintedOnADay(const Configuration& configuration, std::string documentName = {}) {
  return {configuration, configuration.version, {2026, 12, 10, 9, 0, 0, 4}, std::move(documentName)};
}

inline QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30'000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A field of what pdfinfo says of the file ("Pages", "Title", "Page size").
inline QString PdfInfo(const QString& pdf, const QString& field) {
  const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(field), QRegularExpression::MultilineOption);
  return line.match(Output(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

inline int PdfPages(const QString& pdf) {
  const QString pages = PdfInfo(pdf, QStringLiteral("Pages"));
  return pages.isEmpty() ? -1 : pages.toInt();
}

inline QSpinBox* PageBox(QPrintDialog& dialog, const char* name) {
  return dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
}

// Chooses pages `from` to `to` in the print dialog, as the user does.
inline void ChoosePages(QPrintDialog& dialog, int from, int to) {
  dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
  PageBox(dialog, "from")->setValue(from);
  PageBox(dialog, "to")->setValue(to);
}

// Opens the print dialog's properties, as the user does, lets `act` work on
// them, and closes them with OK.
template <typename Act>
void InProperties(QPrintDialog& dialog, Act act) {
  auto* poll = new QTimer(&dialog);
  QObject::connect(poll, &QTimer::timeout, poll, [&dialog, poll, act] {
    auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!properties || properties == &dialog) return;
    poll->deleteLater();
    act(*properties);
    properties->accept();
  });
  poll->start(5);
  dialog.findChild<QPushButton*>(QStringLiteral("properties"))->click();
}

// The paper the properties' page setup shows.
inline QComboBox* PaperBox(QWidget& properties) {
  return properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
}

inline void ChoosePaperInProperties(QPrintDialog& dialog, QPageSize::PageSizeId paper) {
  InProperties(dialog, [paper](QWidget& properties) {
    QComboBox* sizes = PaperBox(properties);
    sizes->setCurrentIndex(sizes->findText(QPageSize::name(paper)));
  });
}

// While it lives, files this process writes may grow to 4 KiB only, as on a
// disk that is full.
class FullDisk {
public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before_;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

private:
  rlimit before_{};
  void (*signal_)(int) = nullptr;
};

// While it lives, every message box that comes up is closed with its first
// button and its text kept.
class BoxCatcher {
public:
  BoxCatcher() {
    timer_.callOnTimeout([this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_ << box->text();
        box->accept();
      }
    });
    timer_.start(5);
  }
  const QStringList& texts() const { return texts_; }

private:
  QTimer timer_;
  QStringList texts_;
};

} // namespace kx700::test
