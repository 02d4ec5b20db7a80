/*
 * Wraps an angle into one turn with fmod; an angle already in range comes back unchanged.
 */
#include "app/genericdata/Angles.h"
#include <cmath>

namespace Orvane::Plugin {

double angleFix2Pi(double radians)
{
  if (radians >= 0.0 && radians < TWO_PI)
    return radians;
  const double remainder = std::fmod(radians, TWO_PI);
  // Without this a remainder such as -1e-20 would round up to TWO_PI itself, outside the range.
  if (std::fabs(remainder) < 1e-10)
    return 0.0;
  return remainder < 0.0 ? remainder + TWO_PI : remainder;
}

}
