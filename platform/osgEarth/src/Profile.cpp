/*
 * Cuts the world into a pyramid of tiles, either evenly in degrees or in the spherical mercator
 * layout, and converts between tile indices and longitude/latitude. Extents are in degrees for
 * both kinds, and rows count from the north. The conversions rest on the tile counts of
 * getNumTiles(). tileExtent() and tileCoordinates() are inverses, so their mercator formulas must
 * change together.
 */
#include <osgEarth/Profile>

#include <cmath>

#include <osg/Math>
#include <osgEarth/StringUtils>
#include <osgEarth/TileKey>

namespace osgEarth {

const Profile* Profile::create(const std::string& name)
{
  const std::string lower = Util::toLower(Util::trim(name));
  if (lower == "global-geodetic" || lower == "wgs84" || lower == "geodetic" || lower == "epsg:4326")
  {
    // Built on first use and kept for the life of the program, so repeated calls return the same
    // pointer and callers need not own it.
    static const osg::ref_ptr<const Profile> geodetic = new Profile(
      "global-geodetic", GeoExtent(SpatialReference::create("wgs84"), -180.0, -90.0, 180.0, 90.0), 2, 1, false);
    return geodetic.get();
  }
  if (lower == "spherical-mercator" || lower == "global-mercator" || lower == "epsg:3857" || lower == "epsg:900913")
  {
    static const osg::ref_ptr<const Profile> mercator = new Profile("spherical-mercator",
      GeoExtent(SpatialReference::create("wgs84"), -180.0, -MERCATOR_MAX_LATITUDE, 180.0, MERCATOR_MAX_LATITUDE), 1, 1,
      true);
    return mercator.get();
  }
  return nullptr;
}

Profile::Profile(const std::string& name, const GeoExtent& extent, unsigned tilesWideAtLod0,
                 unsigned tilesHighAtLod0, bool mercator)
  : name_(name), extent_(extent), wide0_(tilesWideAtLod0), high0_(tilesHighAtLod0), mercator_(mercator)
{
}

namespace {

/// The latitude (degrees) of a place in the mercator tiling: 0 at the top, 1 at the bottom.
double mercatorLatitude(double fromNorth)
{
  // Inverse of the row formula in tileCoordinates(): 0.5 gives sinh(0) = 0, the equator, and 0
  // gives atan(sinh(pi)), about 85.05 degrees.
  return osg::RadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * fromNorth))));
}

}

GeoExtent Profile::tileExtent(unsigned lod, unsigned x, unsigned y) const
{
  double width = 0.0, height = 0.0;
  getTileDimensions(lod, width, height);
  const double west = extent_.west() + width * x;
  if (!mercator_)
  {
    const double north = extent_.north() - height * y;
    return GeoExtent(extent_.getSRS(), west, north - height, west + width, north);
  }
  unsigned wide = 0, high = 0;
  getNumTiles(lod, wide, high);
  // Mercator rows differ in height when measured in degrees, so each edge comes from its row
  // index: at lod 1, row 0 of 2 runs from 1/2, the equator, up to 0/2, the top.
  return GeoExtent(extent_.getSRS(), west, mercatorLatitude(double(y + 1) / high), west + width,
                   mercatorLatitude(double(y) / high));
}

bool Profile::tileCoordinates(unsigned lod, double lon, double lat, double& x, double& y) const
{
  // The bounds are inclusive, so x can equal wide on the east edge and y can equal high on the
  // south edge; clamp before using them as tile indices.
  if (lon < extent_.west() || lon > extent_.east() || lat < extent_.south() || lat > extent_.north())
    return false;
  unsigned wide = 0, high = 0;
  getNumTiles(lod, wide, high);
  x = (lon - extent_.west()) / extent_.width() * wide;
  if (!mercator_)
  {
    y = (extent_.north() - lat) / extent_.height() * high;
    return true;
  }
  const double radians = osg::DegreesToRadians(lat);
  y = (1.0 - std::asinh(std::tan(radians)) / M_PI) / 2.0 * high;
  return true;
}

void Profile::getNumTiles(unsigned lod, unsigned& wide, unsigned& high) const
{
  // Counts double with each level: the geodetic 2 x 1 becomes 8 x 4 at lod 2.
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
  return rhs && (rhs == this || (rhs->extent_ == extent_ && rhs->wide0_ == wide0_ && rhs->high0_ == high0_ &&
                                 rhs->mercator_ == mercator_));
}

}
