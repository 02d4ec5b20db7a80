#include <gtest/gtest.h>

#include <osgEarth/GDAL>
#include "test/TestRasters.h"
#include "testing/ScratchDirectory.h"

using namespace osgEarth;
using osgEarthTest::TestRaster;

TEST(GDALElevationLayerTest, HeightFieldSamplesTheTileCornersAndMarksNoData)
{
  kelTest::ScratchDirectory scratch;
  TestRaster raster = TestRaster::world(4, 2, 1, GDT_Float32);
  raster.bands[0] = {100, 200, -9999, 400, 500, 600, 700, 800};
  raster.hasNoData = true;
  raster.noData = -9999;
  const std::string path = scratch.file("heights.tif");
  ASSERT_TRUE(raster.write(path));

  osg::ref_ptr<GDALElevationLayer> layer = new GDALElevationLayer;
  layer->setURL(URI(path));
  layer->setInterpolation(GDAL::INTERP_NEAREST);
  layer->setTileSize(5);
  layer->setMaxValidValue(750.0f);
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();

  const Profile* profile = Profile::create("global-geodetic");
  osg::ref_ptr<osg::HeightField> field = layer->createHeightField(TileKey(0, 1, 0, profile));  // 0..180 E
  ASSERT_TRUE(field.valid());
  EXPECT_EQ(5u, field->getNumColumns());
  EXPECT_EQ(5u, field->getNumRows());
  EXPECT_EQ(osg::Vec3(0.0f, -90.0f, 0.0f), field->getOrigin());
  EXPECT_FLOAT_EQ(45.0f, field->getXInterval());
  EXPECT_FLOAT_EQ(45.0f, field->getYInterval());
  // (column, row) with row 0 at the south: lon = 45 * column, lat = -90 + 45 * row.
  EXPECT_FLOAT_EQ(400.0f, field->getHeight(3, 3));
  EXPECT_FLOAT_EQ(700.0f, field->getHeight(1, 1));
  EXPECT_FLOAT_EQ(-32767.0f, field->getHeight(1, 3));  // the raster's no-data value
  EXPECT_FLOAT_EQ(-32767.0f, field->getHeight(3, 1));  // above the valid range
  EXPECT_EQ("GDALElevation", layer->getConfigKey());
}
