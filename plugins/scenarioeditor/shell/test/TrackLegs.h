#pragma once

// Tracks of positions only for the tests of the editor's track tools, with Generate Orientation on as a fresh
// home has it, and what the host draws along their legs against GeographicLib's geodesics between the fixes.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/PluginDataHost.h"

namespace ShellTest
{

/// While it lives, the editor's host has the settings of a fresh home (Generate Orientation on) and draws its
/// platforms between their points as the main program's scenario does.
class FreshHome
{
public:
  explicit FreshHome(EditorHost& editor) : editor_(editor)
  {
    editor_.host.api.setSettings(&settings_);
    editor_.host.store.setInterpolator(&interpolator_);
  }
  ~FreshHome()
  {
    editor_.host.store.setInterpolator(nullptr);
    editor_.host.api.setSettings(nullptr);
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;

private:
  EditorHost& editor_;
  kelTest::DataSettings settings_{true};
  kelData::LinearInterpolator interpolator_;
};

/// Radians in a degree (the core's angle constants do not build beside the host's window toolkit, which names PI).
constexpr double RADIANS_PER_DEGREE = M_PI / 180.0;

/// A fix of a track of positions only, 1000 m above the ellipsoid: seconds, latitude and longitude in degrees.
struct Fix
{
  double time;
  double lat;
  double lon;
};

/// A leg of a drive: its speed (m/s), its course (degrees) and the number of fixes 10 s apart that end in it.
struct Leg
{
  double speed;
  double course;
  int steps;
};

/// The fixes of a drive from the position at second 0, each made with GeographicLib's direct geodesic.
inline std::vector<Fix> drive(double lat, double lon, const std::vector<Leg>& legs)
{
  std::vector<Fix> fixes{{0.0, lat, lon}};
  for (const Leg& leg : legs)
  {
    for (int step = 0; step < leg.steps; ++step)
    {
      Fix next = fixes.back();
      GeographicLib::Geodesic::WGS84().Direct(next.lat, next.lon, leg.course, leg.speed * 10.0, next.lat, next.lon);
      next.time += 10.0;
      fixes.push_back(next);
    }
  }
  return fixes;
}

/// A platform of the fixes' positions alone, or with the velocity (east, north and up) at each, and the orientation
/// (yaw, pitch and roll) too, drawn between them.
inline uint64_t trackOf(const std::string& name, const std::vector<Fix>& fixes,
  const DOVeri::PIPoint& velocity = DOVeri::PI_INVALID_POINT,
  const DOVeri::PIPoint& orientation = DOVeri::PI_INVALID_POINT)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  for (const Fix& fix : fixes)
    points.emplace_back(fix.time, DOVeri::PIPoint(fix.lat * RADIANS_PER_DEGREE, fix.lon * RADIANS_PER_DEGREE, 1000.0),
      orientation, velocity, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  const DOVeri::PIPlatformHeader header(name, 0, "truck");
  const uint64_t id = DOVeri::createPlatform(&header, &points.front());
  points.erase(points.begin());
  EXPECT_EQ(0, DOVeri::addDataPoints(id, &points)) << name;
  DOVeri::setPlatformInterpolate(id, true);
  return id;
}

/// The times of the platform's points whose velocities (or orientations) the host marks worked out.
inline std::vector<double> workedOutTimes(uint64_t id, bool orientations)
{
  std::vector<double> times;
  if (orientations)
    DOVeri::getCalculatedOrientationTimes(id, -DBL_MAX, DBL_MAX, &times);
  else
    DOVeri::getCalculatedVelocityTimes(id, -DBL_MAX, DBL_MAX, &times);
  return times;
}

inline std::vector<double> timesOf(const std::vector<Fix>& fixes)
{
  std::vector<double> times;
  for (const Fix& fix : fixes)
    times.push_back(fix.time);
  return times;
}

/// What the checks of the legs look at.
enum class Along
{
  HEADING,
  SPEED
};

/**
 * Checks midway along each leg of the fixes, but those that start or end at a time of `skipped`, that the platform
 * heads (or moves at the speed) of the leg's geodesic: GeographicLib's inverse, its course midway and its length
 * over the leg's time. Standing, the platform keeps the heading it came with, and from its first fix on, the heading
 * with which it first moves.
 */
inline void expectAlongLegs(uint64_t id, const std::vector<Fix>& fixes, Along along, const std::string& name,
  const std::vector<double>& skipped = {})
{
  const auto skips = [&skipped](double time) {
    return std::find(skipped.begin(), skipped.end(), time) != skipped.end();
  };
  const GeographicLib::Geodesic& earth = GeographicLib::Geodesic::WGS84();
  double carried = 0.0;
  for (size_t i = 0; i + 1 < fixes.size(); ++i)
  {
    double distance, azimuthTo;
    earth.Inverse(fixes[i].lat, fixes[i].lon, fixes[i + 1].lat, fixes[i + 1].lon, distance, carried, azimuthTo);
    if (distance > 1e-6)
      break;
  }
  for (size_t i = 0; i + 1 < fixes.size(); ++i)
  {
    const Fix& from = fixes[i];
    const Fix& to = fixes[i + 1];
    double distance, azimuthFrom, azimuthTo;
    earth.Inverse(from.lat, from.lon, to.lat, to.lon, distance, azimuthFrom, azimuthTo);
    const double heading = distance == 0.0 ? carried : (azimuthFrom + azimuthTo) / 2.0;
    carried = distance == 0.0 ? carried : azimuthTo;
    if (skips(from.time) || skips(to.time))
      continue;
    const double time = (from.time + to.time) / 2.0;
    DOVeri::PIPlatformPoint midway;
    ASSERT_EQ(0, DOVeri::getDataPoint(id, time, &midway, DOVeri::PI_RETRIEVE_INTERPOLATE,
                   DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << name;
    if (along == Along::HEADING)
    {
      EXPECT_NEAR(0.0, std::remainder(heading - midway.orientation.x / RADIANS_PER_DEGREE, 360.0), 1e-2)
        << name << ", leg from " << from.time << " s";
    }
    else
    {
      // Along the surface 1000 m up the leg is longer by its part of the earth's radius.
      const double speed = distance * (1.0 + 1000.0 / 6371000.0) / (to.time - from.time);
      EXPECT_NEAR(speed, std::hypot(midway.velocity.x, midway.velocity.y), 1e-3 * speed + 1e-3)
        << name << ", leg from " << from.time << " s";
    }
  }
}

/// Checks that at each of the platform's points that moves the host heads it along its velocity, as it works a heading
/// out beside a given velocity.
inline void expectHeadingsAlongVelocities(uint64_t id, const std::string& name)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  ASSERT_EQ(0, DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points,
                 DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << name;
  for (const DOVeri::PIPlatformPoint& point : points)
  {
    if (std::hypot(point.velocity.x, point.velocity.y) < 1e-3)
      continue;
    const double along = std::atan2(point.velocity.x, point.velocity.y) / RADIANS_PER_DEGREE;
    EXPECT_NEAR(0.0, std::remainder(along - point.orientation.x / RADIANS_PER_DEGREE, 360.0), 1e-3)
      << name << ", point of " << point.time << " s";
  }
}

/// Checks that the host marks every velocity and orientation of the platform, whose points are those of the fixes,
/// worked out, and that along each leg the platform heads and moves as the leg does.
inline void expectWorkedOutAlongLegs(uint64_t id, const std::vector<Fix>& fixes, const std::string& name)
{
  EXPECT_EQ(timesOf(fixes), workedOutTimes(id, false)) << name << ": velocities";
  EXPECT_EQ(timesOf(fixes), workedOutTimes(id, true)) << name << ": orientations";
  expectAlongLegs(id, fixes, Along::HEADING, name);
  expectAlongLegs(id, fixes, Along::SPEED, name);
}

}
