/*
 * Arranges a tile's passes as children of one group: child 0 carries the composited texture state,
 * and one child per shaded layer follows. All of them hold the same mesh node, so a further pass
 * adds state but no geometry.
 */
#include "TileNode.h"

namespace osgEarth { namespace Rex {

TileNode::TileNode(const TileKey& key, const TileMesh& mesh)
  : key_(key), bound_(mesh.bound), error_(mesh.error), mesh_(mesh.node), node_(new osg::Group)
{
  node_->setName(key.str());
  osg::ref_ptr<osg::Group> base = new osg::Group;
  base->addChild(mesh_);
  node_->addChild(base);
}

void TileNode::setTexture(osg::StateSet* state, const TileCompositor::ShadedPasses& passes,
  const TileCompositor::LayerImages& images, unsigned revision)
{
  node_->getChild(0)->setStateSet(state);
  // Keeps child 0. With no shaded passes from before, the count is 0 and nothing goes.
  node_->removeChildren(1, node_->getNumChildren() - 1);
  for (const TileCompositor::ShadedPass& pass : passes)
  {
    osg::ref_ptr<osg::Group> layer = new osg::Group, image = new osg::Group;
    layer->setStateSet(pass.layerState);
    image->setStateSet(pass.imageState);
    image->addChild(mesh_);
    layer->addChild(image);
    node_->addChild(layer);
  }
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
