#include "core/time/Angle.h"

#include <cmath>

#include "core/geodesy/Vec3.h"
#include "core/geodesy/VectorMath.h"

namespace kelCore
{

namespace
{

/// Brings an angle outside [0, turn) into it by the floating remainder; with a snap
/// threshold, a remainder smaller than it in magnitude becomes exactly 0.
double wrapIntoTurn(double angle, double turn, double snap)
{
  if (angle >= 0.0 && angle < turn)
    return angle;
  // Less than a turn below 0 the remainder is the angle itself.
  if (!(angle < 0.0 && angle > -turn))
    angle = std::fmod(angle, turn);
  if (std::fabs(angle) < snap)
    return 0.0;
  return angle < 0.0 ? angle + turn : angle;
}

/// Wraps into (-half, half]; an angle already within [-half, half] is returned unchanged.
double wrapIntoHalfTurns(double angle, double half, double snap)
{
  if (std::fabs(angle) <= half)
    return angle;
  angle = wrapIntoTurn(angle, 2.0 * half, snap);
  return angle > half ? angle - 2.0 * half : angle;
}

/// The wrapping shared by radians and degrees, with one half turn `half` and the snap threshold `snap`.
double fixAngle(double angle, AngleExtents extents, double half, double snap)
{
  switch (extents)
  {
  case EXTENTS_ZERO_TO_TWO_PI:
    return wrapIntoTurn(angle, 2.0 * half, snap);
  case EXTENTS_MINUS_PI_TO_PI:
    return wrapIntoHalfTurns(angle, half, snap);
  case EXTENTS_MINUS_HALF_PI_TO_HALF_PI:
  {
    const double wrapped = wrapIntoHalfTurns(angle, half, snap);
    const double quarter = 0.5 * half;
    return wrapped > quarter ? quarter : (wrapped < -quarter ? -quarter : wrapped);
  }
  default:
    return angle;
  }
}

double wrapPi(double angle)
{
  return wrapIntoHalfTurns(angle, PI, ANGLE_SNAP_THRESHOLD);
}

}

double angFix(double angle, AngleExtents extents)
{
  return fixAngle(angle, extents, PI, ANGLE_SNAP_THRESHOLD);
}

double angFixDegrees(double angle, AngleExtents extents)
{
  // Degrees know no snap to zero: a threshold of 0 never matches a magnitude.
  return fixAngle(angle, extents, 180.0, 0.0);
}

bool areAnglesEqual(double a, double b, double tolerance)
{
  if (std::fabs(a - b) < tolerance)
    return true;
  const double wrappedA = wrapPi(a);
  const double wrappedB = wrapPi(b);
  if (std::fabs(wrappedA - wrappedB) < tolerance)
    return true;
  // +pi and -pi are the same direction.
  if (std::fabs(std::fabs(wrappedA) - PI) < tolerance)
    return std::fabs(std::fabs(wrappedB) - PI) < tolerance;
  return false;
}

bool v3AreAnglesEqual(const Vec3& a, const Vec3& b, double tolerance)
{
  return areAnglesEqual(a[0], b[0], tolerance) && areAnglesEqual(a[1], b[1], tolerance) &&
    areAnglesEqual(a[2], b[2], tolerance);
}

double angleDifference(double first, double second)
{
  const double difference = wrapPi(wrapPi(second) - wrapPi(first));
  return difference <= -PI ? difference + TWO_PI : difference;
}

bool isHalfTurn(double angle)
{
  return std::fabs(std::fabs(angle) - PI) < ANGLE_SNAP_THRESHOLD;
}

double angleDifferenceDeg(double first, double second)
{
  return angleDifference(first * DEG2RAD, second * DEG2RAD) * RAD2DEG;
}

double inverseCosine(double x)
{
  if (x <= -1.0)
    return PI;
  if (x >= 1.0)
    return 0.0;
  return std::acos(x);
}

double inverseSine(double x)
{
  if (x <= -1.0)
    return -HALF_PI;
  if (x >= 1.0)
    return HALF_PI;
  return std::asin(x);
}

Vec3 rotateEulerAngle(const Vec3& first, const Vec3& second)
{
  double qFirst[4];
  double qSecond[4];
  double product[4];
  d3EulertoQ(first, qFirst);
  d3EulertoQ(second, qSecond);
  dQMult(qFirst, qSecond, product);
  Vec3 result;
  d3QtoEuler(product, result);
  return result;
}

}
