// Cloud transparency of the map's image layers from the client library's call through the dispatcher:
// the layer's alpha colour filter, added when first enabled, with the thresholds given in 0 to 255.

#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "app/adapter/test/AdapterTestSupport.h"
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/ChromaKeyColorFilter.h"
#include "pluginapi/PIORVANETerrain.h"

using AdapterTest::warning;

namespace {

// Extends the shared scene with a map of one image layer and one elevation layer, so that both the
// working case and the refusals have a real layer to address.
class CloudTransparencyTest : public AdapterTest::AdapterFixture
{
protected:
  CloudTransparencyTest()
  {
    // The adapter takes the scene's map node as it is made, and wraps the layers its map gains.
    viewer->setMapNode(mapNode.get());
    // The base fixture has already built an adapter, before the map node was set; this one
    // replaces it and therefore needs the provider and the context set again.
    adapter = std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(dispatcher, &support);
    adapter->setServiceProvider(&services);
    context.setPiOrvane(adapter);
    // The order of these two calls matters: the tests address the layers as 0 and 1, in the order
    // added.
    mapNode->getMap()->addLayer(clouds);
    mapNode->getMap()->addLayer(heights);
  }

  /// Every alpha filter of the cloud layer, in order.
  std::vector<kelVis::AlphaColorFilter*> alphaFilters() const
  {
    std::vector<kelVis::AlphaColorFilter*> found;
    // Filters of other kinds are skipped, so the result can be shorter than the layer's own list.
    for (const osg::ref_ptr<osgEarth::ColorFilter>& filter : clouds->getColorFilters())
      if (auto* alpha = dynamic_cast<kelVis::AlphaColorFilter*>(filter.get()))
        found.push_back(alpha);
    return found;
  }

  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  osg::ref_ptr<osgEarth::ImageLayer> clouds = new osgEarth::ImageLayer;
  osg::ref_ptr<osgEarth::ElevationLayer> heights = new osgEarth::ElevationLayer;
  const int cloudLayer = 0;
  const int heightLayer = 1;
};

}

TEST_F(CloudTransparencyTest, EnablingAddsOneAlphaFilterWithTheThresholdsAsFractions)
{
  clouds->addColorFilter(new kelVis::ChromaKeyColorFilter);
  // The opaque threshold comes before the clear one in the call, but the filter holds clear in x
  // and opaque in y: 230 ends up in y as about 0.902, 25 in x as about 0.098.
  ASSERT_EQ(PIORVANE::setTextureLayerCloudTransparency(cloudLayer, true, 230, 25), 0);
  EXPECT_TRUE(takeConsole().empty());
  std::vector<kelVis::AlphaColorFilter*> filters = alphaFilters();
  ASSERT_EQ(filters.size(), 1u);
  EXPECT_EQ(clouds->getColorFilters().size(), 2u) << "added after the filter already there";
  EXPECT_TRUE(filters[0]->getEnabled());
  EXPECT_FLOAT_EQ(filters[0]->getAlphaOffset().x(), 25.0f / 255.0f) << "clear";
  EXPECT_FLOAT_EQ(filters[0]->getAlphaOffset().y(), 230.0f / 255.0f) << "opaque";

  // Later calls change the same filter; disabling leaves it on the layer, disabled.
  ASSERT_EQ(PIORVANE::setTextureLayerCloudTransparency(cloudLayer, false, 255, 0), 0);
  // Compares pointers, so a filter swapped for an equal new one would fail here.
  ASSERT_EQ(alphaFilters(), filters);
  EXPECT_FALSE(filters[0]->getEnabled());
  EXPECT_EQ(filters[0]->getAlphaOffset(), osg::Vec2f(0.0f, 1.0f));
  ASSERT_EQ(PIORVANE::setTextureLayerCloudTransparency(cloudLayer, true, 300, -10), 0);
  ASSERT_EQ(alphaFilters(), filters);
  EXPECT_TRUE(filters[0]->getEnabled());
  EXPECT_EQ(filters[0]->getAlphaOffset(), osg::Vec2f(0.0f, 1.0f)) << "-10 and 300 clamped to 0 and 1";
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(CloudTransparencyTest, TheLayersFirstAlphaFilterIsTheOneChanged)
{
  osg::ref_ptr<kelVis::AlphaColorFilter> first = new kelVis::AlphaColorFilter;
  // Disabled beforehand, so that the enabled flag seen later can come only from the call.
  first->setEnabled(false);
  osg::ref_ptr<kelVis::AlphaColorFilter> second = new kelVis::AlphaColorFilter;
  clouds->addColorFilter(first);
  clouds->addColorFilter(second);
  // 51 / 255 = 0.2 is the opaque value and 102 / 255 = 0.4 the clear one, which puts them in
  // reverse order on purpose.
  ASSERT_EQ(PIORVANE::setTextureLayerCloudTransparency(cloudLayer, true, 51, 102), 0);
  EXPECT_TRUE(first->getEnabled());
  EXPECT_EQ(first->getAlphaOffset(), osg::Vec2f(0.4f, 0.2f)) << "taken as given, clear above opaque";
  EXPECT_EQ(second->getAlphaOffset(), osg::Vec2f(0.0f, 1.0f));
}

TEST_F(CloudTransparencyTest, DisablingALayerWithoutTheFilterChangesNothing)
{
  // Disabling succeeds with 0 even though there is no filter to disable, and must not create one.
  EXPECT_EQ(PIORVANE::setTextureLayerCloudTransparency(cloudLayer, false, 300, -10), 0);
  EXPECT_TRUE(clouds->getColorFilters().empty());
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(CloudTransparencyTest, RefusalsForLayersThatAreNoImageLayers)
{
  struct Case
  {
    int layerId;
    bool enable;
    const char* text;
  };
  // The map has two layers, so id 7 matches none. Each layer is tried with both flags, because a
  // refusal must not depend on whether the call enables or disables.
  const Case cases[] = {
    {7, true, "setTextureLayerCloudTransparency(): Layer ID not found.\n"},
    {7, false, "setTextureLayerCloudTransparency(): Layer ID not found.\n"},
    {heightLayer, true, "setTextureLayerCloudTransparency(): Layer is not an image layer.\n"},
    {heightLayer, false, "setTextureLayerCloudTransparency(): Layer is not an image layer.\n"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(PIORVANE::setTextureLayerCloudTransparency(c.layerId, c.enable, 200, 20), 1) << c.text;
    // takeConsole() also empties the record, so each case is compared with its own warning alone.
    EXPECT_EQ(takeConsole(), warning(c.text));
  }
  // Checked after the loop: no refused call may have put a filter on the image layer instead.
  EXPECT_TRUE(clouds->getColorFilters().empty());
}
