/*
 * Checks that layers made from a config get the right type and give their config back, and that
 * the debug image layer draws a border around clear tiles.
 */
#include <gtest/gtest.h>

#include <osgEarth/Config>
#include <osgEarth/DebugImageLayer>
#include <osgEarth/Profile>
#include <osgEarth/SimpleOceanLayer>
#include <osgEarth/TileKey>
#include <osgEarthTriton/TritonLayer>

using namespace osgEarth;

namespace {

TEST(OceanLayersTest, EarthFileKeysMakeTheOceanLayersWhichKeepTheirConfig)
{
  Config simple("simple_ocean");
  simple.add("name", "sea");
  simple.add("max_altitude", "250000");
  // The key of the config selects the class, so the cast below fails if the key is not registered
  // for this layer.
  osg::ref_ptr<Layer> layer = Layer::create(ConfigOptions(simple));
  auto* ocean = dynamic_cast<SimpleOceanLayer*>(layer.get());
  ASSERT_TRUE(ocean);
  EXPECT_EQ("sea", ocean->getName());
  EXPECT_EQ("250000", ocean->getConfig().value("max_altitude"));
  EXPECT_EQ("simple_ocean", ocean->getConfigKey());
  EXPECT_FALSE(ocean->open().isError());

  osg::ref_ptr<Layer> triton = Layer::create(ConfigOptions(Config("triton")));
  ASSERT_TRUE(dynamic_cast<Triton::TritonLayer*>(triton.get()));
  // A layer made without any config must report the same key, or it could not be read back once
  // saved.
  EXPECT_EQ("triton", Triton::TritonLayer().getConfigKey());
}

TEST(DebugImageLayerTest, EveryTileIsClearWithABorderInTheLayersColour)
{
  Util::DebugImageLayer::Options options;
  options.colorCode = "#ff8000";
  options.tileSize = 8u;
  osg::ref_ptr<Util::DebugImageLayer> layer = new Util::DebugImageLayer(options);
  ASSERT_FALSE(layer->open().isError());
  const osg::ref_ptr<osg::Image> tile = layer->createImage(TileKey(2, 1, 1, Profile::create("global-geodetic")));
  ASSERT_TRUE(tile);
  ASSERT_EQ(8, tile->s());
  const unsigned char* corner = tile->data(0, 0);
  // The colour #ff8000 has no alpha digits and so is opaque: 255, 128, 0, 255.
  EXPECT_EQ((std::vector<int>{255, 128, 0, 255}), (std::vector<int>{corner[0], corner[1], corner[2], corner[3]}));
  // With 8 pixels a side, (4, 4) lies inside and has alpha 0, while column 7 is the last one and
  // belongs to the border.
  EXPECT_EQ(0, tile->data(4, 4)[3]);
  EXPECT_EQ(255, tile->data(7, 3)[3]);

  // The earth-file form names the driver and reads back into a debug layer.
  const Config conf = layer->getConfig();
  EXPECT_EQ("debug", conf.value("driver"));
  osg::ref_ptr<Layer> again = Layer::create(ConfigOptions(conf));
  auto* debug = dynamic_cast<Util::DebugImageLayer*>(again.get());
  ASSERT_TRUE(debug);
  EXPECT_EQ("#ff8000", debug->options().colorCode.get());
}

}
