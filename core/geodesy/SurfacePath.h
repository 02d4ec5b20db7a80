#pragma once

#include "core/geodesy/Vec3.h"

namespace kelCore
{

/// The path along the surface from one geodetic position to another: the ellipsoid normal turns from the one at the
/// first position to the one at the second along their great circle at a steady rate, while the height above the
/// ellipsoid goes linearly from one height to the other. A platform on it stays at its height above the ellipsoid
/// between positions far apart (a ship at 0 m between points 100 km apart within 3e-8 m of 0 m, the geodetic
/// conversion's own accuracy), where the straight line between them passes under the surface.
///
/// Its velocity is the derivative of that position over the time taken: at every fraction of the way it lies in the
/// local level but for the height's linear rate, which is its upward part exactly, and along the equator its speed
/// is (a + h) times the rate of the longitude (both to rounding). Where the normals are 1e-8 rad apart or less (6 cm
/// on the ground) they are blended along their chord and made unit, which is their arc to rounding.
class SurfacePath
{
public:
  /// The path from `fromLla` to `toLla` (geodetic latitude and longitude in radians, height above the ellipsoid in
  /// metres).
  SurfacePath(const Vec3& fromLla, const Vec3& toLla);

  /// Whether the path has one way along the surface: not where the two normals are opposite each other, with no one
  /// great circle between them.
  bool defined() const;
  /// The unit normal of the ellipsoid at fraction f of the way.
  Vec3 normalAt(double f) const;
  /// The earth-centred position at fraction f of the way.
  Vec3 positionAt(double f) const;
  /// The earth-centred velocity (m/s) at fraction f of the way, for a path taken in `span` seconds.
  Vec3 velocityAt(double f, double span) const;

private:
  /// The normal at fraction f before it is made unit, and its rate of change over the fraction.
  void turnAt_(double f, Vec3& normal, Vec3& rate) const;

  Vec3 fromNormal_;
  Vec3 toNormal_;
  /// The angle between the normals and its sine.
  double angle_ = 0.0;
  double sinAngle_ = 0.0;
  double fromHeight_ = 0.0;
  double toHeight_ = 0.0;
};

}
