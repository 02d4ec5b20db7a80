// The globe's colour under its image layers: shown where no layer has data, through a layer made
// translucent by a colour filter, and kept for a new map.

#include <gtest/gtest.h>
#include <chrono>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

using kelTest::pixelsOfColor;

namespace {

constexpr int kGlobeWidth = 320;
constexpr int kGlobeHeight = 240;
constexpr uint32_t kLayerColor = 0xC87800FF;
constexpr uint32_t kDarkBlue = 0x000030FF;
constexpr uint32_t kDarkRed = 0x600000FF;

/// An opaque orange image layer with data over the eastern hemisphere only.
class EasternLayer : public osgEarth::ImageLayer
{
public:
  EasternLayer()
  {
    setTileSize(16);
    open();
  }

protected:
  osg::ref_ptr<osg::Image> createImageImplementation(const osgEarth::TileKey& key) const override
  {
    if (key.getTileX() < (1u << key.getLOD()))
      return nullptr;
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(16, 16, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    const unsigned char color[4] = {kLayerColor >> 24, (kLayerColor >> 16) & 0xFF, (kLayerColor >> 8) & 0xFF, 255};
    for (int i = 0; i < 16 * 16; ++i)
      std::copy(color, color + 4, image->data() + 4 * i);
    return image;
  }
};

}

class GlobeColorPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    view->setUpViewInWindow(0, 0, kGlobeWidth, kGlobeHeight);
    view->getCamera()->setFinalDrawCallback(grabber);
    viewer->setMapNode(newMapNode());
    viewer->realize();
    ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";
    ASSERT_NE(scene()->getMapNode()->getTerrainEngine(), nullptr) << "the terrain engine plug-in was not found";
    view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 2.0e7);
  }

  osg::ref_ptr<osgEarth::MapNode> newMapNode()
  {
    osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
    layer = new EasternLayer;
    map->addLayer(layer);
    return new osgEarth::MapNode(map);
  }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  kelVis::SceneManager* scene() const { return viewer->getSceneManager(); }

  /// Pixels of the colour in a box west and east of the globe's centre.
  int west(uint32_t rgba) const { return pixelsOfColor(*grabber->image, 100, 100, 140, 140, rgba); }
  int east(uint32_t rgba) const { return pixelsOfColor(*grabber->image, 180, 100, 220, 140, rgba); }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<EasternLayer> layer;
};

TEST_F(GlobeColorPictureTest, TheGlobeColourShowsWhereNoLayerHasData)
{
  EXPECT_EQ(scene()->getGlobeColor(), osgEarth::Color(0.5f, 0.5f, 0.5f, 1.0f));
  scene()->setGlobeColor(osgEarth::Color(0.0f, 0.0f, 48.0f / 255.0f, 1.0f));
  draw();
  kelTest::saveArtifact(*grabber->image, "globe-colour.png");
  EXPECT_EQ(west(kDarkBlue), 1600);
  EXPECT_EQ(east(kLayerColor), 1600);

  scene()->setGlobeColor(osgEarth::Color(96.0f / 255.0f, 0.0f, 0.0f, 1.0f));
  draw();
  EXPECT_EQ(west(kDarkRed), 1600) << "a new colour shows at once";
  EXPECT_EQ(east(kLayerColor), 1600);

  layer->setVisible(false);
  draw();
  EXPECT_EQ(east(kDarkRed), 1600) << "a hidden layer shows the globe";

  // The layer's luminance half way between the thresholds: half the layer's colour over the globe's.
  layer->setVisible(true);
  osg::ref_ptr<kelVis::AlphaColorFilter> filter = new kelVis::AlphaColorFilter;
  const float luminance = (0.299f * 200.0f + 0.587f * 120.0f) / 255.0f;
  filter->setAlphaOffset(osg::Vec2f(luminance - 0.25f, luminance + 0.25f));
  layer->addColorFilter(filter);
  draw();
  EXPECT_EQ(east(0x943C00FF), 1600) << "(200, 120, 0) half over (96, 0, 0)";
  filter->setEnabled(false);
  draw();
  EXPECT_EQ(east(kLayerColor), 1600) << "a filter's change shows at once";
}

TEST_F(GlobeColorPictureTest, ANewMapKeepsTheGlobeColour)
{
  scene()->setGlobeColor(osgEarth::Color(0.0f, 0.0f, 48.0f / 255.0f, 1.0f));
  viewer->setMapNode(newMapNode());
  draw();
  EXPECT_EQ(scene()->getMapNode()->getTerrainEngine()->getColor(), scene()->getGlobeColor());
  EXPECT_EQ(west(kDarkBlue), 1600);
  EXPECT_EQ(east(kLayerColor), 1600);
}
