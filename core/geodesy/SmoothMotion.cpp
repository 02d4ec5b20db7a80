#include "core/geodesy/SmoothMotion.h"

#include <algorithm>
#include "core/geodesy/VectorMath.h"

namespace kelCore
{

namespace
{

/// The most the cubic over the two velocities swings off the chord: it lies off it by
/// span f (1 - f) ((va - r) (1 - f) - (vb - r) f), with r the rate, so by at most a quarter of the span times the
/// larger of the two velocities' departures from the rate.
double swingOffChord(const Vec3& before, const Vec3& after, const Vec3& rate, double span)
{
  return span / 4.0 * std::max(v3Length(before - rate), v3Length(after - rate));
}

/// Whether the two velocities are a rest's noise: both within VELOCITY_NOISE of rest, or both within REST_SPEED
/// while the cubic over them would swing off the chord by more than the chord's length.
bool restNoise(const Vec3& before, const Vec3& after, const Vec3& rate, double span)
{
  const double fromSpeed = v3Length(before);
  const double toSpeed = v3Length(after);
  if (fromSpeed <= SmoothMotion::VELOCITY_NOISE && toSpeed <= SmoothMotion::VELOCITY_NOISE)
    return true;
  if (fromSpeed > SmoothMotion::REST_SPEED || toSpeed > SmoothMotion::REST_SPEED)
    return false;
  return swingOffChord(before, after, rate, span) > v3Length(rate) * span;
}

/// Whether the motion between two fixes, whose velocities are not a rest's noise, runs along their change of
/// velocity rather than along their displacement: where the two positions are one place, or where the cubic over
/// the velocities swings off the chord by at least the chord's length while their mean carries the displacement
/// to within VELOCITY_NOISE, a reversal through a stop whose displacement, a drift or a file's rounding, says
/// nothing of the line it reverses along.
bool reversesAlongChange(const Vec3& before, const Vec3& after, const Vec3& rate, double span)
{
  const double chord = v3Length(rate) * span;
  return chord <= SmoothMotion::POSITION_RESOLUTION ||
         (swingOffChord(before, after, rate, span) >= chord &&
          v3Length((before + after) * 0.5 - rate) <= SmoothMotion::VELOCITY_NOISE);
}

}

bool SmoothMotion::velocitiesAgree(const Vec3& fromPosition, const Vec3& fromVelocity, const Vec3& toPosition,
                                   const Vec3& toVelocity, double span)
{
  if (!(span > 0.0))
    return false;
  const Vec3 rate = (toPosition - fromPosition) / span;
  if (restNoise(fromVelocity, toVelocity, rate, span))
    return false;
  const double speed = v3Length(rate);
  const Vec3 change = toVelocity - fromVelocity;
  const double changeLength = v3Length(change);
  const Vec3 direction = v3Unit(reversesAlongChange(fromVelocity, toVelocity, rate, span) ? change : rate);
  const Vec3 across = change - direction * v3Dot(change, direction);
  return v3Length((fromVelocity + toVelocity) * 0.5 - rate) <= CHANGE_AGREEMENT * changeLength + VELOCITY_AGREEMENT * speed &&
         v3Length(across) <= VELOCITY_SPREAD * speed + VELOCITY_AGREEMENT * changeLength;
}

}
