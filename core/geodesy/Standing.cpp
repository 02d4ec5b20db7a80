/*
 * Sorts a platform's arrival at a fix from the arguments alone, testing position before velocity.
 */
#include "core/geodesy/Standing.h"

#include <cmath>

namespace kelCore
{

bool Standing::stands(const Vec3& from, const Vec3& to)
{
  return std::fabs(to[0] - from[0]) < STILL && std::fabs(to[1] - from[1]) < STILL && std::fabs(to[2] - from[2]) < STILL;
}

bool Standing::restsByItsVelocity(bool velocityGiven, const Vec3& velocity)
{
  return velocityGiven && velocity[0] == 0.0 && velocity[1] == 0.0 && velocity[2] == 0.0;
}

Arrival Standing::arrival(const Vec3& from, const Vec3& to, bool velocityGiven, const Vec3& velocity)
{
  // Position decides first, so a fix at the same place with a given zero velocity is STANDS, not
  // RESTS.
  if (stands(from, to))
    return Arrival::STANDS;
  return restsByItsVelocity(velocityGiven, velocity) ? Arrival::RESTS : Arrival::MOVES;
}

}
