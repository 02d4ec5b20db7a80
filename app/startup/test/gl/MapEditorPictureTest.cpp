// The staged program with the map editor: a red GeoTIFF over Africa, written by the test through
// GDAL, is dropped on the map editor window as an image layer, listed in the window's Image group and
// drawn on the globe, where the initial view looks. The picture of the view is kept as
// <build>/test-artifacts/map-editor.png.

#include <gtest/gtest.h>
#include <QImage>

#include <string>

#include "app/startup/test/gl/StagedProgram.h"
#include "platform/osgEarth/test/TestRasters.h"

using startupTest::StagedProgram;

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
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  osgEarthTest::TestRaster redRaster = osgEarthTest::TestRaster::world(64, 64, 3);
  redRaster.geoTransform = {-20.0, 70.0 / 64, 0.0, 35.0, 0.0, -70.0 / 64};
  redRaster.bands[0].assign(64 * 64, 255.0);
  const std::string raster = program.home().file("red.tif");
  ASSERT_TRUE(redRaster.write(raster));
  const std::string report = program.home().path() + "/map-editor.txt";
  program.setEnvironment("ORVANE_MAP_EDITOR_REPORT", report);
  program.setEnvironment("ORVANE_MAP_EDITOR_DROP", raster);
  auto& process = program.start({"--plugin", MAP_EDITOR_REPORT_PLUGIN});

  const std::string rows = program.waitForReport(report, "dropped\n");
  ASSERT_NE(std::string::npos, rows.find("dropped\n")) << rows << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, rows.find("group Image 2\n")) << "the world image and the dropped raster:\n" << rows;

  int red = 0;
  const QImage picture = program.grabViewUntil([&](const QImage& view) {
    red = redPixels(view);
    return red > 500;
  });
  ASSERT_FALSE(picture.isNull()) << "no picture of the screen; standard error:\n" << process.standardError();
  startupTest::keepPicture(picture, "map-editor.png");
  EXPECT_GT(red, 500) << "the dropped raster is not drawn; standard error:\n" << process.standardError();

  EXPECT_TRUE(program.close());
}

}
