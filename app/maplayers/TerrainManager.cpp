/*
 * Keeps a wrapper under an integer id for each tile layer of the map and each image overlay it
 * loads, and announces their coming and going. Tile layers are entered and dropped through the map
 * listener, as the map reports them. Overlays are children of the map node and not map layers, so
 * loading and removing keep their entries directly. A map node must be set before anything is
 * loaded. Layer ids come from one counter that only goes up, which lets wrappers keep their ids
 * across a change of map node.
 */
#include "app/maplayers/TerrainManager.h"

#include <algorithm>
#include <osgEarth/ImageOverlay>
#include <osgEarth/MapCallback>
#include <osgEarth/MapNode>
#include <osgEarth/TileLayer>
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/TerrainRasterSet.h"
#include "kelVis/FocusManager.h"

namespace Orvane::Plugin
{

/// Wraps the tile layers the map gains and drops the wrappers of those it loses.
class TerrainManager::MapListener : public osgEarth::MapCallback
{
public:
  explicit MapListener(TerrainManager* manager) : manager_(manager) {}
  void onLayerAdded(osgEarth::Layer* layer, unsigned) override
  {
    if (manager_)
      manager_->mapLayerAdded_(layer);
  }
  void onLayerRemoved(osgEarth::Layer* layer, unsigned) override
  {
    if (manager_)
      manager_->mapLayerRemoved_(layer);
  }
  /// Stops calling the manager, which is going.
  void detach() { manager_ = nullptr; }

private:
  // Not owned; null after detach(), which turns both callbacks into no-ops.
  TerrainManager* manager_;
};

TerrainManager::TerrainManager(QObject* parent)
  : QObject(parent),
    mapListener_(new MapListener(this))
{
}

TerrainManager::~TerrainManager()
{
  // The map may outlive the manager: it must not call back into it.
  mapListener_->detach();
  // The map node is held weakly, so it may be gone already; then there is nothing to unregister
  // from.
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (mapNode_.lock(mapNode) && mapNode->getMap())
    mapNode->getMap()->removeMapCallback(mapListener_.get());
}

kelVis::FocusManager* TerrainManager::liveFocusManager_() const
{
  return focusManager_.get();
}

osgEarth::TerrainEngineNode* TerrainManager::liveTerrainEngine_() const
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  return mapNode_.lock(mapNode) ? mapNode->getTerrainEngine() : nullptr;
}

int TerrainManager::registerRasterSet(AbstractRasterSet* rasterSet, int& id)
{
  if (!rasterSet)
    return 1;
  id = nextRasterSetId_++;
  rasterSets_[id] = rasterSet;
  return 0;
}

int TerrainManager::removeRasterSet(int id)
{
  // Only the registration goes; layers made from the raster set keep their entries.
  return rasterSets_.erase(id) ? 0 : 1;
}

AbstractRasterSet* TerrainManager::rasterSet(int id) const
{
  const auto found = rasterSets_.find(id);
  return found == rasterSets_.end() ? nullptr : found->second.get();
}

int TerrainManager::loadRasterSet(bool elevation, int rasterSetId, const std::string& layerName, int& layerId,
  std::ostream& errors)
{
  layerId = -1;
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode))
  {
    errors << "Terrain Manager's Map Node not properly configured.\n";
    return 1;
  }
  // This reference keeps the raster set alive until the load is done.
  osg::ref_ptr<AbstractRasterSet> source = rasterSet(rasterSetId);
  if (!source.valid())
  {
    errors << "Invalid Raster Set ID: " << rasterSetId << ".\n";
    return 1;
  }

  if (const auto* file = dynamic_cast<const TerrainRasterSet*>(source.get()))
  {
    // Read before the layer is created, because wrapping it advances the counter: with 7 here, the
    // listener stores the wrapper under 7 and leaves 8 for the next layer.
    const int id = nextLayerId_;
    if (!mapNode->getMap() || !file->createLayer(elevation, layerName, *mapNode->getMap(), errors))
      return 1;
    // Adding the layer to the map has made the map listener wrap it under id.
    layerId = id;
    // For a layer made from a file, layerAdded has already been emitted at this point, so a
    // directly connected slot sees the wrapper without its raster set.
    if (LayerWrapper* wrapper = layer(id))
    {
      wrapper->setTerrainEngine(liveTerrainEngine_());
      wrapper->setRasterSet(source.get());
    }
    return 0;
  }

  const auto* image = dynamic_cast<const ImageRasterSet*>(source.get());
  if (!image)
    return 1;
  osg::ref_ptr<osgEarth::ImageOverlay> overlay = new osgEarth::ImageOverlay(mapNode.get(), image->image());
  overlay->setBounds(image->bounds());
  overlay->setName(layerName);
  mapNode->addChild(overlay.get());
  // The map does not report an overlay, so it is wrapped, stored and announced here. The raster
  // set is handed over before layerAdded, unlike for a file.
  osg::ref_ptr<LayerWrapper> wrapper = new LayerWrapper(nextLayerId_, overlay.get());
  wrapper->setFocusManager(liveFocusManager_());
  wrapper->setTerrainEngine(liveTerrainEngine_());
  wrapper->setRasterSet(source.get());
  if (!wrapper->valid())
    return 1;
  layerId = nextLayerId_++;
  layers_[layerId] = wrapper;
  emit layerAdded(wrapper.get());
  return 0;
}

LayerWrapper* TerrainManager::layer(int id) const
{
  const auto found = layers_.find(id);
  return found == layers_.end() ? nullptr : found->second.get();
}

void TerrainManager::getLayers(std::vector<int>& ids) const
{
  // Appends in ascending id order and does not clear what the vector already holds.
  for (const auto& entry : layers_)
    ids.push_back(entry.first);
}

int TerrainManager::removeLayer(int id, osgEarth::MapNode* mapNode)
{
  const auto found = layers_.find(id);
  if (found == layers_.end())
    return 1;
  // Keeps the wrapper alive while the listener erases its entry during the removal below.
  const osg::ref_ptr<LayerWrapper> wrapper = found->second;
  const bool tileLayer = wrapper->asTileLayer() != nullptr;
  const int result = mapNode ? wrapper->removeLayer(*mapNode) : 1;
  // The map listener forgets a tile layer when the map drops it; an overlay is forgotten here.
  if (!tileLayer)
  {
    emit layerAboutToBeRemoved(wrapper.get());
    // Erased by id after the signal, so a slot can still look the layer up.
    layers_.erase(id);
  }
  return result;
}

LayerWrapper* TerrainManager::wrapTileLayer_(osgEarth::TileLayer* layer)
{
  osg::ref_ptr<LayerWrapper> wrapper = new LayerWrapper(nextLayerId_, layer);
  wrapper->setFocusManager(liveFocusManager_());
  // A refused layer uses up no id. Announcing an accepted one is left to the caller.
  if (!wrapper->valid())
    return nullptr;
  layers_[nextLayerId_++] = wrapper;
  return wrapper.get();
}

void TerrainManager::mapLayerAdded_(osgEarth::Layer* layer)
{
  auto* tileLayer = dynamic_cast<osgEarth::TileLayer*>(layer);
  // An in-memory image turned into a decal layer arrives on the map already wrapped, under its id.
  if (!tileLayer || wrapperOf_(tileLayer) != layers_.end())
    return;
  if (LayerWrapper* wrapper = wrapTileLayer_(tileLayer))
    emit layerAdded(wrapper);
}

// Compares addresses. The layer must not be null, since a null pointer would match the first
// overlay wrapper; both callers check that beforehand.
std::map<int, osg::ref_ptr<LayerWrapper>>::iterator TerrainManager::wrapperOf_(const osgEarth::TileLayer* layer)
{
  return std::find_if(layers_.begin(), layers_.end(),
    [layer](const auto& entry) { return entry.second->asTileLayer() == layer; });
}

void TerrainManager::mapLayerRemoved_(osgEarth::Layer* layer)
{
  auto* tileLayer = dynamic_cast<osgEarth::TileLayer*>(layer);
  if (!tileLayer)
    return;
  const auto entry = wrapperOf_(tileLayer);
  if (entry == layers_.end())
    return;
  // Holds the wrapper past the erase, which may drop the last other reference.
  const osg::ref_ptr<LayerWrapper> wrapper = entry->second;
  emit layerAboutToBeRemoved(wrapper.get());
  layers_.erase(entry);
}

void TerrainManager::setMapNode(osgEarth::MapNode* mapNode)
{
  osg::ref_ptr<osgEarth::MapNode> previous;
  mapNode_.lock(previous);
  if (previous.get() == mapNode)
    return;
  // The old wrappers are set aside so that the new map's own layers start in an empty table.
  std::map<int, osg::ref_ptr<LayerWrapper>> asideWrappers;
  asideWrappers.swap(layers_);
  if (previous.valid() && previous->getMap())
    previous->getMap()->removeMapCallback(mapListener_.get());

  mapNode_ = mapNode;
  if (!mapNode || !mapNode->getMap())
    return;

  osgEarth::LayerVector mapLayers;
  mapNode->getMap()->getLayers(mapLayers);
  for (const osg::ref_ptr<osgEarth::Layer>& mapLayer : mapLayers)
    if (auto* tileLayer = dynamic_cast<osgEarth::TileLayer*>(mapLayer.get()))
      wrapTileLayer_(tileLayer);

  // Wrappers that reload return under their old ids. With ids 3 and 5 in use and 6 next, two
  // layers already on the new map get 6 and 7, so 3 and 5 are still free.
  for (auto& [id, wrapper] : asideWrappers)
  {
    if (wrapper->autoReload() && wrapper->moveToMap(*mapNode) == 0)
      layers_[id] = wrapper;
    else
      emit layerAboutToBeRemoved(wrapper.get());
  }
  // Attached last: during the moves above, the listener would not find the set-aside wrappers in
  // the table and would wrap their layers a second time.
  mapNode->getMap()->addMapCallback(mapListener_.get());
}

void TerrainManager::setFocusManager(kelVis::FocusManager* focusManager)
{
  focusManager_ = focusManager;
  // Wrappers made later receive the focus manager when they are created.
  for (auto& entry : layers_)
    entry.second->setFocusManager(liveFocusManager_());
}

}
