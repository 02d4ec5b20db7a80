#include "kelUtil/ScreenCoordinateCalculator.h"

#include <cmath>
#include <osg/CoordinateSystemNode>
#include <osg/View>
#include "kelVis/EntityNode.h"

namespace kelUtil
{

namespace
{

const osg::EllipsoidModel& wgs84()
{
  static const osg::EllipsoidModel model;
  return model;
}

/// Whether the ellipsoid lies between the eye and the position: the line from the eye meets it
/// before it reaches the position (in coordinates scaled so that the ellipsoid is a sphere).
bool overHorizon(const osg::Vec3d& eye, const osg::Vec3d& position)
{
  const double a = wgs84().getRadiusEquator();
  const double squash = a / wgs84().getRadiusPolar();
  const osg::Vec3d e(eye.x(), eye.y(), eye.z() * squash);
  const osg::Vec3d d = osg::Vec3d(position.x(), position.y(), position.z() * squash) - e;
  const double qa = d * d;
  const double qb = 2.0 * (e * d);
  const double qc = e * e - a * a;
  const double discriminant = qb * qb - 4.0 * qa * qc;
  if (qa <= 0.0 || discriminant <= 0.0 || qc <= 0.0)
    return false;
  const double nearest = (-qb - std::sqrt(discriminant)) / (2.0 * qa);
  // Positions on the surface facing the eye meet it at their own place (1).
  return nearest > 0.0 && nearest < 1.0 - 1e-9;
}

}

void ScreenCoordinateCalculator::updateMatrix(const osg::View& view)
{
  const osg::Camera* camera = view.getCamera();
  viewMatrix_ = camera->getViewMatrix();
  projectionMatrix_ = camera->getProjectionMatrix();
  eye_ = osg::Vec3d() * osg::Matrixd::inverse(viewMatrix_);
  const osg::Viewport* viewport = camera->getViewport();
  x_ = viewport ? viewport->x() : 0.0;
  y_ = viewport ? viewport->y() : 0.0;
  width_ = viewport ? viewport->width() : 0.0;
  height_ = viewport ? viewport->height() : 0.0;
}

ScreenCoordinate ScreenCoordinateCalculator::calculateEcef(const osg::Vec3d& ecef) const
{
  const osg::Vec4d eye = osg::Vec4d(ecef, 1.0) * viewMatrix_;
  const osg::Vec4d clip = eye * projectionMatrix_;
  // In front of the eye: negative z in eye coordinates.
  const bool behind = eye.z() >= 0.0 || clip.w() <= 0.0;
  if (behind)
    return ScreenCoordinate(osg::Vec2f(), true, true, overHorizon(eye_, ecef));
  const double sx = x_ + (clip.x() / clip.w() + 1.0) / 2.0 * width_;
  const double sy = y_ + (clip.y() / clip.w() + 1.0) / 2.0 * height_;
  const bool off = sx < x_ || sx > x_ + width_ || sy < y_ || sy > y_ + height_;
  return ScreenCoordinate(osg::Vec2f(sx, sy), false, off, overHorizon(eye_, ecef));
}

ScreenCoordinate ScreenCoordinateCalculator::calculateLla(const osg::Vec3d& lla) const
{
  osg::Vec3d ecef;
  wgs84().convertLatLongHeightToXYZ(lla.x(), lla.y(), lla.z(), ecef.x(), ecef.y(), ecef.z());
  return calculateEcef(ecef);
}

ScreenCoordinate ScreenCoordinateCalculator::calculate(const kelVis::EntityNode& entity) const
{
  osg::Vec3d ecef;
  if (entity.getPosition(&ecef) != 0)
    return ScreenCoordinate();
  return calculateEcef(ecef);
}

}
