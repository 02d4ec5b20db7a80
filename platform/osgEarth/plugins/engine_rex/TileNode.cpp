#include "TileNode.h"

namespace osgEarth { namespace Rex {

TileNode::TileNode(const TileKey& key, const TileMesh& mesh)
  : key_(key), bound_(mesh.bound), error_(mesh.error), node_(mesh.node)
{
}

void TileNode::setTexture(osg::StateSet* state, const TileCompositor::LayerImages& images, unsigned revision)
{
  node_->setStateSet(state);
  images_ = images;
  revision_ = revision;
}

unsigned TileNode::countTiles() const
{
  unsigned count = 1;
  for (const osg::ref_ptr<TileNode>& child : children_)
    if (child.valid())
      count += child->countTiles();
  return count;
}

} }
