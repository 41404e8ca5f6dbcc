#include <gtest/gtest.h>

#include <QApplication>

#include <QTemporaryDir>

#include "common/qt/accessible_text.h"
#include "common/text_tables.h"
#include "report/qt/report_view.h"
#include "support/qt/when_modal_shows.h"

namespace {

// A test's dialog catchers end with the test.
class CatchersEndWithTheirTest final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { kx700::test::EndCatchers(); }
};

} // namespace

// Widget tests run on the offscreen platform unless told otherwise, keep
// their settings in a folder of their own, never in the user's, and see no
// printer of the machine's: only a print server that a test starts itself.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  // No print server, and none of the user's or the machine's print settings
  // (a default printer among them).
  qputenv("CUPS_SERVER", (config.path() + QStringLiteral("/no-print-server")).toLocal8Bit());
  qputenv("CUPS_SERVERROOT", config.path().toLocal8Bit());
  qputenv("HOME", config.path().toLocal8Bit());
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  QApplication app(argc, argv);
  kx700::InstallAccessibleInterfaces();
  kx700::InstallReportAccessibility();
  kx700::LoadAllTextTables();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CatchersEndWithTheirTest);
  return RUN_ALL_TESTS();
}
