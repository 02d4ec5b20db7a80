/*
 * Joins a map to the scene graph, with a terrain engine loaded from a plug-in and a group that
 * draws the feature models. Children added to the node are searched for observers, which are then
 * told which map node they belong to. The engine is an ordinary child, while the feature group
 * stays outside the child list and is visited by the node's own traverse. Without an engine the
 * node still works as a group with a map and features.
 */
#include <osgEarth/MapNode>

#include <osg/NodeVisitor>
#include <osgDB/Registry>
#include <osgEarth/Notify>
#include <osgEarth/Registry>
#include "src/FeatureModelGroup.h"

namespace osgEarth {

namespace {

// Finds the first map node below (and at) the start node.
class FindMapNode : public osg::NodeVisitor
{
public:
  FindMapNode() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
  void apply(osg::Node& node) override
  {
    // Siblings are still visited after a match, so this check is what keeps the first one found.
    if (found)
      return;
    found = dynamic_cast<MapNode*>(&node);
    if (!found)
      traverse(node);
  }
  MapNode* found = nullptr;
};

// Hands the map node to each observer in a subgraph. It goes on below an observer, since observers
// may be nested.
class NotifyObservers : public osg::NodeVisitor
{
public:
  explicit NotifyObservers(MapNode* mapNode) : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN), mapNode_(mapNode) {}
  void apply(osg::Node& node) override
  {
    if (MapNodeObserver* observer = dynamic_cast<MapNodeObserver*>(&node))
      observer->setMapNode(mapNode_);
    traverse(node);
  }

private:
  MapNode* mapNode_;
};

}

MapNode::MapNode() : MapNode(nullptr) {}

// A null map is replaced by a new one, so map_ is set from here on. The feature group is built
// from map_, which must therefore be declared before features_ in the class.
MapNode::MapNode(Map* map) : map_(map ? map : new Map()), features_(new FeatureModelGroup(map_.get()))
{
  // The feature model layers update their drawing in the update traversal.
  setNumChildrenRequiringUpdateTraversal(getNumChildrenRequiringUpdateTraversal() + 1);
  const std::string name = Registry::instance()->getDefaultTerrainEngineDriverName();
  // Asked of the plug-in directly, so that a missing engine gives this library's warning alone.
  const std::string extension = "osgearth_engine_" + name;
  osgDB::ReaderWriter* plugin = osgDB::Registry::instance()->getReaderWriterForExtension(extension);
  osgDB::ReaderWriter::ReadResult result =
    plugin ? plugin->readObject("." + extension, nullptr) : osgDB::ReaderWriter::ReadResult();
  // The cast also yields null for a failed read or an object of another type, so both end in the
  // same warning as a missing plug-in.
  engine_ = dynamic_cast<TerrainEngineNode*>(result.getObject());
  if (!engine_.valid())
  {
    notify(osg::WARN, "terrain engine \"" + name + "\" not found");
    return;
  }
  // The base method is called directly because the engine gets its map through setMap below and
  // needs no search for observers.
  osg::Group::insertChild(getNumChildren(), engine_.get());
  engine_->setMap(map_.get());
}

MapNode::~MapNode()
{
  // Others may still hold the engine, so it is detached from the map before this node lets go.
  if (engine_.valid())
    engine_->setMap(nullptr);
}

// Looks below the given node first and then upwards. Each path runs from the root down, so reading
// it backwards meets the nearest ancestor first.
MapNode* MapNode::findMapNode(osg::Node* graph)
{
  if (!graph)
    return nullptr;
  FindMapNode finder;
  graph->accept(finder);
  if (finder.found)
    return finder.found;
  for (const osg::NodePath& path : graph->getParentalNodePaths())
    for (auto it = path.rbegin(); it != path.rend(); ++it)
      if (MapNode* mapNode = dynamic_cast<MapNode*>(*it))
        return mapNode;
  return nullptr;
}

void MapNode::notifyObservers(osg::Node* graph)
{
  if (!graph)
    return;
  NotifyObservers visitor(this);
  graph->accept(visitor);
}

// Goes through insertChild so that appended children are notified too.
bool MapNode::addChild(osg::Node* child)
{
  return insertChild(getNumChildren(), child);
}

void MapNode::traverse(osg::NodeVisitor& nv)
{
  osg::Group::traverse(nv);
  // The feature group is not a child, so getNumChildren leaves it out and this call is what lets
  // visitors reach it, after the children.
  features_->accept(nv);
}

// Observers are told only once the child is in. Nodes attached deeper down later do not pass
// through here and need notifyObservers.
bool MapNode::insertChild(unsigned int index, osg::Node* child)
{
  if (!osg::Group::insertChild(index, child))
    return false;
  notifyObservers(child);
  return true;
}

}
