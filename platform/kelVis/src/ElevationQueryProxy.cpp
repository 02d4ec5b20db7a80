/*
 * Answers elevation queries from a map's elevation layers by picking a tile level, fetching that
 * tile's height field and interpolating between four of its posts. The last field is kept with its
 * key and layer, so that queries falling in the same tile don't fetch it again.
 */
#include "kelVis/ElevationQueryProxy.h"

#include <algorithm>
#include <cmath>

namespace kelVis {

namespace {
/// The finest tile level queried.
constexpr unsigned kMaxLevel = 20;
}

ElevationQueryProxy::ElevationQueryProxy(const osgEarth::Map* map, osg::Group*)
  : map_(map)
{
}

void ElevationQueryProxy::setMap(const osgEarth::Map* map)
{
  map_ = map;
  // With no field the reuse test in sample_() fails, so heights from the old map can't be
  // returned.
  lastField_ = nullptr;
  lastKey_ = osgEarth::TileKey();
}

bool ElevationQueryProxy::getElevation(const osgEarth::GeoPoint& point, double& elevation, double desiredResolution,
  double* actualResolution, bool)
{
  osg::ref_ptr<const osgEarth::Map> map;
  if (!point.isValid() || !map_.lock(map))
    return false;
  std::vector<osg::ref_ptr<osgEarth::ElevationLayer>> layers;
  map->getLayers(layers);
  // Goes from the last layer to the first, and the first one to yield a height wins. A layer
  // without data at the point lets the next one answer.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    if ((*it)->isOpen() && (*it)->getVisible() && sample_(**it, point.x(), point.y(), desiredResolution, elevation, actualResolution))
      return true;
  return false;
}

bool ElevationQueryProxy::sample_(const osgEarth::ElevationLayer& layer, double lon, double lat,
  double desiredResolution, double& elevation, double* actualResolution)
{
  const osgEarth::Profile* profile = layer.getProfile();
  const unsigned size = std::max(2u, layer.getTileSize());
  if (!profile)
    return false;
  // The finest level needed, no finer than the layer's data.
  unsigned level = 0;
  double width = 0.0, height = 0.0;
  profile->getTileDimensions(0, width, height);
  const unsigned last = std::min(kMaxLevel, layer.getMaxDataLevel());
  // With 257 posts and a level 0 tile 180 degrees wide, the spacing is 0.703. A wish for 0.1
  // halves it to 0.352, 0.176 and 0.088, stopping at level 3. A wish for 0 goes on to the last
  // level.
  while (level < last && width / (size - 1) > desiredResolution)
    profile->getTileDimensions(++level, width, height);
  const osgEarth::GeoExtent& whole = profile->getExtent();
  unsigned wide = 0, high = 0;
  profile->getNumTiles(level, wide, high);
  const unsigned x = std::min(wide - 1, static_cast<unsigned>(std::max(0.0, std::floor((lon - whole.west()) / width))));
  // Tile rows count down from the north. The limits put a point on or beyond the profile's edge
  // into the nearest tile.
  const unsigned y = std::min(high - 1, static_cast<unsigned>(std::max(0.0, std::floor((whole.north() - lat) / height))));
  const osgEarth::TileKey key(level, x, y, profile);
  // A failed fetch leaves no field, so the same tile is tried again at the next query.
  if (!(lastLayer_.get() == &layer && lastKey_ == key && lastField_))
  {
    lastField_ = layer.createHeightField(key);
    lastKey_ = key;
    lastLayer_ = &layer;
  }
  if (!lastField_)
    return false;
  const osgEarth::GeoExtent extent = key.getExtent();
  const double u = std::clamp((lon - extent.west()) / extent.width() * (size - 1), 0.0, double(size - 1));
  // Unlike tile rows, the field's rows count up from the south.
  const double v = std::clamp((lat - extent.south()) / extent.height() * (size - 1), 0.0, double(size - 1));
  // Stopping at size - 2 leaves a neighbour at + 1: on the far edge of 257 posts u is 256, c0 is
  // 255 and fu is 1. The minimum size of 2 keeps the subtraction from wrapping.
  const unsigned c0 = std::min(size - 2, static_cast<unsigned>(u)), r0 = std::min(size - 2, static_cast<unsigned>(v));
  const double fu = u - c0, fv = v - r0;
  const float noData = layer.getNoDataValue();
  const float h00 = lastField_->getHeight(c0, r0), h10 = lastField_->getHeight(c0 + 1, r0);
  const float h01 = lastField_->getHeight(c0, r0 + 1), h11 = lastField_->getHeight(c0 + 1, r0 + 1);
  // One missing post rejects the sample, since blending in its marker value would give a false
  // height.
  if (h00 == noData || h10 == noData || h01 == noData || h11 == noData)
    return false;
  elevation = (h00 * (1.0 - fu) + h10 * fu) * (1.0 - fv) + (h01 * (1.0 - fu) + h11 * fu) * fv;
  if (actualResolution)
    *actualResolution = width / (size - 1);
  return true;
}

}
