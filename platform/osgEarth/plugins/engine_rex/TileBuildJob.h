#pragma once

#include "ImageLayerStack.h"
#include "TileCompositor.h"
#include "TileLoader.h"
#include "TileNode.h"

#include <osgEarth/Ellipsoid>

#include <array>

namespace osgEarth { namespace Rex {

/// Terrain work for a loader thread: the four children of a tile, meshes and textures, or a new
/// texture for a tile whose layers changed. run() does the work; the update traversal then calls
/// apply(), which puts the result in the tree.
class TileBuildJob : public TileLoader::Job
{
public:
  /// Builds the four children of `parent` with the layers of `stack`.
  static osg::ref_ptr<TileBuildJob> children(TileNode* parent, const Ellipsoid& ellipsoid,
    const TileCompositor* compositor, const ImageLayerStack* stack);
  /// Composes a new texture of `tile` from `stack`, with the layer tiles it already has.
  static osg::ref_ptr<TileBuildJob> texture(TileNode* tile, const TileCompositor* compositor,
    const ImageLayerStack* stack);

  void run() override;
  /// Gives the tile its children (unless it has some already) or its texture. New children count as
  /// wanted in the frame, so that they are not dropped before a cull traversal has seen them.
  void apply(unsigned frame);

protected:
  ~TileBuildJob() override = default;

private:
  TileBuildJob(TileNode* target, const Ellipsoid& ellipsoid, const TileCompositor* compositor,
    const ImageLayerStack* stack, bool buildChildren);

  osg::ref_ptr<TileNode> target_;
  Ellipsoid ellipsoid_;
  osg::ref_ptr<const TileCompositor> compositor_;
  osg::ref_ptr<const ImageLayerStack> stack_;
  bool buildChildren_;

  std::array<osg::ref_ptr<TileNode>, 4> children_;
  osg::ref_ptr<osg::StateSet> state_;
  TileCompositor::ShadedPasses passes_;
  TileCompositor::LayerImages images_;
};

/// Makes a tile of the key, mesh and texture, on the calling thread.
osg::ref_ptr<TileNode> buildTile(const TileKey& key, const Ellipsoid& ellipsoid,
  const TileCompositor& compositor, const ImageLayerStack& stack);

} }
