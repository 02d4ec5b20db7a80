#pragma once

// The heading, pitch, position and velocity the scene draws of each platform over times, as the store retrieves them,
// and the differences of another scene (a read-back of what a road wrote or copied) from it: headings and pitches
// within 0.01 degrees where the scene draws a leg straight and within 0.5 degrees on a leg it draws turning, positions
// within 1 cm and velocities within 0.01 m/s; at the time of a fix where the scene turns or jumps at once, either side
// of it. Header-only and free of the test framework, for fuzz targets as well; the program links the plug-in API and
// kelCore.

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "core/geodesy/CoordinateConverter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"

namespace kelTest
{

/// Where the scene draws a platform at one time and how it moves there: its position and velocity in ECEF (metres,
/// m/s; a velocity the store does not have is NaN).
struct DrawnMotion
{
  kelCore::Vec3 position;
  kelCore::Vec3 velocity;
};

/// What the scene draws of a platform at one time: its heading and pitch (degrees) there and a hair after, how near
/// another must draw them, and its motion there and a hair after.
struct DrawnHeading
{
  double yaw;
  double pitch;
  double yawAfter;
  double pitchAfter;
  double tolerance;
  DrawnMotion motion;
  DrawnMotion motionAfter;
};

/// What a comparison of two scenes holds to: the headings and pitches alone, or their positions and velocities too.
enum class Compared
{
  ANGLES,
  ANGLES_AND_MOTION
};

/// By platform name, by time.
using DrawnHeadings = std::map<std::string, std::map<double, DrawnHeading>>;

namespace drawnHeadings
{

constexpr double DEGREES_PER_RADIAN = 180.0 / M_PI;
/// How far apart two headings may lie on a leg the scene draws straight, and on one it draws turning (degrees).
constexpr double STRAIGHT = 0.01;
constexpr double TURNING = 0.5;
/// How far apart two positions (metres) and two velocities (m/s) may lie.
constexpr double POSITION = 0.01;
constexpr double VELOCITY = 0.01;
/// The most differences told of one platform: a few show the fault, the rest would bury the file shown with them.
constexpr int TOLD = 3;

/// The local heading and pitch (degrees) the scene draws the platform with at the time: the point's angles, or, where
/// the store has none, north and level at the platform's first point, held fixed to the earth; false where it draws
/// nothing there.
inline bool anglesAt(uint64_t platform, double time, double& yaw, double& pitch)
{
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  DOVeri::PIPlatformPoint point;
  if (DOVeri::getDataPoint(platform, time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE, lla) != 0)
    return false;
  kelCore::Vec3 local(point.orientation.x, point.orientation.y, point.orientation.z);
  if (!DOVeri::isDefined(point.orientation))
  {
    DOVeri::PIPlatformPoint first;
    DOVeri::getDataPoint(platform, 0.0, &first, DOVeri::PI_RETRIEVE_FIRST, lla);
    kelCore::Vec3 held;
    kelCore::CoordinateConverter::convertGeodeticOriToEcef(
      kelCore::Vec3(first.position.x, first.position.y, first.position.z), kelCore::Vec3(0.0, 0.0, 0.0), held);
    kelCore::CoordinateConverter::convertEcefToGeodeticOri(
      kelCore::Vec3(point.position.x, point.position.y, point.position.z), held, local);
  }
  yaw = local[0] * DEGREES_PER_RADIAN;
  pitch = local[1] * DEGREES_PER_RADIAN;
  return true;
}

/// The position and velocity in ECEF the scene draws the platform with at the time; false where it draws nothing there.
inline bool motionAt(uint64_t platform, double time, DrawnMotion& motion)
{
  DOVeri::PIPlatformPoint point;
  if (DOVeri::getDataPoint(platform, time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) != 0)
    return false;
  motion.position = kelCore::Vec3(point.position.x, point.position.y, point.position.z);
  motion.velocity = DOVeri::isDefined(point.velocity)
    ? kelCore::Vec3(point.velocity.x, point.velocity.y, point.velocity.z)
    : kelCore::Vec3(std::nan(""), std::nan(""), std::nan(""));
  return true;
}

/// The distance between two vectors; 0 between two undefined ones, and infinite between an undefined and a defined.
inline double distance(const kelCore::Vec3& a, const kelCore::Vec3& b)
{
  const bool undefinedA = std::isnan(a[0]);
  if (undefinedA || std::isnan(b[0]))
    return undefinedA == std::isnan(b[0]) ? 0.0 : HUGE_VAL;
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

/// Two headings' difference in degrees, the short way.
inline double apart(double a, double b)
{
  return std::fabs(std::remainder(a - b, 360.0));
}

/// Whether the scene draws the platform's leg through the time turning: its stored points on either side of the time
/// drawn, a hair inside the leg, with headings or pitches further apart than a straight leg's.
inline bool turnsThrough(uint64_t platform, double time)
{
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::PIPlatformPoint from;
  DOVeri::PIPlatformPoint to;
  if (DOVeri::getDataPoint(platform, time, &from, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, ecef) != 0 ||
      DOVeri::getDataPoint(platform, time, &to, DOVeri::PI_RETRIEVE_NEXT, ecef) != 0)
    return false;
  const double hair = (to.time - from.time) * 1e-6;
  double yawFrom, pitchFrom, yawTo, pitchTo;
  return anglesAt(platform, from.time + hair, yawFrom, pitchFrom) && anglesAt(platform, to.time - hair, yawTo, pitchTo) &&
    (apart(yawFrom, yawTo) > STRAIGHT || apart(pitchFrom, pitchTo) > STRAIGHT);
}

}

/// What the scene draws of the platform at the times within its points' span.
inline std::map<double, DrawnHeading> drawnHeadingsOf(uint64_t platform, const std::vector<double>& times)
{
  using namespace drawnHeadings;
  std::map<double, DrawnHeading> drawn;
  const double earliest = DOVeri::getEarliestTime(platform);
  const double latest = DOVeri::getLatestTime(platform);
  for (const double time : times)
  {
    DrawnHeading at{};
    if (time < earliest || time > latest || !anglesAt(platform, time, at.yaw, at.pitch) ||
        !motionAt(platform, time, at.motion))
      continue;
    if (!anglesAt(platform, time + 1e-6, at.yawAfter, at.pitchAfter) ||
        !motionAt(platform, time + 1e-6, at.motionAfter))
    {
      at.yawAfter = at.yaw;
      at.pitchAfter = at.pitch;
      at.motionAfter = at.motion;
    }
    at.tolerance = turnsThrough(platform, time) ? TURNING : STRAIGHT;
    drawn[time] = at;
  }
  return drawn;
}

/// What the scene draws of every platform at the times, by the platform's name.
inline DrawnHeadings drawnHeadingsAt(const std::vector<double>& times)
{
  DrawnHeadings drawn;
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const uint64_t platform : platforms)
  {
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(platform, &header);
    std::map<double, DrawnHeading> of = drawnHeadingsOf(platform, times);
    if (!of.empty())
      drawn[header.callsign] = std::move(of);
  }
  return drawn;
}

/// How the scene now draws the platform at the times of `before` differs from how it was drawn there, each told in a
/// line that `what` begins (it names the road and the platform), at most a few: a time it is not drawn at, or a
/// heading and pitch, and where compared a position and velocity, that lie further than the bounds from what was drawn
/// at the time and from what was drawn a hair after. None where it draws alike.
inline std::vector<std::string> differencesFromBefore(const std::map<double, DrawnHeading>& before, uint64_t platform,
  const std::string& what, Compared compared = Compared::ANGLES)
{
  using namespace drawnHeadings;
  std::vector<double> times;
  for (const auto& at : before)
    times.push_back(at.first);
  const std::map<double, DrawnHeading> now = drawnHeadingsOf(platform, times);
  std::vector<std::string> differences;
  for (const auto& entry : before)
  {
    // Not a structured binding, which the lambdas below could not capture.
    const double time = entry.first;
    const DrawnHeading& was = entry.second;
    std::ostringstream told;
    told.precision(10);
    const auto is = now.find(time);
    if (is == now.end())
    {
      told << what << " is not drawn at " << time << " s";
      differences.push_back(told.str());
      break;
    }
    const DrawnHeading& drawn = is->second;
    const auto nearAngles = [&](double yaw, double pitch) {
      return apart(drawn.yaw, yaw) <= was.tolerance && apart(drawn.pitch, pitch) <= was.tolerance;
    };
    const auto nearMotion = [&](const DrawnMotion& motion) {
      return compared == Compared::ANGLES || (distance(drawn.motion.position, motion.position) <= POSITION &&
        distance(drawn.motion.velocity, motion.velocity) <= VELOCITY);
    };
    if (!nearAngles(was.yaw, was.pitch) && !nearAngles(was.yawAfter, was.pitchAfter))
      told << what << " at " << time << " s is drawn with yaw " << drawn.yaw << ", pitch " << drawn.pitch
           << " where it was drawn with " << was.yaw << ", " << was.pitch << " (a hair after, " << was.yawAfter << ", "
           << was.pitchAfter << ")";
    else if (!nearMotion(was.motion) && !nearMotion(was.motionAfter))
      told << what << " at " << time << " s is drawn " << distance(drawn.motion.position, was.motion.position)
           << " m from where it was drawn, moving " << distance(drawn.motion.velocity, was.motion.velocity)
           << " m/s apart from how it was drawn moving (a hair after, "
           << distance(drawn.motion.position, was.motionAfter.position) << " m and "
           << distance(drawn.motion.velocity, was.motionAfter.velocity) << " m/s)";
    else
      continue;
    differences.push_back(told.str());
    if (differences.size() == TOLD)
      break;
  }
  return differences;
}

/// How the scene now draws every platform of `before`, found by its name, differs from how it was drawn (see above).
inline std::vector<std::string> differencesFromBefore(const DrawnHeadings& before, const std::string& what,
  Compared compared = Compared::ANGLES)
{
  std::vector<std::string> differences;
  for (const auto& [name, drawn] : before)
  {
    const uint64_t platform = DOVeri::findPlatform(name);
    if (platform == 0)
      differences.push_back(what + ": " + name + " is not drawn");
    else
      for (const std::string& difference : differencesFromBefore(drawn, platform, what + ": " + name, compared))
        differences.push_back(difference);
  }
  return differences;
}

/// The times from `start` to `end` every `step` seconds.
inline std::vector<double> timesEvery(double step, double start, double end)
{
  std::vector<double> times;
  for (double time = start; time <= end + 1e-9; time += step)
    times.push_back(time);
  return times;
}

}
