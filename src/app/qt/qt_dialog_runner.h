#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPrinter;

#include <chrono>
#include <memory>

#include "app/dialog_runner.h"
#include "link/com_port.h"

namespace kx700 {

// Runs the program's modal dialogs over the main window.
class QtDialogRunner final : public DialogRunner {
public:
  // A print that the print system has not answered for `printAnswerLimit`
  // fails.
  explicit QtDialogRunner(SettingLookup settings,
                          std::chrono::milliseconds printAnswerLimit = std::chrono::seconds(60));
  ~QtDialogRunner() override;
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<CommunicationChoice> RunCommunicationSettings(int requestedPort, int requestedBaud) override;
  void RunAbout(const AboutTexts& texts) override;
  void RunParameterSheet(ParameterEditor& editor) override;
  void RunLogbook(const LogbookSession& session) override;
  void RunPeriphery(const PeripherySession& session) override;
  std::optional<PanelDateTime> RunAdjustTime(const PanelDateTime& preset) override;
  std::optional<int> RunPanelLanguage(int code) override;
  void RunPrint(const ReportSource& report) override;
  void RunPrintPreview(const ReportSource& report) override;
  void RunPrintSetup(const ReportSource& report) override;
  // The printer the print commands share, made when first needed; the one
  // last printed on, or the print system's default.
  QPrinter& printer();

private:
  // Whether the print system answers, asked off the window's thread before
  // anything of Qt's asks it on that thread; a print system that does not
  // answer is told over `parent`.
  bool PrintSystemAnswers(const ReportSource& report, QWidget* parent);

  SettingLookup settings_;
  QPointer<QWidget> parent_;
  std::chrono::milliseconds printAnswerLimit_;
  std::unique_ptr<QPrinter> printer_;
  QString chosenPrinter_;   // empty: a file
  QStringList sheetLayout_; // the pages per sheet set up
};

} // namespace kx700
