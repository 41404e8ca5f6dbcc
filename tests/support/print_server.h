#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kx700::test {

// A print server of the test's own: cupsd on a socket and in folders of its
// own, with two queues:
//  - "pdf", the default: a PDF printer with A3, A4 (its default), A5 and US
//    Letter, 4 mm it cannot print on at each edge, and copies made in the
//    document; its device writes each job's document to OutputFile();
//  - "refuse": a queue that does not accept jobs;
//  - "nopdf": a queue that makes a job but refuses its PDF document.
// While it lives, every print client of the process (libcups, Qt) talks to
// it; the machine's own print system is never reached.
class PrivatePrintServer {
public:
  PrivatePrintServer();
  ~PrivatePrintServer();
  PrivatePrintServer(const PrivatePrintServer&) = delete;
  PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

  // The server answers; false when cupsd could not be started.
  bool running() const { return running_; }
  std::string OutputFile() const { return (dir_ / "out" / "pdf.pdf").string(); }

  // A server that stalls (SIGSTOP), resumes, or goes away.
  void Freeze();
  void Thaw();
  void Stop();

  struct Job {
    int id = 0;
    std::string name;
    int state = 0; // IPP job state: 3 pending ... 7 cancelled, 9 completed
    int copies = 1;
    std::string media;
    bool Done() const { return state >= 7; }
  };
  std::vector<Job> Jobs() const;
  // Waits (up to a minute) until `ready` holds for the jobs; whether it did.
  bool WaitForJobs(const std::function<bool(const std::vector<Job>&)>& ready) const;

private:
  std::filesystem::path dir_;
  std::string socket_;
  std::optional<std::string> previousServer_;
  pid_t pid_ = -1;
  bool running_ = false;
};

} // namespace kx700::test
