// The scene manager's attach points and how map-node observers under them hear of a new map.

#include <gtest/gtest.h>
#include <osgEarth/MapNode>
#include <osgEarth/MapNodeObserver>
#include "kelVis/SceneManager.h"

namespace {

// Being both a scene graph node and a map-node observer, it can hang under an attach point and be
// told of the map from there. The call count shows repeated notifications, which the stored
// pointer alone would hide.
class Observer : public osg::Group, public osgEarth::MapNodeObserver
{
public:
  void setMapNode(osgEarth::MapNode* mapNode) override
  {
    mapNode_ = mapNode;
    ++calls;
  }
  osgEarth::MapNode* getMapNode() override { return mapNode_; }
  int calls = 0;

private:
  // Not owning: the test's own ref_ptr keeps the map node alive while this points to it.
  osgEarth::MapNode* mapNode_ = nullptr;
};

}

TEST(SceneManagerTest, AttachPointsAreMadeOnceByName)
{
  osg::ref_ptr<kelVis::SceneManager> scene = new kelVis::SceneManager;
  osg::Group* callbacks = scene->getOrCreateAttachPoint("Map Callbacks");
  ASSERT_NE(callbacks, nullptr);
  EXPECT_EQ(callbacks->getName(), "Map Callbacks");
  EXPECT_EQ(scene->getOrCreateAttachPoint("Map Callbacks"), callbacks);
  EXPECT_NE(scene->getOrCreateAttachPoint("Other"), callbacks);
  EXPECT_NE(scene->getScenario(), nullptr);
  EXPECT_EQ(scene->getScenarioManager(), scene->getScenario());
  EXPECT_NE(scene->getCentroidManager(), nullptr);
}

TEST(SceneManagerTest, ObserversUnderAttachPointsHearOfTheMapNode)
{
  osg::ref_ptr<kelVis::SceneManager> scene = new kelVis::SceneManager;
  osg::ref_ptr<Observer> direct = new Observer, nested = new Observer;
  scene->getOrCreateAttachPoint("Map Callbacks")->addChild(direct);
  osg::ref_ptr<osg::Group> hidden = new osg::Group;
  // A node mask of 0 makes an ordinary visitor skip this group and all below it, so the nested
  // observer hears only if the search overrides masks.
  hidden->setNodeMask(0);
  hidden->addChild(nested);
  scene->getOrCreateAttachPoint("Other")->addChild(hidden);

  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  scene->setMapNode(mapNode);
  EXPECT_EQ(scene->getMapNode(), mapNode.get());
  EXPECT_EQ(direct->getMapNode(), mapNode.get());
  EXPECT_EQ(nested->getMapNode(), mapNode.get()) << "hidden nodes hear too";
  scene->setMapNode(mapNode);
  // The first setMapNode brings the count to 1 and the second must leave it there; a call made
  // while attaching the observer would also show up here.
  EXPECT_EQ(direct->calls, 1) << "the same map node again is no change";

  scene->setMapNode(nullptr);
  EXPECT_EQ(direct->getMapNode(), nullptr);
  EXPECT_EQ(scene->getMapNode(), nullptr);
}
