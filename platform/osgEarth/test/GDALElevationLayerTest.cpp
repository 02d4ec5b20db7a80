/*
 * Checks the height fields that an elevation layer samples from tiny rasters whose posts can be
 * worked out by hand, and the saving of its interpolation setting. Tile sizes are chosen so that
 * the sampled columns and rows fall on round longitudes and latitudes. The raster is written
 * first, then the layer is configured and opened, and only then are heights read.
 */
#include <gtest/gtest.h>

#include <osgEarth/GDAL>
#include "test/TestRasters.h"
#include "testing/ScratchDirectory.h"

using namespace osgEarth;
using osgEarthTest::TestRaster;

TEST(GDALElevationLayerTest, HeightFieldSamplesTheTileCornersAndMarksNoData)
{
  kelTest::ScratchDirectory scratch;
  // The pixels are 90 degrees wide, so their centres lie at 135 W, 45 W, 45 E and 135 E, and at 45
  // N and 45 S. The first four values below are the northern row.
  TestRaster raster = TestRaster::world(4, 2, 1, GDT_Float32);
  raster.bands[0] = {100, 200, -9999, 400, 500, 600, 700, 800};
  raster.hasNoData = true;
  raster.noData = -9999;
  const std::string path = scratch.file("heights.tif");
  ASSERT_TRUE(raster.write(path));

  osg::ref_ptr<GDALElevationLayer> layer = new GDALElevationLayer;
  layer->setURL(URI(path));
  layer->setInterpolation(GDAL::INTERP_NEAREST);
  // Five posts span the tile's 180 degrees with one on each edge, 180 / (5 - 1) = 45 degrees
  // apart, so that the odd columns and rows fall on pixel centres.
  layer->setTileSize(5);
  // Of the raster's heights just the 800 at 135 E, 45 S lies above this limit.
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

TEST(GDALElevationLayerTest, TriangulateSamplesTheTrianglesOfACellSplitAlongItsDiagonal)
{
  // Four posts at lon -90/90, lat 45/-45: north-west 0, north-east 100, south-west 200, south-east 700.
  kelTest::ScratchDirectory scratch;
  TestRaster raster = TestRaster::world(2, 2, 1, GDT_Float32);
  raster.bands[0] = {0, 100, 200, 700};
  const std::string path = scratch.file("cell.tif");
  ASSERT_TRUE(raster.write(path));
  // Makes and opens a fresh layer for each sample, so the interpolation is set before opening.
  // Without a height field it returns -1, which matches none of the expected heights.
  const auto heightAt = [&](GDAL::RasterInterpolation interpolation, unsigned column, unsigned row) {
    osg::ref_ptr<GDALElevationLayer> layer = new GDALElevationLayer;
    layer->setURL(URI(path));
    layer->setInterpolation(interpolation);
    layer->setTileSize(9);  // 22.5 degrees apart over 0..180 E
    EXPECT_TRUE(layer->open().isOK()) << layer->getStatus().message();
    osg::ref_ptr<osg::HeightField> field = layer->createHeightField(TileKey(0, 1, 0, Profile::create("global-geodetic")));
    return field.valid() ? field->getHeight(column, row) : -1.0f;
  };
  struct Case
  {
    unsigned column, row;  // lon = 22.5 * column, lat = -90 + 22.5 * row
    float triangulated, bilinear;
  };
  // For column 2, row 5 the point is 45 E, 22.5 N: 0.75 of the way east and 0.25 of the way south
  // in the cell. The triangle gives 0 + 0.75 * 100 + 0.25 * (700 - 100) = 225. Bilinear mixes 75
  // on the north edge with 575 on the south edge: 0.75 * 75 + 0.25 * 575 = 200.
  const Case cases[] = {
    {0, 4, 350.0f, 250.0f},     // the cell's centre, on the diagonal
    {2, 5, 225.0f, 200.0f},     // east of the diagonal: north-west, north-east, south-east posts
    {1, 3, 462.5f, 400.0f},     // west of it: north-west, south-west, south-east posts
    {4, 6, 100.0f, 100.0f},     // the north-east post itself
  };
  for (const Case& c : cases)
  {
    EXPECT_FLOAT_EQ(c.triangulated, heightAt(GDAL::INTERP_TRIANGULATE, c.column, c.row)) << c.column << "," << c.row;
    EXPECT_FLOAT_EQ(c.bilinear, heightAt(GDAL::INTERP_BILINEAR, c.column, c.row)) << c.column << "," << c.row;
  }
}

TEST(GDALElevationLayerTest, InterpolationRoundTripsThroughTheConfigByNameAndValue)
{
  const std::pair<const char*, GDAL::RasterInterpolation> names[] = {
    {"average", GDAL::INTERP_AVERAGE},         {"nearest", GDAL::INTERP_NEAREST}, {"bilinear", GDAL::INTERP_BILINEAR},
    {"triangulate", GDAL::INTERP_TRIANGULATE}, {"cubic", GDAL::INTERP_CUBIC},     {"cubicspline", GDAL::INTERP_CUBICSPLINE},
  };
  for (const auto& [name, value] : names)
  {
    osg::ref_ptr<GDALElevationLayer> layer = new GDALElevationLayer;
    layer->setInterpolation(value);
    // Saving must write the name, while reading accepts the name as well as the enumerator's
    // number as text. Configs that hold numbers change meaning if the enumerators are renumbered.
    const Config saved = layer->getConfig();
    EXPECT_EQ(name, saved.value("interpolation"));
    EXPECT_EQ(value, GDALElevationLayer::Options(saved).source.interpolation.get());
    Config byValue("elevation");
    byValue.set("interpolation", std::to_string(static_cast<int>(value)));
    EXPECT_EQ(value, GDALElevationLayer::Options(byValue).source.interpolation.get()) << name;
  }
}
