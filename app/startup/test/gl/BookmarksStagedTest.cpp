// The staged program with the bookmark-events extension: "Bookmarks..." sits in the Tools menu
// and the bookmark window opens with the bookmarks of a loaded file, given on the command line or
// named by the scenario; a legacy plug-in lists, adds, reads and
// removes bookmarks through the client library's bookmark calls and gets the index service's
// results (refused additions while bookmarks execute); with "execute" and "bookmarkquit" a
// scenario whose media files name a bookmark file closes the program by itself at the last
// bookmark, with status 0, also after a pause bookmark held the clock; with "execute" a screen
// text and an image bookmark show on the main view's HUD, kept as
// <build>/test-artifacts/bookmarks-hud.png, and go after their durations; and an eye-position, a
// GOG and a highlight bookmark move the eye to a saved eye position, show a hidden GOG and ring a
// platform, kept as <build>/test-artifacts/bookmarks-scene.png.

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
#include "app/startup/test/gl/ViewSteps.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;
using startupTest::PrivateDisplay;
using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::ViewSteps;
using startupTest::XClient;

namespace {

std::string readAll(const std::string& path)
{
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BookmarksStagedTest, BookmarksSitsInTheToolsMenuAndTheWindowOpensWithTheLoadedFile)
{
  const struct
  {
    const char* how;
    bool named;
  } runs[] = {{"on the command line", false}, {"among the scenario's media files", true}};
  for (const auto& run : runs)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/bookmark-window.txt";
    program.setEnvironment("ORVANE_BOOKMARK_WINDOW_REPORT", report);
    const std::string toc =
      program.home().write("two.toc", "Bookmark \"30\" \"Note\" \"first\"\nBookmark \"60\" \"Note\" \"second\"\n");
    const std::string scenario = run.named
      ? program.home().write("watch.asi", readAll(SAMPLES_DIR "/coastal-watch.asi") + "\nMediaFile \"" + toc + "\"\n")
      : std::string(SAMPLES_DIR "/coastal-watch.asi");
    std::vector<std::string> arguments{"--plugin", BOOKMARK_WINDOW_REPORT_PLUGIN, scenario};
    if (!run.named)
      arguments.push_back(toc);
    auto& process = program.start(arguments);

    const std::string text = program.waitForReport(report);
    ASSERT_NE(std::string::npos, text.find("done\n")) << run.how << "\nstandard error:\n" << process.standardError();
    EXPECT_NE(std::string::npos, text.find("menu Bookmarks...|Alt+B|145\n")) << run.how << ":\n" << text;
    // Opened by the load (the settings start empty: no earlier layout opens it), with both bookmarks.
    EXPECT_NE(std::string::npos, text.find("window shown 2\n")) << run.how << ":\n" << text;
    EXPECT_TRUE(program.close()) << run.how;
  }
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
    ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the close request";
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
  // Both from 20 s for six seconds of scenario time: the text in the middle, the picture at its own
  // size 20 pixels from the lower left corner.
  const std::string toc = program.home().write("hud.toc",
    "Bookmark \"20\" \"__ORVANE::SCREEN_TEXT_CHANGE\" "
    "\"\\\"BOOKMARKS ON THE HUD\\\" \\\"arial.ttf\\\" 48 0xff00ffff 50 50 6 0 C C\"\n"
    "Bookmark \"20\" \"__ORVANE::IMAGE_CHANGE\" \"\\\"" + image + "\\\" 20 20 0 0 0 6 0 0 L B 1\"\n");
  // The clock stands where a step puts it, so the view shows what the bookmarks make of that time
  // until the test has looked: a second before their end, then a second after it.
  const ViewSteps steps(program.home().path() + "/steps.txt", {"load", "time 25", "time 27"});
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--execute", "--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi", toc});
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  ASSERT_TRUE(steps.waitFor(process, 1, deadline)) << "no load; standard error:\n" << process.standardError();
  steps.next(1);

  ASSERT_TRUE(steps.waitFor(process, 2, deadline)) << "standard error:\n" << process.standardError();
  const QImage shown = program.grabViewUntil([](const QImage& picture) { return showsText(picture) && showsImage(picture); });
  ASSERT_FALSE(shown.isNull()) << "no picture of the main window";
  startupTest::keepPicture(shown, "bookmarks-hud.png");
  EXPECT_TRUE(showsText(shown)) << "no screen text on the HUD; standard error:\n" << process.standardError();
  EXPECT_TRUE(showsImage(shown)) << "no picture on the HUD; standard error:\n" << process.standardError();
  steps.next(2);

  // Both go once their six seconds have passed.
  ASSERT_TRUE(steps.waitFor(process, 3, deadline)) << "standard error:\n" << process.standardError();
  const QImage gone = program.grabViewUntil([](const QImage& picture) { return !showsText(picture) && !showsImage(picture); });
  EXPECT_FALSE(showsText(gone));
  EXPECT_FALSE(showsImage(gone));
  steps.next(3);
  EXPECT_TRUE(program.close());
}

/// The pixels of the view near the colour, as `pixelsNear` finds them.
const QColor MAGENTA(255, 0, 255);
const QColor YELLOW(255, 255, 0);
/// Enough of the GOG's thick line (some 100 pixels long) and of the highlight's ring.
constexpr int SHOWN_PIXELS = 150;

TEST(BookmarksStagedTest, EyePositionGogAndHighlightBookmarksMoveTheEyeShowTheGogAndRingThePlatform)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  kelTest::ScratchDirectory& home = program.home();
  // A thick magenta line over the ground east of the radar on the headland.
  const std::string gog = home.write("east.gog",
    "start\nline\nlinecolor magenta\nlinewidth 8\ndepthbuffer false\nlla 43.105 5.96 500\nlla 43.105 6.00 500\nend\n");
  // At 60 s: the eye to the view over the headland at once, the GOG shown, the radar ringed in
  // yellow without end.
  const std::string toc = home.write("scene.toc",
    "Bookmark \"60\" \"__ORVANE::VIEW_CHANGE\" \"\\\"Headland\\\" 0\"\n"
    "Bookmark \"60\" \"__ORVANE::GOG_CHANGE\" \"\\\"" + gog + "\\\" \\\"\\\" 1\"\n"
    "Bookmark \"60\" \"__ORVANE::HIGHLIGHT_CHANGE\" \"\\\"Headland Radar\\\" 0xff00ffff 0 0 0\"\n");
  // The view over the headland is saved, the GOG loaded hidden and the camera taken far away
  // before the clock reaches the bookmarks, and then goes back before them.
  const ViewSteps steps(home.path() + "/steps.txt", {"load", "center 43.105 5.93 0", "rae 30000 0 90", "view Headland",
    "gog " + gog, "center 20 -40 0", "rae 8000000 0 90", "time 60", "time 30"});
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--execute", "--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi", toc});
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  for (int step = 1; step <= 7; ++step)
  {
    ASSERT_TRUE(steps.waitFor(process, step, deadline)) << "step " << step << "; standard error:\n"
                                                        << process.standardError();
    if (step < 7)
      steps.next(step);
  }
  const QImage before = program.x().grabView(program.mainWindow());
  EXPECT_GT(steps.camera(7).range, 1.0e6) << "far away before the bookmarks";
  EXPECT_LT(pixelsNear(before, MAGENTA), SHOWN_PIXELS) << "the GOG is hidden";
  EXPECT_LT(pixelsNear(before, YELLOW), SHOWN_PIXELS);
  steps.next(7);

  ASSERT_TRUE(steps.waitFor(process, 8, deadline)) << "standard error:\n" << process.standardError();
  const startupTest::StepCamera eye = steps.camera(8);
  EXPECT_NEAR(43.105, eye.lat, 0.01) << "the eye is at the saved view";
  EXPECT_NEAR(5.93, eye.lon, 0.01);
  EXPECT_NEAR(30000.0, eye.range, 3000.0);
  const QImage shown = program.grabViewUntil([](const QImage& picture) {
    return pixelsNear(picture, MAGENTA) > SHOWN_PIXELS && pixelsNear(picture, YELLOW) > SHOWN_PIXELS;
  });
  ASSERT_FALSE(shown.isNull()) << "no picture of the main window";
  startupTest::keepPicture(shown, "bookmarks-scene.png");
  EXPECT_GT(pixelsNear(shown, MAGENTA), SHOWN_PIXELS) << "no GOG; standard error:\n" << process.standardError();
  EXPECT_GT(pixelsNear(shown, YELLOW), SHOWN_PIXELS) << "no ring; standard error:\n" << process.standardError();
  steps.next(8);

  // Before the highlight's time the platform gets its own look back; the GOG stays shown.
  ASSERT_TRUE(steps.waitFor(process, 9, deadline)) << "standard error:\n" << process.standardError();
  const QImage back = program.grabViewUntil([](const QImage& picture) { return pixelsNear(picture, YELLOW) < SHOWN_PIXELS / 10; });
  EXPECT_LT(pixelsNear(back, YELLOW), SHOWN_PIXELS / 10) << "the ring stays";
  EXPECT_GT(pixelsNear(back, MAGENTA), SHOWN_PIXELS);
  steps.next(9);
  EXPECT_TRUE(program.close());
}

}
