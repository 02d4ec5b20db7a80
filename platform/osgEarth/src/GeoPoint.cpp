/*
 * Holds a position with its spatial reference and altitude mode, and converts it to and from
 * geocentric coordinates through the reference's ellipsoid. Failed conversions return false and
 * leave their target unchanged.
 */
#include <osgEarth/GeoPoint>

namespace osgEarth {

GeoPoint::GeoPoint(const SpatialReference* srs, double x, double y, double z, AltitudeMode mode)
  : srs_(srs), x_(x), y_(y), z_(z), mode_(mode)
{
}

bool GeoPoint::toWorld(osg::Vec3d& world) const
{
  if (!isValid())
    return false;
  world = srs_->getEllipsoid().geodeticToGeocentric(osg::Vec3d(x_, y_, z_));
  return true;
}

bool GeoPoint::fromWorld(const SpatialReference* srs, const osg::Vec3d& world)
{
  if (!srs)
    return false;
  const osg::Vec3d lonLatHeight = srs->getEllipsoid().geocentricToGeodetic(world);
  *this = GeoPoint(srs, lonLatHeight.x(), lonLatHeight.y(), lonLatHeight.z(), ALTMODE_ABSOLUTE);
  return true;
}

bool GeoPoint::operator==(const GeoPoint& rhs) const
{
  // Points match when they share a reference, even a null one, or have equivalent ones;
  // coordinates must be exactly equal.
  return x_ == rhs.x_ && y_ == rhs.y_ && z_ == rhs.z_ && mode_ == rhs.mode_ &&
         (srs_ == rhs.srs_ || (srs_.valid() && srs_->isEquivalentTo(rhs.srs_.get())));
}

}
