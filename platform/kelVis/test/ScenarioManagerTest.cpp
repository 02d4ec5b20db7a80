// The scenario manager bound to a data store, without drawing: one node per entity, found by id,
// shown by the preferences and the data at the store's time, placed by the current update; removal
// while a tether or a tool refers to an entity.

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <utility>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/NodeVisitor>
#include <osgUtil/UpdateVisitor>
#include <osg/observer_ptr>
#include "kelVis/BeamNode.h"
#include "kelVis/GateNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "test/StoreBuilder.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using kelVis::EntityNode;
using kelVis::PlatformNode;
using kelVis::ScenarioManager;
using kelVisTest::StoreBuilder;

namespace {

/// Keeps entity nodes as observers and records what it hears.
class WatchingTool : public kelVis::ScenarioTool
{
public:
  void onEntityAdd(ScenarioManager&, EntityNode* entity) override { added.push_back(entity->getId()); }
  void onEntityRemove(ScenarioManager&, EntityNode* entity) override
  {
    removed.push_back(entity->getId());
    // Lets go at the first removal heard, whichever entity it is of. The observer pointer does not
    // keep a node alive in any case.
    watched = nullptr;
  }
  void onUpdate(ScenarioManager&, double time) override { lastUpdate = time; }
  std::vector<kelData::ObjectId> added, removed;
  osg::observer_ptr<EntityNode> watched;
  double lastUpdate = -1.0;
};

/// The half angles (degrees) that a gate's volume spans about its azimuth and its elevation, from its drawing.
std::pair<double, double> drawnHalfAngles(kelVis::GateNode& gate)
{
  // Relies on how the gate builds its drawing: the geode with the volume is the first child of its
  // first child. The vertices are in the gate's own frame, +y along its axis, +x across and +z up.
  const osg::Geode* geode = gate.getChild(0)->asGroup()->getChild(0)->asGeode();
  const auto* vertices = static_cast<const osg::Vec3Array*>(geode->getDrawable(0)->asGeometry()->getVertexArray());
  double azimuth = 0.0, elevation = 0.0;
  for (const osg::Vec3& v : *vertices)
  {
    // Measured from +y, and free of the range: a corner at the near range gives the same angle as
    // one at the far range.
    azimuth = std::max(azimuth, std::fabs(std::atan2(double(v.x()), double(v.y()))));
    elevation = std::max(elevation, std::fabs(std::asin(double(v.z()) / v.length())));
  }
  return {osg::RadiansToDegrees(azimuth), osg::RadiansToDegrees(elevation)};
}

class ScenarioManagerTest : public ::testing::Test
{
protected:
  // Stores the data without binding, so that a test can add to it before the scenario first sees
  // it. The platform moves from 10 to 11 degrees north between 10 s and 20 s, heading east; the
  // beam (10 by 5 degrees) and the gate (4 by 4 degrees, 10 to 20 km) have one update each, at 10
  // s.
  void SetUp() override
  {
    platform = build.addPlatform("first", 0xFF0000FF);
    build.addPlatformUpdate(platform, 10.0, 10.0, 20.0, 1000.0, 90.0);
    build.addPlatformUpdate(platform, 20.0, 11.0, 20.0, 1000.0, 90.0);
    beam = build.addBeam(platform, 10.0, 5.0, 0x00FF00FF);
    build.addBeamUpdate(beam, 10.0, 0.0, 0.0, 50000.0);
    gate = build.addGate(beam, 0x0000FFFF);
    build.addGateUpdate(gate, 10.0, 0.0, 0.0, 4.0, 4.0, 10000.0, 20000.0);
  }

  // Members are destroyed from the last to the first, so a scenario that a test leaves bound goes
  // before the store that it is bound to.
  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId platform = 0, beam = 0, gate = 0;
  osg::ref_ptr<ScenarioManager> scenario = new ScenarioManager;
};

}

TEST_F(ScenarioManagerTest, MakesOneNodePerEntityAndFindsThemById)
{
  scenario->bind(&store);
  ASSERT_NE(scenario->find<PlatformNode>(platform), nullptr);
  ASSERT_NE(scenario->find<kelVis::BeamNode>(beam), nullptr);
  ASSERT_NE(scenario->find<kelVis::GateNode>(gate), nullptr);
  // The typed look-up checks the kind and gives null for an id of another, so a caller must test
  // the result even for an id that exists.
  EXPECT_EQ(scenario->find<kelVis::BeamNode>(platform), nullptr) << "another kind";
  EXPECT_EQ(scenario->find(999), nullptr);
  EXPECT_EQ(scenario->find(platform)->type(), kelData::PLATFORM);
  EXPECT_EQ(scenario->find(platform)->getEntityName(), "first");
  // Goes up from the gate through its beam to the platform; a platform is its own host.
  EXPECT_EQ(scenario->getHostPlatform(scenario->find(gate)), scenario->find(platform));
  EXPECT_EQ(scenario->getHostPlatform(scenario->find(platform)), scenario->find(platform));

  // Entities added after binding get nodes too; after unbinding none are kept or made.
  const kelData::ObjectId later = build.addPlatform("later");
  EXPECT_NE(scenario->find(later), nullptr);
  scenario->unbind(&store);
  EXPECT_EQ(scenario->find(platform), nullptr);
  // The nodes are out of the scene graph as well as out of the look-up by id.
  EXPECT_EQ(scenario->getNumChildren(), 0u);
  build.addPlatform("unbound");
  std::vector<EntityNode*> nodes;
  scenario->getAllEntities(&nodes);
  EXPECT_TRUE(nodes.empty());
}

TEST_F(ScenarioManagerTest, VisibilityFollowsTheDataAndThePreferences)
{
  scenario->bind(&store);
  EntityNode* p = scenario->find(platform);
  EntityNode* b = scenario->find(beam);
  EntityNode* g = scenario->find(gate);

  store.update(5.0);
  EXPECT_FALSE(p->isActive()) << "no data before 10 s";
  EXPECT_FALSE(b->isActive()) << "its host is not active";
  // A node mask of 0 hides the node and all below it from OSG's ordinary traversals.
  EXPECT_EQ(p->getNodeMask(), 0u);

  store.update(15.0);
  EXPECT_TRUE(p->isActive());
  EXPECT_TRUE(p->isVisible());
  EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(g->isVisible());
  // A shown node's mask is the value of its entity type, so that a traversal can pick the kinds it
  // visits.
  EXPECT_EQ(p->getNodeMask(), static_cast<unsigned>(kelData::PLATFORM));
  EXPECT_EQ(b->getNodeMask(), static_cast<unsigned>(kelData::BEAM));

  struct Case { const char* what; kelData::ObjectId id; bool platformShown, beamShown; };
  const Case cases[] = {
    {"platform's draw off hides what it hosts", platform, false, false},
    {"beam's draw off hides the beam and its gate only", beam, true, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    build.setDraw(c.id, false);
    store.update(15.0);
    EXPECT_EQ(p->isVisible(), c.platformShown);
    EXPECT_EQ(b->isVisible(), c.beamShown);
    EXPECT_FALSE(g->isVisible());
    build.setDraw(c.id, true);
    store.update(15.0);
    EXPECT_TRUE(g->isVisible());
  }

  // dataDraw off hides as draw does.
  {
    kelData::DataStore::Transaction txn;
    store.mutable_commonPrefs(platform, &txn)->set_datadraw(false);
    txn.commit();
  }
  // The scenario is updated by itself, with the store left at 15 s: a changed preference needs no
  // new data time.
  scenario->update();
  EXPECT_FALSE(p->isVisible());
  // Being active follows the data alone; being visible needs the preferences as well.
  EXPECT_TRUE(p->isActive());
}

TEST_F(ScenarioManagerTest, NodesStandWhereTheCurrentUpdatePutsThem)
{
  scenario->bind(&store);
  store.update(10.0);
  osg::Vec3d at;
  ASSERT_EQ(scenario->find(platform)->getPosition(&at), 0);
  EXPECT_LT((at - StoreBuilder::ecef(10.0, 20.0, 1000.0)).length(), 1e-3);
  EXPECT_NEAR(scenario->find(platform)->getLocator()->getLocatorOrientation().x(), osg::DegreesToRadians(90.0), 1e-6);

  // The beam starts at its host and points east along its range.
  auto* b = scenario->find<kelVis::BeamNode>(beam);
  ASSERT_EQ(b->getPosition(&at), 0);
  EXPECT_LT((at - StoreBuilder::ecef(10.0, 20.0, 1000.0)).length(), 1e-3);
  EXPECT_DOUBLE_EQ(b->drawnLength(), 50000.0);
  // Along the axis the gain is at its peak of 20 dB; half of the 10 degree width off it is 20 - 3
  // = 17 dB, and half of the 5 degree height likewise.
  EXPECT_DOUBLE_EQ(b->gain(0.0, 0.0), 20.0);
  EXPECT_NEAR(b->gain(osg::DegreesToRadians(5.0), 0.0), 17.0, 1e-12) << "3 dB down half a width off";
  EXPECT_NEAR(b->gain(0.0, osg::DegreesToRadians(2.5)), 17.0, 1e-12);

  // The gate's centroid is 15 km east of the platform.
  osg::Vec3d centroid;
  // Midway between the gate's ranges: (10000 + 20000) / 2 = 15000 m, along the platform's heading
  // of 90 degrees plus the gate's azimuth of 0.
  ASSERT_EQ(scenario->find<kelVis::GateNode>(gate)->getCentroidPosition(&centroid), 0);
  EXPECT_NEAR((centroid - StoreBuilder::ecef(10.0, 20.0, 1000.0)).length(), 15000.0, 1e-3);

  // Only the platform has an update at 20 s. The beam's last is from 10 s, so it moves with its
  // host and not by data of its own.
  store.update(20.0);
  ASSERT_EQ(scenario->find(platform)->getPosition(&at), 0);
  EXPECT_LT((at - StoreBuilder::ecef(11.0, 20.0, 1000.0)).length(), 1e-3);
  ASSERT_EQ(b->getPosition(&at), 0);
  EXPECT_LT((at - StoreBuilder::ecef(11.0, 20.0, 1000.0)).length(), 1e-3) << "the beam follows its host";
}

TEST_F(ScenarioManagerTest, PointsWithoutAnglesAddedAfterThePlatformWasDrawnKeepTheOrientationItWasDrawnWith)
{
  // The fixture's points, heading east, are drawn first; points of a position alone then join the platform, as a
  // second file read into the store would add them. Each is drawn heading east, not north and level, whether the
  // scene steps onto it from the last point with angles or from another point without.
  scenario->bind(&store);
  // Must come before the new points: the orientation to keep is the one drawn here.
  store.update(20.0);
  build.addPlatformPosition(platform, 30.0, 12.0, 20.0, 1000.0);
  build.addPlatformPosition(platform, 40.0, 13.0, 20.0, 1000.0);
  const kelVis::Locator& locator = *scenario->find(platform)->getLocator();
  for (const double time : {30.0, 40.0})
  {
    SCOPED_TRACE(time);
    store.update(time);
    osg::Vec3d at;
    ASSERT_EQ(scenario->find(platform)->getPosition(&at), 0);
    // Latitude by time: 30 / 10 + 9 = 12 degrees and 40 / 10 + 9 = 13 degrees, as stored above.
    EXPECT_LT((at - StoreBuilder::ecef(time / 10.0 + 9.0, 20.0, 1000.0)).length(), 1e-3);
    EXPECT_NEAR(locator.getLocatorOrientation().x(), osg::DegreesToRadians(90.0), 1e-6);
  }
}

TEST_F(ScenarioManagerTest, APlatformNeverGivenAnglesIsDrawnLevelHeadingNorth)
{
  // A track of positions alone, as the host holds one read with Generate Orientation off: drawn level and heading
  // north at its first point, it keeps that attitude to the earth at the points after, within the turn of the earth
  // between them.
  const kelData::ObjectId track = build.addPlatform("positions only");
  // Each step is 0.001 degrees of longitude, 0.002 over the track. That is 3.5e-5 radians, so the
  // level plane turns by less than the 1e-4 allowed below.
  for (const double time : {10.0, 20.0, 30.0})
    build.addPlatformPosition(track, time, 45.0, 7.0 + (time - 10.0) / 10000.0, 1000.0);
  scenario->bind(&store);
  const kelVis::Locator& locator = *scenario->find(track)->getLocator();
  for (const double time : {10.0, 20.0, 30.0})
  {
    SCOPED_TRACE(time);
    store.update(time);
    const osg::Vec3d angles = locator.getLocatorOrientation();
    // A heading just under a full turn, such as 6.2831, counts as just under 0, not as far off
    // north.
    EXPECT_NEAR(std::remainder(angles.x(), 2.0 * M_PI), 0.0, 1e-4);
    EXPECT_NEAR(angles.y(), 0.0, 1e-4);
    EXPECT_NEAR(angles.z(), 0.0, 1e-4);
  }
}

TEST_F(ScenarioManagerTest, ABeamTakesANewUpdateThatChangesOneOfItsValuesAlone)
{
  scenario->bind(&store);
  store.update(10.0);
  auto* b = scenario->find<kelVis::BeamNode>(beam);
  // Each update follows the one in force and differs from it in one value: one at an equal time
  // comes after it.
  const struct
  {
    double time, azimuth, elevation, range;
    const char* what;
  } steps[] = {
    {10.0, 30.0, 0.0, 50000.0, "the azimuth alone"},
    {10.0, 30.0, 15.0, 50000.0, "the elevation alone"},
    {10.0, 30.0, 15.0, 70000.0, "the range alone"},
    {20.0, 30.0, 15.0, 70000.0, "the time alone"},
  };
  for (const auto& step : steps)
  {
    // The updates go in one at a time, each drawn before the next is added, so a test for new data
    // that left out one of the values would miss the step that changes it.
    build.addBeamUpdate(beam, step.time, step.azimuth, step.elevation, step.range);
    store.update(step.time);
    const kelData::BeamUpdate& drawn = b->getLastUpdate();
    EXPECT_DOUBLE_EQ(drawn.time(), step.time) << step.what;
    EXPECT_DOUBLE_EQ(drawn.azimuth(), osg::DegreesToRadians(step.azimuth)) << step.what;
    EXPECT_DOUBLE_EQ(drawn.elevation(), osg::DegreesToRadians(step.elevation)) << step.what;
    EXPECT_DOUBLE_EQ(b->drawnLength(), step.range) << step.what;
  }
}

TEST_F(ScenarioManagerTest, AGateWithoutItsOwnWidthOrHeightTakesItsBeamsAndFollowsThem)
{
  // Stored as the data calls store a negative size: -1 degree.
  build.addGateUpdate(gate, 30.0, 0.0, 0.0, -1.0, 3.0, 10000.0, 20000.0);
  // At 30 s the width is missing and the height is 3 degrees, at 40 s the width is 6 degrees and
  // the height is missing, so each fallback is seen by itself.
  build.addGateUpdate(gate, 40.0, 0.0, 0.0, 6.0, -1.0, 10000.0, 20000.0);
  scenario->bind(&store);
  auto* g = scenario->find<kelVis::GateNode>(gate);
  // Half angles: a full width of 10 degrees is expected as 5, a height of 3 as 1.5.
  auto expectHalfAngles = [g](double azimuth, double elevation, const char* what) {
    const std::pair<double, double> drawn = drawnHalfAngles(*g);
    EXPECT_NEAR(drawn.first, azimuth, 1e-3) << what;
    EXPECT_NEAR(drawn.second, elevation, 1e-3) << what;
  };
  store.update(10.0);
  expectHalfAngles(2.0, 2.0, "its own width and height");
  store.update(30.0);
  expectHalfAngles(5.0, 1.5, "the beam's width (10 degrees), its own height");
  // Each of the beam's sizes changes alone while the gate takes it, so that each is followed for itself.
  auto setBeamSize = [this](void (kelData::BeamPrefs::*setter)(double), double degrees) {
    // Beam sizes are stored in radians. The transaction is committed here, before the next update
    // draws them.
    kelData::DataStore::Transaction txn;
    (store.mutable_beamPrefs(beam, &txn)->*setter)(osg::DegreesToRadians(degrees));
    txn.commit();
  };
  setBeamSize(&kelData::BeamPrefs::set_horizontalwidth, 12.0);
  // The same time again: the gate's own data is unchanged, so it has to notice the change in its
  // beam's preferences.
  store.update(30.0);
  expectHalfAngles(6.0, 1.5, "the beam's new width");
  store.update(40.0);
  expectHalfAngles(3.0, 2.5, "its own width, the beam's height (5 degrees)");
  // The height changes at 40 s, when the gate takes it; at 30 s the gate uses its own and a change
  // would not show.
  setBeamSize(&kelData::BeamPrefs::set_verticalwidth, 8.0);
  store.update(40.0);
  expectHalfAngles(3.0, 4.0, "its own width, the beam's height (8 degrees)");
}

TEST_F(ScenarioManagerTest, TrackHistoryKeepsThePositionsOfTheTrackLength)
{
  {
    kelData::DataStore::Transaction txn;
    kelData::TrackPrefs* track = store.mutable_platformPrefs(platform, &txn)->mutable_trackprefs();
    track->set_trackdrawmode(kelData::TrackPrefs::LINE);
    // -1 sets no limit, so all three updates up to 30 s are kept.
    track->set_tracklength(-1);
    track->set_trackcolor(0x00FFFFFF);
    txn.commit();
  }
  build.addPlatformUpdate(platform, 30.0, 12.0, 20.0, 1000.0, 90.0);
  scenario->bind(&store);
  store.update(30.0);
  kelVis::TrackHistoryNode* track = scenario->find<PlatformNode>(platform)->getTrackHistory();
  EXPECT_EQ(track->getNumPoints(), 3u);
  EXPECT_EQ(track->getTrack().color, osg::Vec4f(0.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_NE(track->getNodeMask(), 0u);
  {
    kelData::DataStore::Transaction txn;
    // 15 s back from 30 s reaches to 15 s, so the point at 10 s drops out.
    store.mutable_platformPrefs(platform, &txn)->mutable_trackprefs()->set_tracklength(15);
    txn.commit();
  }
  store.update(30.0);
  EXPECT_EQ(track->getNumPoints(), 2u) << "the updates at 20 s and 30 s";
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(platform, &txn)->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::OFF);
    txn.commit();
  }
  store.update(30.0);
  // Off hides the node by its mask instead of removing it, so track stays valid.
  EXPECT_EQ(track->getNodeMask(), 0u);
}

TEST_F(ScenarioManagerTest, TimeTicksMarkTheTrackAtEveryIntervalLargeOnesByTheirFactor)
{
  // Changes only what change sets and keeps the rest from the calls before, so the steps of this
  // test depend on their order.
  auto setTicks = [this](const std::function<void(kelData::TrackPrefs::TimeTickPrefs*)>& change) {
    kelData::DataStore::Transaction txn;
    kelData::TrackPrefs* track = store.mutable_platformPrefs(platform, &txn)->mutable_trackprefs();
    track->set_trackdrawmode(kelData::TrackPrefs::LINE);
    change(track->mutable_timeticks());
    txn.commit();
  };
  setTicks([](kelData::TrackPrefs::TimeTickPrefs* ticks) {
    ticks->set_drawstyle(kelData::TrackPrefs::TimeTickPrefs::POINT);
    ticks->set_interval(5.0);
    // Every second tick is large: with 5 s between ticks that is 10 s, 20 s and 30 s, leaving 15 s
    // and 25 s small.
    ticks->set_largeintervalfactor(2);
    ticks->set_linewidth(3.0);
    ticks->set_color(0xFF4020C0); // four bytes that differ, so that a reversed or rotated byte order shows
  });
  build.addPlatformUpdate(platform, 30.0, 12.0, 20.0, 1000.0, 0.0);
  scenario->bind(&store);
  store.update(30.0);
  const kelVis::TrackHistoryNode* track = scenario->find<PlatformNode>(platform)->getTrackHistory();
  ASSERT_EQ(track->getTicks().size(), 2u);
  // The two tick sets stay in place while ticks are drawn.
  const kelVis::TrackHistoryNode::Primitives& small = track->getTicks()[0];
  const kelVis::TrackHistoryNode::Primitives& large = track->getTicks()[1];
  EXPECT_EQ(small.mode, static_cast<GLenum>(GL_POINTS));
  EXPECT_EQ(small.width, 3.0f);
  EXPECT_EQ(large.width, 6.0f) << "the default large size factor is 2";
  const osg::Vec4f tickColor(0xFF / 255.0f, 0x40 / 255.0f, 0x20 / 255.0f, 0xC0 / 255.0f);
  EXPECT_EQ(small.color, tickColor);
  ASSERT_EQ(small.vertices.size(), 2u) << "at 15 s and 25 s";
  ASSERT_EQ(large.vertices.size(), 3u) << "at 10 s, 20 s and 30 s";
  EXPECT_EQ(small.elements, (std::vector<GLuint>{0, 1}));
  const osg::Vec3d at10 = StoreBuilder::ecef(10.0, 20.0, 1000.0), at20 = StoreBuilder::ecef(11.0, 20.0, 1000.0);
  EXPECT_LT((small.vertices[0] - (at10 + at20) * 0.5).length(), 1e-6) << "halfway between the records";
  EXPECT_LT((large.vertices[1] - at20).length(), 1e-6);
  // Every second large tick labelled (the default label interval factor), with its time.
  ASSERT_EQ(track->getTickLabels().size(), 1u);
  // Of the large ticks at 10, 20 and 30 s, only the one whose count is a multiple of 2 is
  // labelled: 20 / 10 = 2.
  EXPECT_EQ(track->getTickLabels()[0].text.createUTF8EncodedString(), "20");
  EXPECT_LT((track->getTickLabels()[0].position - at20).length(), 1e-6);
  ASSERT_NE(track->getTickLabelStyle(), nullptr);
  EXPECT_EQ(track->getTickLabelStyle()->getColor(), tickColor);

  // Lines across the track, level with the ground, of the line length (large ones twice as long).
  setTicks([](kelData::TrackPrefs::TimeTickPrefs* ticks) {
    ticks->set_drawstyle(kelData::TrackPrefs::TimeTickPrefs::LINE);
    ticks->set_linelength(100.0);
  });
  // Back to 20 s: the tick at 25 s and the one at 30 s are gone. A line takes two vertices, so one
  // small tick gives two.
  store.update(20.0);
  ASSERT_EQ(small.vertices.size(), 2u) << "the tick at 15 s";
  EXPECT_EQ(small.mode, static_cast<GLenum>(GL_LINES));
  EXPECT_EQ(small.width, 3.0f);
  EXPECT_EQ(large.width, 3.0f);
  EXPECT_EQ(small.elements, (std::vector<GLuint>{0, 1}));
  const osg::Vec3d tick = small.vertices[0] - small.vertices[1];
  EXPECT_NEAR(tick.length(), 100.0, 1e-6);
  // The track runs north along a meridian, so a line across it points east. That is at right
  // angles to the direction from the earth's centre too, which can therefore serve as up here.
  osg::Vec3d along = at20 - at10, up = (at10 + at20) * 0.5;
  along.normalize();
  up.normalize();
  EXPECT_NEAR(tick * along, 0.0, 1e-6);
  EXPECT_NEAR(tick * up, 0.0, 1e-6);
  ASSERT_EQ(large.vertices.size(), 4u) << "at 10 s and 20 s";
  // The size factor of 2 that widened the points now lengthens the lines: 100 * 2 = 200 m, while
  // the width stays at 3.
  EXPECT_NEAR((large.vertices[0] - large.vertices[1]).length(), 200.0, 1e-6);

  // Ticks far closer than the records: the newest kMaxTicks.
  setTicks([](kelData::TrackPrefs::TimeTickPrefs* ticks) {
    // 20 s of track at 1 ms asks for some 20000 ticks, more than are drawn.
    ticks->set_interval(1e-3);
    ticks->set_largeintervalfactor(0);
  });
  store.update(30.0);
  EXPECT_EQ(small.vertices.size(), 2 * kelVis::TrackHistoryNode::kMaxTicks);
  EXPECT_TRUE(large.vertices.empty()) << "a factor of 0 makes no large ticks";
  // The two ends of the last line average to its centre, at the platform's latitude of 12 degrees
  // at 30 s: the newest ticks are the ones kept.
  EXPECT_LT(((small.vertices[small.vertices.size() - 2] + small.vertices.back()) * 0.5 -
              StoreBuilder::ecef(12.0, 20.0, 1000.0)).length(), 1e-6)
    << "the last at 30 s";

  EXPECT_TRUE(track->getTickLabels().empty()) << "no large ticks to label";

  // Labels in minutes, at every large tick.
  setTicks([](kelData::TrackPrefs::TimeTickPrefs* ticks) {
    ticks->set_interval(5.0);
    ticks->set_largeintervalfactor(2);
    ticks->set_labelintervalfactor(1);
    ticks->set_labeltimeformat(kelData::ELAPSED_MINUTES);
  });
  store.update(30.0);
  ASSERT_EQ(track->getTickLabels().size(), 3u);
  EXPECT_EQ(track->getTickLabels()[2].text.createUTF8EncodedString(), "0:30");

  setTicks([](kelData::TrackPrefs::TimeTickPrefs* ticks) { ticks->set_drawstyle(kelData::TrackPrefs::TimeTickPrefs::NONE); });
  store.update(30.0);
  EXPECT_TRUE(track->getTicks().empty());
  EXPECT_TRUE(track->getTickLabels().empty());
}

TEST_F(ScenarioManagerTest, AMissingModelDrawsTheDefaultSymbolWithOneWarning)
{
  kelTest::NotifyCapture capture;
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(platform, &txn)->set_icon("no_such_model.ive");
    txn.commit();
  }
  scenario->bind(&store);
  store.update(10.0);
  store.update(20.0);
  kelVis::PlatformModelNode* model = scenario->find<PlatformNode>(platform)->getModel();
  EXPECT_TRUE(model->isDefaultSymbol());
  EXPECT_TRUE(scenario->find(platform)->isVisible()) << "the scene goes on";
  int warnings = 0;
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
    if (message.text.find("no_such_model.ive") != std::string::npos)
    {
      ++warnings;
      EXPECT_EQ(message.severity, kelNotify::NOTIFY_WARN);
      EXPECT_EQ(message.text, "Could not load the model \"no_such_model.ive\"; the platform is drawn with the default symbol");
    }
  EXPECT_EQ(warnings, 1);
}

TEST_F(ScenarioManagerTest, APlatformWhoseFileNamesNoIconDrawsTheDefaultSymbolWithoutAWarning)
{
  kelTest::NotifyCapture capture;
  {
    kelData::DataStore::Transaction txn;
    // An icon named x is taken as no icon at all: the same symbol as for a missing model, but
    // nothing to warn of.
    store.mutable_platformPrefs(platform, &txn)->set_icon("x");
    txn.commit();
  }
  scenario->bind(&store);
  store.update(10.0);
  EXPECT_TRUE(scenario->find<PlatformNode>(platform)->getModel()->isDefaultSymbol());
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
    EXPECT_EQ(std::string::npos, message.text.find("Could not load the model")) << message.text;
}

TEST_F(ScenarioManagerTest, RemovingAnEntityLeavesNothingDangling)
{
  scenario->bind(&store);
  store.update(10.0);
  osg::ref_ptr<WatchingTool> tool = new WatchingTool;
  scenario->addTool(tool);
  tool->watched = scenario->find(beam);
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  // Tethered to the model, not to the platform node; the view finds the entity that the model
  // belongs to.
  view->tetherCamera(scenario->find<PlatformNode>(platform)->getModel());
  ASSERT_NE(view->getCameraTether(), nullptr);
  EXPECT_EQ(view->getEntityNode(), scenario->find(platform));

  // The beam and the gate go with the platform that hosts them, each with its own call to the
  // tool.
  store.removeEntity(platform);
  EXPECT_EQ(scenario->find(platform), nullptr);
  EXPECT_EQ(scenario->find(beam), nullptr);
  EXPECT_EQ(scenario->find(gate), nullptr);
  EXPECT_EQ(tool->watched.get(), nullptr);
  std::vector<kelData::ObjectId> removed = tool->removed;
  // The order of removal is left open. The ids were given out in the order platform, beam, gate,
  // so sorted they match the expected list.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<kelData::ObjectId>{platform, beam, gate}));
  EXPECT_EQ(view->getCameraTether(), nullptr) << "the tether ended with the node";
  EXPECT_EQ(view->getEntityNode(), nullptr);
  // Has no result to check: it must simply work once the tether is gone.
  view->getViewpoint();

  store.update(20.0);
  EXPECT_DOUBLE_EQ(tool->lastUpdate, 20.0);
  std::vector<osg::ref_ptr<kelVis::ScenarioTool>> tools;
  scenario->getTools(&tools);
  EXPECT_EQ(tools.size(), 1u);
  // With true the tools are dropped as well as the entities. tools still holds one entry from
  // above, so getTools has to empty the list before filling it.
  scenario->unbind(&store, true);
  scenario->getTools(&tools);
  EXPECT_TRUE(tools.empty());
}

TEST_F(ScenarioManagerTest, TheMaximumElevationPrecisionIsOnUntilSwitchedOff)
{
  EXPECT_TRUE(scenario->getUseMaxElevClampPrec());
  scenario->setUseMaxElevClampPrec(false);
  EXPECT_FALSE(scenario->getUseMaxElevClampPrec());
}

TEST_F(ScenarioManagerTest, APlatformClampedToTheSurfaceIsDrawnThereWithItsTrackAndWhatItHosts)
{
  auto setClamping = [this](bool surface) {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
    prefs->set_surfaceclamping(surface);
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::LINE);
    prefs->mutable_trackprefs()->set_tracklength(-1);
    txn.commit();
  };
  setClamping(true);
  scenario->bind(&store);
  store.update(20.0);
  // No map: the surface is the ellipsoid.
  osg::Vec3d at;
  ASSERT_EQ(scenario->find(platform)->getPosition(&at), 0);
  EXPECT_LT((at - StoreBuilder::ecef(11.0, 20.0, 0.0)).length(), 1e-3);
  ASSERT_EQ(scenario->find(beam)->getPosition(&at), 0);
  EXPECT_LT((at - StoreBuilder::ecef(11.0, 20.0, 0.0)).length(), 1e-3) << "the beam stays on its host";
  const kelVis::TrackHistoryNode* track = scenario->find<PlatformNode>(platform)->getTrackHistory();
  ASSERT_EQ(track->getNumPoints(), 2u);
  EXPECT_LT((track->getPoints()[0] - StoreBuilder::ecef(10.0, 20.0, 0.0)).length(), 1e-3) << "the track too";
  // Compared exactly: the clamping must not write the surface position back into the update, or
  // unclamping could not restore the 1000 m.
  EXPECT_EQ(scenario->find<PlatformNode>(platform)->getLastUpdate().x(), StoreBuilder::ecef(11.0, 20.0, 1000.0).x())
    << "the data stays as it is";

  setClamping(false);
  // The same time as before, so the preference alone has to move the platform and rebuild its
  // track.
  store.update(20.0);
  ASSERT_EQ(scenario->find(platform)->getPosition(&at), 0);
  EXPECT_LT((at - StoreBuilder::ecef(11.0, 20.0, 1000.0)).length(), 1e-3) << "unclamped at once";
  EXPECT_LT((track->getPoints()[0] - StoreBuilder::ecef(10.0, 20.0, 1000.0)).length(), 1e-3);
}

TEST_F(ScenarioManagerTest, TheTracksOfManyPlatformsClampedOrNotFollowEachPlatformsOwnUpdates)
{
  // Enough platforms for the tracks to be drawn in several pieces side by side; every seventh is
  // clamped to the surface, whose tracks are drawn on the scene's thread.
  constexpr int kPlatforms = 1000;
  std::vector<kelData::ObjectId> ids;
  for (int i = 0; i < kPlatforms; ++i)
  {
    const kelData::ObjectId id = build.addPlatform("p" + std::to_string(i));
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(id, &txn);
    prefs->set_surfaceclamping(i % 7 == 0);
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::LINE);
    prefs->mutable_trackprefs()->set_tracklength(-1);
    txn.commit();
    // Points at 0, 10 and 20 s. Each platform has a latitude of its own, from -60 to 39.9 degrees,
    // so a track drawn from another's updates shows up.
    for (int t = 0; t < 3; ++t)
      build.addPlatformUpdate(id, 10.0 * t, -60.0 + 0.1 * i, 0.01 * t, 1000.0);
    ids.push_back(id);
  }
  scenario->bind(&store);
  for (const double time : {10.0, 25.0})
  {
    store.update(time);
    const size_t records = time < 20.0 ? 2 : 3;
    for (int i = 0; i < kPlatforms; ++i)
    {
      const kelVis::TrackHistoryNode* track = scenario->find<PlatformNode>(ids[size_t(i)])->getTrackHistory();
      ASSERT_EQ(track->getNumRecords(), records) << "platform " << i << " at " << time << " s";
      const double alt = i % 7 == 0 ? 0.0 : 1000.0;
      for (size_t t = 0; t < records; ++t)
        ASSERT_LT((track->getPoints()[t] - StoreBuilder::ecef(-60.0 + 0.1 * i, 0.01 * double(t), alt)).length(), 1e-3)
          << "platform " << i << " point " << t << " at " << time << " s";
      osg::Vec3d at;
      ASSERT_EQ(scenario->find(ids[size_t(i)])->getPosition(&at), 0);
      // Exact, not within a tolerance: the end of the track and the platform must come from the
      // same position, or a gap could show between them.
      EXPECT_EQ(track->getPoints().back(), at) << "the track ends where the platform is, platform " << i;
    }
  }
}

TEST_F(ScenarioManagerTest, ThePlatformsRadarCrossSectionIsReadFromItsFile)
{
  kelTest::ScratchDirectory scratch;
  {
    // The block closes the stream, so that the text is written out before the platform looks for
    // it.
    std::ofstream file(scratch.path() + "/table.rcs");
    // The same value in every direction: 10 dBsm horizontally polarised, 0 dBsm vertically, at 10 GHz.
    file << "&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = 1\nRCS_FREQ = 10\nRCS_POL = H\nRCS_ON_AXIS = 10\n"
            "RCS_POL = V\nRCS_ON_AXIS = 0\n";
  }
  kelTest::NotifyCapture capture;
  const auto setRcsFile = [this](const std::string& name) {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(platform, &txn)->set_rcsfile(name);
    txn.commit();
  };
  scenario->bind(&store);
  store.update(10.0);
  PlatformNode* node = scenario->find<PlatformNode>(platform);
  EXPECT_EQ(node->getRcs(), nullptr) << "no file named";

  setRcsFile(scratch.path() + "/table.rcs");
  store.update(10.0);
  ASSERT_NE(node->getRcs(), nullptr);
  // The file gives its frequency as 10 and the look-up as 10000, since one is in GHz and the other
  // in MHz. The angles may be any, as the pattern is the same all round.
  EXPECT_FLOAT_EQ(node->getRcs()->RCSdB(10000.0f, 0.5, 0.1, kelCore::POLARITY_HORIZONTAL), 10.0f);
  EXPECT_FLOAT_EQ(node->getRcs()->RCSdB(10000.0f, 0.5, 0.1, kelCore::POLARITY_VERTICAL), 0.0f);

  setRcsFile("no_such.rcs");
  store.update(10.0);
  // The pattern of the file before is dropped, not kept on, when the new name is not found.
  EXPECT_EQ(node->getRcs(), nullptr);
  ASSERT_FALSE(capture.messages().empty());
  EXPECT_EQ(capture.messages().back().severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(capture.messages().back().text,
    "Could not find the radar cross-section file \"no_such.rcs\" of platform first");

  // A file that is there but holds no pattern is named once, however often the platform is drawn again.
  { std::ofstream(scratch.path() + "/broken.rcs") << "1\n"; }
  setRcsFile(scratch.path() + "/broken.rcs");
  // Leaves out the messages so far, among them the one on the missing file.
  const size_t before = capture.messages().size();
  store.update(10.0);
  store.update(11.0);
  EXPECT_EQ(node->getRcs(), nullptr);
  std::vector<std::string> warnings;
  for (size_t i = before; i < capture.messages().size(); ++i)
    if (capture.messages()[i].severity == kelNotify::NOTIFY_WARN)
      warnings.push_back(capture.messages()[i].text);
  EXPECT_EQ(warnings, std::vector<std::string>{
    "Could not load the radar cross-section file \"" + scratch.path() + "/broken.rcs\" of platform first"});
}

TEST_F(ScenarioManagerTest, APlatformsBoundFollowsItAsItMoves)
{
  // Showing only its default symbol, the platform's bound is the point where it is, made without
  // its children's bounds: every move makes it again.
  scenario->bind(&store);
  const struct
  {
    double time, latitude;
  } moves[] = {{10.0, 10.0}, {20.0, 11.0}, {10.0, 10.0}};
  // The last move goes back in time to the first place, where the bound has to follow too.
  for (const auto& move : moves)
  {
    store.update(move.time);
    // At earth-radius coordinates a float steps by up to 0.5 m, hence the 1 m allowed below; the
    // centre and the locator's position are rounded alike and compared exactly.
    const osg::Vec3f expected(StoreBuilder::ecef(move.latitude, 20.0, 1000.0));
    const EntityNode* node = scenario->find(platform);
    EXPECT_EQ(node->getBound().center(), osg::Vec3f(node->getLocator()->getLocatorPosition())) << "at " << move.time;
    EXPECT_LT((node->getBound().center() - expected).length(), 1.0f) << "at " << move.time;
  }
}

TEST_F(ScenarioManagerTest, CullTraversalsPassByAPlatformThatShowsOnlyWhatTheBatchDraws)
{
  // Records the nodes a traversal of one kind reaches.
  class Recorder : public osg::NodeVisitor
  {
  public:
    explicit Recorder(VisitorType type) : osg::NodeVisitor(type, TRAVERSE_ALL_CHILDREN) {}
    // The other apply overloads for nodes end in this one by default, so that nodes of every kind
    // are recorded.
    void apply(osg::Node& node) override
    {
      reached.insert(&node);
      traverse(node);
    }
    std::set<const osg::Node*> reached;
  };
  // What is changed after a first cull has passed the platform by.
  enum Change { NONE, MODEL, MODEL_AND_BACK, CHILD, CHILD_AND_BACK };
  const struct
  {
    const char* what;
    Change change;
    osg::NodeVisitor::VisitorType type;
    bool reached;
  } cases[] = {
    {"default symbol, cull", NONE, osg::NodeVisitor::CULL_VISITOR, false},
    {"default symbol, other traversal", NONE, osg::NodeVisitor::NODE_VISITOR, true},
    {"model, cull", MODEL, osg::NodeVisitor::CULL_VISITOR, true},
    {"model given and taken back, cull", MODEL_AND_BACK, osg::NodeVisitor::CULL_VISITOR, false},
    {"a node added below the platform, cull", CHILD, osg::NodeVisitor::CULL_VISITOR, true},
    {"a node added and removed again, cull", CHILD_AND_BACK, osg::NodeVisitor::CULL_VISITOR, false},
  };
  for (const auto& c : cases)
  {
    // Bound afresh in each case, so that nodes changed by one case do not carry over.
    scenario->bind(&store);
    store.update(10.0);
    PlatformNode* node = scenario->find<PlatformNode>(platform);
    // accept is called on the platform itself, so it is the platform that turns the cull away.
    // Running this before the change catches a decision that is remembered and not made again.
    Recorder first(osg::NodeVisitor::CULL_VISITOR);
    node->accept(first);
    ASSERT_EQ(first.reached.count(node), 0u) << c.what;
    osg::ref_ptr<osg::Geode> added = new osg::Geode;
    if (c.change == MODEL || c.change == MODEL_AND_BACK)
      node->getModel()->setModel(added, false);
    if (c.change == MODEL_AND_BACK)
      node->getModel()->setModel(nullptr, false);
    if (c.change == CHILD || c.change == CHILD_AND_BACK)
      node->addChild(added);
    if (c.change == CHILD_AND_BACK)
      node->removeChild(added);
    Recorder recorder(c.type);
    node->accept(recorder);
    EXPECT_EQ(recorder.reached.count(node), c.reached ? 1u : 0u) << c.what;
    EXPECT_EQ(recorder.reached.count(node->getModel()), c.reached ? 1u : 0u) << c.what;
    scenario->unbind(&store);
  }
}

TEST_F(ScenarioManagerTest, UpdateTraversalsVisitTheEntitiesOnlyWhenOneAsksForThem)
{
  // Count their runs, on a node and on a state set.
  struct NodeCounter : public osg::NodeCallback
  {
    // Goes on to the children, as a node callback in OSG takes over the traversal from its node.
    void operator()(osg::Node* node, osg::NodeVisitor* nv) override
    {
      ++runs;
      traverse(node, nv);
    }
    int runs = 0;
  };
  struct StateSetCounter : public osg::StateSet::Callback
  {
    void operator()(osg::StateSet*, osg::NodeVisitor*) override { ++runs; }
    int runs = 0;
  };
  // Records whether an update traversal reaches a node.
  class Recorder : public osg::NodeVisitor
  {
  public:
    explicit Recorder(const osg::Node* watched) : osg::NodeVisitor(UPDATE_VISITOR, TRAVERSE_ALL_CHILDREN), watched_(watched) {}
    void apply(osg::Node& node) override
    {
      reached = reached || &node == watched_;
      traverse(node);
    }
    bool reached = false;

  private:
    const osg::Node* watched_;
  };
  enum Asking { NOTHING, NODE_CALLBACK, STATE_SET_CALLBACK };
  const struct
  {
    const char* what;
    Asking asking;
  } cases[] = {{"no callback", NOTHING}, {"node callback", NODE_CALLBACK}, {"state set callback", STATE_SET_CALLBACK}};
  for (const auto& c : cases)
  {
    scenario->bind(&store);
    store.update(10.0);
    EntityNode* node = scenario->find(platform);
    // Both counters exist in each case and at most one is attached, so the other has to stay at 0.
    osg::ref_ptr<NodeCounter> nodeCounter = new NodeCounter;
    osg::ref_ptr<StateSetCounter> stateSetCounter = new StateSetCounter;
    if (c.asking == NODE_CALLBACK)
      node->setUpdateCallback(nodeCounter.get());
    else if (c.asking == STATE_SET_CALLBACK)
      node->getOrCreateStateSet()->setUpdateCallback(stateSetCounter.get());
    // A callback on a node or on its state set raises the count of children needing an update
    // traversal that OSG keeps in the parents, which lets a parent know without visiting its
    // children.
    osgUtil::UpdateVisitor update;
    scenario->accept(update);
    EXPECT_EQ(nodeCounter->runs, c.asking == NODE_CALLBACK ? 1 : 0) << c.what;
    EXPECT_EQ(stateSetCounter->runs, c.asking == STATE_SET_CALLBACK ? 1 : 0) << c.what;
    // Has the type of an update visitor but runs no callbacks, so it shows whether the platform is
    // reached without adding to the counts.
    Recorder recorder(node);
    scenario->accept(recorder);
    EXPECT_EQ(recorder.reached, c.asking != NOTHING) << c.what;
    node->setUpdateCallback(nullptr);
    node->setStateSet(nullptr);
    scenario->unbind(&store);
  }
}

TEST_F(ScenarioManagerTest, APlatformStandingStillGivenAModelIsBoundedByIt)
{
  // Showing its default symbol, the platform's bound was the point where it is; a model given
  // while it stands still must widen it at once, or culling leaves the model out as a point.
  scenario->bind(&store);
  store.update(10.0);
  PlatformNode* node = scenario->find<PlatformNode>(platform);
  // The bound is read here so that it is computed and stored; the model has to make that stored
  // value invalid.
  ASSERT_EQ(node->getBound().radius(), 0.0f);
  osg::ref_ptr<osg::Geometry> line = new osg::Geometry;
  osg::ref_ptr<osg::Vec3Array> ends = new osg::Vec3Array;
  ends->push_back(osg::Vec3(-50.0f, 0.0f, 0.0f));
  ends->push_back(osg::Vec3(50.0f, 0.0f, 0.0f));
  line->setVertexArray(ends);
  line->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 2));
  osg::ref_ptr<osg::Geode> model = new osg::Geode;
  model->addDrawable(line);
  node->getModel()->setModel(model, false);
  EXPECT_GT(node->getBound().radius(), 49.0f);
  // getBound gives the stored bound and computeBound works it out anew, so they differ if the
  // model was given without the stored one being discarded.
  EXPECT_EQ(node->getBound().radius(), node->computeBound().radius());
  // The change has to go up to the parents, since a cull tests the scenario's bound before the
  // platform's.
  EXPECT_EQ(scenario->getBound().radius(), scenario->computeBound().radius()) << "the scenario's too";
}
