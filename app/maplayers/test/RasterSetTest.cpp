/*
 * Covers raster sets, which describe where an image comes from and which area it covers. The first
 * test checks that changed bounds are reported to registered callbacks. The others let file-based
 * sets create a layer on a map, where a layer counts as made once it has opened and been added.
 * Failures return null, write one line to the error stream and leave the map as it was.
 */
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include "app/maplayers/FileRasterSet.h"
#include "app/maplayers/ImageRasterSet.h"
#include "testing/RasterFiles.h"
#include "testing/ScratchDirectory.h"

namespace
{

using namespace Orvane::Plugin;

// Counts the notifications, so that a test can tell one from two.
class CountingCallback : public RasterSetCallback
{
public:
  void rasterSetChanged(const AbstractRasterSet&) override { ++calls; }
  int calls = 0;
};

TEST(RasterSet, BoundsChangesReachTheCallbacks)
{
  // With six values the three minimums come first, so the third value is zMin. The four-value form
  // used further down has no z.
  osg::ref_ptr<ImageRasterSet> rasterSet = new ImageRasterSet(new osg::Image, osgEarth::Bounds(1, 2, 3, 4, 5, 6));
  auto callback = std::make_shared<CountingCallback>();
  rasterSet->addCallback(callback);
  // Equal bounds are no change, so nobody is told.
  rasterSet->setBounds(osgEarth::Bounds(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(0, callback->calls);
  rasterSet->setBounds(osgEarth::Bounds(1, 2, 0, 4, 5, 6));
  EXPECT_EQ(1, callback->calls) << "z alone counts";
  EXPECT_EQ(0.0, rasterSet->bounds().zMin());

  // There is no check for duplicates: the next change is reported twice, taking the count from 1
  // to 3.
  rasterSet->addCallback(callback);
  rasterSet->setBounds(osgEarth::Bounds(0, 0, 1, 1));
  EXPECT_EQ(3, callback->calls) << "a callback added twice is told twice";
  rasterSet->removeCallback(callback);
  rasterSet->setBounds(osgEarth::Bounds(0, 0, 2, 2));
  EXPECT_EQ(3, callback->calls) << "one removal takes both entries";
}

class TerrainRasterSetTest : public testing::Test
{
protected:
  // Declared first and therefore destroyed last, after the map has let go of its layers.
  kelTest::ScratchDirectory directory;
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  std::ostringstream errors;
};

TEST_F(TerrainRasterSetTest, EmptyUrlIsRefused)
{
  osg::ref_ptr<GdalFileRasterSet> rasterSet = new GdalFileRasterSet("");
  EXPECT_EQ(nullptr, rasterSet->createLayer(false, "named", *map, errors));
  EXPECT_EQ("No URL provided.\n", errors.str());
  EXPECT_EQ(0u, map->getNumLayers());
}

TEST_F(TerrainRasterSetTest, LayerIsNamedAfterTheFileWithoutItsLastExtension)
{
  osg::ref_ptr<GdalFileRasterSet> rasterSet =
    new GdalFileRasterSet(kelTest::writeWholeEarthRaster(directory, "coast.v2.tif"));
  // The map owns the layer, so the plain pointer is valid as long as the map holds it.
  osgEarth::TileLayer* layer = rasterSet->createLayer(false, "", *map, errors);
  ASSERT_NE(nullptr, layer) << errors.str();
  // Only the last extension is cut off: "coast.v2.tif" becomes "coast.v2", not "coast".
  EXPECT_EQ("coast.v2", layer->getName());
  EXPECT_TRUE(layer->isOpen());
  EXPECT_EQ(layer, map->getLayerAt(0));
  EXPECT_NE(nullptr, dynamic_cast<osgEarth::ImageLayer*>(layer));
  EXPECT_EQ(-32767.0f, layer->getNoDataValue()) << "an image layer keeps its factory's value";
  // The same raster set may create more than one layer, and a given name takes precedence over the
  // file's.
  EXPECT_EQ("Given", rasterSet->createLayer(false, "Given", *map, errors)->getName());
}

TEST_F(TerrainRasterSetTest, ElevationLayerCountsZeroAsMissing)
{
  osg::ref_ptr<GdalFileRasterSet> rasterSet =
    new GdalFileRasterSet(kelTest::writeWholeEarthRaster(directory, "heights.tif"));
  osgEarth::TileLayer* layer = rasterSet->createLayer(true, "h", *map, errors);
  ASSERT_NE(nullptr, dynamic_cast<osgEarth::ElevationLayer*>(layer)) << errors.str();
  // A height of exactly 0 is treated as no data, so elevation layers differ here from image
  // layers.
  EXPECT_EQ(0.0f, layer->getNoDataValue());
}

TEST_F(TerrainRasterSetTest, LayerThatFailsToOpenIsNotAdded)
{
  // Nothing is written under this name, so opening the layer has to fail.
  const std::string missing = directory.file("missing.tif");
  osg::ref_ptr<GdalFileRasterSet> gdal = new GdalFileRasterSet(missing);
  EXPECT_EQ(nullptr, gdal->createLayer(false, "x", *map, errors));
  EXPECT_EQ("Unable to construct layer from '" + missing + "'.\n", errors.str());
  // The messages are appended to the stream, so the first one is cleared before the second
  // failure.
  errors.str("");
  // This time the file exists, which shows that a path that can be found is not enough for a
  // layer.
  osg::ref_ptr<DbFileRasterSet> db = new DbFileRasterSet(kelTest::writeWholeEarthRaster(directory, "terrain.db"));
  EXPECT_EQ(nullptr, db->createLayer(true, "x", *map, errors));
  EXPECT_EQ("Unable to construct layer from '" + db->url() + "'.\n", errors.str());
  // Neither attempt may leave a layer behind that could not be opened.
  EXPECT_EQ(0u, map->getNumLayers());
}

}
