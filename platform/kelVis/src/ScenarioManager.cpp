#include "kelVis/ScenarioManager.h"

#include <algorithm>
#include <limits>
#include <osg/NodeVisitor>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>
#include <osgEarth/MapNode>
#include <osgViewer/View>
#include "core/extras/Prefetch.h"
#include "kelRF/RFPropagationManager.h"
#include "kelVis/BeamNode.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/GateNode.h"
#include "kelVis/LaserNode.h"
#include "kelVis/LobGroupNode.h"
#include "kelVis/ParallelLoop.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ProjectorNode.h"

namespace kelVis {

namespace {

/// How near (pixels) a point must be to an entity's position to pick it.
constexpr double kPickRadius = 10.0;

/// The most tracks that one thread draws at a time, in the pieces drawn side by side.
constexpr size_t kTracksPerPiece = 128;

const kelData::ObjectType kUpdateOrder[] = {kelData::PLATFORM, kelData::BEAM, kelData::GATE, kelData::LASER,
  kelData::PROJECTOR, kelData::LOB_GROUP, kelData::CUSTOM_RENDERING};

}

/// Passes the store's notifications to the manager while it lives.
class ScenarioManager::StoreListener : public kelData::DataStore::DefaultListener
{
public:
  explicit StoreListener(ScenarioManager* manager) : manager_(manager) {}
  void detach() { manager_ = nullptr; }

  void onAddEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType type) override
  {
    if (manager_)
      manager_->addEntity_(id, type);
  }
  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType) override
  {
    if (manager_)
      manager_->removeEntity_(id);
  }
  void onPrefsChange(kelData::DataStore*, kelData::ObjectId id) override { prefsChanged_(id); }
  void onNameChange(kelData::DataStore*, kelData::ObjectId id) override { prefsChanged_(id); }
  void onFlush(kelData::DataStore*, kelData::ObjectId) override
  {
    if (manager_)
      manager_->dirty_ = true;
  }
  void onChange(kelData::DataStore*) override
  {
    if (manager_)
      manager_->update();
  }
  void onScenarioDelete(kelData::DataStore*) override
  {
    if (manager_)
      manager_->removeAllEntities_();
  }

private:
  void prefsChanged_(kelData::ObjectId id)
  {
    if (!manager_)
      return;
    manager_->prefsChanged_.insert(id);
    manager_->dirty_ = true;
  }
  ScenarioManager* manager_;
};

ScenarioManager::ScenarioManager()
  : batch_(new PlatformBatch), clamping_(new PlatformClamping)
{
  setName("ScenarioManager");
  // The update traversal always comes here, to fill the batch (see traverse).
  setNumChildrenRequiringUpdateTraversal(getNumChildrenRequiringUpdateTraversal() + 1);
  // The batch draws symbols and labels of a size on the screen that no bounds cover: the scenario
  // is never culled as a whole.
  setCullingActive(false);
}

ScenarioManager::~ScenarioManager()
{
  if (store_)
    unbind(store_);
}

size_t ScenarioManager::rank_(kelData::ObjectType type)
{
  for (size_t i = 0; i < std::size(kUpdateOrder); ++i)
    if (kUpdateOrder[i] == type)
      return i;
  return std::size(kUpdateOrder);
}

void ScenarioManager::bind(kelData::DataStore* store)
{
  if (store_)
    unbind(store_);
  if (!store)
    return;
  store_ = store;
  listener_ = std::make_shared<StoreListener>(this);
  store->addListener(listener_);
  // Hosts before what they host.
  for (kelData::ObjectType type : kUpdateOrder)
  {
    kelData::DataStore::IdList ids;
    store->idList(&ids, type);
    for (kelData::ObjectId id : ids)
      addEntity_(id, type);
  }
  update();
}

void ScenarioManager::unbind(kelData::DataStore* store, bool clearAll)
{
  if (store && store == store_)
  {
    store_->removeListener(listener_);
    listener_->detach();
    listener_ = nullptr;
    removeAllEntities_();
    store_ = nullptr;
  }
  if (clearAll)
    while (!tools_.empty())
      removeTool(tools_.back());
}

EntityNode* ScenarioManager::find(kelData::ObjectId id) const
{
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : it->second.get();
}

EntityNode* ScenarioManager::find(osg::View* view, float x, float y, int typeMask) const
{
  osg::Camera* camera = view ? view->getCamera() : nullptr;
  if (!camera || !camera->getViewport())
    return nullptr;
  // The nearest platform, or custom rendering picking point, on the screen; the other kinds are
  // picked by their drawing only, since they stand where their host stands.
  const osg::Matrixd toWindow =
    camera->getViewMatrix() * camera->getProjectionMatrix() * camera->getViewport()->computeWindowMatrix();
  EntityNode* nearest = nullptr;
  double nearestDistance = kPickRadius;
  std::vector<osg::Vec3d> points;
  for (const auto& entry : nodes_)
  {
    EntityNode* node = entry.second.get();
    if (!(node->type() & typeMask & (kelData::PLATFORM | kelData::CUSTOM_RENDERING)) || !node->isVisible())
      continue;
    if (auto* custom = dynamic_cast<CustomRenderingNode*>(node))
      custom->getPickingPoints(points);
    else
      points.assign(1, node->getLocator()->getLocatorPosition());
    for (const osg::Vec3d& point : points)
    {
      const osg::Vec3d window = point * toWindow;
      if (window.z() < 0.0 || window.z() > 1.0)
        continue;
      const double distance = std::hypot(window.x() - x, window.y() - y);
      if (distance < nearestDistance || (!nearest && distance <= nearestDistance))
      {
        nearest = node;
        nearestDistance = distance;
      }
    }
  }
  if (nearest)
    return nearest;

  // Else the nearest drawing under the point.
  osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector =
    new osgUtil::LineSegmentIntersector(osgUtil::Intersector::WINDOW, x, y);
  osgUtil::IntersectionVisitor visitor(intersector);
  visitor.setTraversalMask(static_cast<osg::Node::NodeMask>(typeMask));
  camera->accept(visitor);
  for (const osgUtil::LineSegmentIntersector::Intersection& hit : intersector->getIntersections())
    for (auto it = hit.nodePath.rbegin(); it != hit.nodePath.rend(); ++it)
      if (auto* entity = dynamic_cast<EntityNode*>(*it))
        if (entity->type() & typeMask)
          return entity;
  return nullptr;
}

PlatformNode* ScenarioManager::getHostPlatform(const EntityNode* entity) const
{
  const EntityNode* node = entity;
  while (node && node->type() != kelData::PLATFORM)
    node = node->getHost();
  return const_cast<PlatformNode*>(dynamic_cast<const PlatformNode*>(node));
}

void ScenarioManager::getAllEntities(std::vector<EntityNode*>* nodes) const
{
  nodes->clear();
  for (const auto& entry : nodes_)
    nodes->push_back(entry.second.get());
}

void ScenarioManager::addTool(ScenarioTool* tool)
{
  if (!tool || std::find(tools_.begin(), tools_.end(), tool) != tools_.end())
    return;
  tools_.push_back(tool);
  if (osg::Node* drawing = tool->getNode())
    addChild(drawing);
  tool->onInstall(*this);
}

void ScenarioManager::removeTool(ScenarioTool* tool)
{
  auto it = std::find(tools_.begin(), tools_.end(), tool);
  if (it == tools_.end())
    return;
  osg::ref_ptr<ScenarioTool> keep = tool;
  tools_.erase(it);
  if (osg::Node* drawing = tool->getNode())
    removeChild(drawing);
  tool->onUninstall(*this);
}

void ScenarioManager::getTools(std::vector<osg::ref_ptr<ScenarioTool>>* tools) const
{
  *tools = tools_;
}

void ScenarioManager::addEntity_(kelData::ObjectId id, kelData::ObjectType type)
{
  if (nodes_.count(id))
    return;
  EntityNode* host = find(store_->entityHostId(id));
  osg::ref_ptr<EntityNode> node;
  switch (type)
  {
  case kelData::PLATFORM:
    node = new PlatformNode(id, clamping_.get());
    break;
  case kelData::BEAM:
    if (host)
      node = new BeamNode(id, host);
    break;
  case kelData::GATE:
    if (host)
      node = new GateNode(id, host);
    break;
  case kelData::LASER:
    if (host)
      node = new LaserNode(id, host);
    break;
  case kelData::PROJECTOR:
    if (host)
    {
      osg::ref_ptr<ProjectorNode> projector = new ProjectorNode(id, host);
      osg::ref_ptr<osgEarth::MapNode> mapNode;
      if (mapNode_.lock(mapNode))
        projector->castOn(mapNode->getTerrainEngine());
      node = projector;
    }
    break;
  case kelData::LOB_GROUP:
    if (host)
      node = new LobGroupNode(id, host, clamping_.get());
    break;
  case kelData::CUSTOM_RENDERING:
    node = new CustomRenderingNode(id, host);
    break;
  default:
    break;
  }
  if (!node)
    return;
  if (labelContent_)
    node->setLabelContentCallback(labelContent_->createLabelContentCallback(id));
  nodes_[id] = node;
  byKind_[rank_(type)].push_back(node.get());
  addChild(node);
  prefsChanged_.insert(id);
  dirty_ = true;
  const std::vector<osg::ref_ptr<ScenarioTool>> tools = tools_;
  for (const osg::ref_ptr<ScenarioTool>& tool : tools)
    tool->onEntityAdd(*this, node.get());
}

void ScenarioManager::removeEntity_(kelData::ObjectId id)
{
  auto it = nodes_.find(id);
  if (it == nodes_.end())
    return;
  osg::ref_ptr<EntityNode> node = it->second;
  const std::vector<osg::ref_ptr<ScenarioTool>> tools = tools_;
  for (const osg::ref_ptr<ScenarioTool>& tool : tools)
    tool->onEntityRemove(*this, node.get());
  std::vector<EntityNode*>& kind = byKind_[rank_(node->type())];
  kind.erase(std::remove(kind.begin(), kind.end(), node.get()), kind.end());
  nodes_.erase(it);
  prefsChanged_.erase(id);
  removeChild(node);
}

void ScenarioManager::removeAllEntities_()
{
  while (!nodes_.empty())
    removeEntity_(nodes_.rbegin()->first);
}

void ScenarioManager::setLabelContentManager(LabelContentManager* manager)
{
  labelContent_ = manager;
  for (const auto& entry : nodes_)
  {
    entry.second->setLabelContentCallback(manager ? manager->createLabelContentCallback(entry.first).get() : nullptr);
    prefsChanged_.insert(entry.first);
  }
  dirty_ = true;
}

void ScenarioManager::setUseMaxElevClampPrec(bool useMaxPrecision)
{
  if (useMaxPrecision == clamping_->getUseMaxElevPrec())
    return;
  clamping_->setUseMaxElevPrec(useMaxPrecision);
  replacePlatforms_();
}

void ScenarioManager::setMapNode(osgEarth::MapNode* mapNode)
{
  osg::ref_ptr<osgEarth::MapNode> previous;
  mapNode_.lock(previous);
  for (EntityNode* projector : byKind_[rank_(kelData::PROJECTOR)])
  {
    if (previous)
      static_cast<ProjectorNode*>(projector)->stopCastingOn(previous->getTerrainEngine());
    if (mapNode)
      static_cast<ProjectorNode*>(projector)->castOn(mapNode->getTerrainEngine());
  }
  mapNode_ = mapNode;
  clamping_->setMap(mapNode ? mapNode->getMap() : nullptr);
  replacePlatforms_();
}

void ScenarioManager::replacePlatforms_()
{
  for (EntityNode* platform : byKind_[rank_(kelData::PLATFORM)])
    prefsChanged_.insert(platform->getId());
  dirty_ = true;
}

void ScenarioManager::updateRFCoverage_()
{
  for (EntityNode* node : byKind_[rank_(kelData::BEAM)])
    static_cast<BeamNode*>(node)->updateRFCoverage(rfPropagation_ ? rfPropagation_->getRFPropagation(node->getId()) : nullptr);
}

void ScenarioManager::update()
{
  dirty_ = false;
  if (!store_)
    return;
  // The nodes live apart from each other and their updates wait on memory: a few nodes ahead, each
  // asks for what its update reads through its members; twice as far ahead, for its own memory,
  // which that asking reads.
  using kelCore::kPrefetchAhead;
  for (const std::vector<EntityNode*>& kind : byKind_)
    for (size_t i = 0; i < kind.size(); ++i)
    {
      if (i + 2 * kPrefetchAhead < kind.size())
        kind[i + 2 * kPrefetchAhead]->prefetchNode();
      if (i + kPrefetchAhead < kind.size())
        kind[i + kPrefetchAhead]->prefetchUpdate();
      EntityNode* node = kind[i];
      node->updateFromDataStore(*store_, prefsChanged_.count(node->getId()) > 0);
    }
  updateTracks_();
  prefsChanged_.clear();
  // The nodes moved make only their own bounds dirty.
  dirtyBound();
  const std::vector<osg::ref_ptr<ScenarioTool>> tools = tools_;
  for (const osg::ref_ptr<ScenarioTool>& tool : tools)
    tool->onUpdate(*this, store_->updateTime());
}

void ScenarioManager::updateTracks_()
{
  // Every node of the platform kind is a platform node. Each track reads only its own platform's
  // updates and writes only itself: the tracks are drawn in pieces side by side, but for those whose
  // points the terrain's lookups clamp, which are drawn here.
  const std::vector<EntityNode*>& platforms = byKind_[rank_(kelData::PLATFORM)];
  const auto platformAt = [&platforms](size_t i) { return static_cast<PlatformNode*>(platforms[i]); };
  using kelCore::kPrefetchAhead;
  ParallelLoop::instance().run(platforms.size(), kTracksPerPiece, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i)
    {
      if (i + 2 * kPrefetchAhead < end)
        platformAt(i + 2 * kPrefetchAhead)->getTrackHistory()->prefetchState();
      if (i + kPrefetchAhead < end)
        platformAt(i + kPrefetchAhead)->getTrackHistory()->prefetchUpdate();
      PlatformNode* platform = platformAt(i);
      if (!platform->trackClampedToTerrain())
        platform->updateTrack();
    }
  });
  for (size_t i = 0; i < platforms.size(); ++i)
    platformAt(i)->updateTrack();
}

void ScenarioManager::traverse(osg::NodeVisitor& nv)
{
  if (nv.getVisitorType() == osg::NodeVisitor::UPDATE_VISITOR)
  {
    if (dirty_)
      update();
    updateRFCoverage_();
    // The batch draws the labels of the other kinds too.
    others_.clear();
    for (kelData::ObjectType type : kUpdateOrder)
      if (type != kelData::PLATFORM)
        others_.insert(others_.end(), byKind_[rank_(type)].begin(), byKind_[rank_(type)].end());
    batch_->update(byKind_[rank_(kelData::PLATFORM)], others_);
    dirtyBound();
    // The children are visited only when one of them asks for update traversals (the count the scene
    // graph keeps, less the one the manager adds for itself): in the others an update visitor finds
    // nothing to do, and visiting every entity would cost that every frame.
    if (getNumChildrenRequiringUpdateTraversal() > 1)
      osg::Group::traverse(nv);
  }
  else
    osg::Group::traverse(nv);
  batch_->accept(nv);
}

osg::BoundingSphere ScenarioManager::computeBound() const
{
  osg::BoundingSphere bound = osg::Group::computeBound();
  bound.expandBy(batch_->getBound());
  return bound;
}

}
