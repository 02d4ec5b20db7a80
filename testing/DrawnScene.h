#pragma once

// The heading and pitch the scene draws of each platform over times, as the store retrieves them, and the check that
// another scene (a read-back of what a road wrote or copied) draws the same: within 0.01 degrees where the scene draws
// a leg straight, within 0.5 degrees on a leg it draws turning, and at the time of a fix where the scene turns at
// once, the heading of either side of it. Header-only; the program links the plug-in API and kelCore.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"

namespace kelTest
{

/// What the scene draws of a platform at one time: its heading and pitch (degrees) there and a hair after, and how
/// near another must draw them.
struct DrawnHeading
{
  double yaw;
  double pitch;
  double yawAfter;
  double pitchAfter;
  double tolerance;
};

/// By platform name, by time.
using DrawnHeadings = std::map<std::string, std::map<double, DrawnHeading>>;

namespace drawnHeadings
{

constexpr double DEGREES_PER_RADIAN = 180.0 / M_PI;
/// How far apart two headings may lie on a leg the scene draws straight, and on one it draws turning (degrees).
constexpr double STRAIGHT = 0.01;
constexpr double TURNING = 0.5;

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
    if (time < earliest || time > latest || !anglesAt(platform, time, at.yaw, at.pitch))
      continue;
    if (!anglesAt(platform, time + 1e-6, at.yawAfter, at.pitchAfter))
    {
      at.yawAfter = at.yaw;
      at.pitchAfter = at.pitch;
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

/// Checks that the scene now draws the platform at each time of `before` as it was drawn there: the heading and pitch
/// drawn at the time or a hair after, within the tolerance; `what` names the road and the platform, and `shown` is
/// printed with a failure (the file read back, say).
inline void expectDrawnAsBefore(const std::map<double, DrawnHeading>& before, uint64_t platform,
  const std::string& what, const std::string& shown = "")
{
  using namespace drawnHeadings;
  std::vector<double> times;
  for (const auto& at : before)
    times.push_back(at.first);
  const std::map<double, DrawnHeading> now = drawnHeadingsOf(platform, times);
  int failures = 0;
  for (const auto& [time, was] : before)
  {
    const auto is = now.find(time);
    if (is == now.end())
    {
      ADD_FAILURE() << what << " is not drawn at " << time << " s";
      return;
    }
    const auto near = [&](double yaw, double pitch) {
      return apart(is->second.yaw, yaw) <= was.tolerance && apart(is->second.pitch, pitch) <= was.tolerance;
    };
    // A few lines show the fault; the rest would bury the file.
    if (!near(was.yaw, was.pitch) && !near(was.yawAfter, was.pitchAfter) && failures++ < 3)
      ADD_FAILURE() << what << " at " << time << " s is drawn with yaw " << is->second.yaw << ", pitch "
                    << is->second.pitch << " where it was drawn with " << was.yaw << ", " << was.pitch
                    << " (a hair after, " << was.yawAfter << ", " << was.pitchAfter << ")"
                    << (failures == 1 ? "\n" + shown : "");
  }
}

/// Checks that the scene now draws every platform of `before`, found by its name, as it was drawn (see above).
inline void expectDrawnAsBefore(const DrawnHeadings& before, const std::string& what, const std::string& shown = "")
{
  for (const auto& [name, drawn] : before)
  {
    const uint64_t platform = DOVeri::findPlatform(name);
    if (platform == 0)
      ADD_FAILURE() << what << ": " << name << " is not drawn";
    else
      expectDrawnAsBefore(drawn, platform, what + ": " + name, shown);
  }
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
