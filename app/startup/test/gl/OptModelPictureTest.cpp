// The staged main program under an X display draws a platform whose model is an OPT file: the
// sample beacon, a flat magenta cross large enough to show from the initial view of the globe.
// The program runs on a display of the test's own and the picture is what its scene view shows;
// it is kept as <build>/test-artifacts/opt-model.png.

#include <gtest/gtest.h>
#include <QImage>

#include <cstdlib>
#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

namespace {

/// The number of pixels in the beacon's magenta, also where light and shade change its brightness.
int magentaPixels(const QImage& picture)
{
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      const QColor colour = picture.pixel(x, y);
      if (colour.red() > colour.green() + 60 && colour.blue() > colour.green() + 60 &&
          std::abs(colour.red() - colour.blue()) < 60)
        ++count;
    }
  return count;
}

}

TEST(OptModelPictureTest, DrawsAPlatformWhoseModelIsAnOptFile)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  // A platform over Africa, where the initial view looks, high above the ground.
  const std::string scenario = program.home().write("beacon.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 5.0 20.0 0\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 \"Beacon\"\nPlatformIcon 1 " SAMPLES_DIR "/beacon.opt\nPlatformType 1 landsite\n"
    "PlatformData 1 0 5.0 20.0 100000 0 0 0\nPlatformData 1 600 5.0 20.1 100000 0 0 0\n");
  auto& process = program.start({scenario});

  int magenta = 0;
  const QImage picture = program.grabViewUntil([&](const QImage& view) {
    magenta = magentaPixels(view);
    return magenta > 50;
  });
  ASSERT_FALSE(picture.isNull()) << "no picture of the screen; standard error:\n" << process.standardError();
  startupTest::keepPicture(picture, "opt-model.png");
  EXPECT_GT(magenta, 50) << "the beacon's model is not drawn; standard error:\n" << process.standardError();
}
