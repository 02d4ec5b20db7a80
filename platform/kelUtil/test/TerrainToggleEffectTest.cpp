// The terrain toggle effect on the default globe under a display: while enabled the globe shows only
// the ground colour; disabled, or taken off the engine, it shows the map's imagery again.

#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <osg/Camera>
#include <osg/Image>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgEarth/MapNode>
#include <osgEarth/TerrainEngineNode>
#include "kelUtil/TerrainToggleEffect.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/TerrainLoading.h"

namespace
{

constexpr int kToggleWidth = 320;
constexpr int kToggleHeight = 240;

/// Reads the window's picture after each frame.
class Grabber : public osg::Camera::DrawCallback
{
public:
  void operator()(osg::RenderInfo&) const override { image->readPixels(0, 0, kToggleWidth, kToggleHeight, GL_RGBA, GL_UNSIGNED_BYTE); }
  osg::ref_ptr<osg::Image> image = new osg::Image;
};

class TerrainToggleEffectTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
    osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
    mapNode = osgEarth::MapNode::findMapNode(loaded.get());
    ASSERT_NE(mapNode, nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
    ASSERT_NE(mapNode->getTerrainEngine(), nullptr);
    kelVis::View* view = viewer->getMainView();
    view->setUpViewInWindow(0, 0, kToggleWidth, kToggleHeight);
    view->getCamera()->setFinalDrawCallback(grabber);
    viewer->setMapNode(mapNode);
    viewer->realize();
    ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";
    // Over the Sahara, where the imagery is far from grey.
    view->lookAt(20.0, 10.0, 0.0, 0.0, -90.0, 3.0e6);
  }
  void TearDown() override { osgDB::getDataFilePathList().pop_front(); }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw()
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do
      viewer->frame();
    while (kelTest::terrainLoading() && std::chrono::steady_clock::now() < deadline);
    viewer->frame();
  }

  /// Whether the pixel at the middle of the window has the colour (0xRRGGBB).
  bool middleIs(unsigned rgb) const
  {
    const unsigned char* p = grabber->image->data(kToggleWidth / 2, kToggleHeight / 2);
    const int expected[3] = {int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
    for (int c = 0; c < 3; ++c)
      if (std::abs(p[c] - expected[c]) > 3)
        return false;
    return true;
  }
  /// Whether the pixel at the middle of the window is the globe's mid grey, its colour until set.
  bool middleIsGround() const { return middleIs(0x808080); }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, kToggleWidth, kToggleHeight);
  osg::ref_ptr<Grabber> grabber = new Grabber;
  osgEarth::MapNode* mapNode = nullptr;
};

}

TEST_F(TerrainToggleEffectTest, HidesTheLayersWhileEnabled)
{
  draw();
  ASSERT_FALSE(middleIsGround()) << "the imagery shows";

  osg::ref_ptr<kelUtil::TerrainToggleEffect> effect = new kelUtil::TerrainToggleEffect;
  EXPECT_FALSE(effect->isEnabled());
  osgEarth::TerrainEngineNode* engine = mapNode->getTerrainEngine();
  effect->setEnabled(true);
  engine->addEffect(effect);
  draw();
  EXPECT_TRUE(middleIsGround()) << "enabled before it was added";

  effect->setEnabled(false);
  draw();
  EXPECT_FALSE(middleIsGround()) << "disabled";
  effect->setEnabled(true);
  draw();
  EXPECT_TRUE(middleIsGround()) << "enabled again";

  engine->removeEffect(effect);
  draw();
  EXPECT_FALSE(middleIsGround()) << "taken off the engine";
  effect->setEnabled(true);
  draw();
  EXPECT_FALSE(middleIsGround()) << "no longer on the engine";
}

TEST_F(TerrainToggleEffectTest, ShowsTheGlobeColourOfItsEngineAsItChanges)
{
  osgEarth::TerrainEngineNode* engine = mapNode->getTerrainEngine();
  engine->setColor(osgEarth::Color(0.0f, 0.0f, 96.0f / 255.0f));
  osg::ref_ptr<kelUtil::TerrainToggleEffect> effect = new kelUtil::TerrainToggleEffect;
  engine->addEffect(effect);
  effect->setEnabled(true);
  draw();
  EXPECT_TRUE(middleIs(0x000060)) << "the engine's dark blue, not grey";

  engine->setColor(osgEarth::Color(0.5f, 0.0f, 0.0f, 0.25f));
  draw();
  EXPECT_TRUE(middleIs(0x800000)) << "a new colour shows while enabled, opaque";

  // The globe colour the scene is given goes to its engine, and so to the effect.
  viewer->getSceneManager()->setGlobeColor(osgEarth::Color(0.0f, 0.5f, 0.0f));
  draw();
  EXPECT_TRUE(middleIs(0x008000)) << "the scene's globe colour";

  effect->setEnabled(false);
  draw();
  EXPECT_FALSE(middleIs(0x800000)) << "the imagery again";
}
