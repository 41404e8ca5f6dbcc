#include "report/qt/print_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <cstdio>

namespace kx700 {

namespace {

using namespace std::chrono_literals;

// Most hand-overs are done within this: they show no window.
constexpr auto kQuietMoment = 300ms;
constexpr auto kPollInterval = 20ms;

// Waits for the hand-over's answer: after a quiet moment in a small modal
// window naming `names`, whose Cancel gives the order up; without an answer
// for `answerLimit` the order is given up. What the print system did not
// take is told on stderr as `what`.
PrintResult AwaitAnswer(PrintHandover& handover, const QString& names, const QString& caption, QWidget* parent,
                        std::chrono::milliseconds answerLimit, const std::string& what) {
  const auto start = std::chrono::steady_clock::now();
  const auto answered = [&handover] { return handover.state() != PrintHandover::State::Running; };
  const auto silent = [&handover, answerLimit] {
    return std::chrono::steady_clock::now() - handover.lastAnswer() > answerLimit;
  };

  QTimer poll;
  poll.setInterval(kPollInterval);
  {
    // The moment passes without the user's input and without requests from
    // other programs (a screen reader's among them), as in a modal window.
    QEventLoop moment;
    QObject::connect(&poll, &QTimer::timeout, &moment, [&] {
      if (answered() || silent() || std::chrono::steady_clock::now() - start >= kQuietMoment) moment.quit();
    });
    poll.start();
    moment.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    poll.disconnect();
  }
  bool cancelled = false;
  if (!answered() && !silent()) {
    QProgressDialog progress(parent);
    progress.setWindowTitle(caption);
    progress.setLabelText(names);
    // In the program's language, as every other button of the program.
    progress.setCancelButtonText(QCoreApplication::translate("kx700::PrintProgress", "Annuleren"));
    progress.setRange(0, 0);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setWindowModality(Qt::ApplicationModal);
    bool over = false;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
      if (!answered() && !silent()) return;
      over = true;
      progress.accept();
    });
    progress.exec();
    cancelled = !over;
  }
  poll.stop();

  // Given up, the job goes; an answer that came meanwhile stands.
  const bool givenUp = (cancelled || !answered()) && handover.GiveUp();
  if (givenUp && cancelled) return PrintResult::Cancelled;
  if (handover.state() == PrintHandover::State::Accepted) return PrintResult::Printed;
  std::fprintf(stderr, "kx700: %s: %s\n", what.c_str(), givenUp ? "no answer" : handover.error().c_str());
  return PrintResult::Failed;
}

// The document's and the printer's name, a line each.
QString Names(const std::string& title, const std::string& printer) {
  QString names = QString::fromStdString(title);
  if (!printer.empty()) names += QLatin1Char('\n') + QString::fromStdString(printer);
  return names;
}

} // namespace

PrintResult HandOverWithProgress(PrintOrder order, const QString& caption, QWidget* parent,
                                 std::chrono::milliseconds answerLimit) {
  const QString names = Names(order.title, order.printer);
  const std::string what = "the print system did not take the job for " + order.printer;
  PrintHandover handover(std::move(order));
  return AwaitAnswer(handover, names, caption, parent, answerLimit, what);
}

PrintResult AskPrintSystemWithProgress(const std::string& title, const std::string& printer, const QString& caption,
                                       QWidget* parent, std::chrono::milliseconds answerLimit) {
  PrintOrder question;
  question.onlyAsk = true;
  PrintHandover handover(std::move(question));
  return AwaitAnswer(handover, Names(title, printer), caption, parent, answerLimit, "the print system did not answer");
}

} // namespace kx700
