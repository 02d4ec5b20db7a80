#include <osgEarth/Profile>

#include <osgEarth/StringUtils>
#include <osgEarth/TileKey>

namespace osgEarth {

const Profile* Profile::create(const std::string& name)
{
  const std::string lower = Util::toLower(Util::trim(name));
  if (lower != "global-geodetic" && lower != "wgs84" && lower != "geodetic" && lower != "epsg:4326")
    return nullptr;
  static const osg::ref_ptr<const Profile> geodetic =
    new Profile("global-geodetic", GeoExtent(SpatialReference::create("wgs84"), -180.0, -90.0, 180.0, 90.0), 2, 1);
  return geodetic.get();
}

Profile::Profile(const std::string& name, const GeoExtent& extent, unsigned tilesWideAtLod0,
                 unsigned tilesHighAtLod0)
  : name_(name), extent_(extent), wide0_(tilesWideAtLod0), high0_(tilesHighAtLod0)
{
}

void Profile::getNumTiles(unsigned lod, unsigned& wide, unsigned& high) const
{
  wide = wide0_ << lod;
  high = high0_ << lod;
}

void Profile::getTileDimensions(unsigned lod, double& width, double& height) const
{
  unsigned wide = 0, high = 0;
  getNumTiles(lod, wide, high);
  width = extent_.width() / wide;
  height = extent_.height() / high;
}

void Profile::getAllKeysAtLOD(unsigned lod, std::vector<TileKey>& out) const
{
  unsigned wide = 0, high = 0;
  getNumTiles(lod, wide, high);
  out.clear();
  out.reserve(std::size_t(wide) * high);
  for (unsigned y = 0; y < high; ++y)
    for (unsigned x = 0; x < wide; ++x)
      out.emplace_back(lod, x, y, this);
}

bool Profile::isEquivalentTo(const Profile* rhs) const
{
  return rhs && (rhs == this || (rhs->extent_ == extent_ && rhs->wide0_ == wide0_ && rhs->high0_ == high0_));
}

}
