// The staged program casts a projector's picture on a platform model that accepts it: a white
// square ground model lies below a platform that looks straight down and carries a projector;
// once a plug-in has made the ground accept the projector, the view from above shows the ground in
// the projector's picture under it and white around it. A still red picture is kept as
// <build>/test-artifacts/projector-cast.png. A playlist of one video, red for its first second and
// green for its second, plays on the scenario clock: at two clock times the cast shows the video's
// picture of that time, kept as <build>/test-artifacts/playlist-staged.png. A projector that a
// scenario file puts on a drone looking down casts its picture, which lies beside the file, on the
// ground, kept as <build>/test-artifacts/projector-ground.png; a raster file that cannot be found is
// named on the console with its line.

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "app/startup/test/gl/ViewSteps.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::ViewSteps;

namespace {

/// The pixels of the view in (nearly) pure red, green and white.
struct Colours
{
  int red = 0;
  int green = 0;
  int white = 0;
};

Colours coloursOf(const QImage& picture)
{
  Colours colours;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      const QColor colour = picture.pixel(x, y);
      if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
        ++colours.red;
      else if (colour.green() > 200 && colour.red() < 60 && colour.blue() < 60)
        ++colours.green;
      else if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200)
        ++colours.white;
    }
  return colours;
}

/// A good share of the view: the cast's footprint (a square of about 23 km) and the ground around it each fill more.
int shareOf(const QImage& view)
{
  return view.width() * view.height() / 50;
}

/// Starts the program on the scene of the raster file: a 40 km ground 1000 m high, the lamp 20 km above it looking
/// straight down with a 60° field of view, the camera above them. It stops at a mark after each clock time given.
startupTest::OrvaneProcess& startCast(StagedProgram& program, const std::string& raster, const std::vector<double>& times,
  std::unique_ptr<ViewSteps>& steps)
{
  kelTest::ScratchDirectory& home = program.home();
  // A 40 km square, y up as OBJ files have it, seen from both sides.
  const std::string ground = home.write("ground.obj",
    "v -20000 0 -20000\nv 20000 0 -20000\nv 20000 0 20000\nv -20000 0 20000\nvn 0 1 0\nvn 0 -1 0\n"
    "f 1//1 2//1 3//1 4//1\nf 4//2 3//2 2//2 1//2\n");
  // The ground keeps its size in metres however far the camera is.
  const std::string rules = home.write("ground.rul",
    "Version 4\nruleName=PlatformDynamicScale ruleValue=\"no\" nameExpression=\"Ground\" entityType=P "
    "categoryFilters=\"\"\n");
  const std::string scenario = home.write("cast.asi",
    "Version 24\nReferenceYear 2019\nCoordSystem LLA\nRefLLA 5.0 20.0 0\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 \"Ground\"\nPlatformIcon 1 " + ground + "\nPlatformType 1 landsite\n"
    "PlatformData 1 0 5.0 20.0 1000 0 0 0\nPlatformData 1 1000 5.0 20.0 1000 0 0 0\n"
    "PlatformID 2\nPlatformName 2 \"Lamp\"\nPlatformType 2 aircraft\n"
    "PlatformData 2 0 5.0 20.0 21000 0 -90 0\nPlatformData 2 1000 5.0 20.0 21000 0 -90 0\n"
    "Projector 2 1 \"Cast\"\nProjectorRasterFile 1 \"" + raster + "\"\nProjectorFOV 1 0 60\n");
  std::vector<std::string> walk{"load", "project Ground Cast", "center 5.0 20.0 1000", "rae 60000 0 90"};
  for (double time : times)
    walk.push_back("time " + std::to_string(time));
  steps = std::make_unique<ViewSteps>(home.path() + "/steps.txt", walk);
  program.setEnvironment("ORVANE_VIEW_STEPS", steps->file());
  return program.start({"--plugin", VIEW_STEPS_PLUGIN, "--rule", rules, scenario});
}

/// Walks through the steps up to the mark of step `last`, letting the program go on after each before it.
::testing::AssertionResult walkTo(startupTest::OrvaneProcess& process, const ViewSteps& steps, int last)
{
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  for (int step = 1; step <= last; ++step)
  {
    if (!steps.waitFor(process, step, deadline))
      return ::testing::AssertionFailure() << "step " << step << "; standard error:\n" << process.standardError();
    if (step < last)
      steps.next(step);
  }
  return ::testing::AssertionSuccess();
}

/// Walks through the set-up steps, up to the mark of the first clock time.
::testing::AssertionResult walkToFirstTime(startupTest::OrvaneProcess& process, const ViewSteps& steps,
  std::chrono::steady_clock::time_point deadline)
{
  for (int step = 1; step <= 4; ++step)
  {
    if (!steps.waitFor(process, step, deadline))
      return ::testing::AssertionFailure() << "step " << step << "; standard error:\n" << process.standardError();
    steps.next(step);
  }
  if (!steps.waitFor(process, 5, deadline))
    return ::testing::AssertionFailure() << "the clock was not set; standard error:\n" << process.standardError();
  return ::testing::AssertionSuccess();
}

}

TEST(ProjectorCastStagedTest, TheGroundThatAcceptsTheProjectorShowsItsPicture)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  QImage red(64, 64, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  const std::string picture = program.home().path() + "/red.png";
  ASSERT_TRUE(red.save(QString::fromStdString(picture)));
  std::unique_ptr<ViewSteps> steps;
  auto& process = startCast(program, picture, {100.5}, steps);
  ASSERT_TRUE(walkToFirstTime(process, *steps, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT));
  const QImage view = program.grabViewUntil([](const QImage& shown) { return coloursOf(shown).red > shareOf(shown); });
  steps->next(5);
  ASSERT_FALSE(view.isNull());
  startupTest::keepPicture(view, "projector-cast.png");
  const Colours colours = coloursOf(view);
  EXPECT_GT(colours.red, shareOf(view)) << "the picture is not cast; standard error:\n" << process.standardError();
  EXPECT_GT(colours.white, shareOf(view)) << "the ground around the cast is not drawn";
  EXPECT_TRUE(program.close());
}

TEST(ProjectorCastStagedTest, APlaylistCastsTheVideosPictureOfTheScenarioClocksTime)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string video = program.home().path() + "/colours.mp4";
  QProcess ffmpeg;
  ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=64x64:r=10:d=1", "-f", "lavfi", "-i",
                          "color=c=lime:s=64x64:r=10:d=1", "-filter_complex", "[0:v][1:v]concat=n=2:v=1:a=0", "-c:v",
                          "mpeg4", "-q:v", "2", QString::fromStdString(video)});
  ASSERT_TRUE(ffmpeg.waitForFinished(120000));
  ASSERT_EQ(0, ffmpeg.exitCode()) << ffmpeg.readAllStandardError().toStdString();
  // The video starts 100 s into 2019.
  const std::string list = program.home().write("colours.lst",
    "referenceYear 2019\nhideWhenNoMediaPlaying 1\nvideo \"" + video + "\" startTime=100\n");
  std::unique_ptr<ViewSteps> steps;
  auto& process = startCast(program, list, {100.5, 101.5}, steps);
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  ASSERT_TRUE(walkToFirstTime(process, *steps, deadline));
  const QImage first = program.grabViewUntil([](const QImage& shown) { return coloursOf(shown).red > shareOf(shown); });
  ASSERT_FALSE(first.isNull());
  EXPECT_GT(coloursOf(first).red, shareOf(first)) << "the first second is red; standard error:\n"
                                                  << process.standardError();
  steps->next(5);

  ASSERT_TRUE(steps->waitFor(process, 6, deadline)) << "standard error:\n" << process.standardError();
  const QImage second =
    program.grabViewUntil([](const QImage& shown) { return coloursOf(shown).green > shareOf(shown); });
  steps->next(6);
  ASSERT_FALSE(second.isNull());
  startupTest::keepPicture(second, "playlist-staged.png");
  const Colours colours = coloursOf(second);
  EXPECT_GT(colours.green, shareOf(second)) << "the second second is green; standard error:\n"
                                            << process.standardError();
  EXPECT_EQ(0, colours.red) << "the first second's picture is gone";
  EXPECT_GT(colours.white, shareOf(second)) << "the ground around the cast is not drawn";
  EXPECT_TRUE(program.close());
}

namespace {

/// A drone 3 km up over land in the folder "mission", looking straight down with the camera of the raster file.
std::string droneScenario(kelTest::ScratchDirectory& home, const std::string& raster)
{
  return home.write("mission/drone.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 43.3 5.9 0\nDegreeAngles 1\n"
    "PlatformID 6\nPlatformName 6 \"Drone\"\nPlatformIcon 6 aircraft.png\nPlatformType 6 aircraft\n"
    "PlatformData 6 0 43.3 5.9 3000 0 -90 0\nPlatformData 6 600 43.3 5.9 3000 0 -90 0\n"
    "Projector 6 50 \"Camera\"\nProjectorRasterFile 50 " + raster + "\nProjectorFOV 50 0 40\nProjectorOn 50 0 1\n");
}

}

TEST(ProjectorCastStagedTest, AProjectorOfAFileCastsItsPictureOnTheGround)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  kelTest::ScratchDirectory& home = program.home();
  QImage red(64, 64, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  QDir().mkpath(QString::fromStdString(home.path() + "/mission"));
  // The camera's picture lies beside the file.
  ASSERT_TRUE(red.save(QString::fromStdString(home.path() + "/mission/cam.png")));
  const std::string scenario = droneScenario(home, "cam.png");
  const ViewSteps steps(home.path() + "/steps.txt", {"load", "center 43.3 5.9 0", "rae 8000 0 90", "picture"});
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--plugin", VIEW_STEPS_PLUGIN, scenario});
  ASSERT_TRUE(walkTo(process, steps, 4));
  const QImage view = program.grabViewUntil([](const QImage& shown) { return coloursOf(shown).red > shareOf(shown); });
  steps.next(4);
  ASSERT_FALSE(view.isNull());
  startupTest::keepPicture(view, "projector-ground.png");
  EXPECT_GT(coloursOf(view).red, shareOf(view)) << "the picture is not cast on the ground; standard error:\n"
                                              << process.standardError();
  EXPECT_TRUE(program.close());
  const std::string logs = startupTest::consoleLogs(home.path());
  EXPECT_EQ(std::string::npos, logs.find("raster file")) << logs;
}

TEST(ProjectorCastStagedTest, ARasterFileThatCannotBeFoundIsNamedWithItsLine)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  kelTest::ScratchDirectory& home = program.home();
  QDir().mkpath(QString::fromStdString(home.path() + "/mission"));
  const std::string scenario = droneScenario(home, "missing.png");
  const ViewSteps steps(home.path() + "/steps.txt", {"load"});
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--plugin", VIEW_STEPS_PLUGIN, scenario});
  ASSERT_TRUE(walkTo(process, steps, 1));
  steps.next(1);
  EXPECT_TRUE(program.close());
  // The raster file's line, the name as the file gives it and what it means.
  const std::string logs = startupTest::consoleLogs(home.path());
  EXPECT_NE(std::string::npos,
    logs.find("\tLine 13 ProjectorRasterFile: Failed to find raster file: missing.png; the projector casts no picture\n"))
    << logs;
}
