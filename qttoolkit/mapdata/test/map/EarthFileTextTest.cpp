/*
 * Checks that image layers survive a trip to earth-file text and back, using a five-layer map
 * rebuilt for each test. The cases cover a hidden layer, which is written as visible without being
 * changed itself, a layer marked temporary, which is left out of the text, and text holding two
 * layers, none or broken markup. Unusable text is expected to give a null pointer or an empty
 * list, not an error message.
 */
#include <sstream>
#include <gtest/gtest.h>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include "qttoolkit/mapdata/EarthFileText.h"
#include "testing/NotifyCapture.h"

namespace {

using kelQt::EarthFileText;
using LayerPtr = osg::ref_ptr<osgEarth::ImageLayer>;

LayerPtr imageLayer(const std::string& name, bool visible)
{
  osgEarth::Config config("image");
  config.add("name", name);
  config.add("visible", visible ? "true" : "false");
  return new osgEarth::ImageLayer(osgEarth::ImageLayer::Options(config));
}

/// A map of the layers "a", "b", "temporary" (hidden and marked temporary), "d" and "e".
class EarthFileTextTest : public ::testing::Test
{
protected:
  EarthFileTextTest()
  {
    osgEarth::Registry::instance()->setDefaultTerrainEngineDriverName("missing");
    for (const char* name : {"a", "b", "temporary", "d", "e"})
    {
      // Comparing with a std::string compares the characters; two const char pointers would
      // compare addresses.
      layers_.push_back(imageLayer(name, name != std::string("temporary")));
      map_->addLayer(layers_.back().get());
    }
    layers_[2]->setUserValue(kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY, std::string(kelQt::MAP_TEMPORARY_LAYER_CONFIG_VALUE));
  }

  // Passing true discards the registry singleton, so the driver name set in the constructor does
  // not carry over into the next test.
  ~EarthFileTextTest() override { osgEarth::Registry::instance(true); }

  std::string write()
  {
    std::ostringstream out;
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a string.
    EXPECT_EQ(0, EarthFileText::write(mapNode_.get(), out, {}));
    return out.str();
  }

  kelTest::NotifyCapture capture_;
  osg::ref_ptr<osgEarth::Map> map_ = new osgEarth::Map;
  osg::ref_ptr<osgEarth::MapNode> mapNode_ = new osgEarth::MapNode(map_.get());
  std::vector<LayerPtr> layers_;
};

TEST_F(EarthFileTextTest, SerializedLayerIsVisibleInTheTextAndLeftAsItWas)
{
  const std::string text = EarthFileText::serializeLayer(*layers_[1].get());
  layers_[1]->setVisible(false);
  const std::string hiddenText = EarthFileText::serializeLayer(*layers_[1].get());
  EXPECT_FALSE(layers_[1]->getVisible());
  // The layer must still sit at its place in the map, so serializing may not move it out for good.
  EXPECT_EQ(1u, map_->getIndexOfLayer(layers_[1].get()));
  EXPECT_EQ(text, hiddenText);

  const osg::ref_ptr<osgEarth::VisibleLayer> read = EarthFileText::deserializeLayer(hiddenText);
  ASSERT_TRUE(read);
  EXPECT_EQ("b", read->getName());
  EXPECT_TRUE(read->getVisible());
}

TEST_F(EarthFileTextTest, TemporaryLayerSerializesToAMapWithoutLayers)
{
  const std::string text = EarthFileText::serializeLayer(*layers_[2].get());
  EXPECT_TRUE(EarthFileText::deserializeLayers(text).empty());
  EXPECT_EQ(nullptr, EarthFileText::deserializeLayer(text));
  EXPECT_FALSE(layers_[2]->getVisible());
}

TEST_F(EarthFileTextTest, OneLayerIsReadOnlyFromTextWithExactlyOne)
{
  // Leaves "a" and "b": one layer too many for deserializeLayer, while deserializeLayers returns
  // both in map order.
  map_->removeLayer(layers_[2].get());
  map_->removeLayer(layers_[3].get());
  map_->removeLayer(layers_[4].get());
  const std::string text = write();
  EXPECT_EQ(nullptr, EarthFileText::deserializeLayer(text));
  const std::vector<osg::ref_ptr<osgEarth::Layer>> read = EarthFileText::deserializeLayers(text);
  ASSERT_EQ(2u, read.size());
  EXPECT_EQ("a", read[0]->getName());
  EXPECT_EQ("b", read[1]->getName());
  EXPECT_TRUE(EarthFileText::deserializeLayers("<map><image name=").empty());
  EXPECT_TRUE(EarthFileText::deserializeLayers("").empty());
  EXPECT_EQ("", capture_.text());
}

}
