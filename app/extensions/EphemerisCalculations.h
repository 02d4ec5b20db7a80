#pragma once

namespace kelCore { class TimeStamp; class Vec3; }

namespace PIServer {

/// Sun and earth geometry for the data API.
class EphemerisCalculations
{
public:
  virtual ~EphemerisCalculations() = default;
  /// Whether the position is in the earth's shadow at the time: 1 eclipsed, 0 lit, -1 unknown.
  virtual int isEclipsed(const kelCore::TimeStamp& time, const kelCore::Vec3& position) = 0;
};

}
