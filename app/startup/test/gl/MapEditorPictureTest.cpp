// The staged program with the map editor: a red GeoTIFF over Africa, written by the test through
// GDAL, is dropped on the map editor window as an image layer, listed in the window's Image group and
// drawn on the globe, where the initial view looks. The picture of the view is kept as
// <build>/test-artifacts/map-editor.png.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <chrono>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

/// The pixels of a strong red, which the world image behind the layer never shows.
int redPixels(const QImage& picture)
{
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      const QColor colour = picture.pixel(x, y);
      count += colour.red() > 170 && colour.green() < 60 && colour.blue() < 60;
    }
  return count;
}

TEST(MapEditorPictureTest, ARasterDroppedOnTheMapEditorIsDrawnOnTheGlobe)
{
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  const startupTest::XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  osgEarthTest::TestRaster redRaster = osgEarthTest::TestRaster::world(64, 64, 3);
  redRaster.geoTransform = {-20.0, 70.0 / 64, 0.0, 35.0, 0.0, -70.0 / 64};
  redRaster.bands[0].assign(64 * 64, 255.0);
  const std::string raster = home.file("red.tif");
  ASSERT_TRUE(redRaster.write(raster));
  const std::string report = home.path() + "/map-editor.txt";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_MAP_EDITOR_REPORT", report);
  environment.set("ORVANE_MAP_EDITOR_DROP", raster);
  OrvaneProcess process({"--plugin", MAP_EDITOR_REPORT_PLUGIN}, home.path());

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline &&
         startupTest::fileContents(report).find("dropped\n") == std::string::npos)
    process.wait(std::chrono::milliseconds(300));
  const std::string rows = startupTest::fileContents(report);
  ASSERT_NE(std::string::npos, rows.find("dropped\n")) << rows << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, rows.find("group Image 2\n")) << "the world image and the dropped raster:\n" << rows;

  QImage picture;
  int red = 0;
  while (process.running() && std::chrono::steady_clock::now() < deadline && red <= 500)
  {
    process.wait(std::chrono::milliseconds(500));
    const Window window = x.findWindow(process.pid(), "ORVANE");
    if (window == None)
      continue;
    picture = x.grabView(window);
    red = redPixels(picture);
  }
  ASSERT_FALSE(picture.isNull()) << "no picture of the screen; standard error:\n" << process.standardError();
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/map-editor.png");
  EXPECT_GT(red, 500) << "the dropped raster is not drawn; standard error:\n" << process.standardError();

  const Window window = x.waitForWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  x.requestClose(window);
  EXPECT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}

}
