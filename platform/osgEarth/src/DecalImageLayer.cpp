/*
 * Draws georeferenced images, kept by id, into the tiles they overlap. A mutex guards the map of
 * decals, so they can change while tiles are being built. Each tile pixel's center is turned into
 * a longitude and latitude, and the decal texel found there is copied without filtering.
 */
#include <osgEarth/DecalImageLayer>

#include <algorithm>
#include <cmath>
#include <vector>
#include <osgEarth/TileKey>

namespace osgEarth { namespace Contrib {

DecalImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  // Replaces only a missing or generic key; another key is kept.
  if (conf_.key().empty() || conf_.key() == "image")
    conf_.setKey("decal_image");
}

DecalImageLayer::DecalImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

void DecalImageLayer::init()
{
  open();
}

// An id already in use gets a new extent and image. Refused input leaves the map unchanged.
bool DecalImageLayer::addDecal(const std::string& id, const GeoExtent& extent, const osg::Image* image)
{
  if (!image || !extent.isValid() || image->s() <= 0 || image->t() <= 0)
    return false;
  std::lock_guard<std::mutex> lock(mutex_);
  decals_[id] = Decal{extent, image};
  return true;
}

void DecalImageLayer::removeDecal(const std::string& id)
{
  std::lock_guard<std::mutex> lock(mutex_);
  decals_.erase(id);
}

void DecalImageLayer::clearDecals()
{
  std::lock_guard<std::mutex> lock(mutex_);
  decals_.clear();
}

GeoExtent DecalImageLayer::getDecalExtent(const std::string& id) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = decals_.find(id);
  return found == decals_.end() ? GeoExtent::INVALID : found->second.extent;
}

osg::ref_ptr<osg::Image> DecalImageLayer::createImageImplementation(const TileKey& key) const
{
  // Works on a snapshot, so the lock is not held during the sampling loops.
  std::vector<Decal> decals;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& entry : decals_)
      decals.push_back(entry.second);
  }
  const GeoExtent tile = key.getExtent();
  const int size = static_cast<int>(getTileSize());
  osg::ref_ptr<osg::Image> out;
  for (const Decal& decal : decals)
  {
    if (!decal.extent.intersects(tile))
      continue;
    // Allocated at the first overlap, so a tile that meets no decal returns a null image.
    if (!out.valid())
    {
      out = new osg::Image;
      out->allocateImage(size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE);
      std::fill(out->data(), out->data() + out->getTotalSizeInBytes(), 0);
    }
    const osg::Image& image = *decal.image;
    for (int row = 0; row < size; ++row)
    {
      const double lat = tile.south() + (row + 0.5) * tile.height() / size;
      if (lat < decal.extent.south() || lat > decal.extent.north())
        continue;
      // With 100 rows, a quarter of the way up gives row 25. A latitude exactly on the north edge
      // gives 100, one past the end, which min pulls back to 99.
      const int t = std::min(image.t() - 1, int((lat - decal.extent.south()) / decal.extent.height() * image.t()));
      for (int column = 0; column < size; ++column)
      {
        const double lon = tile.west() + (column + 0.5) * tile.width() / size;
        if (lon < decal.extent.west() || lon > decal.extent.east())
          continue;
        const int s = std::min(image.s() - 1, int((lon - decal.extent.west()) / decal.extent.width() * image.s()));
        const osg::Vec4 color = image.getColor(s, t);
        unsigned char* pixel = out->data(column, row);
        // Overwrites rather than blends, so the last decal in map order wins.
        for (int c = 0; c < 4; ++c)
          pixel[c] = static_cast<unsigned char>(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  return out;
}

} }
