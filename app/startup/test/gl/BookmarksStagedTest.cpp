// The staged program with the bookmark-events extension: a legacy plug-in lists, adds, reads and
// removes bookmarks through the client library's bookmark calls and gets the index service's
// results (refused additions while bookmarks execute); with "execute" and "bookmarkquit" a
// scenario whose media files name a bookmark file closes the program by itself at the last
// bookmark, with status 0.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;
using startupTest::PrivateDisplay;
using startupTest::XClient;

namespace {

std::string readAll(const std::string& path)
{
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BookmarksStagedTest, APlugInWorksTheBookmarkIndexOfTheLoadedFile)
{
  const struct
  {
    std::vector<std::string> flags;
    std::string expected;
  } runs[] = {
    {{},
      "bookmark 0 30.0 Note kept\n"
      "add 0\nagain -1\nget 0 5.0 Plug-in Note from the plug-in\nremove 0\nremoved 1\nget-removed 1\n"},
    {{"--execute"},
      "bookmark 0 30.0 Note kept\n"
      "add 1\nagain 1\nget 1 -1.0  \nremove 1\nremoved 1\nget-removed 1\n"},
  };
  for (const auto& run : runs)
  {
    const PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
    XClient x(display.name());
    ASSERT_TRUE(x.connected()) << "no client of " << display.name();
    kelTest::ScratchDirectory home;
    const std::string report = home.path() + "/bookmark-report.txt";
    const std::string toc = home.write("kept.toc", "Bookmark \"30\" \"Note\" \"kept\"\n");
    kelTest::EnvironmentGuard environment;
    environment.set("DISPLAY", display.name());
    environment.set("ORVANE_BOOKMARK_REPORT", report);
    std::vector<std::string> arguments = run.flags;
    for (const std::string& argument : {std::string("--plugin"), std::string(BOOKMARK_INDEX_PLUGIN),
           std::string(SAMPLES_DIR "/coastal-watch.asi"), toc})
      arguments.push_back(argument);
    OrvaneProcess process(arguments, home.path());

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(report))
      process.wait(std::chrono::milliseconds(300));
    ASSERT_TRUE(std::ifstream(report).is_open()) << "no report of the plug-in; standard error:\n"
                                                 << process.standardError();
    EXPECT_EQ(run.expected, readAll(report)) << (run.flags.empty() ? "" : run.flags.front());

    const Window window = x.waitForWindow(process.pid(), "ORVANE");
    ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
    x.requestClose(window);
    ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
    EXPECT_EQ(0, process.exitStatus()) << process.standardError();
  }
}

TEST(BookmarksStagedTest, ExecuteAndBookmarkquitCloseTheProgramAtTheLastBookmark)
{
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  kelTest::ScratchDirectory home;
  const std::string toc = home.write("start.toc", "Bookmark \"0\" \"Note\" \"start\"\n");
  // The scenario names its bookmark file among its media files, as an exported scenario does.
  const std::string scenario =
    home.write("watch.asi", readAll(SAMPLES_DIR "/coastal-watch.asi") + "\nMediaFile \"" + toc + "\"\n");
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  OrvaneProcess process({"--execute", "--bookmarkquit", scenario}, home.path());
  ASSERT_TRUE(process.wait(std::chrono::seconds(120))) << "the program did not end at the last bookmark";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}

}
