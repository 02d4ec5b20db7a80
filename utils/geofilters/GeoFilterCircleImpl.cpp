/*
 * Decides whether a position lies within a geodesic distance of the reference origin, which the
 * base class's converter holds at altitude 0. The radius starts at 0, and until a positive one is
 * set inRegion accepts every position without computing a distance.
 */
#include "utils/geofilters/GeoFilterCircleImpl.h"

#include <cmath>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"

namespace UTILS
{

GeoFilterCircleImpl::GeoFilterCircleImpl(const std::string& name)
  : GeoFilterCircle(name)
{
}

GeoFilter* GeoFilterCircleImpl::clone() const
{
  return new GeoFilterCircleImpl(*this);
}

bool GeoFilterCircleImpl::areEqual(const GeoFilter* other) const
{
  const auto* circle = dynamic_cast<const GeoFilterCircle*>(other);
  // Radii less than 1 cm apart count as equal: 100.0 matches 100.005 but not 100.02.
  return circle && sharedStateEquals_(*circle) && std::fabs(circle->getRadius() - radius_) < 0.01;
}

void GeoFilterCircleImpl::setOrigin(double lat, double lon, double /*alt*/)
{
  converter().setReferenceOrigin(lat, lon, 0.0);
}

bool GeoFilterCircleImpl::inRegion(double lat, double lon, double /*alt*/) const
{
  if (radius_ <= 0.0)
    return true;
  return kelCore::sodanoInverse(getRefLat(), getRefLon(), 0.0, lat, lon, nullptr, nullptr) <= radius_;
}

void GeoFilterCircleImpl::setRadius(double radius)
{
  radius_ = radius;
}

double GeoFilterCircleImpl::getRadius() const
{
  return radius_;
}

}
