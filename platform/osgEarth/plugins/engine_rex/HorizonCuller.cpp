/*
 * Works out the horizon plane of one eye in the constructor, so that isHidden needs only a
 * scaling, a dot product and a comparison for a sphere.
 */
#include "HorizonCuller.h"

#include <algorithm>

namespace osgEarth { namespace Rex {

HorizonCuller::HorizonCuller(double radiusEquator, double radiusPolar, const osg::Vec3d& eye)
  : scale_(1.0 / radiusEquator, 1.0 / radiusEquator, 1.0 / radiusPolar),
    largestScale_(1.0 / std::min(radiusEquator, radiusPolar))
{
  const osg::Vec3d scaledEye = osg::componentMultiply(eye, scale_);
  const double distance = scaledEye.length();
  active_ = distance > 1.0;
  eyeDirection_ = active_ ? scaledEye / distance : osg::Vec3d();
  planeDistance_ = active_ ? 1.0 / distance : 0.0;
}

bool HorizonCuller::isHidden(const osg::BoundingSphered& bound) const
{
  if (!active_ || !bound.valid())
    return false;
  const osg::Vec3d centre = osg::componentMultiply(bound.center(), scale_);
  // With the plane at 0.5, a centre at 0.3 along the eye direction is hidden with a scaled radius
  // of 0.1, but not with 0.25.
  return centre * eyeDirection_ + bound.radius() * largestScale_ < planeDistance_;
}

} }
