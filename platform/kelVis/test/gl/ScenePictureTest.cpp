// The scene drawn over the default globe under a display: three platforms (two moving, one with a
// trail, one static) and a beam and a gate on the first. The picture is checked where each entity
// projects, after switching the first platform's draw off, and after the clock moves on. The picture
// is kept as <build>/test-artifacts/scene.png.

#include <gtest/gtest.h>
#include <chrono>
#include <osg/Camera>
#include "kelVis/BeamNode.h"
#include "kelVis/GateNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"
#include "core/time/ClockImpl.h"
#include "test/StoreBuilder.h"
#include "test/gl/PictureColors.h"

using kelVisTest::StoreBuilder;

namespace {

constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;
// Four bytes that differ, far from their reversed or rotated order, so that a colour drawn in another byte order
// shows.
constexpr uint32_t kSeaGreen = 0x20C060FF;
using kelVisTest::kYellow;
using kelVisTest::kMagenta;
using kelVisTest::kGreen;
using kelVisTest::kBlue;
using kelVisTest::kCyan;
constexpr double kSceneAltitude = 20000.0;

/// How many pixels within 3 of the point are within 40 of the colour in each component.
int pixelsOfColor(const osg::Image& image, const osg::Vec2d& at, uint32_t rgba)
{
  return kelTest::pixelsOfColorAround(image, at, 3, rgba, 40);
}

}

class ScenePictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kSceneWidth, kSceneHeight, grabber));

    // A: moving east with a beam (east) and a gate (south); B: moving north with a trail; C: static.
    first = build.addPlatform("A", kSeaGreen);
    trail = build.addPlatform("B", kYellow);
    still = build.addPlatform("C", kMagenta);
    for (int t = 0; t <= 100; t += 10)
    {
      build.addPlatformUpdate(first, t, 0.0, -2.0 + 0.04 * t, kSceneAltitude, 90.0);
      build.addPlatformUpdate(trail, t, -4.0 + 0.08 * t, 6.0, kSceneAltitude, 0.0);
    }
    build.addPlatformUpdate(still, -1.0, 4.0, -6.0, kSceneAltitude);
    {
      kelData::DataStore::Transaction txn;
      kelData::TrackPrefs* track = store.mutable_platformPrefs(trail, &txn)->mutable_trackprefs();
      track->set_trackdrawmode(kelData::TrackPrefs::LINE);
      track->set_trackcolor(kCyan);
      track->set_linewidth(4.0);
      txn.commit();
    }
    beam = build.addBeam(first, 8.0, 8.0, kGreen);
    build.addBeamUpdate(beam, 0.0, 90.0, 0.0, 300000.0);
    gate = build.addGate(beam, kBlue);
    build.addGateUpdate(gate, 0.0, 180.0, 0.0, 10.0, 10.0, 150000.0, 250000.0);

    viewer->getSceneManager()->getScenario()->bind(&store);
    store.bindToClock(&clock);
    clock.setTime(kelCore::TimeStamp(1970, kelCore::Seconds(50.0)));
    view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 3.0e6);
  }

  void TearDown() override
  {
    store.bindToClock(nullptr);
    viewer->getSceneManager()->getScenario()->unbind(&store);
  }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  /// Where a world point shows in the window, in pixels from the lower left.
  osg::Vec2d project(const osg::Vec3d& world) const
  {
    const osg::Vec3d window = kelTest::windowPosition(*viewer->getMainView()->getCamera(), world);
    return osg::Vec2d(window.x(), window.y());
  }

  osg::Vec2d positionOf(kelData::ObjectId id) const
  {
    osg::Vec3d world;
    EXPECT_EQ(viewer->getSceneManager()->getScenario()->find(id)->getPosition(&world), 0);
    return project(world);
  }

  /// A point along the beam, `fraction` of its drawn length from its origin.
  osg::Vec2d alongBeam(double fraction) const
  {
    auto* node = viewer->getSceneManager()->getScenario()->find<kelVis::BeamNode>(beam);
    return project(osg::Vec3d(0.0, fraction * node->drawnLength(), 0.0) * node->getLocator()->getLocatorMatrix());
  }

  osg::Vec2d gateCentroid() const
  {
    osg::Vec3d world;
    EXPECT_EQ(viewer->getSceneManager()->getScenario()->find<kelVis::GateNode>(gate)->getCentroidPosition(&world), 0);
    return project(world);
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelCore::ClockImpl clock;
  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId first = 0, trail = 0, still = 0, beam = 0, gate = 0;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

TEST_F(ScenePictureTest, DrawsEachEntityWhereItProjectsInItsColour)
{
  draw();
  ASSERT_TRUE(kelTest::saveArtifact(*grabber->image, "scene.png"));

  struct Seen { const char* what; osg::Vec2d at; uint32_t color; };
  const Seen seen[] = {
    {"platform A", positionOf(first), kSeaGreen},
    {"platform B", positionOf(trail), kYellow},
    {"platform C", positionOf(still), kMagenta},
    {"beam of A", alongBeam(0.6), kGreen},
    {"gate of A", gateCentroid(), kBlue},
  };
  for (const Seen& s : seen)
  {
    SCOPED_TRACE(s.what);
    EXPECT_GT(s.at.x(), 20.0);
    EXPECT_LT(s.at.x(), kSceneWidth - 20.0);
    EXPECT_GT(s.at.y(), 20.0);
    EXPECT_LT(s.at.y(), kSceneHeight - 20.0);
    EXPECT_GE(pixelsOfColor(*grabber->image, s.at, s.color), 20) << "at " << s.at.x() << ", " << s.at.y();
  }

  // Picking: the platforms at their positions, the beam and the gate by their drawing.
  kelVis::ScenarioManager* scenario = viewer->getSceneManager()->getScenario();
  kelVis::View* view = viewer->getMainView();
  EXPECT_EQ(scenario->find(view, float(positionOf(still).x()), float(positionOf(still).y())), scenario->find(still));
  EXPECT_EQ(scenario->find(view, float(alongBeam(0.6).x()), float(alongBeam(0.6).y()), kelData::BEAM), scenario->find(beam));
  EXPECT_EQ(scenario->find(view, float(gateCentroid().x()), float(gateCentroid().y()), kelData::GATE), scenario->find(gate));

  // B's trail runs back south along where it was at 20 s.
  const osg::Vec2d earlier = project(StoreBuilder::ecef(-4.0 + 0.08 * 20.0, 6.0, kSceneAltitude));
  EXPECT_GE(pixelsOfColor(*grabber->image, earlier, kCyan), 3) << "trail at " << earlier.x() << ", " << earlier.y();
  // The globe shows between them, not the background.
  EXPECT_EQ(pixelsOfColor(*grabber->image, project(StoreBuilder::ecef(-5.0, -5.0, 0.0)), 0x000000FF), 0);
}

TEST_F(ScenePictureTest, DrawOffRemovesThePlatformAndItsBeam)
{
  draw();
  const osg::Vec2d platform = positionOf(first), along = alongBeam(0.6), centroid = gateCentroid();
  ASSERT_GE(pixelsOfColor(*grabber->image, platform, kSeaGreen), 20);
  build.setDraw(first, false);
  draw();
  EXPECT_EQ(pixelsOfColor(*grabber->image, platform, kSeaGreen), 0);
  EXPECT_EQ(pixelsOfColor(*grabber->image, along, kGreen), 0);
  EXPECT_EQ(pixelsOfColor(*grabber->image, centroid, kBlue), 0);
  EXPECT_GE(pixelsOfColor(*grabber->image, positionOf(still), kMagenta), 20) << "the others stay";
}

TEST_F(ScenePictureTest, AdvancingTheClockMovesTheMovingOnes)
{
  draw();
  const osg::Vec2d aBefore = positionOf(first), bBefore = positionOf(trail), cBefore = positionOf(still);
  clock.setTime(kelCore::TimeStamp(1970, kelCore::Seconds(100.0)));
  draw();
  const osg::Vec2d aAfter = positionOf(first), bAfter = positionOf(trail), cAfter = positionOf(still);
  EXPECT_GT(aAfter.x() - aBefore.x(), 30.0) << "A moved east";
  EXPECT_GT(bAfter.y() - bBefore.y(), 30.0) << "B moved north";
  EXPECT_NEAR((cAfter - cBefore).length(), 0.0, 1e-6) << "C stays";
  EXPECT_GE(pixelsOfColor(*grabber->image, aAfter, kSeaGreen), 20);
  EXPECT_EQ(pixelsOfColor(*grabber->image, aBefore, kSeaGreen), 0);
  EXPECT_GE(pixelsOfColor(*grabber->image, bAfter, kYellow), 20);
  EXPECT_GE(pixelsOfColor(*grabber->image, cAfter, kMagenta), 20);
}
