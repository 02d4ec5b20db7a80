#pragma once

// The tracks whose headings and pitches the host works out, as users meet them, for the tests of the roads that
// write or copy what the host worked out: positions only that turn, stand and start at rest, headings given at some
// fixes only, and positions with speeds and no courses as a receiver's GPX file gives them; and a ride with every
// kind of stop, for the tools that thin a track, with the fixes a cull by angle keeps of it. Each is a platform's
// points in time order from a given second, in latitude, longitude (radians) and altitude, velocities east, north
// and up. Header-only; the program links the plug-in API.

#include <cmath>
#include <string>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIPlatformPoint.h"

namespace kelTest
{

/// A named platform's points, in time order.
struct Track
{
  std::string name;
  std::vector<DOVeri::PIPlatformPoint> points;
};

namespace headingTracks
{

constexpr double RADIANS_PER_DEGREE = M_PI / 180.0;
constexpr double EARTH_RADIUS = 6378137.0;

/// A fix: its second and its place, metres east and north of the track's origin; a speed where it gives one (none:
/// negative), a yaw in degrees where it gives one (none: NaN), and its height in metres.
struct Fix
{
  double time;
  double east;
  double north;
  double speed = -1.0;
  double yaw = std::nan("");
  double up = 0.0;
};

/// The fixes of legs, each a count of steps of `step` seconds at a speed (m/s) on a course (degrees), from the
/// origin at `t0`; with `speeds`, each fix gives the speed of the leg that ends at it (the first, of the first leg).
struct Leg
{
  int steps;
  double speed;
  double course;
};
inline std::vector<Fix> drive(double t0, double step, const std::vector<Leg>& legs, bool speeds = false)
{
  std::vector<Fix> fixes{{t0, 0.0, 0.0, speeds && !legs.empty() ? legs.front().speed : -1.0}};
  for (const Leg& leg : legs)
    for (int k = 0; k < leg.steps; ++k)
    {
      Fix next = fixes.back();
      next.time += step;
      next.east += leg.speed * step * std::sin(leg.course * RADIANS_PER_DEGREE);
      next.north += leg.speed * step * std::cos(leg.course * RADIANS_PER_DEGREE);
      next.speed = speeds ? leg.speed : -1.0;
      fixes.push_back(next);
    }
  return fixes;
}

/// The earth's radius of curvature east-west (prime vertical) and north-south (meridian) at the latitude (radians), over
/// EARTH_RADIUS.
inline double eastRadiusOver(double latitude)
{
  constexpr double E2 = 0.0066943799901378;
  return 1.0 / std::sqrt(1.0 - E2 * std::sin(latitude) * std::sin(latitude));
}
inline double northRadiusOver(double latitude)
{
  constexpr double E2 = 0.0066943799901378;
  const double w = std::sqrt(1.0 - E2 * std::sin(latitude) * std::sin(latitude));
  return (1.0 - E2) / (w * w * w);
}

/// The points of the fixes about the origin (degrees): a point's speed runs along the course of the fixes, that of the
/// leg arriving at it (the first's, of the leg after it), climbing as they climb, and is nil where they do not move,
/// as the GPX reader gives a speed without a course.
inline std::vector<DOVeri::PIPlatformPoint> pointsOf(const std::vector<Fix>& fixes, double latitude, double longitude)
{
  const double lat = latitude * RADIANS_PER_DEGREE;
  const double lon = longitude * RADIANS_PER_DEGREE;
  const auto place = [&](const Fix& fix) {
    return DOVeri::PIPoint(lat + fix.north / EARTH_RADIUS, lon + fix.east / (EARTH_RADIUS * std::cos(lat)), fix.up);
  };
  std::vector<DOVeri::PIPlatformPoint> points;
  for (size_t k = 0; k < fixes.size(); ++k)
  {
    const Fix& fix = fixes[k];
    DOVeri::PIPoint velocity = DOVeri::PI_INVALID_POINT;
    if (fix.speed >= 0.0 && fixes.size() > 1)
    {
      // Along the course of the places on the earth, whose metres north and east of the origin are the fixes' scaled
      // by the earth's radii of curvature there over the round radius that placed them.
      const Fix& from = fixes[k == 0 ? 0 : k - 1];
      const Fix& to = fixes[k == 0 ? 1 : k];
      const double east = (to.east - from.east) * eastRadiusOver(lat);
      const double north = (to.north - from.north) * northRadiusOver(lat);
      const double up = to.up - from.up;
      const double length = std::hypot(east, north, up);
      velocity = length > 0.0 ? DOVeri::PIPoint(fix.speed * east / length, fix.speed * north / length,
                                  fix.speed * up / length)
                              : DOVeri::PIPoint(0.0, 0.0, 0.0);
    }
    const DOVeri::PIPoint angles =
      std::isnan(fix.yaw) ? DOVeri::PI_INVALID_POINT : DOVeri::PIPoint(fix.yaw * RADIANS_PER_DEGREE, 0.0, 0.0);
    points.emplace_back(fix.time, place(fix), angles, velocity, DOVeri::PI_INVALID_POINT,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }
  return points;
}

}

/// A car of positions only, a fix every 10 s from `t0`: east at 10 m/s for 60 s, then north for 60 s; with
/// `speeds`, each fix gives its speed, 10 m/s, and no course.
inline Track carTurningNorth(double t0, bool speeds)
{
  using namespace headingTracks;
  return {speeds ? "car with speeds" : "car",
    pointsOf(drive(t0, 10.0, {{6, 10.0, 90.0}, {6, 10.0, 0.0}}, speeds), 43.0, 5.9)};
}

/// A truck of positions only, a fix every 10 s from `t0`: east at 10 m/s for 60 s, two minutes standing, and back
/// west for 60 s.
inline Track truckThatStands(double t0)
{
  using namespace headingTracks;
  return {"truck", pointsOf(drive(t0, 10.0, {{6, 10.0, 90.0}, {12, 0.0, 0.0}, {6, 10.0, 270.0}}), 43.1, 5.9)};
}

/// A track that begins at rest, a watch started before the ride: four fixes at one place from `t0`, 10 s apart, then
/// north-east at 2.5 m/s for 70 s; with `speeds`, each fix gives its speed, nil at rest, and no course.
inline Track restStart(double t0, bool speeds)
{
  using namespace headingTracks;
  return {speeds ? "start with speeds" : "start",
    pointsOf(drive(t0, 10.0, {{3, 0.0, 0.0}, {7, 2.5, 45.0}}, speeds), 43.2, 5.9)};
}

/// A ride that gives speeds and no courses, across a 30-minute pause of its receiver: from `t0` south-east at 5 m/s
/// for 100 s, the next fix 1800 s later and 1 km on the course of 200 degrees, then on that course at 5 m/s for 100 s.
inline Track rideAcrossAPause(double t0)
{
  using namespace headingTracks;
  std::vector<Fix> fixes = drive(t0, 10.0, {{10, 5.0, 120.0}}, true);
  const Fix paused = fixes.back();
  for (const Fix& fix : drive(paused.time + 1800.0, 10.0, {{10, 5.0, 200.0}}, true))
  {
    const double east = 1000.0 * std::sin(200.0 * RADIANS_PER_DEGREE);
    const double north = 1000.0 * std::cos(200.0 * RADIANS_PER_DEGREE);
    fixes.push_back({fix.time, paused.east + east + fix.east, paused.north + north + fix.north, fix.speed});
  }
  return {"ride", pointsOf(fixes, 43.3, 5.9)};
}

/// A buoy at rest from `t0`, a fix every 10 s for 1000 s, that gives its heading only at 0 s (40 degrees), 600 s
/// (70 degrees) and 950 s (99 degrees), and no velocity.
inline Track buoyWithSomeHeadings(double t0)
{
  using namespace headingTracks;
  std::vector<Fix> fixes = drive(t0, 10.0, {{100, 0.0, 0.0}});
  fixes[0].yaw = 40.0;
  fixes[60].yaw = 70.0;
  fixes[95].yaw = 99.0;
  return {"buoy", pointsOf(fixes, 43.4, 5.9)};
}

/// A boat of positions and velocities without attitude, turning a degree a second at 20 m/s, a fix every 10 s from
/// `t0` for 180 s.
inline Track turningBoat(double t0)
{
  using namespace headingTracks;
  Track boat{"boat", {}};
  const double radius = 20.0 / RADIANS_PER_DEGREE;
  const double lat = 43.5 * RADIANS_PER_DEGREE;
  for (double t = t0; t <= t0 + 180.0; t += 10.0)
  {
    const double turned = (t - t0) * RADIANS_PER_DEGREE;
    boat.points.emplace_back(t,
      DOVeri::PIPoint(lat + radius * (1.0 - std::cos(turned)) / EARTH_RADIUS,
        5.9 * RADIANS_PER_DEGREE + radius * std::sin(turned) / (EARTH_RADIUS * std::cos(lat)), 0.0),
      DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(20.0 * std::cos(turned), 20.0 * std::sin(turned), 0.0),
      DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }
  return boat;
}

/// A chart plotter's GPX track of a tack with speeds: north-east at 3 m/s for 60 s with the course given at every fix,
/// then north-west for 60 s, the course left out after the tack, a fix every 10 s from `t0`.
inline Track tack(double t0)
{
  using namespace headingTracks;
  std::vector<Fix> fixes = drive(t0, 10.0, {{6, 3.0, 45.0}, {6, 3.0, 315.0}}, true);
  for (size_t k = 0; k <= 6; ++k)
    fixes[k].yaw = 45.0;
  return {"tack", pointsOf(fixes, 43.6, 5.9)};
}

/// A car's GPX track with speeds and no courses, a fix every 10 s from `t0`, whose receiver gives 2 % more speed than
/// its fixes show: east at 10 m/s for 60 s, then north for 60 s; its user typed a heading of 100 degrees at its third
/// fix.
inline Track typedHeading(double t0)
{
  using namespace headingTracks;
  std::vector<Fix> fixes = drive(t0, 10.0, {{6, 10.0, 90.0}, {6, 10.0, 0.0}}, true);
  for (Fix& fix : fixes)
    fix.speed *= 1.02;
  fixes[2].yaw = 100.0;
  return {"typed", pointsOf(fixes, 43.7, 5.9)};
}

/// Every track above from `t0` but the tack and the typed heading.
inline std::vector<Track> everyHeadingTrack(double t0)
{
  return {carTurningNorth(t0, false), carTurningNorth(t0, true), truckThatStands(t0), restStart(t0, false),
    restStart(t0, true), rideAcrossAPause(t0), buoyWithSomeHeadings(t0), turningBoat(t0)};
}

/// Creates the track's platform with all its points at once, drawn between them; its id.
inline uint64_t addTrack(const Track& track)
{
  const DOVeri::PIPlatformHeader header(track.name, 0, "truck.ive");
  const uint64_t id = DOVeri::createPlatform(&header, &track.points.front());
  std::vector<DOVeri::PIPlatformPoint> rest(track.points.begin() + 1, track.points.end());
  if (!rest.empty())
    DOVeri::addDataPoints(id, &rest);
  DOVeri::setPlatformInterpolate(id, true);
  return id;
}

/// A ride of positions only, a fix every 10 s from `t0`, with every kind of stop a cull by angle meets: four fixes at
/// rest, 60 s on 120 degrees at 5 m/s, 30 s standing at a junction, 60 s on 30 degrees, a U-turn (10 s on 120 degrees,
/// then 30 s on 210 degrees), a 30-s pause, and north for 30 s, 20 s standing on the road and 30 s more.
inline Track rideWithEveryKindOfStop(double t0)
{
  using namespace headingTracks;
  return {"ride with stops", pointsOf(drive(t0, 10.0, {{3, 0.0, 0.0}, {6, 5.0, 120.0}, {3, 0.0, 0.0},
    {6, 5.0, 30.0}, {1, 5.0, 120.0}, {3, 5.0, 210.0}, {3, 0.0, 0.0}, {3, 5.0, 0.0}, {2, 0.0, 0.0}, {3, 5.0, 0.0}}),
    43.6, 5.9)};
}

/// A window of the ride with stops up to its end, from the second `from` after its start, and the seconds after its
/// start of the fixes a cull by 0.1 degree keeps of it: the window's first, the last fix at each turn and the ride's
/// last. A stop at a turn is kept by its last fix, and a stop on a straight road is dropped with the road.
struct CulledWindow
{
  const char* what;
  double from;
  std::vector<double> kept;
};
inline std::vector<CulledWindow> culledWindowsOfTheRide()
{
  return {{"the whole ride, begun at rest", 0.0, {0, 120, 180, 190, 250, 330}},
    {"a window begun in the stop at the junction", 100.0, {100, 180, 190, 250, 330}},
    {"a window begun in the pause", 240.0, {240, 330}}};
}

}
