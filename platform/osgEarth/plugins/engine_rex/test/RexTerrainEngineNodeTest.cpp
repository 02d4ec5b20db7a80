#include "RexTerrainEngineNode.h"

#include <gtest/gtest.h>
#include <osgEarth/EarthManipulator>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/VirtualProgram>
#include <osgUtil/LineSegmentIntersector>
#include <osgUtil/SceneView>

#include <chrono>
#include "testing/TerrainLoading.h"

using kelTest::terrainLoading;
using osgEarth::Rex::RexTerrainEngineNode;

namespace {

/// An opaque grey image layer with data down to the deepest level.
class GreyLayer : public osgEarth::ImageLayer
{
public:
  GreyLayer()
  {
    setTileSize(8);
    open();
  }

protected:
  osg::ref_ptr<osg::Image> createImageImplementation(const osgEarth::TileKey&) const override
  {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(8, 8, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    std::fill(image->data(), image->data() + image->getTotalSizeInBytes(), 200);
    return image;
  }
};

/// Counts the nodes drawn under a state set.
class StateSetCounter : public osg::NodeVisitor
{
public:
  explicit StateSetCounter(const osg::StateSet* state) : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN), state_(state) {}
  void apply(osg::Node& node) override
  {
    if (node.getStateSet() == state_)
      ++count;
    traverse(node);
  }
  unsigned count = 0;

private:
  const osg::StateSet* state_;
};

}

/// Runs the engine's update and cull traversals as a viewer of 800 × 600 pixels would, without drawing.
class RexTerrainEngineNodeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    map->addLayer(new GreyLayer);
    engine->setMap(map);
    view->setDefaults();
    view->setViewport(0, 0, 800, 600);
    view->setProjectionMatrixAsPerspective(30.0, 800.0 / 600.0, 1.0, 1e8);
    view->setSceneData(engine);
    view->setFrameStamp(stamp);
  }

  void frame()
  {
    stamp->setFrameNumber(stamp->getFrameNumber() + 1);
    view->setViewMatrix(manipulator->getInverseMatrix());
    view->update();
    view->cull();
  }

  /// Looks down from the height over the point and runs frames until no tile is left to build.
  void lookDown(double lon, double lat, double height)
  {
    manipulator->setViewpoint(osgEarth::Viewpoint("", lon, lat, 0.0, 0.0, -90.0, height));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do
      frame();
    while (terrainLoading() && std::chrono::steady_clock::now() < deadline);
    ASSERT_FALSE(terrainLoading());
  }

  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<RexTerrainEngineNode> engine = new RexTerrainEngineNode;
  osg::ref_ptr<osgUtil::SceneView> view = new osgUtil::SceneView;
  osg::ref_ptr<osg::FrameStamp> stamp = new osg::FrameStamp;
  osg::ref_ptr<osgEarth::Util::EarthManipulator> manipulator = new osgEarth::Util::EarthManipulator;
};

TEST_F(RexTerrainEngineNodeTest, StartsWithTheRootsOfTheProfileAndReportsItsLoading)
{
  EXPECT_EQ(engine->getNumTiles(), 2u);
  manipulator->setViewpoint(osgEarth::Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 1.0e6));
  frame();
  EXPECT_TRUE(terrainLoading());
  lookDown(0.0, 0.0, 1.0e6);
  EXPECT_GT(engine->getNumTiles(), 2u);

  engine->setMap(nullptr);
  EXPECT_EQ(engine->getNumTiles(), 0u);
  EXPECT_FALSE(terrainLoading());
}

TEST_F(RexTerrainEngineNodeTest, KeepsTheTreeWithinItsBoundWhileTheCameraTravels)
{
  lookDown(10.0, 45.0, 3.0e5);
  const unsigned firstPlace = engine->getNumTiles();
  for (int i = 1; i < 12; ++i)
  {
    lookDown(10.0 + 30.0 * i, 45.0 - 8.0 * i, 3.0e5);
    EXPECT_LE(engine->getNumTiles(), RexTerrainEngineNode::kMaxTiles) << "place " << i;
  }
  // The tiles of the first place were dropped on the way: going back builds them again.
  manipulator->setViewpoint(osgEarth::Viewpoint("", 10.0, 45.0, 0.0, 0.0, -90.0, 3.0e5));
  frame();
  frame();
  EXPECT_TRUE(terrainLoading());
  lookDown(10.0, 45.0, 3.0e5);
  EXPECT_GE(engine->getNumTiles(), firstPlace / 2);
}

TEST_F(RexTerrainEngineNodeTest, ShowsOtherVisitorsTheTilesLastDrawn)
{
  // Straight down from 300 km the drawn tiles are fine enough to lie within metres of the ellipsoid;
  // the level 0 tiles sag by hundreds of kilometres.
  lookDown(-60.0, -20.0, 3.0e5);
  const osgEarth::Ellipsoid wgs84;
  osg::ref_ptr<osgUtil::LineSegmentIntersector> line = new osgUtil::LineSegmentIntersector(
    wgs84.geodeticToGeocentric(osg::Vec3d(-60.0, -20.0, 3.0e5)),
    wgs84.geodeticToGeocentric(osg::Vec3d(-60.0, -20.0, -3.0e5)));
  osgUtil::IntersectionVisitor visitor(line);
  engine->accept(visitor);
  ASSERT_TRUE(line->containsIntersections());
  const osg::Vec3d hit = wgs84.geocentricToGeodetic(line->getFirstIntersection().getWorldIntersectPoint());
  EXPECT_NEAR(hit.x(), -60.0, 1e-6);
  EXPECT_NEAR(hit.y(), -20.0, 1e-6);
  EXPECT_NEAR(hit.z(), 0.0, 50.0);
}

TEST_F(RexTerrainEngineNodeTest, DrawsALayerUnderItsStateSetOnceItHasShaderFunctions)
{
  osg::ref_ptr<GreyLayer> shaded = new GreyLayer;
  map->addLayer(shaded);
  osg::StateSet* state = shaded->getOrCreateStateSet();
  const auto drawnUnderState = [&] {
    StateSetCounter counter(state);
    engine->accept(counter);
    return counter.count;
  };
  lookDown(0.0, 0.0, 1.0e7);
  EXPECT_EQ(drawnUnderState(), 0u);

  // Attaching a function is noticed by the next update, and the tiles get their passes.
  osgEarth::VirtualProgram::getOrCreate(state)->setFunction(
    {"tint", "tint", "void tint(inout vec4 color) { }\n", osgEarth::VirtualProgram::FRAGMENT_COLORING, 1.0f});
  frame();
  EXPECT_TRUE(terrainLoading());
  lookDown(0.0, 0.0, 1.0e7);
  EXPECT_GT(drawnUnderState(), 0u);

  state->removeAttribute(osg::StateAttribute::PROGRAM);
  lookDown(0.0, 0.0, 1.0e7);
  EXPECT_EQ(drawnUnderState(), 0u);
}
