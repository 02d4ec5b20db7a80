#pragma once

namespace kelCore
{
class TimeStamp;
class Vec3;
}

namespace PIServer
{

/// Sun and moon calculations of the extension services.
class EphemerisCalculations
{
public:
  virtual ~EphemerisCalculations() = default;
  /// Non-zero when the earth eclipses the position (latitude, longitude in radians, altitude in metres) at the time, 0 when not, -1 when nothing can be calculated.
  virtual int isEclipsed(const kelCore::TimeStamp& time, const kelCore::Vec3& position) const = 0;
};

}
