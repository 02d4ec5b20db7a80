// The staged program loads the snapshot tool from its plug-ins folder and opens its window: its
// action "Take Snapshot" (the hot key Ctl+Shift+S, the tool bar button and the window's button do
// the same) writes a picture of the main view, named by its pattern, or by the path its "out"
// option gives; and another plug-in takes one through the named snapshot service. The program runs
// on an X display of the test's own; gdalinfo reads back the files.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "app/startup/test/gl/ViewSteps.h"
#include "utils/snapshot/test/RasterFileInfo.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::ViewSteps;
using startupTest::filesWithExtension;

namespace {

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
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string folder = program.home().path() + "/" + row.folder;
    std::filesystem::create_directories(folder);
    // The first run opens the snapshot window too, which docks beside the view.
    const char* first = row.request == Request::ACTION ? "action Show Snapshot Tool" : "picture";
    std::vector<std::string> walk{first};
    if (row.request != Request::SERVICE)
      walk.push_back("action Take Snapshot");
    const ViewSteps steps(program.home().path() + "/steps.txt", walk);
    program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
    program.setEnvironment("ORVANE_SNAPSHOT_CLIENT", folder + "/client.png");
    std::vector<std::string> arguments{"--plugin", VIEW_STEPS_PLUGIN};
    if (row.request == Request::OUT_OPTION)
      arguments.insert(arguments.end(), {"--Snapshot_Tool:out", folder + "/view-%COMP%.png"});
    if (row.request == Request::SERVICE)
      arguments.insert(arguments.end(), {"--plugin", SNAPSHOT_CLIENT_PLUGIN});
    auto& process = program.start(arguments);

    // The view is drawn before the picture is asked for; the picture is taken at the next frame.
    const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
    ASSERT_TRUE(steps.waitFor(process, 1, deadline))
      << "the view was not drawn; standard error:\n" << process.standardError();
    const Window window = program.mainWindow();
    ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
    const QImage view = program.x().grabView(window);
    steps.next(1);
    std::vector<std::string> pictures;
    startupTest::waitUntil(process, deadline,
      [&] { return !(pictures = filesWithExtension(folder, row.extension)).empty(); }, std::chrono::milliseconds(50));
    // The program waits for its saving threads before it ends, so the file is whole afterwards.
    ASSERT_TRUE(program.close());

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
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string folder = program.home().path() + "/ticks";
  std::filesystem::create_directories(folder);
  program.setEnvironment("ORVANE_SNAPSHOT_TIMER", folder);
  auto& process = program.start({"--plugin", SNAPSHOT_CLIENT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  // The next picture comes a second after the first, or later when drawing is slow.
  startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT,
    [&] { return filesWithExtension(folder, ".png").size() >= 2; }, std::chrono::milliseconds(50));
  ASSERT_TRUE(program.close());

  // The scenario plays on from picture to picture, so each has a name of its own.
  const std::vector<std::string> pictures = filesWithExtension(folder, ".png");
  ASSERT_LE(2u, pictures.size()) << "standard error:\n" << process.standardError();
  for (const std::string& picture : pictures)
    EXPECT_EQ(0u, std::filesystem::path(picture).filename().string().find("tick-2024")) << picture;
  // Each save is reported at the next call-back; the last may still be saving when the program closes.
  const std::string logs = startupTest::consoleLogs(program.home().path());
  size_t reported = 0;
  for (const std::string& picture : pictures)
    reported += logs.find("Saved snapshot to: " + picture + "\n") != std::string::npos;
  EXPECT_LE(pictures.size() - 1, reported) << logs;
}
