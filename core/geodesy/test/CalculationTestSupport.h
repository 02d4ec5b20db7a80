#pragma once

// Helpers of the tests of the geodesic and relative-geometry calculations; the vector
// comparisons shared with the converter tests are in GeodesyTestSupport.h.

#include <algorithm>
#include <string>
#include <GeographicLib/LocalCartesian.hpp>
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "testing/NotifyCapture.h"

namespace kelTest
{

/// Number of captured lines of `severity` that read `text` followed by a source line number.
inline int countReported(const NotifyCapture& capture, kelNotify::NotifySeverity severity, const std::string& text)
{
  int count = 0;
  for (const NotifyCapture::Message& message : capture.messages())
  {
    const std::string rest = message.text.substr(std::min(text.size(), message.text.size()));
    if (message.severity == severity && message.text.compare(0, text.size(), text) == 0 && !rest.empty()
      && rest.find_first_not_of("0123456789") == std::string::npos)
      ++count;
  }
  return count;
}

/// A geodetic position (rad, rad, m) from degrees.
inline kelCore::Vec3 lla(double latDeg, double lonDeg, double alt)
{
  return kelCore::Vec3(latDeg * kelCore::DEG2RAD, lonDeg * kelCore::DEG2RAD, alt);
}

/// The geodetic position at local (east, north, up) of `origin`, by GeographicLib.
inline kelCore::Vec3 fromLocal(const kelCore::Vec3& origin, double east, double north, double up)
{
  const GeographicLib::LocalCartesian local(origin[0] * kelCore::RAD2DEG, origin[1] * kelCore::RAD2DEG, origin[2]);
  double lat, lon, h;
  local.Reverse(east, north, up, lat, lon, h);
  return lla(lat, lon, h);
}

/// The local (east, north, up) of `point` at `origin`, by GeographicLib.
inline kelCore::Vec3 toLocal(const kelCore::Vec3& origin, const kelCore::Vec3& point)
{
  const GeographicLib::LocalCartesian local(origin[0] * kelCore::RAD2DEG, origin[1] * kelCore::RAD2DEG, origin[2]);
  double x, y, z;
  local.Forward(point[0] * kelCore::RAD2DEG, point[1] * kelCore::RAD2DEG, point[2], x, y, z);
  return kelCore::Vec3(x, y, z);
}

}
