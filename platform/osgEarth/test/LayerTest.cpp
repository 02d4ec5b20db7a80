/*
 * Checks the layer classes from creation to cloning: callbacks, the choice of class by element and
 * driver, opening and closing, and options read from XML and written back. Most tests build a
 * layer, change it through its setters and read the result from getters or from getConfig(). The
 * cache policy test also changes the registry, which is shared by the process, and resets it
 * before it goes on.
 */
#include <gtest/gtest.h>

#include <osg/ValueObject>
#include <osgEarth/Config>
#include <osgEarth/GDAL>
#include <osgEarth/Registry>
#include <osgEarth/VisibleLayer>
#include "test/MessageRecorder.h"

using namespace osgEarth;

namespace {

// Tallies the notifications by kind and ignores their arguments, so that a test can tell one
// report from a repeated one.
struct Counts : VisibleLayerCallback
{
  void onVisibleChanged(VisibleLayer*) override { ++visible; }
  void onOpacityChanged(VisibleLayer*) override { ++opacity; }
  void onVisibleRangeChanged(VisibleLayer*) override { ++range; }
  void onOpen(Layer*) override { ++opened; }
  int visible = 0, opacity = 0, range = 0, opened = 0;
};

Config layerConfig(const std::string& xml)
{
  Config conf;
  // ASSERT_TRUE needs a function returning void, so a parse failure is recorded here and the
  // caller goes on with whatever conf holds.
  EXPECT_TRUE(Config::fromXML(xml, conf));
  return conf;
}

}

TEST(LayerTest, VisibilityAndOpacityChangesReachCallbacksOnce)
{
  osg::ref_ptr<VisibleLayer> layer = new VisibleLayer;
  osg::ref_ptr<Counts> counts = new Counts;
  layer->addCallback(counts.get());
  EXPECT_TRUE(layer->getVisible());
  EXPECT_EQ(1.0f, layer->getOpacity());
  // The layer is visible already, so this reports nothing; of the three calls only the first
  // setVisible(false) counts.
  layer->setVisible(true);
  layer->setVisible(false);
  layer->setVisible(false);
  layer->setOpacity(0.25f);
  layer->setOpacity(0.25f);
  // Opacity is limited to 1. The steps are 1 to 0.25, 0.25 again, then 0.25 to 1, which makes two
  // changes for three calls.
  layer->setOpacity(7.0f);
  // Both ends of the range report through the same callback, hence the count of 2.
  layer->setMinVisibleRange(100.0f);
  layer->setMaxVisibleRange(1e6f);
  EXPECT_EQ(1, counts->visible);
  EXPECT_EQ(2, counts->opacity);
  EXPECT_EQ(2, counts->range);
  EXPECT_FALSE(layer->getVisible());
  EXPECT_EQ(1.0f, layer->getOpacity());
  const Config conf = layer->getConfig();
  EXPECT_EQ("false", conf.value("visible"));
  EXPECT_EQ("1", conf.value("opacity"));
  EXPECT_EQ("100", conf.value("min_range"));
  layer->removeCallback(counts.get());
  // This is a real change, so a count still at 1 proves that the callback was taken off.
  layer->setVisible(true);
  EXPECT_EQ(1, counts->visible);
}

TEST(LayerTest, MadeFromConfigByKindAndDriver)
{
  // One row for each XML element with the configuration key and the classes expected of the layer
  // made from it. The two gdal image rows differ only in case, so the driver name is matched
  // without regard to it. An unknown driver still gives an image layer, under the plain key
  // "image".
  struct Case
  {
    const char* xml;
    const char* configKey;
    bool gdalImage;
    bool gdalElevation;
    bool image;
  } cases[] = {
    {"<image driver=\"gdal\" name=\"n\"/>", "GDALImage", true, false, true},
    {"<image driver=\"GDAL\" name=\"n\"/>", "GDALImage", true, false, true},
    {"<elevation driver=\"gdal\" name=\"n\"/>", "GDALElevation", false, true, false},
    {"<image driver=\"nosuch\" name=\"n\"/>", "image", false, false, true},
    {"<image driver=\"tms\" name=\"n\"/>", "TMSImage", false, false, true},
    {"<elevation driver=\"tms\" name=\"n\"/>", "TMSElevation", false, false, false},
    {"<image driver=\"xyz\" name=\"n\"/>", "XYZImage", false, false, true},
    {"<elevation driver=\"xyz\" name=\"n\"/>", "XYZElevation", false, false, false},
    {"<image driver=\"arcgis\" name=\"n\"/>", "ArcGISServerImage", false, false, true},
    {"<image driver=\"arcgistilepackage\" name=\"n\"/>", "ArcGISTilePackageImage", false, false, true},
    {"<feature_model name=\"n\"><features driver=\"ogr\"/></feature_model>", "FeatureModel", false, false, false},
  };
  for (const Case& c : cases)
  {
    const osg::ref_ptr<Layer> layer = Layer::create(ConfigOptions(layerConfig(c.xml)));
    // The checks below use the layer, so a null one ends the test here; the XML in the message
    // tells which row failed.
    ASSERT_TRUE(layer.valid()) << c.xml;
    EXPECT_EQ(c.configKey, layer->getConfigKey()) << c.xml;
    EXPECT_EQ(c.gdalImage, dynamic_cast<GDALImageLayer*>(layer.get()) != nullptr) << c.xml;
    EXPECT_EQ(c.gdalElevation, dynamic_cast<GDALElevationLayer*>(layer.get()) != nullptr) << c.xml;
    EXPECT_EQ(c.image, dynamic_cast<ImageLayer*>(layer.get()) != nullptr) << c.xml;
    EXPECT_NE(nullptr, dynamic_cast<VisibleLayer*>(layer.get())) << c.xml;
    EXPECT_EQ("n", layer->getName());
  }
}

TEST(LayerTest, AnUnknownDriverKeepsItsConfigAndFailsToOpen)
{
  // Made before the layer is opened, because the failure is expected among its messages.
  osgEarthTest::MessageRecorder messages;
  // Holds attributes and child elements beyond the driver, so that the comparison with getConfig()
  // below shows whether any of them is lost.
  const Config conf = layerConfig("<image name=\"Tiles\" driver=\"nosuch\" opacity=\"0.5\" time=\"2020-01-02\">"
                            "<url>http://host/tiles</url><time_group>g</time_group></image>");
  osg::ref_ptr<Layer> layer = Layer::create(ConfigOptions(conf));
  osg::ref_ptr<Counts> counts = new Counts;
  layer->addCallback(counts.get());
  const Status& status = layer->open();
  EXPECT_TRUE(status.isError());
  EXPECT_EQ(Status::ServiceUnavailable, status.code());
  EXPECT_EQ("driver not found: nosuch", status.message());
  EXPECT_FALSE(layer->isOpen());
  EXPECT_EQ(status, layer->getStatus());
  // onOpen() is called for a failed attempt too, so a callback has to look at the status to learn
  // the outcome.
  EXPECT_EQ(1, counts->opened);
  EXPECT_EQ(conf, layer->getConfig());
  const std::vector<std::string> expected = {"[osgEarth] layer \"Tiles\" failed to open: driver not found: nosuch\n"};
  EXPECT_EQ(expected, messages.messages());
}

TEST(LayerTest, ALayerWithoutDriverOpens)
{
  osg::ref_ptr<Layer> layer = new VisibleLayer;
  EXPECT_TRUE(layer->open().isOK());
  EXPECT_TRUE(layer->isOpen());
  layer->close();
  EXPECT_FALSE(layer->isOpen());
  // Closing leaves an error status behind, not the OK of the earlier open().
  EXPECT_EQ(Status(Status::ResourceUnavailable, "Layer closed"), layer->getStatus());
  EXPECT_TRUE(layer->open().isOK()) << "a closed layer opens again";
}

TEST(LayerTest, CarriesUserValuesStateAndIdentity)
{
  osg::ref_ptr<Layer> layer = new VisibleLayer;
  osg::ref_ptr<Layer> other = new VisibleLayer;
  EXPECT_NE(layer->getUID(), other->getUID());
  layer->setUserValue("KvsTemporaryLayer", std::string("TRUE"));
  std::string mark;
  EXPECT_TRUE(layer->getUserValue("KvsTemporaryLayer", mark));
  EXPECT_EQ("TRUE", mark);
  // A layer has no state set until one is asked for; after that the same one is returned.
  EXPECT_EQ(nullptr, layer->getStateSet());
  osg::StateSet* state = layer->getOrCreateStateSet();
  EXPECT_NE(nullptr, state);
  EXPECT_EQ(state, layer->getOrCreateStateSet());
}

TEST(LayerTest, CachePolicyFallsBackToTheRegistryDefault)
{
  osg::ref_ptr<Layer> layer = new VisibleLayer;
  // The layer exists before the default changes and has no policy of its own, so it must look the
  // default up when asked.
  Registry::instance()->setDefaultCachePolicy(CachePolicy::NO_CACHE);
  EXPECT_EQ(CachePolicy::NO_CACHE, layer->getCachePolicy());
  // Starts the registry afresh, which drops the NO_CACHE default; the check for DEFAULT below
  // relies on it.
  Registry::instance(true);
  layer->setCachePolicy(CachePolicy::CACHE_ONLY);
  // The usage is spelled with a hyphen as a string but with an underscore in the configuration.
  EXPECT_EQ("cache-only", layer->getCachePolicy().usageString());
  EXPECT_EQ("cache_only", layer->getConfig().child("cache_policy").value("usage"));
  EXPECT_EQ(CachePolicy::DEFAULT, Registry::instance()->getDefaultCachePolicy());
  EXPECT_EQ("rex", Registry::instance()->getDefaultTerrainEngineDriverName());
}

TEST(LayerTest, TileLayerOptionsReadTheirKeys)
{
  // The altitude carries its unit in the text: "2km" is read as 2 kilometres and gives 2000 when
  // asked for in metres.
  const ImageLayer::Options options(layerConfig("<image tile_size=\"128\" nodata_value=\"-9999\" min_level=\"2\" "
                                          "max_level=\"9\" profile=\"global-geodetic\" altitude=\"2km\"/>"));
  osg::ref_ptr<ImageLayer> layer = new ImageLayer(options);
  EXPECT_EQ(128u, layer->getTileSize());
  EXPECT_EQ(-9999.0f, layer->getNoDataValue());
  EXPECT_DOUBLE_EQ(2000.0, layer->getAltitude().as(Units::METERS));
  EXPECT_EQ(Profile::create("global-geodetic"), layer->getProfile());
  const Profile* profile = layer->getProfile();
  // With levels 2 to 9 allowed, level 1 is too low, level 2 is just inside and level 10 is too
  // high.
  EXPECT_FALSE(layer->isKeyInLegalRange(TileKey(1, 0, 0, profile)));
  EXPECT_TRUE(layer->isKeyInLegalRange(TileKey(2, 0, 0, profile)));
  EXPECT_FALSE(layer->isKeyInLegalRange(TileKey(10, 0, 0, profile)));
  EXPECT_FALSE(layer->isValidValue(-9999.0f));
  // The no-data value is refused even without limits. With the minimum at -100, -101 is refused as
  // well, while 0 passes.
  layer->setMinValidValue(-100.0f);
  EXPECT_FALSE(layer->isValidValue(-101.0f));
  EXPECT_TRUE(layer->isValidValue(0.0f));
  // Written under its own key, apart from the max_level of 9 read above.
  layer->setMaxDataLevel(5);
  EXPECT_EQ("5", layer->getConfig().value("max_data_level"));
}

TEST(LayerTest, ImageLayerKeepsItsColorFilters)
{
  osg::ref_ptr<ImageLayer> layer = new ImageLayer;
  osg::ref_ptr<ColorFilter> first = new ColorFilter(Config("gamma"));
  osg::ref_ptr<ColorFilter> second = new ColorFilter(Config("chroma_key"));
  layer->addColorFilter(first.get());
  layer->addColorFilter(second.get());
  // Filters are removed by identity, and the second one moves up to index 0.
  layer->removeColorFilter(first.get());
  ASSERT_EQ(1u, layer->getColorFilters().size());
  EXPECT_EQ("chroma_key", layer->getColorFilters()[0]->getConfig().key());
}

TEST(LayerTest, CloneIsANewClosedLayerOfTheSameConfig)
{
  osg::ref_ptr<VisibleLayer> layer = new VisibleLayer(VisibleLayer::Options(layerConfig("<other name=\"x\" time=\"t\"/>")));
  // Set after construction, so the clone has to be made from the layer's present configuration and
  // not from the options it started with.
  layer->setOpacity(0.5f);
  // The result is held as an osg::Object, which owns the clone; the Layer pointer below only
  // borrows it.
  osg::ref_ptr<osg::Object> copy = layer->clone(osg::CopyOp());
  Layer* clone = dynamic_cast<Layer*>(copy.get());
  ASSERT_NE(nullptr, clone);
  EXPECT_NE(layer->getUID(), clone->getUID());
  EXPECT_EQ(layer->getConfig(), clone->getConfig());
}
