/*
 * Keeps the ordered list of layers, the profile and the spatial reference of a map, and reports
 * changes to callbacks. Each change edits the list and raises the revision under one mutex, then
 * fires its event after releasing it. Callbacks may therefore call back into the map, and they
 * find the change already made. Update brackets nest, and only the outermost pair is reported,
 * which lets receivers put off work during a batch.
 */
#include <osgEarth/Map>

#include <algorithm>
#include <osgEarth/GDAL>
#include <osgEarth/Notify>
#include <osgEarth/Registry>

namespace osgEarth {

Map::Options::Options(const Config& conf) : ConfigOptions(conf)
{
  Options::readConfig(conf_);
}

void Map::Options::readConfig(const Config& conf)
{
  conf.get("name", name);
  const Config& options = conf.child("options");
  options.get("profile", profile);
  options.get("vdatum", verticalDatum);
  // A name as the GDAL layers write it, or any number, which is kept as it is.
  GDAL::RasterInterpolation named = GDAL::INTERP_BILINEAR;
  if (GDAL::parseInterpolation(options.value("elevation_interpolation"), named))
    elevationInterpolation = named;
  else
    options.get("elevation_interpolation", elevationInterpolation);
  if (options.hasChild("cache_policy"))
    cachePolicy = CachePolicy(options.child("cache_policy"));
}

Config Map::Options::getConfig() const
{
  Config conf = ConfigOptions::getConfig();
  conf.set("name", name);
  if (profile.isSet() || verticalDatum.isSet() || elevationInterpolation.isSet() || cachePolicy.isSet())
  {
    // Starting from the existing child keeps entries that this class does not know, which would be
    // lost if a fresh one replaced it.
    Config options = conf.hasChild("options") ? conf.child("options") : Config("options");
    options.set("profile", profile);
    options.set("vdatum", verticalDatum);
    if (elevationInterpolation.isSet())
    {
      const int value = elevationInterpolation.get();
      // Values in the enum's range are written by name and others as plain numbers, and readConfig
      // accepts both. Checking the range first keeps a stray number from being cast to an
      // enumerator.
      if (value >= GDAL::INTERP_AVERAGE && value <= GDAL::INTERP_CUBICSPLINE)
        options.set("elevation_interpolation", GDAL::interpolationName(static_cast<GDAL::RasterInterpolation>(value)));
      else
        options.set("elevation_interpolation", value);
    }
    if (cachePolicy.isSet())
      options.set(cachePolicy->getConfig());
    conf.set(options);
  }
  return conf;
}

// An unknown profile falls back to global-geodetic, so profile_ is filled either way. The options
// keep the name as given, and that is what getConfig writes.
Map::Map(const Options& options) : options_(options), profile_(Profile::create(options.profile.get()))
{
  if (!profile_.valid())
  {
    notify(osg::WARN, "unknown profile \"" + options.profile.get() + "\" of map \"" + getMapName() +
                        "\": using global-geodetic");
    profile_ = Profile::create("global-geodetic");
  }
  // A vertical datum gives the map its own reference, made from the profile's horizontal part;
  // without one the map shares the profile's.
  srs_ = options.verticalDatum.isSet()
    ? SpatialReference::create(profile_->getSRS()->getHorizInitString(), options.verticalDatum.get()) : profile_->getSRS();
}

Map::~Map() = default;

CachePolicy Map::getCachePolicy() const
{
  return options_.cachePolicy.isSet() ? options_.cachePolicy.get() : Registry::instance()->getDefaultCachePolicy();
}

// Works through a copy of the list with the mutex released during each call, because std::mutex is
// not recursive and a callback that asked the map for its layers would deadlock. The copy's
// references keep callbacks alive for the round. One added during the round first hears the next
// event.
template<class F> void Map::fire_(F f)
{
  MapCallbackList callbacks;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    callbacks = callbacks_;
  }
  for (const osg::ref_ptr<MapCallback>& callback : callbacks)
  {
    {
      // A callback removed by an earlier one in this round hears no more.
      std::lock_guard<std::mutex> lock(mutex_);
      if (std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
        continue;
    }
    f(callback.get());
  }
}

void Map::addLayer(Layer* layer)
{
  // The largest unsigned value is clamped to the list's size, which appends.
  insertLayer(layer, ~0u);
}

// A null layer or one already in the map is ignored, with no event and no new revision. Callbacks
// get the clamped index: asking for 10 in a map of 3 layers reports 3.
void Map::insertLayer(Layer* layer, unsigned index)
{
  if (!layer)
    return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::find(layers_.begin(), layers_.end(), layer) != layers_.end())
      return;
    index = std::min(index, static_cast<unsigned>(layers_.size()));
    layers_.insert(layers_.begin() + index, layer);
    ++revision_;
  }
  fire_([&](MapCallback* c) { c->onLayerAdded(layer, index); });
}

void Map::removeLayer(Layer* layer)
{
  // The list may hold the last reference, so this one keeps the layer alive until the callbacks
  // have seen it.
  osg::ref_ptr<Layer> keep(layer);
  unsigned index = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = std::find(layers_.begin(), layers_.end(), layer);
    if (!layer || found == layers_.end())
      return;
    index = static_cast<unsigned>(found - layers_.begin());
    layers_.erase(found);
    ++revision_;
  }
  fire_([&](MapCallback* c) { c->onLayerRemoved(layer, index); });
}

// The index is the layer's place after the move: with A, B, C, D, moving A to 2 first leaves B, C,
// D and then gives B, C, A, D. Moving a layer to where it already is fires nothing.
void Map::moveLayer(Layer* layer, unsigned index)
{
  unsigned oldIndex = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = std::find(layers_.begin(), layers_.end(), layer);
    if (!layer || found == layers_.end())
      return;
    oldIndex = static_cast<unsigned>(found - layers_.begin());
    // The list cannot be empty here, since the layer was found in it, so size - 1 does not wrap
    // round.
    index = std::min(index, static_cast<unsigned>(layers_.size() - 1));
    if (index == oldIndex)
      return;
    // Holds the layer between erase and insert, when the list has no reference to it.
    osg::ref_ptr<Layer> moved = *found;
    layers_.erase(found);
    layers_.insert(layers_.begin() + index, moved);
    ++revision_;
  }
  fire_([&](MapCallback* c) { c->onLayerMoved(layer, oldIndex, index); });
}

// Takes layers from the back, one per lock, so each reported index is the last one and the rest
// keep theirs. It runs until the list is empty, so layers that a callback adds meanwhile are
// removed too.
void Map::clear()
{
  beginUpdate();
  for (;;)
  {
    osg::ref_ptr<Layer> layer;
    unsigned index = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (layers_.empty())
        break;
      layer = layers_.back();
      index = static_cast<unsigned>(layers_.size() - 1);
      layers_.pop_back();
      ++revision_;
    }
    fire_([&](MapCallback* c) { c->onLayerRemoved(layer.get(), index); });
  }
  endUpdate();
}

// Two nested calls take the depth from 0 to 1 to 2, and only the first fires. Each call needs its
// own endUpdate, or the end event will not come.
void Map::beginUpdate()
{
  bool outermost = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    outermost = updateDepth_++ == 0;
  }
  if (outermost)
    fire_([](MapCallback* c) { c->onBeginUpdate(); });
}

void Map::endUpdate()
{
  bool outermost = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // An unmatched call is ignored; going below 0 would wrap the unsigned depth and silence later
    // updates.
    if (updateDepth_ == 0)
      return;
    outermost = --updateDepth_ == 0;
  }
  if (outermost)
    fire_([](MapCallback* c) { c->onEndUpdate(); });
}

unsigned Map::getNumLayers() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<unsigned>(layers_.size());
}

// List and revision are read under one lock and so belong together. A caller can keep the revision
// and compare it with getDataModelRevision to learn whether its copy is out of date.
unsigned Map::getLayers(LayerVector& out) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  out = layers_;
  return revision_;
}

// The first match in list order wins. The raw pointer holds no reference, so it is good only while
// the map or someone else keeps the layer.
Layer* Map::getLayerByName(const std::string& name) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  for (const osg::ref_ptr<Layer>& layer : layers_)
    if (layer->getName() == name)
      return layer.get();
  return nullptr;
}

Layer* Map::getLayerAt(unsigned index) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return index < layers_.size() ? layers_[index].get() : nullptr;
}

// For a layer not in the map the result equals the number of layers, so check it before using it
// as an index.
unsigned Map::getIndexOfLayer(const Layer* layer) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = std::find(layers_.begin(), layers_.end(), layer);
  return static_cast<unsigned>(found - layers_.begin());
}

unsigned Map::getDataModelRevision() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return revision_;
}

// Null and repeated callbacks are not added, but the argument is returned in each case.
MapCallback* Map::addMapCallback(MapCallback* callback)
{
  std::lock_guard<std::mutex> lock(mutex_);
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.emplace_back(callback);
  return callback;
}

void Map::removeMapCallback(MapCallback* callback)
{
  // Declared before the lock, so if the map held the last reference the callback is destroyed
  // after the mutex is released, and its destructor may use the map.
  osg::ref_ptr<MapCallback> keep(callback);
  std::lock_guard<std::mutex> lock(mutex_);
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

}
