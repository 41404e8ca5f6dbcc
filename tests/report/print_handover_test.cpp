#include "report/print_handover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/print_server.h"

namespace kx700 {
namespace {

using namespace std::chrono_literals;
using Job = test::PrivatePrintServer::Job;

// A PDF of `pages` A5 pages.
std::vector<std::uint8_t> SmallPdf(int pages) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string kids;
  for (int page = 0; page < pages; ++page) {
    const std::string text = "BT /F1 24 Tf 50 500 Td (Page " + std::to_string(page + 1) + ") Tj ET";
    const auto self = objects.size() + 1;
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 595] /Contents " + std::to_string(self + 1) +
                      " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
    objects.push_back("<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream");
    kids += std::to_string(self) + " 0 R ";
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>";
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    char line[24];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    pdf += line;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return {pdf.begin(), pdf.end()};
}

PrintOrder OrderFor(const std::string& printer) {
  return {printer, "Magazijn.qnd3", {{"media", "A5"}, {"copies", "2"}}, SmallPdf(2)};
}

// Waits for the hand-over's answer; false when none came within a minute.
bool Settles(const PrintHandover& handover) {
  for (int i = 0; i < 1200 && handover.state() == PrintHandover::State::Running; ++i) std::this_thread::sleep_for(50ms);
  return handover.state() != PrintHandover::State::Running;
}

bool Finishes(const PrintHandover& handover) {
  for (int i = 0; i < 1200 && !handover.Finished(); ++i) std::this_thread::sleep_for(50ms);
  return handover.Finished();
}

// A queue that takes the job prints it with its name and options; one that
// refuses it or its document, is not there, or a server that has gone
// answers a failure, and no job is left queued.
TEST(PrintHandover, TheAnswerOfThePrintSystemDecides) {
  test::PrivatePrintServer server;
  ASSERT_TRUE(server.running());
  {
    PrintHandover handover(OrderFor("pdf"));
    ASSERT_TRUE(Settles(handover));
    EXPECT_EQ(handover.state(), PrintHandover::State::Accepted) << handover.error();
    ASSERT_TRUE(server.WaitForJobs([](const std::vector<Job>& jobs) { return jobs.size() == 1 && jobs[0].Done(); }));
    const Job job = server.Jobs().front();
    EXPECT_EQ(job.state, 9); // completed
    EXPECT_EQ(job.name, "Magazijn.qnd3");
    EXPECT_EQ(job.copies, 2);
    EXPECT_EQ(job.media, "A5");
    std::ifstream out(server.OutputFile(), std::ios::binary);
    const std::string printed((std::istreambuf_iterator<char>(out)), {});
    EXPECT_EQ(printed.rfind("%PDF", 0), 0u);
    EXPECT_TRUE(Finishes(handover));
  }
  for (const char* queue : {"refuse", "nosuch", "nopdf"}) {
    SCOPED_TRACE(queue);
    PrintHandover handover(OrderFor(queue));
    ASSERT_TRUE(Settles(handover));
    EXPECT_EQ(handover.state(), PrintHandover::State::Failed);
    EXPECT_FALSE(handover.error().empty());
    EXPECT_TRUE(Finishes(handover));
  }
  // The job the document was refused for is cancelled.
  const std::vector<Job> jobs = server.Jobs();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[1].state, 7);
  server.Stop();
  PrintHandover gone(OrderFor("pdf"));
  ASSERT_TRUE(Settles(gone));
  EXPECT_EQ(gone.state(), PrintHandover::State::Failed);
}

bool Finishes() {
  for (int i = 0; i < 1200 && PrintHandover::Unfinished() > 0; ++i) std::this_thread::sleep_for(50ms);
  return PrintHandover::Unfinished() == 0;
}

// A server that stalls keeps the order waiting, never the caller. Given up
// before the server made the job, the order fails, and once the server
// resumes it makes none.
TEST(PrintHandover, AnOrderGivenUpOnAStalledServerLeavesNothingQueued) {
  test::PrivatePrintServer server;
  ASSERT_TRUE(server.running());
  server.Freeze();
  PrintHandover handover(OrderFor("pdf"));
  EXPECT_EQ(handover.state(), PrintHandover::State::Running);
  EXPECT_TRUE(handover.GiveUp());
  server.Thaw();
  ASSERT_TRUE(Finishes());
  EXPECT_EQ(handover.state(), PrintHandover::State::Failed);
  EXPECT_TRUE(server.Jobs().empty());
  EXPECT_FALSE(std::filesystem::exists(server.OutputFile()));
}

} // namespace
} // namespace kx700
