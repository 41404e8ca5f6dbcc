#include "report/print_handover.h"

#include <cups/cups.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

namespace kx700 {

using Clock = std::chrono::steady_clock;

namespace {

// The hand-overs whose thread has not ended.
std::atomic<int> unfinished{0};

} // namespace

struct PrintHandover::Shared {
  mutable std::mutex mutex;
  State state = State::Running;
  std::string error;
  TimePoint lastAnswer = Clock::now();
  bool givenUp = false;
  TimePoint givenUpAt;
  std::atomic<bool> stopWaiting{false};
  std::atomic<bool> finished{false};
  // libcups reads it while it connects; written once, through atomic_ref.
  int stopConnecting = 0;

  void Answered() {
    const std::lock_guard lock(mutex);
    lastAnswer = Clock::now();
  }
  // The order's outcome, once: an order given up is never accepted.
  void Settle(State outcome, std::string why) {
    const std::lock_guard lock(mutex);
    if (state != State::Running) return;
    if (givenUp && outcome == State::Accepted) {
      outcome = State::Failed;
      why = "given up";
    }
    state = outcome;
    error = std::move(why);
  }
  bool Accepted() const {
    const std::lock_guard lock(mutex);
    return state == State::Accepted;
  }
  TimePoint GivenUpAt() const {
    const std::lock_guard lock(mutex);
    return givenUpAt;
  }
};

namespace {

// How often a wait on the print system looks whether the order was given up.
constexpr double kPollSeconds = 0.1;
// How long the thread keeps trying to learn which job an order made, and to
// cancel it, once the order has failed or been given up.
constexpr auto kCleanUpPatience = std::chrono::minutes(5);
constexpr int kConnectMs = 60'000;
constexpr std::size_t kChunk = 64 * 1024;

// What a wait on the print system does once the order is given up: stop at
// once, or keep waiting (for a while) for an answer that names or cancels a
// job.
enum class OnGiveUp { Stop, WaitForAnswer };

struct Wait {
  const PrintHandover::Shared& shared;
  OnGiveUp onGiveUp;
  // No wait goes past this, given up or not: the clean-up's own limit.
  Clock::time_point until = Clock::time_point::max();
};

// libcups asks this each time a wait has gone kPollSeconds without data: 1
// waits on, 0 ends the wait as failed.
int KeepWaiting(http_t*, void* data) {
  const Wait& wait = *static_cast<const Wait*>(data);
  const auto now = Clock::now();
  if (now >= wait.until) return 0;
  if (!wait.shared.stopWaiting) return 1;
  if (wait.onGiveUp == OnGiveUp::Stop) return 0;
  return now < wait.shared.GivenUpAt() + kCleanUpPatience ? 1 : 0;
}

// No one can answer a password prompt on this thread; libcups would ask on
// the terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

std::string LastError() {
  const char* error = cupsLastErrorString();
  return error ? error : "unknown";
}

struct CloseHttp {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, CloseHttp>;
struct FreeDest {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
struct FreeInfo {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Info = std::unique_ptr<cups_dinfo_t, FreeInfo>;

// A connection to the print server, whose waits ask `wait`.
Connection Connect(int* stop, Wait& wait) {
  Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, stop));
  if (http) httpSetTimeout(http.get(), kPollSeconds, KeepWaiting, &wait);
  return http;
}

// The printer's destination, with its queue on the print server: a printer
// that the print system found on the network but has no queue for yet gets
// one as it is connected to, as the print system's own tools do it.
Dest FindDestination(http_t* http, const std::string& printer, int* stop) {
  const std::size_t slash = printer.find('/');
  const std::string name = printer.substr(0, slash);
  const std::string instance = slash == std::string::npos ? std::string() : printer.substr(slash + 1);
  Dest dest(cupsGetNamedDest(http, name.c_str(), instance.empty() ? nullptr : instance.c_str()));
  if (dest && !cupsGetOption("printer-uri-supported", dest->num_options, dest->options)) {
    char resource[HTTP_MAX_URI];
    Connection made(cupsConnectDest(dest.get(), CUPS_DEST_FLAGS_NONE, kConnectMs, stop, resource, sizeof resource,
                                    nullptr, nullptr));
    if (!cupsGetOption("printer-uri-supported", dest->num_options, dest->options)) dest.reset();
  }
  return dest;
}

struct Options {
  int count = 0;
  cups_option_t* list = nullptr;
  ~Options() { cupsFreeOptions(count, list); }
};

// The order's options, over the destination's own (an instance's, the user's
// defaults), as the print system's own tools combine them.
void FillOptions(Options& options, const PrintOrder& order, const cups_dest_t& dest) {
  for (const auto& [name, value] : order.options)
    options.count = cupsAddOption(name.c_str(), value.c_str(), options.count, &options.list);
  for (int i = 0; i < dest.num_options; ++i) {
    const cups_option_t& own = dest.options[i];
    if (!cupsGetOption(own.name, options.count, options.list))
      options.count = cupsAddOption(own.name, own.value, options.count, &options.list);
  }
}

// Sends the job its one document; true when the print system took it.
bool SendDocument(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int job, const PrintOrder& order,
                  PrintHandover::Shared& shared) {
  if (cupsStartDestDocument(http, dest, info, job, order.title.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
      HTTP_STATUS_CONTINUE)
    return false;
  const auto* bytes = reinterpret_cast<const char*>(order.document.data());
  for (std::size_t at = 0; at < order.document.size(); at += kChunk) {
    const std::size_t length = std::min(kChunk, order.document.size() - at);
    if (cupsWriteRequestData(http, bytes + at, length) != HTTP_STATUS_CONTINUE) return false;
    shared.Answered();
  }
  return cupsFinishDestDocument(http, dest, info) <= IPP_STATUS_OK_CONFLICTING;
}

// Whether the print server answers: a request for its default printer,
// whatever the answer, or no server to connect to.
void Ask(PrintHandover::Shared& shared, http_t* http) {
  if (http) ippDelete(cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
  shared.Settle(PrintHandover::State::Accepted, {});
}

void HandOver(PrintHandover::Shared& shared, PrintOrder& order) {
  // A print server that goes away while we write must not end the program.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  cupsSetPasswordCB2(NoPassword, nullptr);

  // Until a job is made, giving up ends the hand-over at once.
  Wait wait{shared, OnGiveUp::Stop};
  Connection http = Connect(&shared.stopConnecting, wait);
  if (order.onlyAsk) return Ask(shared, http.get());
  if (!http) return shared.Settle(PrintHandover::State::Failed, std::string("no print server at ") + cupsServer());
  shared.Answered();
  Dest dest = FindDestination(http.get(), order.printer, &shared.stopConnecting);
  if (!dest) return shared.Settle(PrintHandover::State::Failed, "no printer " + order.printer + ": " + LastError());
  const Info info(cupsCopyDestInfo(http.get(), dest.get()));
  if (!info || shared.stopWaiting) return shared.Settle(PrintHandover::State::Failed, LastError());
  shared.Answered();

  // The answer to Create-Job names the job: a given-up order still waits for
  // it, so that the job can be cancelled.
  wait.onGiveUp = OnGiveUp::WaitForAnswer;
  Options options;
  FillOptions(options, order, *dest);
  int job = 0;
  if (cupsCreateDestJob(http.get(), dest.get(), info.get(), &job, order.title.c_str(), options.count, options.list) >
          IPP_STATUS_OK_CONFLICTING ||
      job == 0)
    return shared.Settle(PrintHandover::State::Failed, LastError());
  shared.Answered();

  wait.onGiveUp = OnGiveUp::Stop;
  if (!shared.stopWaiting && SendDocument(http.get(), dest.get(), info.get(), job, order, shared)) {
    shared.Settle(PrintHandover::State::Accepted, {});
    if (shared.Accepted()) return;
  }
  shared.Settle(PrintHandover::State::Failed, shared.stopWaiting ? "given up" : LastError());
  order.document = {};

  // The job goes, over a connection of its own (the one it came on may be
  // stuck in the middle of its document), within the clean-up's own limit.
  http.reset();
  wait.onGiveUp = OnGiveUp::WaitForAnswer;
  wait.until = Clock::now() + kCleanUpPatience;
  if (Connection again = Connect(nullptr, wait)) cupsCancelDestJob(again.get(), dest.get(), job);
}

} // namespace

PrintHandover::PrintHandover(PrintOrder order) : shared_(std::make_shared<Shared>()) {
  ++unfinished;
  std::thread([shared = shared_, order = std::move(order)]() mutable {
    HandOver(*shared, order);
    shared->finished = true;
    --unfinished;
  }).detach();
}

PrintHandover::~PrintHandover() { GiveUp(); }

PrintHandover::State PrintHandover::state() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->state;
}

PrintHandover::TimePoint PrintHandover::lastAnswer() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->lastAnswer;
}

std::string PrintHandover::error() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->error;
}

bool PrintHandover::GiveUp() {
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->state != State::Running || shared_->givenUp) return false;
    shared_->givenUp = true;
    shared_->givenUpAt = Clock::now();
  }
  shared_->stopWaiting = true;
  std::atomic_ref<int>(shared_->stopConnecting).store(1);
  return true;
}

bool PrintHandover::Finished() const { return shared_->finished; }

int PrintHandover::Unfinished() { return unfinished; }

} // namespace kx700
