/*
 * Tells set, finite scenario values from the unset marker, NaN and infinity, building the checks
 * of whole points on those of single numbers.
 */
#include "pluginapi/DOVeriValueChecks.h"

#include <cmath>
#include <initializer_list>

namespace DOVeri
{

namespace
{

bool allDefined(std::initializer_list<double> values)
{
  for (double value : values)
    if (!isDefined(value))
      return false;
  return true;
}

}

// The unset marker is itself finite and passes here; isDefined is the stricter test.
bool isFinite(const PIPoint& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

bool isDefined(double value)
{
  return value != PI_INVALID_DOUBLE && std::isfinite(value);
}

bool isDefined(const PIPoint& point)
{
  return allDefined({point.x, point.y, point.z});
}

// Time and position must be set, while the other vectors may stay unset: a velocity of
// -999999999.0 passes, one with NaN fails.
bool isDefined(const PIPlatformPoint& point)
{
  return isDefined(point.time) && isDefined(point.position) && isFinite(point.orientation) &&
         isFinite(point.velocity) && isFinite(point.acceleration);
}

bool isDefined(const PIBeamPoint& point)
{
  return allDefined({point.time, point.azimuth, point.elevation, point.length});
}

// One unset field, such as minRange, is enough to fail the gate.
bool isDefined(const PIGatePoint& point)
{
  return allDefined({point.time, point.azimuth, point.elevation, point.width, point.height, point.minRange,
                     point.maxRange});
}

bool isDefined(const PILaserPoint& point)
{
  return allDefined({point.time, point.azimuth, point.elevation, point.roll});
}

bool isDefined(const PILaserOffset& point)
{
  return allDefined({point.time, point.x, point.y, point.z});
}

bool isDefined(const PILobPoint& point)
{
  return allDefined({point.time, point.azimuth, point.elevation, point.range});
}

}
