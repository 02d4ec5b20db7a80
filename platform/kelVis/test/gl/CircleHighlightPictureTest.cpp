// A platform's circle highlight seen from overhead: a ring in the highlight colour at its radius
// around the platform, recoloured with the preference, gone when switched off.

#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"
#include "test/StoreBuilder.h"

using kelTest::pixelsOfColor;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint32_t kMagenta = 0xFF00FFFF;
constexpr uint32_t kGreen = 0x00FF00FF;

}

class CircleHighlightPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kWidth, kHeight, grabber));
    platform = build.addPlatform("Highlighted", 0xFFFFFFFF);
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0);
    setHighlight(false, kMagenta);
    scenario()->bind(&store);
    store.update(0.0);
    view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 3.0e6);
    draw();
    osg::Vec3d world;
    ASSERT_EQ(scenario()->find(platform)->getPosition(&world), 0);
    at = kelTest::windowPosition(*view->getCamera(), world);
  }

  void TearDown() override { scenario()->unbind(&store); }

  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  kelVis::ScenarioManager* scenario() const { return viewer->getSceneManager()->getScenario(); }

  void setHighlight(bool on, uint32_t color)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
    prefs->set_drawcirclehilight(on);
    prefs->set_circlehilightcolor(color);
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(false);
    txn.commit();
  }

  /// Of 36 points on a ring of that radius around the platform, those with the colour within 3 pixels.
  int onRing(float radius, uint32_t rgba) const
  {
    int count = 0;
    for (int angle = 0; angle < 360; angle += 10)
    {
      const double a = osg::DegreesToRadians(double(angle));
      const int x = int(std::lround(at.x() + radius * std::cos(a))), y = int(std::lround(at.y() + radius * std::sin(a)));
      count += pixelsOfColor(*grabber->image, x - 3, y - 3, x + 4, y + 4, rgba) > 0 ? 1 : 0;
    }
    return count;
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId platform = 0;
  osg::Vec3d at;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

TEST_F(CircleHighlightPictureTest, TheRingShowsAroundThePlatformInItsColourWhileSwitchedOn)
{
  const float radius = kelVis::CircleHighlightNode::kPixelRadius;
  EXPECT_EQ(onRing(radius, kMagenta), 0) << "off at first";
  auto* node = scenario()->find<kelVis::PlatformNode>(platform);
  EXPECT_EQ(node->getCircleHighlight()->getNumParents(), 1u);
  const osg::Group* carrier = node->getCircleHighlight()->getParent(0);
  EXPECT_EQ(carrier->getNumParents(), 0u) << "not followed while off";

  setHighlight(true, kMagenta);
  draw();
  kelTest::saveArtifact(*grabber->image, "circle-highlight.png");
  EXPECT_EQ(onRing(radius, kMagenta), 36) << "at " << at.x() << ", " << at.y();
  EXPECT_EQ(onRing(radius / 2.0f, kMagenta), 0) << "nothing inside";
  EXPECT_EQ(carrier->getNumParents(), 1u);

  setHighlight(true, kGreen);
  draw();
  EXPECT_EQ(onRing(radius, kGreen), 36);
  EXPECT_EQ(onRing(radius, kMagenta), 0);

  setHighlight(false, kGreen);
  draw();
  EXPECT_EQ(onRing(radius, kGreen), 0);
  EXPECT_EQ(carrier->getNumParents(), 0u);
}
