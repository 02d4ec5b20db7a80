// The staged program with the preferences tool: the rule file given with --rule is loaded at
// start-up, and its rules reach the scenario's platforms, as the plug-in API reads their
// preferences back; a plug-in opens the tool's window on a platform through the tool's named
// service, and the window is kept as build/test-artifacts/prefs-tool.png. The program ends with
// status 0.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <algorithm>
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

TEST(PrefsToolStagedTest, AnotherToolOpensTheWindowOnAPlatform)
{
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  const std::string report = home.path() + "/prefs-tool-report.txt";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_PREFS_TOOL_REPORT", report);
  OrvaneProcess process({"--plugin", PREFS_TOOL_DRIVER_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"}, home.path());

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(report).is_open())
    process.wait(std::chrono::milliseconds(300));
  std::ifstream in(report);
  ASSERT_TRUE(in.is_open()) << "no report of the driver plug-in; standard error:\n" << process.standardError();
  std::string bound;
  std::getline(in, bound);
  EXPECT_EQ("bound yes", bound);

  const Window tool = x.waitForWindow(process.pid(), "Prefs Tool");
  ASSERT_NE(None, tool) << "no preferences tool window; standard error:\n" << process.standardError();
  // Let the window draw its first frames.
  process.wait(std::chrono::seconds(2));
  const QImage picture = x.grabWindow(tool);
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/prefs-tool.png");
  ASSERT_FALSE(picture.isNull());
  // The entity list on the left shows the chosen platform's row highlighted: a wide run of the
  // selection's blue on a line that is not blue across the window (the title bar is).
  const auto selectionBlue = [](const QColor& colour) {
    return colour.blue() > 150 && colour.red() < 120 && colour.blue() > colour.green();
  };
  int longestRun = 0;
  for (int y = 0; y < picture.height(); ++y)
  {
    if (selectionBlue(picture.pixelColor(picture.width() * 3 / 4, y)))
      continue;
    int run = 0;
    for (int x = 0; x < picture.width() / 2; ++x)
    {
      run = selectionBlue(picture.pixelColor(x, y)) ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
    }
  }
  EXPECT_GT(longestRun, picture.width() / 4) << "no highlighted row in the entity list";

  const Window window = x.waitForWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}

}
