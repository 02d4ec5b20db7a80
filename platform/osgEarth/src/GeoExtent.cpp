/*
 * Keeps a rectangle of coordinates with its spatial reference and provides the tests and
 * combinations built on it. An extent without a reference or with reversed edges is invalid, and
 * the operations check for that before using the numbers.
 */
#include <osgEarth/GeoExtent>

#include <algorithm>
#include <cmath>
#include <osgEarth/StringUtils>

namespace osgEarth {

const GeoExtent GeoExtent::INVALID;

namespace {

bool sameSRS(const SpatialReference* a, const SpatialReference* b)
{
  return a == b || (a && a->isEquivalentTo(b));
}

}

GeoExtent::GeoExtent(const SpatialReference* srs, double west, double south, double east, double north)
  : srs_(srs), west_(west), south_(south), east_(east), north_(north)
{
}

bool GeoExtent::isValid() const
{
  // Equal edges are allowed, so a single point or line is valid.
  return srs_.valid() && west_ <= east_ && south_ <= north_;
}

bool GeoExtent::intersects(const GeoExtent& rhs) const
{
  // The comparisons are strict, so extents that merely share an edge do not intersect, although
  // contains() counts the edge as inside.
  return isValid() && rhs.isValid() && sameSRS(srs_.get(), rhs.srs_.get()) && west_ < rhs.east_ &&
         rhs.west_ < east_ && south_ < rhs.north_ && rhs.south_ < north_;
}

bool GeoExtent::contains(double x, double y) const
{
  return isValid() && x >= west_ && x <= east_ && y >= south_ && y <= north_;
}

GeoExtent GeoExtent::intersectionSameSRS(const GeoExtent& rhs) const
{
  if (!intersects(rhs))
    return INVALID;
  return GeoExtent(srs_.get(), std::max(west_, rhs.west_), std::max(south_, rhs.south_), std::min(east_, rhs.east_),
                   std::min(north_, rhs.north_));
}

void GeoExtent::expandToInclude(const GeoExtent& rhs)
{
  // An invalid rhs changes nothing, and an invalid extent takes over rhs whole, so a union can
  // start from INVALID.
  if (!rhs.isValid())
    return;
  if (!isValid())
  {
    *this = rhs;
    return;
  }
  west_ = std::min(west_, rhs.west_);
  south_ = std::min(south_, rhs.south_);
  east_ = std::max(east_, rhs.east_);
  north_ = std::max(north_, rhs.north_);
}

std::string GeoExtent::toString() const
{
  return formatValue(west_) + ", " + formatValue(south_) + ", " + formatValue(east_) + ", " + formatValue(north_);
}

bool GeoExtent::operator==(const GeoExtent& rhs) const
{
  // Two invalid extents are equal whatever their numbers.
  if (!isValid() || !rhs.isValid())
    return isValid() == rhs.isValid();
  return west_ == rhs.west_ && south_ == rhs.south_ && east_ == rhs.east_ && north_ == rhs.north_ &&
         sameSRS(srs_.get(), rhs.srs_.get());
}

bool GeoExtent::transform(const SpatialReference* srs, GeoExtent& output) const
{
  if (!srs || !isValid())
    return false;
  output = GeoExtent(srs, west_, south_, east_, north_);
  return true;
}

double GeoExtent::normalizeX(double x) const
{
  if (!std::isfinite(x) || (x >= -180.0 && x <= 180.0))
    return x;
  // fmod keeps the sign of its input, hence the correction: 190 gives 10 and then -170, while -190
  // gives -10, 350 and then 170. 540 lands on -180 and is returned as 180.
  double wrapped = std::fmod(x + 180.0, 360.0);
  if (wrapped < 0.0)
    wrapped += 360.0;
  wrapped -= 180.0;
  // A longitude east of the antimeridian that lands on it stays at its eastern end.
  return wrapped == -180.0 && x > 0.0 ? 180.0 : wrapped;
}

}
