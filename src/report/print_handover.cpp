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

struct PrintHandover::Shared {
  mutable std::mutex mutex;
  State state = State::Running;
  std::string error;
  TimePoint lastAnswer = Clock::now();
  bool givenUp = false;
  TimePoint givenUpAt;
  std::atomic<bool> stopWaiting{false};
  std::atomic<bool> finished{false};
  // libcups looks at it while it connects.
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
// How long a given-up order keeps waiting to learn which job it made, and to
// cancel it.
constexpr auto kCleanUpPatience = std::chrono::minutes(5);
constexpr int kConnectMs = 60'000;
constexpr std::size_t kChunk = 64 * 1024;

// What a wait on the print system does once the order is given up: stop at
// once, or keep waiting for an answer that names or cancels a job.
enum class OnGiveUp { Stop, WaitForAnswer };

struct Wait {
  const PrintHandover::Shared& shared;
  OnGiveUp onGiveUp;
};

// libcups asks this each time a wait has gone kPollSeconds without data: 1
// waits on, 0 ends the wait as failed.
int KeepWaiting(http_t*, void* data) {
  const Wait& wait = *static_cast<const Wait*>(data);
  if (!wait.shared.stopWaiting) return 1;
  if (wait.onGiveUp == OnGiveUp::Stop) return 0;
  return Clock::now() < wait.shared.GivenUpAt() + kCleanUpPatience ? 1 : 0;
}

// No one can answer a password prompt on this thread; libcups would ask on
// the terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

struct CloseHttp {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, CloseHttp>;
struct DeleteIpp {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, DeleteIpp>;

Connection Connect(int* stop, Wait& wait) {
  Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, stop));
  if (http) httpSetTimeout(http.get(), kPollSeconds, KeepWaiting, &wait);
  return http;
}

// A queue as the print server addresses it. A class is reached the same way.
struct Queue {
  std::string uri;
  std::string resource;
};

Queue QueueOf(const std::string& printer) {
  const std::string name = printer.substr(0, printer.find('/')); // without the instance
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   name.c_str());
  char scheme[32], user[256], host[256], resource[HTTP_MAX_URI];
  int port = 0;
  httpSeparateURI(HTTP_URI_CODING_NONE, uri, scheme, sizeof scheme, user, sizeof user, host, sizeof host, &port,
                  resource, sizeof resource);
  return {uri, resource};
}

Ipp NewRequest(ipp_op_t operation, const Queue& queue) {
  Ipp request(ippNewRequest(operation));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queue.uri.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

bool Succeeded(const Ipp& answer) { return answer && ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING; }

// Makes the job with its name and options; its number, or 0 when the print
// system refused it or did not answer.
int CreateJob(http_t* http, const Queue& queue, const PrintOrder& order) {
  Ipp request = NewRequest(IPP_OP_CREATE_JOB, queue);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, order.title.c_str());
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [name, value] : order.options) count = cupsAddOption(name.c_str(), value.c_str(), count, &options);
  cupsEncodeOptions2(request.get(), count, options, IPP_TAG_OPERATION);
  cupsEncodeOptions2(request.get(), count, options, IPP_TAG_JOB);
  cupsFreeOptions(count, options);
  const Ipp answer(cupsDoRequest(http, request.release(), queue.resource.c_str()));
  if (!Succeeded(answer)) return 0;
  ipp_attribute_t* id = ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER);
  return id ? ippGetInteger(id, 0) : 0;
}

// Sends the job its one document; true when the print system took it.
bool SendDocument(http_t* http, const Queue& queue, int job, const PrintOrder& order, PrintHandover::Shared& shared) {
  Ipp request = NewRequest(IPP_OP_SEND_DOCUMENT, queue);
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, order.title.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
  ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
  if (cupsSendRequest(http, request.get(), queue.resource.c_str(), CUPS_LENGTH_VARIABLE) != HTTP_STATUS_CONTINUE)
    return false;
  const auto* bytes = reinterpret_cast<const char*>(order.document.data());
  for (std::size_t at = 0; at < order.document.size(); at += kChunk) {
    const std::size_t length = std::min(kChunk, order.document.size() - at);
    if (cupsWriteRequestData(http, bytes + at, length) != HTTP_STATUS_CONTINUE) return false;
    shared.Answered();
  }
  const Ipp answer(cupsGetResponse(http, queue.resource.c_str()));
  return Succeeded(answer);
}

void CancelJob(http_t* http, const Queue& queue, int job) {
  Ipp request = NewRequest(IPP_OP_CANCEL_JOB, queue);
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  const Ipp answer(cupsDoRequest(http, request.release(), queue.resource.c_str()));
}

void HandOver(PrintHandover::Shared& shared, const PrintOrder& order) {
  // A print server that goes away while we write must not end the program.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  cupsSetPasswordCB2(NoPassword, nullptr);

  const Queue queue = QueueOf(order.printer);
  // Until the print system names the job, a given-up order still waits for
  // its answer, so that the job can be cancelled.
  Wait wait{shared, OnGiveUp::WaitForAnswer};
  Connection http = Connect(&shared.stopConnecting, wait);
  if (!http) return shared.Settle(PrintHandover::State::Failed, std::string("no print server at ") + cupsServer());
  shared.Answered();
  const int job = CreateJob(http.get(), queue, order);
  if (job == 0) return shared.Settle(PrintHandover::State::Failed, cupsLastErrorString());
  shared.Answered();

  wait.onGiveUp = OnGiveUp::Stop;
  if (!shared.stopWaiting && SendDocument(http.get(), queue, job, order, shared)) {
    shared.Settle(PrintHandover::State::Accepted, {});
    if (shared.Accepted()) return;
  }
  shared.Settle(PrintHandover::State::Failed, shared.stopWaiting ? "given up" : cupsLastErrorString());

  // The job goes, over a connection of its own: the one it came on may be
  // stuck in the middle of its document.
  http.reset();
  wait.onGiveUp = OnGiveUp::WaitForAnswer;
  if (Connection again = Connect(nullptr, wait)) CancelJob(again.get(), queue, job);
}

} // namespace

PrintHandover::PrintHandover(PrintOrder order) : shared_(std::make_shared<Shared>()) {
  std::thread([shared = shared_, order = std::move(order)] {
    HandOver(*shared, order);
    shared->finished = true;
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

void PrintHandover::GiveUp() {
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->state != State::Running || shared_->givenUp) return;
    shared_->givenUp = true;
    shared_->givenUpAt = Clock::now();
  }
  shared_->stopWaiting = true;
  std::atomic_ref<int>(shared_->stopConnecting).store(1);
}

bool PrintHandover::Finished() const { return shared_->finished; }

} // namespace kx700
