/*
 * Runs a private CUPS daemon for the tests, out of a temporary directory holding its own
 * configuration, spool and logs. It sets up three printers: a default PDF printer that writes to
 * OutputFile(), one that refuses jobs, and one whose PPD filter does not take PDF. The constructor
 * writes these files, forks and execs cupsd, points this process's CUPS clients at its socket,
 * then polls until the socket answers; if any step fails, running_ stays false. Freeze and Thaw
 * suspend and resume the daemon, and Stop ends it. Jobs lists every job over IPP, and WaitForJobs
 * polls that list until a condition holds.
 */
#include "support/print_server.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace kx700::test {

namespace {

using namespace std::chrono_literals;

// Margins of 11.34 pt (4 mm) on every paper; copies are made by the filter
// in the document itself, so that a job's copies show in the output.
constexpr char kPpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KXTEST.PPD"
*Manufacturer: "Test"
*Product: "(Test PDF)"
*ModelName: "Test PDF printer"
*ShortNickName: "Test PDF printer"
*NickName: "Test PDF printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsManualCopies: True
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A3/A3: "<</PageSize[842 1191]/ImagingBBox null>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A3/A3: "<</PageSize[842 1191]/ImagingBBox null>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A3/A3: "11.34 11.34 830.66 1179.66"
*ImageableArea A4/A4: "11.34 11.34 583.66 830.66"
*ImageableArea A5/A5: "11.34 11.34 408.66 583.66"
*ImageableArea Letter/US Letter: "11.34 11.34 600.66 780.66"
*DefaultPaperDimension: A4
*PaperDimension A3/A3: "842 1191"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Letter/US Letter: "612 792"
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)PPD";

// Replaces the file's whole contents with the text.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Returns the first executable candidate, or an empty string, in which case the constructor writes
// the files but starts nothing.
std::string CupsdProgram() {
  for (const char* candidate : {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"})
    if (::access(candidate, X_OK) == 0) return candidate;
  return {};
}

// Connects with the socket path as the host and port 0, without encryption, blocking, with a 5000
// ms timeout; returns null on failure.
http_t* ConnectTo(const std::string& socket) {
  return httpConnect2(socket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
}

} // namespace

PrivatePrintServer::PrivatePrintServer() {
  // In /tmp rather than TMPDIR: a socket's path has little room.
  std::string pattern = "/tmp/kx700-cups-XXXXXX";
  // mkdtemp fills in the XXXXXX in place. On failure dir_ stays empty, nothing else is set up, and
  // the destructor removes nothing.
  if (::mkdtemp(pattern.data()) == nullptr) return;
  dir_ = pattern;
  socket_ = (dir_ / "sock").string();
  // The subdirectories that the configuration files below point into.
  for (const char* sub : {"ppd", "out", "cache", "log", "spool", "spool/temp"})
    std::filesystem::create_directories(dir_ / sub);
  // The filters run as the server's user (lp under root) and read the PPDs.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec);
  const std::string d = dir_.string();
  // The daemon listens only on the socket. PreserveJobHistory keeps finished jobs, so Jobs can
  // still list them, and the default policy lets any user see jobs.
  WriteText(dir_ / "cupsd.conf",
            "Listen " + socket_ +
                "\nBrowsing Off\nLogLevel info\nMaxLogSize 0\nPreserveJobHistory Yes\n"
                "PreserveJobFiles No\nWebInterface No\nDefaultAuthType None\n"
                "<Policy default>\nJobPrivateAccess all\nJobPrivateValues none\nSubscriptionPrivateAccess all\n"
                "SubscriptionPrivateValues none\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
  // The printcap too is the server's own: as root, cupsd would otherwise
  // write the machine's.
  WriteText(dir_ / "cups-files.conf",
            "FileDevice Yes\nPrintcap " + d + "/printcap\nServerRoot " + d + "\nStateDir " + d + "\nCacheDir " + d +
                "/cache\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nRequestRoot " + d + "/spool\nTempDir " + d +
                "/spool/temp\nAccessLog " + d + "/log/access_log\nErrorLog " + d + "/log/error_log\nPageLog " + d +
                "/log/page_log\n");
  WriteText(dir_ / "printers.conf", "<DefaultPrinter pdf>\nInfo Test PDF\nDeviceURI file://" + OutputFile() +
                                        "\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n"
                                        "<Printer refuse>\nInfo Refusing\nDeviceURI file:///dev/null\nState Idle\n"
                                        "Accepting No\nShared No\n</Printer>\n"
                                        "<Printer nopdf>\nInfo No PDF\nDeviceURI file:///dev/null\nState Idle\n"
                                        "Accepting Yes\nShared No\n</Printer>\n");
  WriteText(dir_ / "ppd" / "pdf.ppd", kPpd);
  WriteText(dir_ / "ppd" / "refuse.ppd", kPpd);
  // The no-PDF PPD is a copy of kPpd with its filter line swapped; find relies on that line
  // appearing verbatim in kPpd.
  std::string noPdf = kPpd;
  const std::string filter = R"(*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -")";
  noPdf.replace(noPdf.find(filter), filter.size(),
                R"(*cupsFilter2: "application/x-kx700-nothing application/octet-stream 0 -")");
  WriteText(dir_ / "ppd" / "nopdf.ppd", noPdf);

  const std::string program = CupsdProgram();
  if (program.empty()) return;
  const std::string conf = (dir_ / "cupsd.conf").string();
  const std::string files = (dir_ / "cups-files.conf").string();
  const std::string log = (dir_ / "log" / "cupsd.out").string();
  // Taken before the fork, so the child can tell whether the parent died before the death signal
  // was armed.
  const pid_t parent = ::getpid();
  pid_ = ::fork();
  // In the child: the death signal is armed, output is sent to the log, and cupsd is exec'd in the
  // foreground (-f), so that pid_ is the daemon itself and can be signalled and waited on. The
  // child exits with 127 if exec fails.
  if (pid_ == 0) {
    // The server ends with the tests, however they end.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died between fork and prctl would never send the death signal, so the child
    // exits at once.
    if (::getppid() != parent) ::_exit(1);
    // If the log cannot be opened, the child keeps the inherited output.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
    }
    ::execl(program.c_str(), program.c_str(), "-f", "-c", conf.c_str(), "-s", files.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // A failed fork returns before the environment is touched, so the destructor has nothing to
  // restore.
  if (pid_ < 0) return;

  // Print clients in this process (and the threads it starts) now find this
  // server and no other.
  if (const char* previous = std::getenv("CUPS_SERVER")) previousServer_ = previous;
  ::setenv("CUPS_SERVER", socket_.c_str(), 1);
  // Sets the library's own server as well as the environment variable.
  cupsSetServer(socket_.c_str());

  // Up to 1000 tries, about ten seconds. A child that has already exited sets pid_ to -1 and
  // returns with running_ false.
  for (int attempt = 0; attempt < 1000 && !running_; ++attempt) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    // A connection that opens means the daemon is listening; it is closed at once.
    if (http_t* http = ConnectTo(socket_)) {
      httpClose(http);
      running_ = true;
    } else {
      std::this_thread::sleep_for(10ms);
    }
  }
}

PrivatePrintServer::~PrivatePrintServer() {
  Stop();
  if (previousServer_) {
    ::setenv("CUPS_SERVER", previousServer_->c_str(), 1);
  } else {
    ::unsetenv("CUPS_SERVER");
  }
  // Null returns the library to its default lookup, which reads the restored variable.
  cupsSetServer(nullptr);
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

void PrivatePrintServer::Freeze() {
  // A stopped daemon keeps its socket open but answers nothing until Thaw.
  if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PrivatePrintServer::Thaw() {
  if (pid_ > 0) ::kill(pid_, SIGCONT);
}

// Continues a frozen daemon first, since a stopped process does not act on SIGTERM. It then waits
// up to 500 times 10 ms, five seconds, and falls back to SIGKILL and a blocking wait.
void PrivatePrintServer::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGCONT);
  ::kill(pid_, SIGTERM);
  int status = 0;
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  running_ = false;
}

// Returns an empty list when the socket does not connect or the request fails. The request asks
// for all jobs on the server, finished ones included, with five attributes each.
std::vector<PrivatePrintServer::Job> PrivatePrintServer::Jobs() const {
  std::vector<Job> jobs;
  http_t* http = ConnectTo(socket_);
  if (!http) return jobs;
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  static const char* const kWanted[] = {"job-id", "job-name", "job-state", "copies", "media"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 5, nullptr, kWanted);
  // cupsDoRequest takes ownership of the request, so only the answer is deleted here.
  if (ipp_t* answer = cupsDoRequest(http, request, "/")) {
    Job* job = nullptr;
    for (ipp_attribute_t* a = ippFirstAttribute(answer); a; a = ippNextAttribute(answer)) {
      // Job groups in the answer are separated by attributes of another group tag, so one resets
      // the current job and the next job attribute starts a new entry.
      if (ippGetGroupTag(a) != IPP_TAG_JOB) {
        job = nullptr;
        continue;
      }
      if (!job) job = &jobs.emplace_back();
      const std::string name = ippGetName(a) ? ippGetName(a) : "";
      if (name == "job-id") job->id = ippGetInteger(a, 0);
      if (name == "job-name") job->name = ippGetString(a, 0, nullptr);
      if (name == "job-state") job->state = ippGetInteger(a, 0);
      if (name == "copies") job->copies = ippGetInteger(a, 0);
      if (name == "media") job->media = ippGetString(a, 0, nullptr);
    }
    ippDelete(answer);
  }
  httpClose(http);
  return jobs;
}

// Polls up to 1200 times at 50 ms, about a minute plus query time. It returns true as soon as the
// condition holds and false if it never does.
bool PrivatePrintServer::WaitForJobs(const std::function<bool(const std::vector<Job>&)>& ready) const {
  for (int attempt = 0; attempt < 1200; ++attempt) {
    if (ready(Jobs())) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

} // namespace kx700::test
