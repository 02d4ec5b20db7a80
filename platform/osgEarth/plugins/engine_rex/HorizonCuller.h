#pragma once

#include <osg/BoundingSphere>
#include <osg/Vec3d>

namespace osgEarth { namespace Rex {

/// Tells whether a patch of the ellipsoid's surface lies wholly behind the horizon seen from an eye
/// point. The test scales space so that the ellipsoid becomes the unit sphere; there the surface points
/// an eye E sees are exactly those P with P·E >= 1, the far side of the horizon plane P·Ê = 1/|E|.
/// A bounding sphere that lies wholly beyond that plane (its radius grown by the largest scale factor
/// so that it still holds the scaled points) holds only hidden surface points. The answer is exact for
/// points on or inside the ellipsoid and never hides a visible one; it does not apply to points above it.
class HorizonCuller
{
public:
  /// The ellipsoid's equatorial and polar radii and the eye, all in geocentric metres.
  HorizonCuller(double radiusEquator, double radiusPolar, const osg::Vec3d& eye);

  /// Whether every point of the ellipsoid inside the sphere is hidden. Always false for an eye on or
  /// inside the ellipsoid, where the horizon test has no meaning.
  bool isHidden(const osg::BoundingSphered& bound) const;

private:
  osg::Vec3d scale_;
  double largestScale_;
  osg::Vec3d eyeDirection_;
  double planeDistance_;
  bool active_;
};

} }
