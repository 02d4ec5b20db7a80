#pragma once

#include "TileCompositor.h"
#include "TileMesh.h"

#include <osg/Group>
#include <osg/Referenced>
#include <osg/StateSet>
#include <osg/ref_ptr>
#include <osgEarth/TileKey>

#include <array>
#include <atomic>

namespace osgEarth { namespace Rex {

/// One tile of the terrain's quad-tree: its mesh, the texture state it is drawn with, the passes of its
/// shaded layers and, once all four are built, its children. The tree is changed only in the update
/// traversal; the cull traversals read it and record when each tile was last wanted, which is safe
/// from several cull threads at once.
class TileNode : public osg::Referenced
{
public:
  TileNode(const TileKey& key, const TileMesh& mesh);

  const TileKey& getKey() const { return key_; }
  /// The bounding sphere of the mesh, in geocentric metres.
  const osg::BoundingSphered& getBound() const { return bound_; }
  /// How far the mesh may lie below the ellipsoid, in metres.
  double getGeometricError() const { return error_; }
  /// The tile's passes, for the cull traversal: first the mesh with the tile's texture state, then the
  /// mesh once per shaded layer under the layer's state set.
  osg::Group* getDrawable() const { return node_.get(); }

  /// Draws the tile with new texture state and shaded passes, made from the layers of `revision`
  /// (whose tiles are `images`). State sets are replaced, never changed, so a draw still using the old
  /// ones is safe.
  void setTexture(osg::StateSet* state, const TileCompositor::ShadedPasses& passes,
    const TileCompositor::LayerImages& images, unsigned revision);
  const TileCompositor::LayerImages& getLayerImages() const { return images_; }
  unsigned getTextureRevision() const { return revision_; }

  bool hasChildren() const { return children_[0].valid(); }
  /// The child of the quadrant (0 north-west, 1 north-east, 2 south-west, 3 south-east); null when
  /// the tile has no children.
  TileNode* getChild(unsigned quadrant) const { return children_[quadrant].get(); }
  void setChildren(const std::array<osg::ref_ptr<TileNode>, 4>& children) { children_ = children; }
  void removeChildren() { children_ = {}; }
  /// The number of tiles in the subtree, this one included.
  unsigned countTiles() const;

  /// Records that a cull traversal of the frame wanted the tile.
  void markUsed(unsigned frame) { lastUsed_.store(frame, std::memory_order_relaxed); }
  /// The frame that last wanted the tile; 0 when none did.
  unsigned getLastUsed() const { return lastUsed_.load(std::memory_order_relaxed); }

protected:
  ~TileNode() override = default;

private:
  TileKey key_;
  osg::BoundingSphered bound_;
  double error_;
  osg::ref_ptr<osg::Node> mesh_;
  osg::ref_ptr<osg::Group> node_;
  TileCompositor::LayerImages images_;
  unsigned revision_ = 0;
  std::array<osg::ref_ptr<TileNode>, 4> children_;
  std::atomic<unsigned> lastUsed_{0};
};

} }
