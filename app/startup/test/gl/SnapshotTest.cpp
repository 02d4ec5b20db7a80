// The staged program loads the snapshot tool from its plug-ins folder and opens its window: its
// action "Take Snapshot" (the hot key Ctl+Shift+S, the tool bar button and the window's button do
// the same) writes a picture of the main view, named by its pattern, or by the path its "out"
// option gives; and another plug-in takes one through the named snapshot service. The program runs
// on an X display of the test's own; gdalinfo reads back the files.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"
#include "utils/snapshot/test/RasterFileInfo.h"

using startupTest::OrvaneProcess;
using startupTest::PrivateDisplay;
using startupTest::XClient;
using startupTest::filesWithExtension;
using startupTest::waitForFile;

namespace {

using Clock = std::chrono::steady_clock;

/// What the test asks of one run of the program.
enum class Request
{
  ACTION,      ///< "Take Snapshot" with the settings
  OUT_OPTION,  ///< "Take Snapshot" with the path of the "out" option
  SERVICE      ///< a picture through the snapshot service
};

}

TEST(SnapshotTest, TakeSnapshotWritesAPictureOfTheMainView)
{
  const struct
  {
    Request request;
    const char* folder;  ///< below the home folder
    const char* prefix;  ///< of the file's name
    const char* extension;
    const char* driver;
  } cases[] = {
    {Request::ACTION, ".config/Tarnwick/home", "orvane10-", ".jpg", "JPEG/JPEG JFIF"},
    {Request::OUT_OPTION, "shots", "view-", ".png", "PNG/Portable Network Graphics"},
    {Request::SERVICE, "shots", "client", ".png", "PNG/Portable Network Graphics"},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.prefix);
    const PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
    XClient x(display.name());
    ASSERT_TRUE(x.connected()) << "no client of " << display.name();
    kelTest::ScratchDirectory home;
    const std::string folder = home.path() + "/" + row.folder;
    std::filesystem::create_directories(folder);
    const std::string steps = home.path() + "/steps.txt";
    // The first run opens the snapshot window too, which docks beside the view.
    const char* first = row.request == Request::ACTION ? "action Show Snapshot Tool\n" : "picture\n";
    std::ofstream(steps) << first << (row.request == Request::SERVICE ? "" : "action Take Snapshot\n");
    kelTest::EnvironmentGuard environment;
    environment.set("DISPLAY", display.name());
    environment.set("ORVANE_VIEW_STEPS", steps);
    environment.set("ORVANE_SNAPSHOT_CLIENT", folder + "/client.png");
    std::vector<std::string> arguments{"--plugin", VIEW_STEPS_PLUGIN};
    if (row.request == Request::OUT_OPTION)
      arguments.insert(arguments.end(), {"--Snapshot_Tool:out", folder + "/view-%COMP%.png"});
    if (row.request == Request::SERVICE)
      arguments.insert(arguments.end(), {"--plugin", SNAPSHOT_CLIENT_PLUGIN});
    OrvaneProcess process(arguments, home.path());

    // The view is drawn before the picture is asked for; the picture is taken at the next frame.
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    Clock::time_point seen;
    ASSERT_TRUE(waitForFile(process, steps + ".1", deadline, seen))
      << "the view was not drawn; standard error:\n" << process.standardError();
    const Window window = x.waitForWindow(process.pid(), "ORVANE");
    ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
    const QImage view = x.grabView(window);
    std::remove((steps + ".1").c_str());
    std::vector<std::string> pictures;
    while (process.running() && Clock::now() < deadline &&
           (pictures = filesWithExtension(folder, row.extension)).empty())
      process.wait(std::chrono::milliseconds(50));
    // The program waits for its saving threads before it ends, so the file is whole afterwards.
    x.requestClose(window);
    ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
    EXPECT_EQ(0, process.exitStatus()) << process.standardError();

    ASSERT_EQ(1u, pictures.size()) << "standard error:\n" << process.standardError();
    EXPECT_EQ(0u, std::filesystem::path(pictures[0]).filename().string().find(row.prefix)) << pictures[0];
    const std::string info = snapshottest::gdalinfo(pictures[0]);
    EXPECT_NE(std::string::npos, info.find(std::string("Driver: ") + row.driver)) << info;
    ASSERT_FALSE(view.isNull());
    EXPECT_NE(std::string::npos,
      info.find("Size is " + std::to_string(view.width()) + ", " + std::to_string(view.height())))
      << info;
    EXPECT_NE(std::string::npos, info.find("Band 3 ")) << info;
    EXPECT_EQ(std::string::npos, info.find("Band 4 ")) << info;
  }
}

// The timer started through the service takes a picture at once and then one a second, named from
// the scenario's clock (the sample's year 2024, not the system's), each reported on the console.
// A still scene is not redrawn, and the pictures are taken in the draw hook: the scenario plays.
TEST(SnapshotTest, TheTimerTakesPicturesNamedFromScenarioTime)
{
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  const std::string folder = home.path() + "/ticks";
  std::filesystem::create_directories(folder);
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_SNAPSHOT_TIMER", folder);
  OrvaneProcess process({"--plugin", SNAPSHOT_CLIENT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"}, home.path());

  const auto deadline = Clock::now() + std::chrono::seconds(120);
  while (process.running() && Clock::now() < deadline && filesWithExtension(folder, ".png").empty())
    process.wait(std::chrono::milliseconds(50));
  // The next picture comes a second after the first.
  process.wait(std::chrono::milliseconds(4000));
  const Window window = x.waitForWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();

  // The scenario plays on from picture to picture, so each has a name of its own.
  const std::vector<std::string> pictures = filesWithExtension(folder, ".png");
  ASSERT_LE(2u, pictures.size()) << "standard error:\n" << process.standardError();
  for (const std::string& picture : pictures)
    EXPECT_EQ(0u, std::filesystem::path(picture).filename().string().find("tick-2024")) << picture;
  // Each save is reported at the next call-back; the last may still be saving when the program closes.
  const std::string logs = startupTest::consoleLogs(home.path());
  size_t reported = 0;
  for (const std::string& picture : pictures)
    reported += logs.find("Saved snapshot to: " + picture + "\n") != std::string::npos;
  EXPECT_LE(pictures.size() - 1, reported) << logs;
}
