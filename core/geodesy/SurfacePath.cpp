#include "core/geodesy/SurfacePath.h"

#include <cmath>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"

namespace kelCore
{

namespace
{

/// The unit normal of the ellipsoid at a geodetic latitude and longitude.
Vec3 normalOf(const Vec3& lla)
{
  const double cosLatitude = std::cos(lla[0]);
  return Vec3(cosLatitude * std::cos(lla[1]), cosLatitude * std::sin(lla[1]), std::sin(lla[0]));
}

/// Below this angle (radians, about 6 cm on the ground) the chord of two normals is their arc.
constexpr double CHORD_ANGLE = 1e-8;

}

SurfacePath::SurfacePath(const Vec3& fromLla, const Vec3& toLla)
  : fromNormal_(normalOf(fromLla)), toNormal_(normalOf(toLla)), fromHeight_(fromLla[2]), toHeight_(toLla[2])
{
  sinAngle_ = v3Length(v3Cross(fromNormal_, toNormal_));
  angle_ = std::atan2(sinAngle_, v3Dot(fromNormal_, toNormal_));
}

bool SurfacePath::defined() const
{
  return angle_ < HALF_PI || sinAngle_ > 1e-9;
}

void SurfacePath::turnAt_(double f, Vec3& normal, Vec3& rate) const
{
  if (angle_ < CHORD_ANGLE)
  {
    normal = fromNormal_ + (toNormal_ - fromNormal_) * f;
    rate = toNormal_ - fromNormal_;
    return;
  }
  normal = (fromNormal_ * std::sin((1.0 - f) * angle_) + toNormal_ * std::sin(f * angle_)) / sinAngle_;
  rate = (toNormal_ * std::cos(f * angle_) - fromNormal_ * std::cos((1.0 - f) * angle_)) * (angle_ / sinAngle_);
}

Vec3 SurfacePath::normalAt(double f) const
{
  Vec3 normal;
  Vec3 rate;
  turnAt_(f, normal, rate);
  return v3Unit(normal);
}

Vec3 SurfacePath::positionAt(double f) const
{
  Vec3 position;
  CoordinateConverter::convertGeodeticNormalToEcef(normalAt(f), fromHeight_ + (toHeight_ - fromHeight_) * f, position);
  return position;
}

Vec3 SurfacePath::velocityAt(double f, double span) const
{
  Vec3 normal;
  Vec3 rate;
  turnAt_(f, normal, rate);
  const double length = v3Length(normal);
  const Vec3 up = normal / length;
  // The unit normal's rate: the turn's, which lies across it (along their chord, to within the square of the angle
  // between the normals, below 1e-16).
  const Vec3 turn = rate / length;
  // The position is ((n + h) u_x, (n + h) u_y, ((1 - e2) n + h) u_z) with n = a / sqrt(1 - e2 u_z^2) the prime
  // vertical radius, whose rate is n e2 u_z u_z' / (1 - e2 u_z^2).
  const double height = fromHeight_ + (toHeight_ - fromHeight_) * f;
  const double climb = toHeight_ - fromHeight_;
  const double w = 1.0 - WGS_E2 * up[2] * up[2];
  const double n = WGS_A / std::sqrt(w);
  const double nRate = n * WGS_E2 * up[2] * turn[2] / w;
  const Vec3 velocity((nRate + climb) * up[0] + (n + height) * turn[0],
                      (nRate + climb) * up[1] + (n + height) * turn[1],
                      (WGS_ONE_MINUS_E2 * nRate + climb) * up[2] + (WGS_ONE_MINUS_E2 * n + height) * turn[2]);
  return velocity / span;
}

}
