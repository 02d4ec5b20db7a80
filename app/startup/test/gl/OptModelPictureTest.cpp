// The staged main program under an X display draws a platform whose model is an OPT file: the
// sample beacon, a flat magenta cross large enough to show from the initial view of the globe.
// The program runs on a display of the test's own and the picture is what its scene view shows;
// it is kept as <build>/test-artifacts/opt-model.png.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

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
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  const startupTest::XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  kelTest::ScratchDirectory home;
  // A platform over Africa, where the initial view looks, high above the ground.
  const std::string scenario = home.write("beacon.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 5.0 20.0 0\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 \"Beacon\"\nPlatformIcon 1 " SAMPLES_DIR "/beacon.opt\nPlatformType 1 landsite\n"
    "PlatformData 1 0 5.0 20.0 100000 0 0 0\nPlatformData 1 600 5.0 20.1 100000 0 0 0\n");
  OrvaneProcess process({scenario}, home.path());

  QImage picture;
  int magenta = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline)
  {
    process.wait(std::chrono::milliseconds(500));
    const Window window = x.findWindow(process.pid(), "ORVANE");
    if (window == None)
      continue;
    picture = x.grabView(window);
    magenta = magentaPixels(picture);
    if (magenta > 50)
      break;
  }
  ASSERT_FALSE(picture.isNull()) << "no picture of the screen; standard error:\n" << process.standardError();
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/opt-model.png");
  EXPECT_GT(magenta, 50) << "the beacon's model is not drawn; standard error:\n" << process.standardError();
}
