#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>
#include <QObject>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "app/maplayers/AbstractRasterSet.h"
#include "app/maplayers/LayerWrapper.h"

namespace kelVis
{
class FocusManager;
}
namespace osgEarth
{
class Layer;
class MapNode;
class TerrainEngineNode;
class TileLayer;
}

namespace Orvane::Plugin
{

/**
 * The plug-in API's view of the map in integer ids. It keeps the raster sets
 * that plug-ins register, makes map layers of them on request, and wraps
 * every tile layer of the current map in a LayerWrapper, whoever added the
 * layer, so that any layer can be queried and changed by its id. Raster-set
 * ids and layer ids are separate counters from 0 that only grow. A change of
 * map node wraps the new map's layers under fresh ids; wrappers that reload
 * themselves move along and keep their ids. Results are 0 for success and 1
 * for failure. GUI thread only.
 */
class TerrainManager : public QObject
{
  Q_OBJECT

public:
  explicit TerrainManager(QObject* parent = nullptr);
  /// Releases every wrapper and raster set without signals and stops listening to the map.
  ~TerrainManager() override;

  /// Keeps the raster set under the next raster-set id, written to id; 1 for a null raster set (id untouched).
  int registerRasterSet(AbstractRasterSet* rasterSet, int& id);
  /// Forgets the raster set; layers made from it stay. 1 for an unknown id.
  int removeRasterSet(int id);
  /// The raster set of the id, or null.
  AbstractRasterSet* rasterSet(int id) const;
  /// Makes a layer of the raster set (an image overlay of an in-memory image, else a texture or, with
  /// elevation, an altitude layer) and writes its id to layerId (-1 on failure, with the reason on errors).
  int loadRasterSet(bool elevation, int rasterSetId, const std::string& layerName, int& layerId,
    std::ostream& errors);
  /// The wrapper of the layer id, or null.
  LayerWrapper* layer(int id) const;
  /// Appends every layer id in ascending order.
  void getLayers(std::vector<int>& ids) const;
  /// Takes the layer off the map node; 1 for an unknown id or a null map node.
  int removeLayer(int id, osgEarth::MapNode* mapNode);
  /// Follows the scene's map node (held weakly); see the class comment.
  void setMapNode(osgEarth::MapNode* mapNode);
  /// Keeps the focus manager weakly and hands it to every wrapper.
  void setFocusManager(kelVis::FocusManager* focusManager);

signals:
  /// A wrapper arrived (a layer was loaded or appeared on the map).
  void layerAdded(Orvane::Plugin::LayerWrapper* wrapper);
  /// A wrapper is about to be released.
  void layerAboutToBeRemoved(Orvane::Plugin::LayerWrapper* wrapper);

private:
  class MapListener;

  kelVis::FocusManager* liveFocusManager_() const;
  osgEarth::TerrainEngineNode* liveTerrainEngine_() const;
  /// Wraps a tile layer under the next id and hands it the focus manager; null for an invalid wrapper.
  LayerWrapper* wrapTileLayer_(osgEarth::TileLayer* layer);
  void mapLayerAdded_(osgEarth::Layer* layer);
  void mapLayerRemoved_(osgEarth::Layer* layer);
  /// The entry of the wrapper (the lowest id) that holds the tile layer, or the end.
  std::map<int, osg::ref_ptr<LayerWrapper>>::iterator wrapperOf_(const osgEarth::TileLayer* layer);

  int nextRasterSetId_ = 0;
  std::map<int, osg::ref_ptr<AbstractRasterSet>> rasterSets_;
  int nextLayerId_ = 0;
  std::map<int, osg::ref_ptr<LayerWrapper>> layers_;
  osg::observer_ptr<osgEarth::MapNode> mapNode_;
  osg::ref_ptr<MapListener> mapListener_;
  osg::observer_ptr<kelVis::FocusManager> focusManager_;
};

}
