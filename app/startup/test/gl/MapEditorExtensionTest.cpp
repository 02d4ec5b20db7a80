// The staged program with the map editor extension: Tools has "Map Editor...", Display and the
// main tool bar have the checked "Show Terrain" with their hot keys, and the status bar holds the
// terrain-loading message.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

TEST(MapEditorExtensionTest, TheProgramShowsTheMapEditorsEntries)
{
  startupTest::XClient windows;
  ASSERT_TRUE(windows.connected()) << "the program needs an X display: run under xvfb-run";
  kelTest::ScratchDirectory home;
  const std::string report = home.path() + "/map-editor.txt";
  setenv("ORVANE_MAP_EDITOR_REPORT", report.c_str(), 1);
  OrvaneProcess process({"--plugin", MAP_EDITOR_REPORT_PLUGIN}, home.path());
  unsetenv("ORVANE_MAP_EDITOR_REPORT");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline &&
         startupTest::fileContents(report).find("done\n") == std::string::npos)
    process.wait(std::chrono::milliseconds(300));
  const std::string text = startupTest::fileContents(report);
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();

  for (const char* line : {"menu Tools Map Editor...|Alt+Shift+I|plain\n", "menu Display Show Terrain|Shift+I|checked\n",
         "tool Show Terrain|Shift+I|checked\n", "status Terrain Loading...\n"})
    EXPECT_NE(std::string::npos, text.find(line)) << line << "in\n" << text;

  // The report can come before the window carries its title.
  Window window = None;
  while (process.running() && std::chrono::steady_clock::now() < deadline &&
         (window = windows.findWindow(process.pid(), "ORVANE")) == None)
    process.wait(std::chrono::milliseconds(300));
  EXPECT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  windows.requestClose(window);
  EXPECT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}

}
