/*
 * Gives one map layer a common face whichever form it has: a tile layer in the map, or an image
 * overlay hung under the map node. An overlay given a non-zero altitude becomes a decal layer,
 * which is then held both as decalLayer_ and as layer_ while imageOverlay_ is cleared; tests of
 * these pointers choose each method's branch. Changed bounds of an image raster set arrive through
 * a callback and move the overlay or decal. Setters that have a signal stay silent when the value
 * is already current. The raster set, terrain engine and focus manager are observed, not owned.
 */
#include "app/maplayers/LayerWrapper.h"

#include <vector>
#include <osgEarth/DecalImageLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/ImageOverlay>
#include <osgEarth/MapNode>
#include <osgEarth/SpatialReference>
#include <osgEarth/TerrainEngineNode>
#include <osgEarth/TileLayer>
#include "app/extensions/ExtensionConstants.h"
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/RasterSetCallback.h"
#include "kelUtil/RecenterEyeOnArea.h"
#include "kelVis/FocusManager.h"
#include "qttoolkit/mapdata/EarthFileText.h"

namespace Orvane::Plugin
{

namespace
{

/// The configuration keys that name a layer's source.
constexpr char URL_CONFIG_KEY[] = "url";
constexpr char FILE_CONFIG_KEY[] = "filename";

osg::ref_ptr<const osgEarth::SpatialReference> wgs84()
{
  return osgEarth::SpatialReference::create("wgs84", "");
}

/// Merges the old state set, when there is one, into the target's.
void mergeStateSet(const osg::StateSet* from, osg::StateSet* into)
{
  if (from && into)
    into->merge(*from);
}

}

// The decal layer carries a single image, so one id serves both for adding it and for asking its
// extent.
const std::string LayerWrapper::DECAL_IMAGE_ID = "0";

/// Moves the overlay, or the decal, when the bounds of the image raster set change.
class LayerWrapper::ImageBoundsUpdater : public RasterSetCallback
{
public:
  // The wrapper is only observed, so the callback does not keep it alive; a change that arrives
  // after the wrapper is gone is ignored.
  explicit ImageBoundsUpdater(LayerWrapper* wrapper) : wrapper_(wrapper) {}

  void rasterSetChanged(const AbstractRasterSet& rasterSet) override
  {
    const auto* image = dynamic_cast<const ImageRasterSet*>(&rasterSet);
    osg::ref_ptr<LayerWrapper> wrapper;
    if (!image || !wrapper_.lock(wrapper))
      return;
    // A decal has its extent fixed when it is added and must be placed anew, while an overlay can
    // simply take the new bounds.
    if (wrapper->decalLayer_.valid())
      wrapper->reseatImageInDecal_();
    else if (wrapper->imageOverlay_.valid())
      wrapper->imageOverlay_->setBounds(image->bounds());
  }

private:
  osg::observer_ptr<LayerWrapper> wrapper_;
};

LayerWrapper::LayerWrapper(int layerId, osgEarth::TileLayer* layer)
  : layerId_(layerId),
    layer_(layer)
{
}

// The cast selects the tile-layer constructor, which a bare null pointer could not do. Only
// wrappers that start from an overlay get an updater; for the others setRasterSet() registers no
// callback.
LayerWrapper::LayerWrapper(int layerId, osgEarth::ImageOverlay* overlay)
  : LayerWrapper(layerId, static_cast<osgEarth::TileLayer*>(nullptr))
{
  imageOverlay_ = overlay;
  boundsUpdater_ = std::make_shared<ImageBoundsUpdater>(this);
}

LayerWrapper::~LayerWrapper()
{
  // The raster set may already be gone, so it is locked before the callback is taken back.
  osg::ref_ptr<AbstractRasterSet> rasterSet;
  if (boundsUpdater_ && rasterSet_.lock(rasterSet))
    if (auto* image = dynamic_cast<ImageRasterSet*>(rasterSet.get()))
      image->removeCallback(boundsUpdater_);
}

bool LayerWrapper::valid() const
{
  return layer_.valid() || imageOverlay_.valid();
}

osgEarth::TileLayer* LayerWrapper::asTileLayer() const
{
  return layer_.get();
}

osgEarth::ImageLayer* LayerWrapper::asImageLayer() const
{
  // Null for tile layers that are not image layers, and for an overlay until it has become a
  // decal.
  return dynamic_cast<osgEarth::ImageLayer*>(layer_.get());
}

AbstractRasterSet* LayerWrapper::rasterSet() const
{
  return rasterSet_.get();
}

void LayerWrapper::setRasterSet(AbstractRasterSet* rasterSet)
{
  rasterSet_ = rasterSet;
  if (boundsUpdater_)
    if (auto* image = dynamic_cast<ImageRasterSet*>(rasterSet))
      image->addCallback(boundsUpdater_);
}

void LayerWrapper::setTerrainEngine(osgEarth::TerrainEngineNode* engine)
{
  terrainEngine_ = engine;
}

void LayerWrapper::setFocusManager(kelVis::FocusManager* focusManager)
{
  focusManager_ = focusManager;
}

osg::StateSet* LayerWrapper::getOrCreateStateSet()
{
  if (imageOverlay_.valid())
    return imageOverlay_->getOrCreateStateSet();
  if (layer_.valid())
    return layer_->getOrCreateStateSet();
  return nullptr;
}

std::string LayerWrapper::getName() const
{
  if (layer_.valid())
    return layer_->getName();
  if (imageOverlay_.valid())
    return imageOverlay_->getName();
  return std::string();
}

void LayerWrapper::setName(const std::string& name)
{
  if (name == getName())
    return;
  if (layer_.valid())
    layer_->setName(name);
  else if (imageOverlay_.valid())
    imageOverlay_->setName(name);
  emit nameChanged(QString::fromStdString(name));
}

std::string LayerWrapper::getFilenameOrUrl() const
{
  if (layer_.valid())
  {
    const osgEarth::Config config = layer_->getConfig();
    // A URL wins over a file name when the configuration holds both.
    const std::string url = config.value(URL_CONFIG_KEY);
    return url.empty() ? config.value(FILE_CONFIG_KEY) : url;
  }
  if (imageOverlay_.valid() && imageOverlay_->getImage())
    return imageOverlay_->getImage()->getFileName();
  return std::string();
}

bool LayerWrapper::getVisible() const
{
  if (layer_.valid())
    return layer_->getVisible();
  if (imageOverlay_.valid())
    return imageOverlay_->getNodeMask() != 0;
  return false;
}

void LayerWrapper::setVisible(bool visible)
{
  if (visible == getVisible())
    return;
  if (layer_.valid())
  {
    // Hiding also closes the layer, so showing it has to open it again before the flag is set.
    if (visible && !layer_->isOpen())
      layer_->open();
    else if (!visible)
      layer_->close();
    layer_->setVisible(visible);
  }
  else if (imageOverlay_.valid())
  {
    // An overlay has no visibility flag here: its node mask serves as one, and getVisible() reads
    // any non-zero mask as shown.
    imageOverlay_->setNodeMask(visible ? ~0u : 0u);
  }
  emit visibilityChanged(visible);
}

double LayerWrapper::getOpacity() const
{
  if (imageOverlay_.valid())
    return imageOverlay_->getAlpha();
  if (const osgEarth::ImageLayer* image = asImageLayer())
    return image->getOpacity();
  // No real opacity is negative, so callers can tell a layer without opacity from a fully
  // transparent one, which gives 0.
  return -1.0;
}

int LayerWrapper::setOpacity(double opacity)
{
  if (opacity == getOpacity())
    return 0;
  if (imageOverlay_.valid())
    imageOverlay_->setAlpha(static_cast<float>(opacity));
  else if (osgEarth::ImageLayer* image = asImageLayer())
    image->setOpacity(static_cast<float>(opacity));
  else
    return 1;
  emit opacityChanged(opacity);
  return 0;
}

bool LayerWrapper::supportsAltitude() const
{
  // An overlay counts although it has no altitude of its own, because setAltitude() can turn it
  // into a decal layer.
  return imageOverlay_.valid() || asImageLayer() != nullptr;
}

double LayerWrapper::altitude() const
{
  const osgEarth::ImageLayer* image = asImageLayer();
  return image ? image->getAltitude().as(osgEarth::Units::METERS) : 0.0;
}

int LayerWrapper::setAltitude(double metres)
{
  // The conversion has to come before asImageLayer(), since it is what puts a layer into layer_.
  // If the overlay has no map to move to, the conversion does nothing and the call returns 1.
  if (imageOverlay_.valid() && !(metres == 0.0))
    convertToDecalLayer_();
  osgEarth::ImageLayer* image = asImageLayer();
  if (!image)
    return 1;
  image->setAltitude(osgEarth::Distance(metres, osgEarth::Units::METERS));
  return 0;
}

void LayerWrapper::setLayerManagerVisibilitySupport(bool supports)
{
  if (supports == layerManagerVisibilitySupport_)
    return;
  layerManagerVisibilitySupport_ = supports;
  emit layerManagerVisibilitySupportChanged(supports);
}

void LayerWrapper::setLayerManagerOpacitySupport(bool supports)
{
  if (supports == layerManagerOpacitySupport_)
    return;
  layerManagerOpacitySupport_ = supports;
  emit layerManagerOpacitySupportChanged(supports);
}

void LayerWrapper::setToolTip(const QString& toolTip)
{
  if (toolTip == toolTip_)
    return;
  toolTip_ = toolTip;
  emit toolTipChanged(toolTip);
}

// Makes the layer without an image and without adding it to a map; convertToDecalLayer_() does
// both afterwards. moveToMap() sets the same user value on the layer it makes.
osg::ref_ptr<osgEarth::Contrib::DecalImageLayer> LayerWrapper::newDecalLayer_(const std::string& name, float opacity,
  bool visible) const
{
  osg::ref_ptr<osgEarth::Contrib::DecalImageLayer> decal = new osgEarth::Contrib::DecalImageLayer;
  decal->init();
  decal->setName(name);
  decal->setOpacity(opacity);
  decal->setVisible(visible);
  decal->setUserValue(Extensions::MAP_TEMPORARY_LAYER_CONFIG_KEY, std::string(Extensions::MAP_TEMPORARY_LAYER_CONFIG_VALUE));
  return decal;
}

void LayerWrapper::convertToDecalLayer_()
{
  if (!imageOverlay_.valid() || decalLayer_.valid())
    return;
  // An overlay whose map node is gone has no map to put the decal on: it stays as it is.
  osg::ref_ptr<osgEarth::MapNode> mapNode = imageOverlay_->getMapNode();
  if (!mapNode.valid() || !mapNode->getMap())
    return;
  // Name, opacity, visibility and state set are all read from the overlay, so this has to happen
  // before imageOverlay_ is cleared. decalLayer_ must be set before the image is seated, because
  // reseatImageInDecal_() returns at once without it.
  decalLayer_ = newDecalLayer_(imageOverlay_->getName(), imageOverlay_->getAlpha(), imageOverlay_->getNodeMask() != 0);
  reseatImageInDecal_();
  mergeStateSet(imageOverlay_->getStateSet(), decalLayer_->getOrCreateStateSet());
  mapNode->removeChild(imageOverlay_.get());
  // Cleared so that the methods which test the overlay first now reach the layer.
  imageOverlay_ = nullptr;
  // The wrapper holds the decal layer before the map announces it, so that the layer keeps this wrapper's id.
  layer_ = decalLayer_;
  mapNode->getMap()->addLayer(decalLayer_.get());
}

// Replaces the decal's image and extent with those of the raster set. If the raster set is gone or
// holds no image type, it returns before clearing, so a decal already placed stays.
void LayerWrapper::reseatImageInDecal_()
{
  osg::ref_ptr<AbstractRasterSet> rasterSet;
  if (!rasterSet_.lock(rasterSet) || !decalLayer_.valid())
    return;
  const auto* image = dynamic_cast<const ImageRasterSet*>(rasterSet.get());
  if (!image)
    return;
  decalLayer_->clearDecals();
  const osgEarth::Bounds bounds = image->bounds();
  const osgEarth::GeoExtent extent(wgs84().get(), bounds.xMin(), bounds.yMin(), bounds.xMax(), bounds.yMax());
  decalLayer_->addDecal(DECAL_IMAGE_ID, extent, image->image());
  // The data extents follow the decal, and recenterView() asks the decal itself for the same
  // extent.
  decalLayer_->setDataExtents({osgEarth::DataExtent(extent)});
  osg::ref_ptr<osgEarth::TerrainEngineNode> engine;
  if (terrainEngine_.lock(engine))
  {
    // The whole world is invalidated at levels 0 to 2147483647, not just the new extent, so that
    // tiles at the decal's former place are redrawn too.
    const osgEarth::GeoExtent world(wgs84().get(), -180.0, -90.0, 180.0, 90.0);
    engine->invalidateRegion({decalLayer_.get()}, world, 0u, 2147483647u);
  }
}

// Makes a new object for the given map in place of the old one, since the old one belongs to
// another map, and carries over the look. Each form has its own way: a decal is built from its
// options, an overlay from its configuration and a tile layer from its map-file text. Returns 0 on
// success and 1 when there is nothing to move or the layer cannot be made anew.
int LayerWrapper::moveToMap(osgEarth::MapNode& mapNode)
{
  // Set first, because reseatImageInDecal_() below invalidates tiles on this engine and must reach
  // the new map's.
  terrainEngine_ = mapNode.getTerrainEngine();
  if (decalLayer_.valid())
  {
    // This reference keeps the old layer alive while its settings are copied, as decalLayer_ is
    // overwritten next.
    osg::ref_ptr<osgEarth::Contrib::DecalImageLayer> old = decalLayer_;
    decalLayer_ = new osgEarth::Contrib::DecalImageLayer(
      osgEarth::Contrib::DecalImageLayer::Options(old->options().getConfig()));
    decalLayer_->init();
    decalLayer_->setName(old->getName());
    decalLayer_->setOpacity(old->getOpacity());
    decalLayer_->setVisible(old->getVisible());
    decalLayer_->setUserValue(Extensions::MAP_TEMPORARY_LAYER_CONFIG_KEY, std::string(Extensions::MAP_TEMPORARY_LAYER_CONFIG_VALUE));
    // The image comes from the raster set, not from the old decal, so it is seated here only while
    // the raster set still exists.
    reseatImageInDecal_();
    mergeStateSet(old->getStateSet(), decalLayer_->getOrCreateStateSet());
    layer_ = decalLayer_;
    if (mapNode.getMap())
      mapNode.getMap()->addLayer(decalLayer_.get());
    return 0;
  }
  if (imageOverlay_.valid())
  {
    // An overlay already under this map node is left alone, so it is not added twice.
    if (imageOverlay_->getMapNode() == &mapNode)
      return 0;
    osg::ref_ptr<osgEarth::ImageOverlay> overlay = new osgEarth::ImageOverlay(&mapNode, imageOverlay_->getConfig());
    mergeStateSet(imageOverlay_->getStateSet(), overlay->getOrCreateStateSet());
    overlay->setNodeMask(imageOverlay_->getNodeMask());
    overlay->setImage(imageOverlay_->getImage());
    imageOverlay_ = overlay;
    mapNode.addChild(overlay.get());
    return 0;
  }
  if (layer_.valid())
  {
    // The layer is made anew from its map-file text; a layer made at run time has no place in a
    // map file, so it cannot be made anew.
    const std::string text = kelQt::EarthFileText::serializeLayer(*layer_);
    if (text.empty())
      return 1;
    // Taken before layer_ is overwritten: the map-file text does not hold this object, and the old
    // layer may be destroyed by the assignment.
    osg::ref_ptr<osg::StateSet> stateSet = layer_->getStateSet();
    const osg::ref_ptr<osgEarth::VisibleLayer> copy = kelQt::EarthFileText::deserializeLayer(text);
    layer_ = dynamic_cast<osgEarth::TileLayer*>(copy.get());
    if (layer_.valid() && mapNode.getMap())
    {
      mapNode.getMap()->addLayer(layer_.get());
      mergeStateSet(stateSet.get(), layer_->getOrCreateStateSet());
    }
    return layer_.valid() ? 0 : 1;
  }
  return 1;
}

// The wrapper keeps its own reference to what it removes, so moveToMap() can still build from it
// later. An overlay that is not a child of this map node gives 1.
int LayerWrapper::removeLayer(osgEarth::MapNode& mapNode)
{
  if (!valid() || !mapNode.getMap())
    return 1;
  if (layer_.valid())
  {
    mapNode.getMap()->removeLayer(layer_.get());
    return 0;
  }
  return mapNode.removeChild(imageOverlay_.get()) ? 0 : 1;
}

void LayerWrapper::recenterView()
{
  osg::ref_ptr<kelVis::FocusManager> focus;
  if (!focusManager_.lock(focus))
    return;
  // The decal is tested before layer_, because a decal is held in both and its own extent is the
  // one wanted. Overlay bounds are plain numbers in degrees, so they are given the WGS-84
  // reference here: x becomes west and east, y south and north.
  std::vector<osgEarth::GeoExtent> extents;
  if (imageOverlay_.valid())
  {
    const osgEarth::Bounds bounds = imageOverlay_->getBounds();
    extents.emplace_back(wgs84().get(), bounds.xMin(), bounds.yMin(), bounds.xMax(), bounds.yMax());
  }
  else if (decalLayer_.valid())
  {
    extents.push_back(decalLayer_->getDecalExtent(DECAL_IMAGE_ID));
  }
  else if (layer_.valid())
  {
    extents.assign(layer_->getDataExtents().begin(), layer_->getDataExtents().end());
  }
  kelUtil::RecenterEyeOnArea(focus.get()).centerOn(extents, 0.0);
}

}
