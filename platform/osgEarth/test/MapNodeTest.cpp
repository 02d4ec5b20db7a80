/*
 * Checks how a map node lives with its surroundings: without a terrain engine, with observers in
 * its subgraph, and when it is searched for from another node. The fixture names an engine that
 * cannot be found, so the tests need none. That name is shared registry state, which has to be set
 * before a map node is made and is reset after each test.
 */
#include <gtest/gtest.h>

#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include "test/MessageRecorder.h"

using namespace osgEarth;

namespace {

// Being a node as well as an observer, it can be placed in the scene graph and found there by the
// map node.
class Observer : public osg::Node, public MapNodeObserver
{
public:
  void setMapNode(MapNode* mapNode) override { mapNode_ = mapNode; }
  MapNode* getMapNode() override { return mapNode_.get(); }

private:
  // Weak, because the map node owns its children; a counted pointer back would keep both alive for
  // good.
  osg::observer_ptr<MapNode> mapNode_;
};

// Points the registry at a terrain engine that does not exist, and back.
class MapNodeTest : public ::testing::Test
{
protected:
  MapNodeTest() { Registry::instance()->setDefaultTerrainEngineDriverName("missing"); }
  ~MapNodeTest() override { Registry::instance(true); }
};

}

TEST_F(MapNodeTest, WorksWithoutTheTerrainEngine)
{
  osgEarthTest::MessageRecorder messages;
  osg::ref_ptr<Map> map = new Map;
  osg::ref_ptr<MapNode> mapNode = new MapNode(map.get());
  EXPECT_EQ(map.get(), mapNode->getMap());
  EXPECT_EQ(nullptr, mapNode->getTerrainEngine());
  EXPECT_EQ(0u, mapNode->getNumChildren());
  EXPECT_EQ(SpatialReference::create("wgs84"), mapNode->getMapSRS());
  // The missing engine is reported once and is not fatal: map and reference system still work.
  const std::vector<std::string> expected = {"[osgEarth] terrain engine \"missing\" not found\n"};
  EXPECT_EQ(expected, messages.messages());
  // Comes after the comparison, so that nothing this second node logs can enter it. A node made
  // without a map supplies its own.
  EXPECT_NE(nullptr, osg::ref_ptr<MapNode>(new MapNode)->getMap());
}

TEST_F(MapNodeTest, TellsObserversAddedBelowIt)
{
  osg::ref_ptr<MapNode> mapNode = new MapNode;
  osg::ref_ptr<Observer> direct = new Observer;
  osg::ref_ptr<osg::Group> group = new osg::Group;
  osg::ref_ptr<Observer> nested = new Observer;
  // Attached before the group joins the map node, so the observer is reached only if the whole
  // added subgraph is searched.
  group->addChild(nested.get());
  mapNode->addChild(direct.get());
  // Inserting has to notify just as adding does.
  mapNode->insertChild(0, group.get());
  EXPECT_EQ(mapNode.get(), direct->getMapNode());
  EXPECT_EQ(mapNode.get(), nested->getMapNode());

  osg::ref_ptr<Observer> elsewhere = new Observer;
  // This observer is not below the map node, so only the explicit call can tell it.
  mapNode->notifyObservers(elsewhere.get());
  EXPECT_EQ(mapNode.get(), elsewhere->getMapNode());
}

TEST_F(MapNodeTest, FindsTheMapNodeBelowOrAbove)
{
  osg::ref_ptr<osg::Group> root = new osg::Group;
  osg::ref_ptr<MapNode> mapNode = new MapNode;
  osg::ref_ptr<osg::Group> below = new osg::Group;
  root->addChild(mapNode.get());
  mapNode->addChild(below.get());
  // From the root the search has to go down, from the group below the map node it has to go up.
  EXPECT_EQ(mapNode.get(), MapNode::findMapNode(root.get()));
  EXPECT_EQ(mapNode.get(), MapNode::findMapNode(below.get()));
  osg::ref_ptr<osg::Group> lonely = new osg::Group;
  EXPECT_EQ(nullptr, MapNode::findMapNode(lonely.get()));
  EXPECT_EQ(nullptr, MapNode::findMapNode(nullptr));
}
