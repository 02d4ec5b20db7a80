// A platform's radar cross-section pattern drawn around it, seen from overhead: the pattern in its
// colour at its radius, the white 0 dB ring inside it, gone when switched off.

#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include "kelVis/PlatformNode.h"
#include "kelVis/RcsNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/ScratchDirectory.h"
#include "testing/TerrainLoading.h"
#include "test/StoreBuilder.h"

using kelTest::pixelsOfColor;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint32_t kRcsColor = 0xFFFF00FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

}

class RcsPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kWidth, kHeight, grabber));

    // 10 dBsm in every direction horizontally polarised (the pattern drawn one ring outside the 0 dB
    // ring), 0 dBsm vertically.
    {
      std::ofstream file(scratch.path() + "/flat.rcs");
      file << "&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = 1\nRCS_FREQ = 10\nRCS_POL = H\nRCS_ON_AXIS = 10\n"
              "RCS_POL = V\nRCS_ON_AXIS = 0\n";
    }
    platform = build.addPlatform("RCS", 0xFF0000FF);
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0);
    setRcs(true);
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

  void setRcs(bool draw)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
    prefs->set_rcsfile(scratch.path() + "/flat.rcs");
    prefs->set_drawrcs(draw);
    prefs->set_rcsfrequency(10000.0);
    prefs->set_rcspolarity(kelData::POL_HORIZONTAL);
    prefs->set_rcscolor(kRcsColor);
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(false);
    txn.commit();
  }

  /// Pixels of the colour on a ring of that radius around the platform, within 3 pixels of it.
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
  kelTest::ScratchDirectory scratch;
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId platform = 0;
  osg::Vec3d at;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

TEST_F(RcsPictureTest, ThePatternAndItsZeroRingShowAroundThePlatformWhileDrawn)
{
  auto* node = scenario()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node->getRcs(), nullptr);
  ASSERT_NE(node->getRcsNode()->getPattern2d(), nullptr);
  kelTest::saveArtifact(*grabber->image, "rcs.png");
  EXPECT_EQ(onRing(2.0f * kelVis::RcsNode::kPixelsPerRing, kRcsColor), 36) << "at " << at.x() << ", " << at.y();
  EXPECT_EQ(onRing(kelVis::RcsNode::kPixelsPerRing, kWhite), 36);
  EXPECT_EQ(onRing(1.5f * kelVis::RcsNode::kPixelsPerRing, kRcsColor), 0) << "nothing between";

  // The carrier of the pattern is in the scene (following the platform) only while it is drawn.
  const osg::Group* carrier = node->getRcsNode()->getParent(0);
  EXPECT_EQ(carrier->getNumParents(), 1u);
  setRcs(false);
  draw();
  EXPECT_EQ(carrier->getNumParents(), 0u);
  EXPECT_EQ(onRing(2.0f * kelVis::RcsNode::kPixelsPerRing, kRcsColor), 0);
  EXPECT_EQ(onRing(kelVis::RcsNode::kPixelsPerRing, kWhite), 0);
}
