#pragma once

#include "ImageLayerStack.h"
#include "TileCompositor.h"
#include "TileLoader.h"
#include "TileNode.h"

#include <osgEarth/Ellipsoid>
#include <osgEarth/MapCallback>
#include <osgEarth/TerrainEngineNode>
#include <osgEarth/VisibleLayerCallback>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace osgUtil { class CullVisitor; }

namespace osgEarth { namespace Rex {

/// Draws the map's ellipsoid as a quad-tree of textured tiles from the map's profile. Each cull
/// traversal picks, per view, the tiles whose size on screen suits their texture and whose shape is
/// true enough: a tile is replaced by its four children (once all four are built, down to level 7) when
/// its layers have finer data than its texture (which holds the detail of a deeper level, see
/// TileDetail) and its bounding sphere spans more pixels than 1.5 times its texels across (768 for a
/// 512-texel texture), or when its flat cells may lie more than a pixel off the ellipsoid as seen from
/// the eye. Tiles outside the view or behind
/// the horizon are skipped with their subtrees. Missing children and textures are built on loader
/// threads, the coarsest and largest on screen first, and enter the tree in the update traversal, so no
/// frame waits for them; meanwhile the parent is drawn. The tree holds about 200 tiles: beyond that,
/// the children of the tiles least recently drawn are dropped (never those wanted in the last two
/// frames, so a view that needs more keeps them). The engine listens to the map and its image layers:
/// any change of the layer list, of a layer's visibility or opacity, or a layer opened or closed gives
/// the tiles new textures (looked at once per frame, in the update traversal), while the old ones show
/// until the new are built. While tiles are being built the registry lists the activity
/// "Loading terrain: <n> tiles". A change of the globe colour, or of an image layer's colour filters
/// (looked at once per frame), gives the tiles new textures in the same way. An image layer whose state
/// set holds a virtual program with functions is drawn in a pass of its own over the other layers
/// (see TileCompositor), so that its functions and uniforms apply; gaining or losing them (looked at
/// once per frame) re-textures the tiles too.
///
/// Drawn with the fixed-function pipeline (texture replaces colour, lighting off, back faces culled),
/// which works in compatibility contexts; core-profile contexts would need shaders.
class RexTerrainEngineNode : public TerrainEngineNode
{
public:
  /// The activity the registry lists while tiles are being built.
  static const char* const kLoadingActivity;
  /// The deepest level the tree refines to (its textures have the detail of level 8).
  static constexpr unsigned kMaxLevel = 7;
  /// The number of tiles the tree is kept to (each with about 1.3 MB of texture, the roots 5 MB).
  static constexpr unsigned kMaxTiles = 200;

  RexTerrainEngineNode();

  /// Builds the root tiles of the map's profile (on the calling thread) and starts listening to the
  /// map; null detaches the map and drops every tile.
  void setMap(Map* map) override;

  /// Update: takes the finished tiles, composes the layer list again when it changed, drops unused
  /// tiles. Cull: selects and draws the tiles. Other visitors see the tiles last drawn.
  void traverse(osg::NodeVisitor& nv) override;
  /// The ellipsoid's bounding sphere.
  osg::BoundingSphere computeBound() const override;

  /// Tells the engine that the map's image layers changed; the next update traversal looks again.
  void dirtyLayers() { layersDirty_ = true; }
  /// The globe colour shows from the next update traversal on, where no visible layer has data.
  void setColor(const Color& color) override;
  /// Reads the layers' images again for every tile (whatever the region and levels), from the next
  /// update traversal on; the old textures show until the new are built.
  void invalidateRegion(const std::vector<const Layer*>& layers, const GeoExtent& extent, unsigned minLevel,
    unsigned maxLevel) override;
  /// The number of tiles in the tree (built, whether drawn or not).
  unsigned getNumTiles() const;

  const char* libraryName() const override { return "osgEarth"; }
  const char* className() const override { return "RexTerrainEngineNode"; }

protected:
  ~RexTerrainEngineNode() override;

private:
  struct CullContext;

  void detach_();
  /// The stack of the map's layers now, over the globe colour.
  osg::ref_ptr<ImageLayerStack> stackNow_(const Map& map, unsigned revision,
    const ImageLayerStack::Invalidations& invalidations = ImageLayerStack::Invalidations()) const;
  void update_(unsigned frame);
  void cull_(osgUtil::CullVisitor& cv);
  void cullTile_(TileNode* tile, CullContext& context);
  void traverseLastDrawn_(TileNode* tile, osg::NodeVisitor& nv);
  void evict_(unsigned frame);
  void reportActivity_();

  Ellipsoid ellipsoid_;
  osg::ref_ptr<TileCompositor> compositor_;
  osg::ref_ptr<const ImageLayerStack> layers_;
  std::vector<osg::ref_ptr<TileNode>> roots_;
  std::atomic<bool> layersDirty_{false};
  std::mutex invalidMutex_;
  std::vector<UID> invalidLayers_;
  std::atomic<size_t> reportedJobs_{0};
  osg::ref_ptr<MapCallback> mapListener_;
  osg::ref_ptr<VisibleLayerCallback> layerListener_;
  // Last, so that its threads stop before anything they use goes.
  std::unique_ptr<TileLoader> loader_;
};

} }
