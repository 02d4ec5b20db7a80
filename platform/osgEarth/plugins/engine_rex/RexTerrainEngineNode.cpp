#include "RexTerrainEngineNode.h"

#include "HorizonCuller.h"
#include "TileBuildJob.h"
#include "TileDetail.h"

#include <osg/CullFace>
#include <osg/TexEnv>
#include <osgUtil/CullVisitor>
#include <osgEarth/Map>
#include <osgEarth/Registry>

#include <algorithm>
#include <string>

namespace osgEarth { namespace Rex {

const char* const RexTerrainEngineNode::kLoadingActivity = "Loading terrain";

namespace {

/// A tile whose layers have finer data than its texture is split when its bounding sphere spans more
/// pixels than this many times the texels across its texture.
constexpr float kRefineDiameterPerTexel = 1.5f;
/// The texels across the layers' tiles the engine expects.
constexpr float kLayerTileTexels = 256.0f;
/// A tile is split when its mesh may lie more pixels than this off the ellipsoid on screen.
constexpr double kMaxErrorPixels = 1.0;
/// Threads that build tiles.
constexpr unsigned kLoaderThreads = 2;

/// Tells the engine of a layer's changes that alter the tile textures.
class LayerListener : public VisibleLayerCallback
{
public:
  explicit LayerListener(RexTerrainEngineNode* engine) : engine_(engine) {}

  void onOpen(Layer*) override { dirty(); }
  void onClose(Layer*) override { dirty(); }
  void onVisibleChanged(VisibleLayer*) override { dirty(); }
  void onOpacityChanged(VisibleLayer*) override { dirty(); }

  /// Asks the engine, while it lives, to re-texture its tiles at the next update.
  void dirty()
  {
    osg::ref_ptr<RexTerrainEngineNode> engine;
    if (engine_.lock(engine))
      engine->dirtyLayers();
  }

private:
  osg::observer_ptr<RexTerrainEngineNode> engine_;
};

/// Tells the engine of changes of the map's layer list, and listens to the layers it gains.
class MapListener : public MapCallback
{
public:
  explicit MapListener(LayerListener* layerListener) : layerListener_(layerListener) {}

  void onLayerAdded(Layer* layer, unsigned) override
  {
    layer->addCallback(layerListener_.get());
    layerListener_->dirty();
  }
  void onLayerRemoved(Layer* layer, unsigned) override
  {
    layer->removeCallback(layerListener_.get());
    layerListener_->dirty();
  }
  void onLayerMoved(Layer*, unsigned, unsigned) override { layerListener_->dirty(); }

private:
  osg::ref_ptr<LayerListener> layerListener_;
};

}

struct RexTerrainEngineNode::CullContext
{
  osgUtil::CullVisitor& cv;
  osg::Vec3d eye;
  HorizonCuller horizon;
  unsigned frame;
  unsigned textureLevel;
};

RexTerrainEngineNode::RexTerrainEngineNode()
  : compositor_(new TileCompositor), layers_(new ImageLayerStack), loader_(new TileLoader(kLoaderThreads))
{
  setNumChildrenRequiringUpdateTraversal(getNumChildrenRequiringUpdateTraversal() + 1);

  osg::StateSet* state = getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK), osg::StateAttribute::ON);
  state->setTextureAttribute(0, new osg::TexEnv(osg::TexEnv::REPLACE));
}

RexTerrainEngineNode::~RexTerrainEngineNode()
{
  detach_();
}

void RexTerrainEngineNode::setMap(Map* map)
{
  detach_();
  TerrainEngineNode::setMap(map);
  if (!map)
    return;

  ellipsoid_ = map->getSRS()->getEllipsoid();
  layers_ = stackNow_(*map, layers_->revision() + 1);
  osg::ref_ptr<LayerListener> layerListener = new LayerListener(this);
  layerListener_ = layerListener;
  mapListener_ = map->addMapCallback(new MapListener(layerListener.get()));
  LayerVector layers;
  map->getLayers(layers);
  for (const osg::ref_ptr<Layer>& layer : layers)
    layer->addCallback(layerListener_.get());

  unsigned wide = 0, high = 0;
  map->getProfile()->getNumTiles(0, wide, high);
  for (unsigned y = 0; y < high; ++y)
    for (unsigned x = 0; x < wide; ++x)
      roots_.push_back(buildTile(TileKey(0, x, y, map->getProfile()), ellipsoid_, *compositor_, *layers_));
  dirtyBound();
}

void RexTerrainEngineNode::setColor(const Color& color)
{
  TerrainEngineNode::setColor(color);
  dirtyLayers();
}

osg::ref_ptr<ImageLayerStack> RexTerrainEngineNode::stackNow_(const Map& map, unsigned revision,
  const ImageLayerStack::Invalidations& invalidations) const
{
  osg::Vec4ub ground;
  for (unsigned c = 0; c < 4; ++c)
    ground[c] = static_cast<unsigned char>(std::clamp(getColor()[c], 0.0f, 1.0f) * 255.0f + 0.5f);
  return new ImageLayerStack(map, ground, revision, invalidations);
}

void RexTerrainEngineNode::detach_()
{
  osg::ref_ptr<Map> map = getMap();
  if (map.valid())
  {
    map->removeMapCallback(mapListener_.get());
    LayerVector layers;
    map->getLayers(layers);
    for (const osg::ref_ptr<Layer>& layer : layers)
      layer->removeCallback(layerListener_.get());
  }
  mapListener_ = nullptr;
  layerListener_ = nullptr;
  loader_->clear();
  reportActivity_();
  roots_.clear();
}

osg::BoundingSphere RexTerrainEngineNode::computeBound() const
{
  return osg::BoundingSphere(osg::Vec3(), float(ellipsoid_.getRadiusEquator()));
}

void RexTerrainEngineNode::traverse(osg::NodeVisitor& nv)
{
  if (nv.getVisitorType() == osg::NodeVisitor::UPDATE_VISITOR && nv.getFrameStamp())
    update_(nv.getFrameStamp()->getFrameNumber());
  else if (osgUtil::CullVisitor* cv = nv.asCullVisitor())
    cull_(*cv);
  else
    for (const osg::ref_ptr<TileNode>& root : roots_)
      traverseLastDrawn_(root.get(), nv);
  TerrainEngineNode::traverse(nv);
}

void RexTerrainEngineNode::invalidateRegion(const std::vector<const Layer*>& layers, const GeoExtent&, unsigned,
  unsigned)
{
  std::lock_guard<std::mutex> lock(invalidMutex_);
  for (const Layer* layer : layers)
    if (layer)
      invalidLayers_.push_back(layer->getUID());
}

void RexTerrainEngineNode::update_(unsigned frame)
{
  osg::ref_ptr<Map> map = getMap();
  std::vector<UID> invalid;
  {
    std::lock_guard<std::mutex> lock(invalidMutex_);
    invalid.swap(invalidLayers_);
  }
  // Colour filters and shader functions change without telling: they are looked at on every update.
  const bool filtersChanged = layers_->filtersChanged() || layers_->shadingChanged();
  if ((layersDirty_.exchange(false) || !invalid.empty() || filtersChanged) && map.valid())
  {
    const unsigned revision = layers_->revision() + 1;
    ImageLayerStack::Invalidations invalidations = layers_->invalidations();
    for (UID layer : invalid)
      invalidations[layer] = revision;
    osg::ref_ptr<ImageLayerStack> layers = stackNow_(*map, revision, invalidations);
    if (!invalid.empty() || !layers->sameLayersAs(*layers_))
      layers_ = layers;
  }
  for (const osg::ref_ptr<TileLoader::Job>& job : loader_->takeFinished())
    static_cast<TileBuildJob*>(job.get())->apply(frame);
  // Requests of the last frame's cull stay; older ones are no longer wanted.
  if (frame > 0)
    loader_->dropRequestsBefore(frame - 1);
  evict_(frame);
  reportActivity_();
}

void RexTerrainEngineNode::cull_(osgUtil::CullVisitor& cv)
{
  if (roots_.empty() || !cv.getFrameStamp())
    return;
  const osg::Vec3d eye = osg::Vec3d() * osg::Matrixd::inverse(*cv.getModelViewMatrix());
  CullContext context{cv, eye, HorizonCuller(ellipsoid_.getRadiusEquator(), ellipsoid_.getRadiusPolar(), eye),
    cv.getFrameStamp()->getFrameNumber(), layers_->getDeepestDataLevel()};
  for (const osg::ref_ptr<TileNode>& root : roots_)
    cullTile_(root.get(), context);
  reportActivity_();
}

void RexTerrainEngineNode::cullTile_(TileNode* tile, CullContext& context)
{
  const osg::BoundingSphere bound(osg::Vec3(tile->getBound().center()), float(tile->getBound().radius()));
  if (context.cv.isCulled(bound) || context.horizon.isHidden(tile->getBound()))
    return;
  tile->markUsed(context.frame);

  // The scene graph's pixel size of a sphere is the number of pixels its diameter spans, seen from
  // the sphere's centre distance; the mesh's error is measured at the tile's nearest possible point.
  const TileKey& key = tile->getKey();
  const float lodScale = context.cv.getLODScale();
  const float diameter = context.cv.clampedPixelSize(bound) / lodScale;
  const double toCentre = (tile->getBound().center() - context.eye).length();
  const double toNearest = std::max(toCentre - tile->getBound().radius(), 1.0);
  const double errorPixels = 0.5 * context.cv.clampedPixelSize(bound.center(), float(tile->getGeometricError())) *
                             toCentre / toNearest / lodScale;
  const unsigned depth = TileDetail(key.getLOD()).depth;
  const bool sharper = key.getLOD() + depth < context.textureLevel &&
                       diameter > kRefineDiameterPerTexel * kLayerTileTexels * float(1u << depth);
  const bool refine = key.getLOD() < kMaxLevel && (sharper || errorPixels > kMaxErrorPixels);
  if (refine && tile->hasChildren())
  {
    for (unsigned quadrant = 0; quadrant < 4; ++quadrant)
      cullTile_(tile->getChild(quadrant), context);
    return;
  }

  // Coarse levels first, then the larger on screen.
  const auto priority = [&](unsigned lod) { return -1e6 * lod + std::min(diameter, 1e6f - 1.0f); };
  if (refine)
    loader_->request("children " + key.str(), priority(key.getLOD() + 1), context.frame, [&] {
      return TileBuildJob::children(tile, ellipsoid_, compositor_.get(), layers_.get());
    });
  if (tile->getTextureRevision() != layers_->revision())
    loader_->request("texture " + key.str(), priority(key.getLOD()), context.frame, [&] {
      return TileBuildJob::texture(tile, compositor_.get(), layers_.get());
    });
  tile->getDrawable()->accept(context.cv);
}

void RexTerrainEngineNode::traverseLastDrawn_(TileNode* tile, osg::NodeVisitor& nv)
{
  // A tile was drawn as its children when one of them was wanted in the same frame as the tile.
  bool refined = false;
  for (unsigned quadrant = 0; quadrant < 4 && tile->hasChildren(); ++quadrant)
    refined = refined || tile->getChild(quadrant)->getLastUsed() == tile->getLastUsed();
  if (!refined || tile->getLastUsed() == 0)
  {
    tile->getDrawable()->accept(nv);
    return;
  }
  for (unsigned quadrant = 0; quadrant < 4; ++quadrant)
    traverseLastDrawn_(tile->getChild(quadrant), nv);
}

unsigned RexTerrainEngineNode::getNumTiles() const
{
  unsigned count = 0;
  for (const osg::ref_ptr<TileNode>& root : roots_)
    count += root->countTiles();
  return count;
}

void RexTerrainEngineNode::evict_(unsigned frame)
{
  unsigned count = getNumTiles();
  if (count <= kMaxTiles)
    return;
  // Candidates: tiles whose four children are leaves that no cull wanted in this or the last frame.
  std::vector<std::pair<unsigned, TileNode*>> candidates;
  std::vector<TileNode*> pending(roots_.size());
  std::transform(roots_.begin(), roots_.end(), pending.begin(), [](const auto& root) { return root.get(); });
  while (!pending.empty())
  {
    TileNode* tile = pending.back();
    pending.pop_back();
    if (!tile->hasChildren())
      continue;
    bool leaves = true;
    unsigned lastUsed = 0;
    for (unsigned quadrant = 0; quadrant < 4; ++quadrant)
    {
      TileNode* child = tile->getChild(quadrant);
      leaves = leaves && !child->hasChildren();
      lastUsed = std::max(lastUsed, child->getLastUsed());
      pending.push_back(child);
    }
    if (leaves && lastUsed + 1 < frame)
      candidates.emplace_back(lastUsed, tile);
  }
  std::sort(candidates.begin(), candidates.end(),
    [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < candidates.size() && count > kMaxTiles; ++i)
  {
    candidates[i].second->removeChildren();
    count -= 4;
  }
}

void RexTerrainEngineNode::reportActivity_()
{
  const size_t jobs = loader_->size();
  if (reportedJobs_.exchange(jobs) == jobs)
    return;
  if (jobs > 0)
    Registry::instance()->beginActivity(kLoadingActivity, std::to_string(jobs) + " tiles");
  else
    Registry::instance()->endActivity(kLoadingActivity);
}

} }
