// The staged program with the bookmark-events extension: a legacy plug-in lists, adds, reads and
// removes bookmarks through the client library's bookmark calls and gets the index service's
// results (refused additions while bookmarks execute); with "execute" and "bookmarkquit" a
// scenario whose media files name a bookmark file closes the program by itself at the last
// bookmark, with status 0, also after a pause bookmark held the clock; with "execute" a screen
// text and an image bookmark show on the main view's HUD, kept as
// <build>/test-artifacts/bookmarks-hud.png, and go after their durations.

#include <gtest/gtest.h>
#include <QImage>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;
using startupTest::PrivateDisplay;
using startupTest::StagedProgram;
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

/// The scenario's times: it starts at 0 s of its year.
const std::string PLAY_IN_REAL_TIME =
  "Bookmark \"0\" \"__ORVANE::TIME\" \"Real Time: True\"\n"
  "Bookmark \"0\" \"__ORVANE::TIME\" \"Play\"\n";

TEST(BookmarksStagedTest, APauseHoldsTheClockAndPlaybackGoesOnToTheLastBookmark)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string toc = program.home().write("paused.toc", PLAY_IN_REAL_TIME
    + "Bookmark \"1\" \"__ORVANE::TIME\" \"Pause: 6\"\n"
      "Bookmark \"2\" \"Note\" \"end\"\n");
  const auto started = std::chrono::steady_clock::now();
  auto& process = program.start({"--execute", "--bookmarkquit", SAMPLES_DIR "/coastal-watch.asi", toc});
  ASSERT_TRUE(process.wait(std::chrono::seconds(120))) << "the program did not end at the last bookmark";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
  // The last bookmark lies a second of playback after the pause, which holds the clock for six.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(6));
}

/// How many pixels of the picture are near the colour.
int pixelsNear(const QImage& picture, const QColor& color)
{
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      const QColor pixel = picture.pixelColor(x, y);
      if (std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40
          && std::abs(pixel.blue() - color.blue()) < 40)
        ++count;
    }
  return count;
}

/// The screen text's yellow and the picture's cyan (the globe shows neither so pure).
bool showsText(const QImage& picture)
{
  return pixelsNear(picture, QColor(255, 255, 0)) > 300;
}
bool showsImage(const QImage& picture)
{
  return pixelsNear(picture, QColor(0, 255, 255)) > 120 * 80 / 2;
}

TEST(BookmarksStagedTest, AScreenTextAndAnImageBookmarkShowOnTheHudAndGoAfterTheirDurations)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  QImage cyan(120, 80, QImage::Format_RGB32);
  cyan.fill(QColor(0, 255, 255));
  const std::string image = program.home().path() + "/cyan.png";
  ASSERT_TRUE(cyan.save(QString::fromStdString(image)));
  // Both for six seconds of wall-clock time: the text in the middle, the picture at its own size
  // 20 pixels from the lower left corner.
  const std::string toc = program.home().write("hud.toc", PLAY_IN_REAL_TIME
    + "Bookmark \"0\" \"__ORVANE::SCREEN_TEXT_CHANGE\" "
      "\"\\\"BOOKMARKS ON THE HUD\\\" \\\"arial.ttf\\\" 48 0xff00ffff 50 50 6 1 C C\"\n"
      "Bookmark \"0\" \"__ORVANE::IMAGE_CHANGE\" \"\\\"" + image + "\\\" 20 20 0 0 0 6 1 0 L B 1\"\n");
  program.start({"--execute", SAMPLES_DIR "/coastal-watch.asi", toc});
  const QImage shown = program.grabViewUntil([](const QImage& picture) { return showsText(picture) && showsImage(picture); });
  ASSERT_FALSE(shown.isNull()) << "no picture of the main window";
  startupTest::keepPicture(shown, "bookmarks-hud.png");
  EXPECT_TRUE(showsText(shown)) << "no screen text on the HUD; standard error:\n" << program.process().standardError();
  EXPECT_TRUE(showsImage(shown)) << "no picture on the HUD; standard error:\n" << program.process().standardError();
  // Both go once their six seconds have passed.
  const QImage gone = program.grabViewUntil([](const QImage& picture) { return !showsText(picture) && !showsImage(picture); });
  EXPECT_FALSE(showsText(gone));
  EXPECT_FALSE(showsImage(gone));
  EXPECT_TRUE(program.close());
}

}
