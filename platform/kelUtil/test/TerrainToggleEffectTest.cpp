// The terrain toggle effect on the default globe under a display: while enabled the globe shows only
// the ground colour; disabled, or taken off the engine, it shows the map's imagery again.

#include <gtest/gtest.h>
#include <chrono>
#include <osgEarth/MapNode>
#include <osgEarth/TerrainEngineNode>
#include "kelUtil/TerrainToggleEffect.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

namespace
{

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class TerrainToggleEffectTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kWidth, kHeight, grabber));
    ASSERT_NE(map.mapNode()->getTerrainEngine(), nullptr);
    // Over the Sahara, where the imagery is far from grey.
    view->lookAt(20.0, 10.0, 0.0, 0.0, -90.0, 3.0e6);
  }
  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  /// Whether the pixel at the middle of the window is the ground grey.
  bool middleIsGround() const { return kelTest::pixelIsNear(*grabber->image, kWidth / 2, kHeight / 2, 0x808080FF, 3); }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, kWidth, kHeight);
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

}

TEST_F(TerrainToggleEffectTest, HidesTheLayersWhileEnabled)
{
  draw();
  ASSERT_FALSE(middleIsGround()) << "the imagery shows";

  osg::ref_ptr<kelUtil::TerrainToggleEffect> effect = new kelUtil::TerrainToggleEffect;
  EXPECT_FALSE(effect->isEnabled());
  osgEarth::TerrainEngineNode* engine = map.mapNode()->getTerrainEngine();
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
