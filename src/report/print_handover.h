#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kx700 {

// A print job as it goes to the print system: the whole document, the queue
// it goes to and the options chosen for it.
struct PrintOrder {
  std::string printer; // a queue: "name" or "name/instance"
  std::string title;   // the job's name and its document's
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::uint8_t> document; // application/pdf
  // Hands nothing over: only asks the print server whether it answers, as
  // Qt's print dialogs and printers are about to ask it on the window's
  // thread. A print server that is not there answers at once.
  bool onlyAsk = false;
};

// Hands one print order to the print system (CUPS) on a thread of its own,
// reading the answer to every step: the printer's destination is looked up,
// the job is made, its document sent, the job closed. Nothing here waits on
// the print system: the caller watches the state and decides how long an
// answer may take.
//
// An order that fails or is given up leaves no job behind: a job made for it
// is cancelled. Given up while the print system has not yet said which job it
// made, the thread keeps waiting for that answer for a while (five minutes at
// most), so that a server that resumes after a stall does not print what was
// given up. A program that ends meanwhile leaves that job to the server,
// which drops a job whose document never came whole.
class PrintHandover {
public:
  enum class State { Running, Accepted, Failed };
  using TimePoint = std::chrono::steady_clock::time_point;

  explicit PrintHandover(PrintOrder order);
  // Gives the order up when it is still running; never waits for the thread.
  ~PrintHandover();
  PrintHandover(const PrintHandover&) = delete;
  PrintHandover& operator=(const PrintHandover&) = delete;

  State state() const;
  // When the print system last answered, or when the hand-over began.
  TimePoint lastAnswer() const;
  // Why the order failed, in the print system's words.
  std::string error() const;
  // Ends the hand-over while it runs: the order fails, and a job made for
  // it is cancelled. False when the print system had answered already.
  bool GiveUp();
  // The thread has ended, cancelling included.
  bool Finished() const;
  // The hand-overs of the program whose thread has not ended.
  static int Unfinished();

  struct Shared;

private:
  std::shared_ptr<Shared> shared_;
};

} // namespace kx700
