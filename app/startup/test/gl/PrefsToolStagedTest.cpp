// The staged program with the preferences tool: the rule file given with --rule is loaded at
// start-up, and its rules reach the scenario's platforms, as the plug-in API reads their
// preferences back; the program then ends with status 0.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;
using startupTest::PrivateDisplay;
using startupTest::XClient;

namespace {

TEST(PrefsToolStagedTest, RulesGivenOnTheCommandLineReachThePlatforms)
{
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  const std::string report = home.path() + "/scenario-report.txt";
  const std::string prefsReport = home.path() + "/prefs-report.txt";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_SCENARIO_REPORT", report);
  environment.set("ORVANE_PREFS_REPORT", prefsReport);
  OrvaneProcess process({"--plugin", SCENARIO_REPORT_PLUGIN, "--rule", SAMPLES_DIR "/coastal-watch.rul",
                          SAMPLES_DIR "/coastal-watch.asi"},
    home.path());

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(report + ".played"))
    process.wait(std::chrono::milliseconds(300));
  std::ifstream in(prefsReport);
  ASSERT_TRUE(in.is_open()) << "no preferences report; standard error:\n" << process.standardError();
  const std::string prefs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The rule file labels every platform; without it no label shows.
  for (const char* platform : {"Freighter Aurora", "Headland Radar", "Patrol Boat", "Scout", "Supply Truck"})
    EXPECT_NE(std::string::npos, prefs.find("\"" + std::string(platform) + "\" label yes ")) << platform << "\n" << prefs;

  const Window window = x.waitForWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}

}
