/*
 * Converts between yaw, pitch and roll angles in radians and OSG quaternions, and builds
 * local-to-world matrices on OSG's default ellipsoid. Yaw 0 faces along +Y and grows clockwise
 * towards +X, and quatToEulerRad() undoes eulerRadToQuat() except when looking straight up or
 * down.
 */
#include "kelVis/Math.h"

#include <algorithm>
#include <cmath>
#include <osg/CoordinateSystemNode>

namespace kelVis { namespace Math {

osg::Quat eulerRadToQuat(double yaw, double pitch, double roll)
{
  // Scene-graph quaternions compose left to right: the first factor turns first.
  return osg::Quat(roll, osg::Y_AXIS) * osg::Quat(pitch, osg::X_AXIS) * osg::Quat(-yaw, osg::Z_AXIS);
}

osg::Vec3d quatToEulerRad(const osg::Quat& rotation)
{
  const osg::Vec3d forward = rotation * osg::Vec3d(0.0, 1.0, 0.0);
  const osg::Vec3d right = rotation * osg::Vec3d(1.0, 0.0, 0.0);
  const osg::Vec3d up = rotation * osg::Vec3d(0.0, 0.0, 1.0);
  // Rounding can push the component just past 1, where asin would give NaN, hence the clamp.
  const double pitch = std::asin(std::clamp(forward.z(), -1.0, 1.0));
  // Straight up or down the yaw is where the body's up side points away from.
  const bool vertical = std::hypot(forward.x(), forward.y()) < 1e-12;
  const double yaw = vertical ? std::atan2(-up.x() * forward.z(), -up.y() * forward.z()) : std::atan2(forward.x(), forward.y());
  // Vertically, yaw and roll turn about the same axis, so all of the turn goes into yaw.
  const double roll = vertical ? 0.0 : std::atan2(-right.z(), up.z());
  return osg::Vec3d(yaw, pitch, roll);
}

namespace {

const osg::EllipsoidModel& wgs84()
{
  static const osg::ref_ptr<osg::EllipsoidModel> model = new osg::EllipsoidModel;
  return *model;
}

}

osg::Matrixd localToWorld(const osg::Vec3d& ecef)
{
  osg::Matrixd matrix;
  wgs84().computeLocalToWorldTransformFromXYZ(ecef.x(), ecef.y(), ecef.z(), matrix);
  return matrix;
}

osg::Matrixd localToWorld(const osg::Vec3d& ecef, double latitude, double longitude)
{
  osg::Matrixd matrix;
  // makeTranslate() overwrites the whole matrix, so it runs before the frame's axes are filled in.
  matrix.makeTranslate(ecef);
  wgs84().computeCoordinateFrame(latitude, longitude, matrix);
  return matrix;
}

} }
