/*
 * Assembles the scene graph from a map container, the scenario, the centroids and named attach
 * points. A new map node takes the old one's place, then the stored globe colour, and last is
 * passed to the observers under the attach points and the scenario. Attach points are made at
 * first request and outlive map changes.
 */
#include "kelVis/SceneManager.h"

#include <osg/NodeVisitor>
#include <osgEarth/MapNodeObserver>
#include "kelVis/CentroidManager.h"
#include "kelVis/ScenarioManager.h"

namespace kelVis {

namespace {

/// Tells every map-node observer in a graph of the map node (which may be null).
class MapNodeObserverVisitor : public osg::NodeVisitor
{
public:
  explicit MapNodeObserverVisitor(osgEarth::MapNode* mapNode)
    : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN), mapNode_(mapNode)
  {
    // Observers under nodes masked off must be told too.
    setNodeMaskOverride(~0u);
  }
  void apply(osg::Node& node) override
  {
    if (auto* observer = dynamic_cast<osgEarth::MapNodeObserver*>(&node))
      observer->setMapNode(mapNode_);
    traverse(node);
  }

private:
  osgEarth::MapNode* mapNode_;
};

}

SceneManager::SceneManager()
  : mapContainer_(new osg::Group),
    scenario_(new ScenarioManager),
    centroids_(new CentroidManager),
    attachPoints_(new osg::Group)
{
  setName("SceneManager");
  mapContainer_->setName("Map");
  scenario_->setName("Scenario");
  attachPoints_->setName("Attach Points");
  addChild(mapContainer_);
  addChild(scenario_);
  addChild(centroids_);
  addChild(attachPoints_);
}

SceneManager::~SceneManager() = default;

void SceneManager::setMapNode(osgEarth::MapNode* mapNode)
{
  if (mapNode == mapNode_.get())
    return;
  mapContainer_->removeChildren(0, mapContainer_->getNumChildren());
  mapNode_ = mapNode;
  if (mapNode)
    mapContainer_->addChild(mapNode);
  setGlobeColor(globeColor_);
  MapNodeObserverVisitor tell(mapNode);
  attachPoints_->accept(tell);
  scenario_->accept(tell);
}

void SceneManager::setGlobeColor(const osgEarth::Color& color)
{
  // Kept even with no map, so that setMapNode can give it to the next one.
  globeColor_ = color;
  if (mapNode_ && mapNode_->getTerrainEngine())
    mapNode_->getTerrainEngine()->setColor(color);
}

osg::Group* SceneManager::getOrCreateAttachPoint(const std::string& name)
{
  // A new name gets a null entry, filled below through this reference, so later calls return the
  // same group.
  osg::ref_ptr<osg::Group>& group = attachPointsByName_[name];
  if (!group)
  {
    group = new osg::Group;
    group->setName(name);
    attachPoints_->addChild(group);
  }
  return group.get();
}

}
