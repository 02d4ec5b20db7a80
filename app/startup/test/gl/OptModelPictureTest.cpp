// The staged main program under an X display draws a platform whose model is an OPT file: the
// sample beacon, a flat magenta cross large enough to show from the initial view of the globe.
// The screen is grabbed through the X server, as the root window holds what every window drew;
// the picture is kept as <build>/test-artifacts/opt-model.png.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

/// What the X server's screen shows now.
QImage grabScreen(Display* display)
{
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, root, &attributes))
    return QImage();
  XImage* image = XGetImage(display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
    ZPixmap);
  if (!image)
    return QImage();
  QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x)
      picture.setPixel(x, y, QRgb(0xff000000 | XGetPixel(image, x, y)));
  XDestroyImage(image);
  return picture;
}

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
  Display* display = XOpenDisplay(nullptr);
  ASSERT_TRUE(display) << "the program needs an X display: run under xvfb-run";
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
    picture = grabScreen(display);
    magenta = magentaPixels(picture);
    if (magenta > 50)
      break;
  }
  XCloseDisplay(display);
  ASSERT_FALSE(picture.isNull()) << "no picture of the screen; standard error:\n" << process.standardError();
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/opt-model.png");
  EXPECT_GT(magenta, 50) << "the beacon's model is not drawn; standard error:\n" << process.standardError();
}
