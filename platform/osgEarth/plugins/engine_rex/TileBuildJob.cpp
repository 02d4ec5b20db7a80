/*
 * Builds tiles in two stages, keeping image reading and meshing off the threads that own the tree.
 * The constructor copies the images to reuse, run() leaves its results in the job's own members,
 * and apply() hands them to the target tile.
 */
#include "TileBuildJob.h"

namespace osgEarth { namespace Rex {

osg::ref_ptr<TileNode> buildTile(const TileKey& key, const Ellipsoid& ellipsoid,
  const TileCompositor& compositor, const ImageLayerStack& stack)
{
  osg::ref_ptr<TileNode> tile = new TileNode(key, TileMesh(key, ellipsoid));
  TileCompositor::LayerImages images;
  // compose() fills the images that shadedPasses() only looks up, so it must come first.
  osg::ref_ptr<osg::StateSet> state = compositor.compose(key, stack, images);
  tile->setTexture(state, compositor.shadedPasses(stack, images), images, stack.revision());
  return tile;
}

TileBuildJob::TileBuildJob(TileNode* target, const Ellipsoid& ellipsoid, const TileCompositor* compositor,
  const ImageLayerStack* stack, bool buildChildren)
  : target_(target), ellipsoid_(ellipsoid), compositor_(compositor), stack_(stack),
    buildChildren_(buildChildren)
{
  // The tile's layer images are copied here, on the update or cull thread that owns the tree; those
  // declared stale since the tile's texture was made are read again.
  if (!buildChildren)
  {
    images_ = target->getLayerImages();
    // An image invalidated at revision 5 is dropped if the texture is of revision 4 but kept if it
    // is of 5.
    for (auto image = images_.begin(); image != images_.end();)
      image = stack->invalidatedAt(image->first) > target->getTextureRevision() ? images_.erase(image) : std::next(image);
  }
}

osg::ref_ptr<TileBuildJob> TileBuildJob::children(TileNode* parent, const Ellipsoid& ellipsoid,
  const TileCompositor* compositor, const ImageLayerStack* stack)
{
  return new TileBuildJob(parent, ellipsoid, compositor, stack, true);
}

osg::ref_ptr<TileBuildJob> TileBuildJob::texture(TileNode* tile, const TileCompositor* compositor,
  const ImageLayerStack* stack)
{
  // A texture job builds no mesh, so run() never reads this ellipsoid.
  return new TileBuildJob(tile, Ellipsoid(), compositor, stack, false);
}

void TileBuildJob::run()
{
  if (buildChildren_)
  {
    for (unsigned quadrant = 0; quadrant < 4; ++quadrant)
      children_[quadrant] = buildTile(target_->getKey().createChildKey(quadrant), ellipsoid_, *compositor_, *stack_);
  }
  else
  {
    state_ = compositor_->compose(target_->getKey(), *stack_, images_);
    passes_ = compositor_->shadedPasses(*stack_, images_);
  }
}

void TileBuildJob::apply(unsigned frame)
{
  if (!buildChildren_)
  {
    // The revision is the job's, not the engine's: if the layers changed meanwhile, the mismatch
    // makes cullTile_() request another texture.
    target_->setTexture(state_, passes_, images_, stack_->revision());
    return;
  }
  // Children already in place stay, and this job's are discarded.
  if (target_->hasChildren())
    return;
  for (const osg::ref_ptr<TileNode>& child : children_)
    child->markUsed(frame);
  target_->setChildren(children_);
}

} }
