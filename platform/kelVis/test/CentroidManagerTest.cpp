// Centroids of several entities, which cameras can follow.

#include <gtest/gtest.h>
#include "kelVis/CentroidManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "test/StoreBuilder.h"

using kelVisTest::StoreBuilder;

TEST(CentroidManagerTest, CentroidStandsAtTheAverageOfTheActiveEntities)
{
  kelData::MemoryDataStore store;
  StoreBuilder build(store);
  const kelData::ObjectId a = build.addPlatform("a"), b = build.addPlatform("b"), late = build.addPlatform("late");
  build.addPlatformUpdate(a, 0.0, 0.0, 0.0, 0.0);
  build.addPlatformUpdate(b, 0.0, 0.0, 1.0, 0.0);
  // The first update of this platform is at time 100, but the store is taken to time 1, so it
  // exists without being active.
  build.addPlatformUpdate(late, 100.0, 10.0, 10.0, 0.0);
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  // Positions must be in place before the centroid is made, because its matrix is checked without
  // a further update.
  store.update(1.0);

  osg::ref_ptr<kelVis::CentroidManager> centroids = new kelVis::CentroidManager;
  osg::ref_ptr<kelVis::AveragePositionNode> centroid =
    centroids->createCentroid({scenario->find(a), scenario->find(b), scenario->find(late)});
  // The mean is taken of ECEF vectors, so it is the middle of the straight line between a and b,
  // not a point on the globe's surface.
  const osg::Vec3d expected = (StoreBuilder::ecef(0.0, 0.0, 0.0) + StoreBuilder::ecef(0.0, 1.0, 0.0)) / 2.0;
  EXPECT_LT((centroid->getMatrix().getTrans() - expected).length(), 1e-6) << "the inactive one is left out";
  // The radius reaches from the centre to the tracked entities; a and b are equally far from their
  // midpoint, so measuring to a is enough.
  EXPECT_NEAR(centroid->getRadius(), (StoreBuilder::ecef(0.0, 0.0, 0.0) - expected).length(), 1e-6);
  EXPECT_TRUE(centroid->isValid());
  // The inactive platform does not count towards the position but stays tracked, so it can join in
  // once it becomes active.
  EXPECT_EQ(centroid->getIds(), (std::vector<uint64_t>{a, b, late})) << "the ids it tracks, in order";

  store.removeEntity(a);
  store.removeEntity(b);
  // Removal is noticed when the average is worked out again, so the test asks for that itself.
  centroid->updateAveragePosition();
  EXPECT_TRUE(centroid->isValid()) << "one node is left";
  EXPECT_EQ(centroid->getIds(), std::vector<uint64_t>{late}) << "removed entities are no longer tracked";
  // With just the inactive platform left there is nothing to average, and the old position is kept
  // instead of jumping to the origin.
  EXPECT_LT((centroid->getMatrix().getTrans() - expected).length(), 1e-6) << "stays while none is active";

  // Unheld centroids are dropped.
  EXPECT_EQ(centroids->getNumChildren(), 1u);
  // Now the manager holds the last reference, which is what marks a centroid as unused.
  centroid = nullptr;
  centroids->removeUnusedCentroids();
  EXPECT_EQ(centroids->getNumChildren(), 0u);
}

TEST(CentroidManagerTest, ViewsAreCentredOnANewCentroidOfTheNodes)
{
  kelData::MemoryDataStore store;
  StoreBuilder build(store);
  const kelData::ObjectId a = build.addPlatform("a"), b = build.addPlatform("b");
  build.addPlatformUpdate(a, 0.0, 0.0, 0.0, 0.0);
  build.addPlatformUpdate(b, 0.0, 0.0, 1.0, 0.0);
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  store.update(1.0);
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  osg::ref_ptr<kelVis::CentroidManager> centroids = new kelVis::CentroidManager;

  // Both calls must return before a centroid is created, since one without a tethered view would
  // be left in the group for nothing.
  centroids->centerViewOn({}, view);
  centroids->centerViewOn({scenario->find(a)}, nullptr);
  EXPECT_EQ(centroids->getNumChildren(), 0u) << "no nodes or no view: nothing";
  EXPECT_EQ(view->getCameraTether(), nullptr);

  centroids->centerViewOn({scenario->find(a), scenario->find(b)}, view);
  ASSERT_EQ(centroids->getNumChildren(), 1u);
  // The tether is the centroid itself and not one of the two entities, hence the cast. The plain
  // pointer is good while the tether or the manager holds the node.
  auto* centroid = dynamic_cast<kelVis::AveragePositionNode*>(view->getCameraTether());
  ASSERT_NE(centroid, nullptr);
  EXPECT_EQ(centroid, centroids->getChild(0));
  EXPECT_EQ(centroid->getIds(), (std::vector<uint64_t>{a, b}));

  // The view's tether counts as a use, so it has to be released before the manager will drop the
  // centroid.
  view->tetherCamera(nullptr);
  centroids->removeUnusedCentroids();
  EXPECT_EQ(centroids->getNumChildren(), 0u) << "the centroid goes with the tether";
}

TEST(CentroidManagerTest, ViewsTetherToTheEntityNodeOfASceneNode)
{
  kelData::MemoryDataStore store;
  StoreBuilder build(store);
  const kelData::ObjectId a = build.addPlatform("a");
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  // No store update is made here: an entity has its node once the store is bound, before it has a
  // position.
  kelVis::EntityNode* node = scenario->find(a);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(view->getModelNodeForTether(node), node);
  // This group is not part of any entity, so there is nothing to tether to and the answer is null,
  // not the group.
  osg::ref_ptr<osg::Group> loose = new osg::Group;
  EXPECT_EQ(view->getModelNodeForTether(loose), nullptr) << "a node of no entity";
  EXPECT_EQ(view->getModelNodeForTether(nullptr), nullptr);
}
