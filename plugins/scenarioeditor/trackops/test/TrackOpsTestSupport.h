#pragma once

// Tracks made and read through the client calls, over the host of the editor's shell tests.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include "core/geodesy/CoordinateConverter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

namespace TrackOpsTest
{

/// A platform without points, made with a first point that is flushed again.
inline uint64_t emptyPlatform(const std::string& name)
{
  const uint64_t id = ShellTest::platform(name);
  DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
  return id;
}

/// A platform holding the points.
inline uint64_t platform(const std::string& name, const std::vector<DOVeri::PIPlatformPoint>& points)
{
  const uint64_t id = emptyPlatform(name);
  DOVeri::addDataPoints(id, &points);
  return id;
}

/// A geodetic point (radians, metres) with a yaw, pitch and roll.
inline DOVeri::PIPlatformPoint llaPoint(double time, double latitude, double longitude, double altitude,
  const DOVeri::PIPoint& orientation = DOVeri::PIPoint(0.0, 0.0, 0.0))
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latitude, longitude, altitude), orientation,
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

/// An earth-centred point (metres) without orientation or velocity.
inline DOVeri::PIPlatformPoint ecefPoint(double time, const kelCore::Vec3& position)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(position.x(), position.y(), position.z()),
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
}

/// Every point of the entity, of its kind; platforms in the frame.
template <typename Point>
std::vector<Point> points(uint64_t id)
{
  std::vector<Point> result;
  DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &result);
  return result;
}

inline std::vector<DOVeri::PIPlatformPoint> track(uint64_t id,
  const DOVeri::PICoordReferenceFrame& frame = DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))
{
  std::vector<DOVeri::PIPlatformPoint> result;
  DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &result,
    frame);
  return result;
}

template <typename Point>
std::vector<double> times(const std::vector<Point>& points)
{
  std::vector<double> result;
  for (const Point& point : points)
    result.push_back(point.time);
  return result;
}

/// Refuses platform points while armed; counts what it saw.
struct Veto
{
  static int call(DOVeri::UniqueID_t, DOVeri::PIPlatformPoint* point, void* self)
  {
    auto* veto = static_cast<Veto*>(self);
    ++veto->seen;
    if (veto->refuses(*point))
    {
      veto->armed = veto->once ? false : veto->armed;
      return 1;
    }
    return 0;
  }

  bool refuses(const DOVeri::PIPlatformPoint& point) const { return armed && point.time == time; }

  double time;
  bool once;
  bool armed = true;
  int seen = 0;
};

}
