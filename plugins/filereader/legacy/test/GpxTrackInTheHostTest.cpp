// A GPX track imported into the host's scenario data, as File > Open imports one: a track of positions only moves
// with the speed and course of its fixes, and a speed without a course along the course of the fixes, against
// GeographicLib's geodesics between them.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "testing/PluginDataHost.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

/// One fix of a track: latitude and longitude in degrees, seconds after noon of 4 March 2015, the speed the
/// file gives (none where negative), the height and the course in degrees the file gives (none where negative).
struct Fix
{
  double latitude;
  double longitude;
  double second;
  double speed = -1.0;
  double height = 3.0;
  double course = -1.0;
};

/// A velocity in a point's own east-north-up axes.
struct EastNorthUp
{
  double east;
  double north;
  double up;
};

/// The velocity of a point the host gives in earth-centred axes, turned into the point's own east-north-up axes
/// with GeographicLib's rotation.
EastNorthUp eastNorthUp(const DOVeri::PIPlatformPoint& point)
{
  double x, y, z;
  std::vector<double> rotation(9);
  GeographicLib::Geocentric::WGS84().Reverse(point.position.x, point.position.y, point.position.z, x, y, z,
    rotation);
  // The rotation takes east-north-up into earth-centred axes; its transpose takes them back.
  const double v[3] = {point.velocity.x, point.velocity.y, point.velocity.z};
  return {rotation[0] * v[0] + rotation[3] * v[1] + rotation[6] * v[2],
          rotation[1] * v[0] + rotation[4] * v[1] + rotation[7] * v[2],
          rotation[2] * v[0] + rotation[5] * v[1] + rotation[8] * v[2]};
}

std::string gpxTrack(const std::vector<Fix>& fixes)
{
  std::ostringstream text;
  text.precision(12);
  text << "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><name>Walk</name><trkseg>\n";
  for (const Fix& fix : fixes)
  {
    const int second = static_cast<int>(fix.second);
    char time[16];
    std::snprintf(time, sizeof(time), "%02d:%02d:%02d", 12 + second / 3600, second / 60 % 60, second % 60);
    text << "<trkpt lat=\"" << fix.latitude << "\" lon=\"" << fix.longitude << "\"><ele>" << fix.height << "</ele><time>2015-03-04T"
         << time << "Z</time>";
    if (fix.course >= 0.0)
      text << "<course>" << fix.course << "</course>";
    if (fix.speed >= 0.0)
      text << "<speed>" << fix.speed << "</speed>";
    text << "</trkpt>\n";
  }
  text << "</trkseg></trk>\n</gpx>\n";
  return text.str();
}

/// A leg of a track: its speed, its course in degrees and its seconds.
struct Leg
{
  double speed;
  double course;
  double seconds;
};

/// The fixes of the legs from 10 N 20 W, each made with GeographicLib's direct geodesic.
std::vector<Fix> fixesOf(const std::vector<Leg>& legs)
{
  const GeographicLib::Geodesic& earth = GeographicLib::Geodesic::WGS84();
  std::vector<Fix> fixes = {{10.0, -20.0, 0.0}};
  for (const Leg& leg : legs)
  {
    Fix next = fixes.back();
    earth.Direct(next.latitude, next.longitude, leg.course, leg.speed * leg.seconds, next.latitude, next.longitude);
    next.second += leg.seconds;
    fixes.push_back(next);
  }
  return fixes;
}

class GpxTrackInTheHostTest : public ::testing::Test, public kelTest::PluginDataHost
{
};

/// Imports the GPX text of a track named "Walk" into the host as File > Open does; the platform's id.
DOVeri::UniqueID_t importGpx(const std::string& text)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("walk.gpx", text);
  AsiScenarioFile file;
  std::vector<std::string> messages;
  kelTest::StreamCapture out(std::cout);
  EXPECT_EQ(0, file.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages));
  return DOVeri::findPlatform("Walk 1");
}

DOVeri::UniqueID_t importTrack(const std::vector<Fix>& fixes)
{
  return importGpx(gpxTrack(fixes));
}

double degrees(double radians)
{
  return std::fmod(radians * 180.0 / M_PI + 360.0, 360.0);
}

/// Checks that the platform moves at `speed` (m/s) on `course` (degrees; any course at a standstill) `time` seconds
/// after its first point, as the host interpolates it; its velocity there in east-north-up axes.
EastNorthUp expectMovingAt(DOVeri::UniqueID_t platform, double time, double speed, double course,
  const std::string& where)
{
  DOVeri::PIPlatformPoint point;
  EXPECT_EQ(0, DOVeri::getDataPoint(platform, DOVeri::getEarliestTime(platform) + time, &point,
                 DOVeri::PI_RETRIEVE_INTERPOLATE, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF))) << where;
  const EastNorthUp velocity = eastNorthUp(point);
  EXPECT_NEAR(speed, std::hypot(velocity.east, velocity.north), 1e-4) << where;
  if (speed > 0.0)
  {
    EXPECT_NEAR(0.0, std::remainder(course - degrees(std::atan2(velocity.east, velocity.north)), 360.0), 1e-2) << where;
  }
  return velocity;
}

/// Imports the track and checks that each point moves along the course of its fixes (GeographicLib's inverse
/// geodesic along the leg that ends at it, the first along the leg that starts at it), with the speed its file gives
/// or, without one, the speed of that leg, worked out by the host.
void expectMovingAlongTheFixes(const std::vector<Fix>& fixes)
{
  const DOVeri::UniqueID_t walk = importTrack(fixes);
  ASSERT_NE(0u, walk);
  std::vector<DOVeri::PIPlatformPoint> points;
  ASSERT_EQ(0, DOVeri::getDataPoints(walk, DOVeri::getEarliestTime(walk), DOVeri::getLatestTime(walk), &points,
                 DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
  ASSERT_EQ(fixes.size(), points.size());
  const GeographicLib::Geodesic& earth = GeographicLib::Geodesic::WGS84();
  for (size_t i = 0; i < points.size(); ++i)
  {
    const Fix& from = fixes[i == 0 ? 0 : i - 1];
    const Fix& to = fixes[i == 0 ? 1 : i];
    double distance, azimuthFrom, azimuthTo;
    earth.Inverse(from.latitude, from.longitude, to.latitude, to.longitude, distance, azimuthFrom, azimuthTo);
    const double speed = fixes[i].speed >= 0.0 ? fixes[i].speed : distance / (to.second - from.second);
    const double course = std::fmod((i == 0 ? azimuthFrom : azimuthTo) + 360.0, 360.0);
    const EastNorthUp velocity = eastNorthUp(points[i]);
    EXPECT_NEAR(speed, std::hypot(velocity.east, velocity.north), 1e-4 * speed) << "point " << i;
    EXPECT_NEAR(course, degrees(std::atan2(velocity.east, velocity.north)), 1e-3) << "point " << i;
  }
  std::vector<double> workedOut;
  for (size_t i = 0; i < fixes.size(); ++i)
  {
    if (fixes[i].speed < 0.0)
      workedOut.push_back(points[i].time);
  }
  std::vector<double> calculated;
  ASSERT_EQ(0, DOVeri::getCalculatedVelocityTimes(walk, -DBL_MAX, DBL_MAX, &calculated));
  EXPECT_EQ(workedOut, calculated) << "the points without a speed have the velocities the host worked out";
}

}

TEST_F(GpxTrackInTheHostTest, ATrackOfPositionsOnlyMovesWithTheSpeedAndCourseOfItsFixes)
{
  // A walk at 0.62 m/s on a course of 55 degrees, then a run at 3.1 m/s on 200 degrees.
  expectMovingAlongTheFixes(fixesOf({{0.62, 55.0, 5.0}, {0.62, 55.0, 5.0}, {3.1, 200.0, 10.0}, {3.1, 200.0, 10.0}}));
}

TEST_F(GpxTrackInTheHostTest, ASpeedWithoutACourseRunsAlongTheCourseOfTheFixes)
{
  // East at 1.5 m/s, then a little south of east at 2.5 m/s, the file giving each point a speed and no course:
  // the speeds given, a little off those of the fixes, along the fixes.
  std::vector<Fix> fixes = fixesOf({{1.5, 90.0, 10.0}, {1.5, 90.0, 10.0}, {2.5, 100.0, 10.0}});
  const double speeds[] = {1.4, 1.6, 1.5, 2.4};
  for (size_t i = 0; i < fixes.size(); ++i)
    fixes[i].speed = speeds[i];
  expectMovingAlongTheFixes(fixes);
}

TEST_F(GpxTrackInTheHostTest, APointWithoutASpeedAmongPointsWithOneMovesWithItsFixes)
{
  // A speed at every other point only: the others move with the speed and course of their fixes, not at 0 m/s.
  std::vector<Fix> fixes = fixesOf({{0.62, 55.0, 5.0}, {0.62, 55.0, 5.0}, {3.1, 200.0, 10.0}, {3.1, 200.0, 10.0}});
  for (size_t i = 0; i < fixes.size(); i += 2)
    fixes[i].speed = i == 0 ? 0.7 : 3.0;
  expectMovingAlongTheFixes(fixes);
}

TEST_F(GpxTrackInTheHostTest, BetweenFixesWithoutVelocitiesThePlatformMovesWithItsLegsVelocityAndHeading)
{
  kelTest::DataSettings generateOrientation(true);
  api.setSettings(&generateOrientation);
  // Each track's legs from 10 N 20 W, and times within them at which the platform moves at the speed and on the
  // course of the leg's geodesic (GeographicLib's inverse, its course midway), and heads along it; the first time
  // is the track's first fix, which moves and heads along its first leg. Standing, the platform keeps the heading it
  // came with, and one that stands from its first fix on heads as it first moves.
  const struct
  {
    const char* name;
    std::vector<Leg> legs;
    std::vector<double> times;
  } cases[] = {
    {"a truck that stops for two minutes", {{10.0, 90.0, 60.0}, {0.0, 90.0, 120.0}, {10.0, 270.0, 60.0}},
     {0.0, 30.0, 70.0, 120.0, 170.0, 190.0, 210.0}},
    {"a car turning from east to north", {{15.0, 90.0, 60.0}, {15.0, 0.0, 60.0}}, {0.0, 30.0, 70.0, 90.0, 110.0}},
    {"a run with an hour's pause 2 km long", {{3.0, 30.0, 60.0}, {2000.0 / 3600.0, 89.0, 3600.0}, {3.0, 180.0, 60.0}},
     {0.0, 30.0, 1860.0, 3690.0}},
    {"a watch started before the ride, then east at 2.5 m/s",
     {{0.0, 90.0, 10.0}, {0.0, 90.0, 10.0}, {0.0, 90.0, 10.0}, {2.5, 90.0, 10.0}, {2.5, 90.0, 10.0}},
     {0.0, 5.0, 15.0, 25.0, 30.0, 35.0, 45.0}},
  };
  const GeographicLib::Geodesic& earth = GeographicLib::Geodesic::WGS84();
  for (const auto& c : cases)
  {
    const std::vector<Fix> fixes = fixesOf(c.legs);
    const DOVeri::UniqueID_t walk = importTrack(fixes);
    ASSERT_NE(0u, walk) << c.name;
    for (const double time : c.times)
    {
      size_t leg = 1;
      while (fixes[leg].second < time)
        ++leg;
      const Fix& from = fixes[leg - 1];
      const Fix& to = fixes[leg];
      double distance, azimuthFrom, azimuthTo;
      earth.Inverse(from.latitude, from.longitude, to.latitude, to.longitude, distance, azimuthFrom, azimuthTo);
      const double speed = distance / (to.second - from.second);
      const double course = time == 0.0 ? azimuthFrom : (azimuthFrom + azimuthTo) / 2.0;
      expectMovingAt(walk, time, speed, course, c.name + std::string(" at ") + std::to_string(time));
      DOVeri::PIPlatformPoint level;
      ASSERT_EQ(0, DOVeri::getDataPoint(walk, DOVeri::getEarliestTime(walk) + time, &level,
                     DOVeri::PI_RETRIEVE_INTERPOLATE, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)));
      // The courses at both ends of the leg that ends at a fix, and its length.
      double departed, arrived, length;
      const auto legTo = [&](size_t at) {
        earth.Inverse(fixes[at - 1].latitude, fixes[at - 1].longitude, fixes[at].latitude, fixes[at].longitude, length,
                      departed, arrived);
        return length;
      };
      // Fixes made a distance of 0 apart lie within a nanometre of each other.
      const auto stands = [&](size_t at) { return legTo(at) < 1e-6; };
      double heading = course;
      if (stands(leg))
      {
        size_t moved = leg - 1;
        while (moved > 0 && stands(moved))
          --moved;
        size_t moves = leg;
        while (stands(moves))
          ++moves;
        heading = moved > 0 ? (legTo(moved), arrived) : (legTo(moves), departed);
      }
      EXPECT_NEAR(0.0, std::remainder(heading - degrees(level.orientation.x), 360.0), 1e-2) << c.name << " at " << time;
    }
    DOVeri::removeEntity(walk);
  }
}

TEST_F(GpxTrackInTheHostTest, AValueThatIsNoNumberOrATimeNotReadIsDrawnAsIfTheFileLeftItOut)
{
  kelTest::DataSettings generateOrientation(true);
  api.setSettings(&generateOrientation);
  // A walk of five fixes at 3 m, each with a speed; the third fix's text is changed, or left out.
  std::vector<Fix> fixes = fixesOf({{1.5, 90.0, 10.0}, {1.5, 80.0, 10.0}, {2.5, 100.0, 10.0}, {2.5, 100.0, 10.0}});
  for (Fix& fix : fixes)
    fix.speed = 2.0;
  const std::string walk = gpxTrack(fixes);
  std::vector<Fix> withoutThirdSpeed = fixes;
  withoutThirdSpeed[2].speed = -1.0;
  std::vector<Fix> withoutThird = fixes;
  withoutThird.erase(withoutThird.begin() + 2);
  // The third fix's line of the walk, and the walk with it changed.
  const size_t third = walk.find("<trkpt", walk.find("<trkpt", walk.find("<trkpt") + 1) + 1);
  const std::string line = walk.substr(third, walk.find('\n', third) - third);
  const auto changed = [&](const std::string& from, const std::string& to) {
    std::string text = walk;
    text.replace(third + line.find(from), from.size(), to);
    return text;
  };
  const std::string ele = "<ele>3</ele>";
  const std::string time = line.substr(line.find("<time>"), line.find("</time>") + 7 - line.find("<time>"));
  const std::string noHeight = changed(ele, "");
  const struct
  {
    const char* what;
    std::string text;
    std::string withoutIt;
  } cases[] = {
    {"an empty height", changed(ele, "<ele/>"), noHeight},
    {"a height of no text", changed(ele, "<ele></ele>"), noHeight},
    {"a height of a dash", changed(ele, "<ele>-</ele>"), noHeight},
    {"a height that is not a number", changed(ele, "<ele>nan</ele>"), noHeight},
    {"an empty speed", changed("<speed>2</speed>", "<speed/>"), gpxTrack(withoutThirdSpeed)},
    {"a longitude that is no number", changed(line.substr(line.find("lon=")), "lon=\"abc\">" + ele +
       line.substr(line.find("<time>"))), gpxTrack(withoutThird)},
    {"an empty time", changed(time, "<time></time>"), gpxTrack(withoutThird)},
    {"a time of a zone's name", changed("Z</time>", " CET</time>"), gpxTrack(withoutThird)},
  };
  for (const auto& c : cases)
  {
    // What the host draws: each point, and the state midway between each two, in earth-centred axes and in
    // latitude, longitude and altitude with the local level's angles.
    const auto drawn = [](const std::string& text) {
      std::vector<DOVeri::PIPlatformPoint> states;
      const DOVeri::UniqueID_t id = importGpx(text);
      EXPECT_NE(0u, id);
      std::vector<DOVeri::PIPlatformPoint> points;
      EXPECT_EQ(0, DOVeri::getDataPoints(id, DOVeri::getEarliestTime(id), DOVeri::getLatestTime(id), &points,
                     DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
      for (size_t i = 0; i < points.size(); ++i)
      {
        for (const double time : {points[i].time, i + 1 < points.size() ? (points[i].time + points[i + 1].time) / 2 : -1.0})
        {
          for (const DOVeri::PICoordSystem_t system : {DOVeri::PI_COORDSYS_ECEF, DOVeri::PI_COORDSYS_LLA})
          {
            DOVeri::PIPlatformPoint point;
            if (time >= 0.0 && DOVeri::getDataPoint(id, time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                 DOVeri::PICoordReferenceFrame(system)) == 0)
              states.push_back(point);
          }
        }
      }
      DOVeri::removeEntity(id);
      return states;
    };
    const std::vector<DOVeri::PIPlatformPoint> expected = drawn(c.withoutIt);
    const std::vector<DOVeri::PIPlatformPoint> actual = drawn(c.text);
    EXPECT_EQ(expected.size(), actual.size()) << c.what;
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
    {
      EXPECT_DOUBLE_EQ(expected[i].time, actual[i].time) << c.what << ", state " << i;
      const double want[9] = {expected[i].position.x, expected[i].position.y, expected[i].position.z,
        expected[i].velocity.x, expected[i].velocity.y, expected[i].velocity.z, expected[i].orientation.x,
        expected[i].orientation.y, expected[i].orientation.z};
      const double got[9] = {actual[i].position.x, actual[i].position.y, actual[i].position.z, actual[i].velocity.x,
        actual[i].velocity.y, actual[i].velocity.z, actual[i].orientation.x, actual[i].orientation.y,
        actual[i].orientation.z};
      for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(want[k], got[k], 1e-9 * std::max(1.0, std::fabs(want[k]))) << c.what << ", state " << i << ", value " << k;
    }
  }
}

// A chart plotter's file gives a course and a speed at every fix where the boat moves and leaves the course out at
// anchor, with a speed of 0.00: with Generate Orientation on, such a fix keeps the heading the boat came with, as a
// fix of a track of positions only does, and a fix that moves without a course heads along its velocity, as the
// platform is drawn from the fix before with a course to it. With the setting off the host works out no heading.
TEST_F(GpxTrackInTheHostTest, AFixWithoutACourseAmongFixesWithOneHeadsAsTheHostWorksItOut)
{
  const auto boat = [](const std::vector<Leg>& legs, const std::vector<double>& courses, const std::vector<double>& speeds) {
    std::vector<Fix> fixes = fixesOf(legs);
    for (size_t i = 0; i < fixes.size(); ++i)
    {
      fixes[i].course = courses[i];
      fixes[i].speed = speeds[i];
    }
    return fixes;
  };
  const double none = -1.0;
  const double noHeading = NAN;
  const struct
  {
    const char* name;
    std::vector<Fix> fixes;
    /// Seconds after the first fix, and the heading the platform is drawn with there (none where it has none).
    std::vector<std::pair<double, double>> headings;
    bool generate = true;
  } cases[] = {
    {"an anchored boat that arrived on 320 degrees",
     boat({{2.0, 320.0, 10.0}, {2.0, 320.0, 10.0}, {0.0, 0.0, 10.0}, {0.0, 0.0, 10.0}, {0.0, 0.0, 10.0}},
          {320.0, 320.0, 320.0, none, none, none}, {2.0, 2.0, 2.0, 0.0, 0.0, 0.0}),
     {{20.0, 320.0}, {25.0, 320.0}, {30.0, 320.0}, {35.0, 320.0}, {40.0, 320.0}, {50.0, 320.0}}},
    {"at anchor with a course at every third fix",
     boat({{0.0, 0.0, 10.0}, {0.0, 0.0, 10.0}, {0.0, 0.0, 10.0}, {0.0, 0.0, 10.0}, {0.0, 0.0, 10.0},
           {0.0, 0.0, 10.0}},
          {340.0, none, none, 320.0, none, none, 340.0}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}),
     {{0.0, 340.0}, {10.0, 340.0}, {15.0, 340.0}, {20.0, 340.0}, {25.0, 330.0}, {30.0, 320.0}, {40.0, 320.0},
      {50.0, 320.0}, {60.0, 340.0}}},
    {"a tack from 40 degrees onto 320 degrees",
     boat({{3.0, 40.0, 10.0}, {3.0, 320.0, 10.0}, {3.0, 320.0, 10.0}}, {40.0, 40.0, none, none}, {3.0, 3.0, 3.0, 3.0}),
     {{10.0, 40.0}, {12.5, 320.0}, {15.0, 320.0}, {17.5, 320.0}, {20.0, 320.0}, {25.0, 320.0}}},
    {"an anchored boat that arrived on 320 degrees, Generate Orientation off",
     boat({{2.0, 320.0, 10.0}, {0.0, 0.0, 10.0}}, {320.0, 320.0, none}, {2.0, 2.0, 0.0}),
     {{10.0, 320.0}, {15.0, noHeading}, {20.0, noHeading}}, false},
  };
  for (const auto& c : cases)
  {
    kelTest::DataSettings settings(c.generate);
    api.setSettings(&settings);
    const DOVeri::UniqueID_t track = importTrack(c.fixes);
    ASSERT_NE(0u, track) << c.name;
    for (const auto& [time, heading] : c.headings)
    {
      const std::string at = c.name + std::string(" at ") + std::to_string(time);
      DOVeri::PIPlatformPoint level;
      ASSERT_EQ(0, DOVeri::getDataPoint(track, DOVeri::getEarliestTime(track) + time, &level,
                     DOVeri::PI_RETRIEVE_INTERPOLATE, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << at;
      EXPECT_EQ(!std::isnan(heading), DOVeri::isDefined(level.orientation)) << at;
      if (!std::isnan(heading) && DOVeri::isDefined(level.orientation))
      {
        EXPECT_NEAR(0.0, std::remainder(heading - degrees(level.orientation.x), 360.0), 1e-2) << at;
      }
    }
    DOVeri::removeEntity(track);
    api.setSettings(nullptr);
  }
}

// Where the platform is drawn along the surface between two fixes, as between velocities that do not agree with
// their displacement, it moves with the velocity of that path whatever velocities the fixes hold: given speeds
// either side of a pause, or a given speed beside one the host worked out. At each fix the velocity is the fix's
// own: its speed as given, or the leg's the host worked out, on the course of the leg that ends at it.
TEST_F(GpxTrackInTheHostTest, BetweenFixesDrawnAlongTheSurfaceThePlatformMovesWithThePathsVelocity)
{
  kelTest::DataSettings generateOrientation(true);
  api.setSettings(&generateOrientation);
  const double pause = 400.0 / 1800.0;
  const struct
  {
    const char* name;
    std::vector<Leg> legs;
    std::vector<double> speeds;  ///< the speed of each fix the file gives; none where negative
  } cases[] = {
    {"a ride with a speed at every fix, 8 m/s before a half-hour pause 400 m long and 6 m/s after",
     {{8.0, 120.0, 50.0}, {8.0, 120.0, 50.0}, {pause, 200.0, 1800.0}, {6.0, 200.0, 60.0}}, {8.0, 8.0, 8.0, 6.0, 6.0}},
    {"a drive pulling away from a junction at 2 m/s, a speed at every third fix",
     {{0.0, 90.0, 10.0}, {0.0, 90.0, 10.0}, {0.0, 90.0, 10.0}, {2.0, 90.0, 10.0}, {2.0, 90.0, 10.0},
      {2.0, 90.0, 10.0}},
     {0.0, -1.0, -1.0, 0.0, -1.0, -1.0, 2.0}},
    {"a track giving 6 m/s at every other fix while its fixes move 8 m/s",
     {{8.0, 45.0, 10.0}, {8.0, 45.0, 10.0}, {8.0, 45.0, 10.0}, {8.0, 45.0, 10.0}}, {6.0, -1.0, 6.0, -1.0, 6.0}},
  };
  const GeographicLib::Geodesic& earth = GeographicLib::Geodesic::WGS84();
  for (const auto& c : cases)
  {
    std::vector<Fix> fixes = fixesOf(c.legs);
    for (size_t i = 0; i < fixes.size(); ++i)
      fixes[i].speed = c.speeds[i];
    const DOVeri::UniqueID_t track = importTrack(fixes);
    ASSERT_NE(0u, track) << c.name;
    for (size_t leg = 1; leg < fixes.size(); ++leg)
    {
      const Fix& from = fixes[leg - 1];
      const Fix& to = fixes[leg];
      const GeographicLib::GeodesicLine line = earth.InverseLine(from.latitude, from.longitude, to.latitude,
                                                                 to.longitude);
      const double legSpeed = line.Distance() / (to.second - from.second);
      for (const double f : {0.25, 0.5, 0.75, 1.0})
      {
        const double time = from.second + (to.second - from.second) * f;
        double latitude, longitude, course;
        line.Position(line.Distance() * f, latitude, longitude, course);
        const double speed = f == 1.0 && to.speed >= 0.0 ? to.speed : legSpeed;
        const std::string at = c.name + std::string(" at ") + std::to_string(time);
        EXPECT_NEAR(0.0, expectMovingAt(track, time, speed, course, at).up, 1e-4) << at;
      }
    }
    DOVeri::removeEntity(track);
  }
}

// A jet flying east along the equator at 250 m/s, fixes 150 km apart, level at 10 000 m and climbing 300 m a leg:
// drawn along the equator with its height linear, it moves east at (a + h) dlon / dt and up at the rate of the
// height, and heads east pitched along that velocity, at every fix and between, its pitch worked out so too.
TEST_F(GpxTrackInTheHostTest, OverALongLegThePlatformMovesAndPitchesWithThePathItIsDrawnOn)
{
  kelTest::DataSettings generateOrientation(true);
  api.setSettings(&generateOrientation);
  const double radius = GeographicLib::Constants::WGS84_a() + 10000.0;
  const double step = 150000.0 / radius;  // radians of longitude a leg
  for (const double climb : {0.0, 300.0})
  {
    std::vector<Fix> fixes;
    for (int i = 0; i < 4; ++i)
      fixes.push_back({0.0, -20.0 + i * step * 180.0 / M_PI, 600.0 * i, -1.0, 10000.0 + climb * i});
    const DOVeri::UniqueID_t jet = importTrack(fixes);
    ASSERT_NE(0u, jet) << "climbing " << climb << " m a leg";
    const double start = DOVeri::getEarliestTime(jet);
    for (double time = 0.0; time <= 1800.0; time += 150.0)
    {
      const std::string at = "climbing " + std::to_string(climb) + " m a leg, at " + std::to_string(time);
      DOVeri::PIPlatformPoint point;
      ASSERT_EQ(0, DOVeri::getDataPoint(jet, start + time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE,
                     DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF))) << at;
      DOVeri::PIPlatformPoint level;
      ASSERT_EQ(0, DOVeri::getDataPoint(jet, start + time, &level, DOVeri::PI_RETRIEVE_INTERPOLATE,
                     DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << at;
      const EastNorthUp velocity = eastNorthUp(point);
      const double climbRate = climb / 600.0;
      const double east = (GeographicLib::Constants::WGS84_a() + level.position.z) * step / 600.0;
      EXPECT_NEAR(10000.0 + climbRate * time, level.position.z, 1e-3) << at;
      EXPECT_NEAR(east, velocity.east, 1e-3) << at;
      EXPECT_NEAR(0.0, velocity.north, 1e-3) << at;
      EXPECT_NEAR(climbRate, velocity.up, 1e-3) << at;
      EXPECT_NEAR(90.0, degrees(level.orientation.x), 1e-3) << at;
      EXPECT_NEAR(std::atan2(climbRate, east) * 180.0 / M_PI, level.orientation.y * 180.0 / M_PI, 1e-3) << at;
    }
    DOVeri::removeEntity(jet);
  }
}

// A dropped track of which no fix is read, its times all in a zone by name, opens no scenario: none dated this year
// for want of a fix is left to refuse the next track dropped, of 2015, for its reference year.
TEST_F(GpxTrackInTheHostTest, ATrackOfNoFixReadOpensNoScenarioAndTheNextTrackDroppedOpensInItsOwnYear)
{
  std::string zoned = gpxTrack(fixesOf({{1.5, 90.0, 10.0}, {1.5, 90.0, 10.0}}));
  for (size_t at; (at = zoned.find("Z</time>")) != std::string::npos;)
    zoned.replace(at, 1, " CET");
  kelTest::DataSettings freshHome(true);
  api.setSettings(&freshHome);
  // The program as it starts, without a scenario.
  scenario.deleteScenario();
  kelTest::ScratchDirectory scratch;
  AsiScenarioFile file;
  std::vector<std::string> messages;
  kelTest::StreamCapture out(std::cout);
  EXPECT_EQ(AsiScenarioFile::FAILED, file.transmitScenario(scratch.write("zoned.gpx", zoned), nullptr, nullptr,
                                       nullptr, true, &messages));
  EXPECT_FALSE(DOVeri::isScenarioInitialized());
  EXPECT_EQ(AsiScenarioFile::TRANSMITTED,
    file.transmitScenario(scratch.write("walk.gpx", gpxTrack(fixesOf({{1.5, 90.0, 10.0}}))), nullptr, nullptr, nullptr,
      true, &messages));
  EXPECT_EQ(2015, DOVeri::getReferenceYear());
  EXPECT_NE(0u, DOVeri::findPlatform("Walk 1"));
}
