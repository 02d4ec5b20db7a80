// The combined Qt and FOX application under an X display: the Qt loop drives FOX, and destroying the
// object ends the process with the status it was given, after flushing the standard streams and
// without running exit handlers.

// The toolkit's header comes before Qt's, whose keywords would change its declarations.
#include "app/startup/FXAppQtMessageReceiver.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QTimer>
#include "app/startup/QtFOXApps.h"
#include "app/startup/SafeAppFactory.h"
#include "utils/qt/SafeApplication.h"
#include "app/startup/test/StartupTestSupport.h"
#include "testing/ScratchDirectory.h"

namespace {

int argc = 1;
char name[] = "QtFOXAppsTest";
char* argv[] = {name, nullptr};

/// Counts the FOX time-outs that fired.
class FoxTimeoutCounter : public FX::FXObject
{
  FXDECLARE(FoxTimeoutCounter)
public:
  enum { ID_TIMEOUT = 1 };
  long onTimeout(FX::FXObject*, FX::FXSelector, void*)
  {
    ++fired;
    return 1;
  }
  int fired = 0;
};

FXDEFMAP(FoxTimeoutCounter) FoxTimeoutCounterMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, FoxTimeoutCounter::ID_TIMEOUT, FoxTimeoutCounter::onTimeout),
};
FXIMPLEMENT(FoxTimeoutCounter, FX::FXObject, FoxTimeoutCounterMap, ARRAYNUMBER(FoxTimeoutCounterMap))

void announceExitHandlers()
{
  std::fputs(" exit handlers ran", stdout);
}

/// In a child process with standard output in the file (fully buffered there): builds the
/// applications, runs the Qt loop briefly, reports on standard output without flushing, then
/// destroys the applications with the status.
void runAndDestroy(QApplicationFactory* factory, int status, const std::string& outputFile)
{
  if (!std::freopen(outputFile.c_str(), "w", stdout))
    std::abort();
  std::atexit(announceExitHandlers);
  auto* apps = new QtFOXApps(factory, argc, argv, "QtFOXAppsTest", "Tarnwick");
  apps->getFOXApp()->create();
  FoxTimeoutCounter counter;
  apps->getFOXApp()->addTimeout(&counter, FoxTimeoutCounter::ID_TIMEOUT, 10);
  QTimer::singleShot(300, apps->getQtApp(), &QApplication::quit);
  QApplication::exec();
  std::printf("FOX time-outs %d, %s", counter.fired,
    UTILS::SafeApplication::safeInstance() ? "safe application" : "plain application");
  apps->setExitStatus(status);
  delete apps;
}

class QtFOXAppsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "FOX needs an X display: run under xvfb-run";
    // The child is forked from the test without a new start, so that it writes where the test reads;
    // only the children build applications, so the test has no threads of its own to lose.
    GTEST_FLAG_SET(death_test_style, "fast");
  }

  kelTest::ScratchDirectory scratch_;
  const std::string output_ = scratch_.file("stdout.txt");
};

TEST_F(QtFOXAppsTest, TheEndCarriesTheStatusFlushesOutputAndRunsNoExitHandler)
{
  const struct { int status; } cases[] = {{0}, {1}, {3}};
  for (const auto& row : cases)
  {
    EXPECT_EXIT(runAndDestroy(nullptr, row.status, output_), testing::ExitedWithCode(row.status), "");
    // The FOX time-out fired once, from the Qt loop; the last unflushed output arrived.
    EXPECT_EQ("FOX time-outs 1, plain application", startupTest::readFile(output_)) << "status " << row.status;
  }
}

TEST_F(QtFOXAppsTest, TheProgramsFactoryMakesTheSafeApplication)
{
  SafeAppFactory factory;
  EXPECT_EXIT(runAndDestroy(&factory, 0, output_), testing::ExitedWithCode(0), "");
  EXPECT_EQ("FOX time-outs 1, safe application", startupTest::readFile(output_));
}

}
