/*
 * Converts between longitude, latitude and height and earth-centred coordinates, leaving the
 * mathematics to a GeographicLib object built once from the two radii.
 */
#include <osgEarth/Ellipsoid>

#include <GeographicLib/Geocentric.hpp>

namespace osgEarth {

Ellipsoid::Ellipsoid() : Ellipsoid(6378137.0, 6378137.0 * (1.0 - 1.0 / 298.257223563)) {}

// GeographicLib wants the flattening, 1 - polar / equatorial; the default radii give 1 /
// 298.257223563.
Ellipsoid::Ellipsoid(double radiusEquator, double radiusPolar)
  : radiusEquator_(radiusEquator),
    radiusPolar_(radiusPolar),
    geocentric_(std::make_shared<GeographicLib::Geocentric>(radiusEquator, 1.0 - radiusPolar / radiusEquator))
{
}

osg::Vec3d Ellipsoid::geodeticToGeocentric(const osg::Vec3d& lonLatHeight) const
{
  osg::Vec3d xyz;
  // GeographicLib takes latitude first, whereas the vectors keep longitude in x.
  geocentric_->Forward(lonLatHeight.y(), lonLatHeight.x(), lonLatHeight.z(), xyz.x(), xyz.y(), xyz.z());
  return xyz;
}

osg::Vec3d Ellipsoid::geocentricToGeodetic(const osg::Vec3d& xyz) const
{
  double lat = 0.0, lon = 0.0, height = 0.0;
  geocentric_->Reverse(xyz.x(), xyz.y(), xyz.z(), lat, lon, height);
  return osg::Vec3d(lon, lat, height);
}

}
