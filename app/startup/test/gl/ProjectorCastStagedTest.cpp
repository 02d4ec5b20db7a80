// The staged program casts a projector's picture on a platform model that accepts it: a white
// square ground model lies below a platform that looks straight down and carries a projector of a
// red picture; once a plug-in has made the ground accept the projector, the view from above shows
// the ground red under the projector and white around it. The view is kept as
// <build>/test-artifacts/projector-cast.png.

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

#include <chrono>
#include <string>

#include "app/startup/test/gl/StagedProgram.h"
#include "app/startup/test/gl/ViewSteps.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::ViewSteps;

namespace {

/// The pixels of the view in (nearly) pure red and in (nearly) white.
struct Colours
{
  int red = 0;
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
      else if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200)
        ++colours.white;
    }
  return colours;
}

}

TEST(ProjectorCastStagedTest, TheGroundThatAcceptsTheProjectorShowsItsPicture)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  kelTest::ScratchDirectory& home = program.home();
  // A 40 km square, y up as OBJ files have it, seen from both sides.
  const std::string ground = home.write("ground.obj",
    "v -20000 0 -20000\nv 20000 0 -20000\nv 20000 0 20000\nv -20000 0 20000\nvn 0 1 0\nvn 0 -1 0\n"
    "f 1//1 2//1 3//1 4//1\nf 4//2 3//2 2//2 1//2\n");
  QImage red(64, 64, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  const std::string picture = home.path() + "/red.png";
  ASSERT_TRUE(red.save(QString::fromStdString(picture)));
  // The ground keeps its size in metres however far the camera is.
  const std::string rules = home.write("ground.rul",
    "Version 4\nruleName=PlatformDynamicScale ruleValue=\"no\" nameExpression=\"Ground\" entityType=P "
    "categoryFilters=\"\"\n");
  // The lamp 20 km above the ground looks straight down with a 60° field of view.
  const std::string scenario = home.write("cast.asi",
    "Version 24\nReferenceYear 2019\nCoordSystem LLA\nRefLLA 5.0 20.0 0\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 \"Ground\"\nPlatformIcon 1 " + ground + "\nPlatformType 1 landsite\n"
    "PlatformData 1 0 5.0 20.0 1000 0 0 0\nPlatformData 1 1000 5.0 20.0 1000 0 0 0\n"
    "PlatformID 2\nPlatformName 2 \"Lamp\"\nPlatformType 2 aircraft\n"
    "PlatformData 2 0 5.0 20.0 21000 0 -90 0\nPlatformData 2 1000 5.0 20.0 21000 0 -90 0\n"
    "Projector 2 1 \"Cast\"\nProjectorRasterFile 1 \"" + picture + "\"\nProjectorFOV 1 0 60\n");
  const ViewSteps steps(home.path() + "/steps.txt",
    {"load", "project Ground Cast", "center 5.0 20.0 1000", "rae 60000 0 90", "time 100.5", "picture"});
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--plugin", VIEW_STEPS_PLUGIN, "--rule", rules, scenario});

  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  for (int step = 1; step < 6; ++step)
  {
    ASSERT_TRUE(steps.waitFor(process, step, deadline)) << "step " << step << "; standard error:\n"
                                                        << process.standardError();
    steps.next(step);
  }
  ASSERT_TRUE(steps.waitFor(process, 6, deadline)) << "standard error:\n" << process.standardError();
  const Window window = program.mainWindow();
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  const QImage view = program.x().grabView(window);
  steps.next(6);
  ASSERT_FALSE(view.isNull());
  startupTest::keepPicture(view, "projector-cast.png");

  // The cast's footprint (a square of about 23 km) and the ground around it each fill a good share.
  const Colours colours = coloursOf(view);
  const int share = view.width() * view.height() / 50;
  EXPECT_GT(colours.red, share) << "the picture is not cast; standard error:\n" << process.standardError();
  EXPECT_GT(colours.white, share) << "the ground around the cast is not drawn";
  EXPECT_TRUE(program.close());
}
