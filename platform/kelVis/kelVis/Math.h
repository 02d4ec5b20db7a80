#pragma once

#include <osg/Matrixd>
#include <osg/Quat>
#include <osg/Vec3d>

namespace kelVis { namespace Math {

/// The rotation of a body with yaw, pitch and roll (radians) in a local east-north-up frame: body
/// x right, y forward, z up; rolled about y (right side down), then pitched about x (nose up), then
/// yawed about -z (clockwise from north).
osg::Quat eulerRadToQuat(double yaw, double pitch, double roll);
/// The yaw, pitch and roll (radians) of a rotation made by eulerRadToQuat.
osg::Vec3d quatToEulerRad(const osg::Quat& rotation);
/// The local east-north-up frame at an ECEF position on WGS-84, as a matrix from local to ECEF
/// (row vectors), with its origin at the position.
osg::Matrixd localToWorld(const osg::Vec3d& ecef);
/// The same, for a position whose geodetic latitude and longitude (radians) are known.
osg::Matrixd localToWorld(const osg::Vec3d& ecef, double latitude, double longitude);

} }
