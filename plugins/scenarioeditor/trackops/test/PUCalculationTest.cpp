// Deriving orientation and velocity from positions over the host's real scenario data.

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include "kelData/LinearInterpolator.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "core/geodesy/VectorMath.h"
#include "plugins/scenarioeditor/trackops/PUCalculation.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/PluginDataHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/WrittenTracks.h"

namespace
{

using TrackOpsTest::DEG;
constexpr double LATITUDE = 0.5;
constexpr double LONGITUDE = 0.25;

/// A point at the distance (metres) and azimuth (degrees) from the reference position, with a velocity.
DOVeri::PIPlatformPoint pointAway(double time, double metres, double azimuthDeg,
  const DOVeri::PIPoint& velocity = DOVeri::PI_INVALID_POINT)
{
  double latitude = 0.0;
  double longitude = 0.0;
  GeographicLib::Geodesic::WGS84().Direct(LATITUDE / DEG, LONGITUDE / DEG, azimuthDeg, metres, latitude, longitude);
  DOVeri::PIPlatformPoint point = TrackOpsTest::llaPoint(time, latitude * DEG, longitude * DEG, 1000.0);
  point.velocity = velocity;
  return point;
}

/// A track flown north at the speed, one point a second from time 0.
std::vector<DOVeri::PIPlatformPoint> northbound(int count, double speed)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  for (int i = 0; i < count; ++i)
    points.push_back(pointAway(i, speed * i, 0.0));
  return points;
}

class PUCalculationTest : public ::testing::Test
{
protected:
  PUCalculationTest()
  {
    editor.host.api.setSettings(&freshHome);
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(1000.0);
  }

  /// The settings of a fresh home: Generate Orientation on.
  kelTest::DataSettings freshHome{true};
  // The host keeps orientations and velocities to single precision.
  ShellTest::EditorHost editor;
  std::string message = "untouched";
};

TEST_F(PUCalculationTest, ResultsAndMessagesOfBothMethods)
{
  const uint64_t moving = TrackOpsTest::platform("moving", northbound(11, 100.0));
  const uint64_t ten = TrackOpsTest::platform("ten", northbound(10, 100.0));
  const uint64_t single = TrackOpsTest::platform("single", northbound(1, 100.0));
  const uint64_t still = TrackOpsTest::platform("static", {pointAway(-1.0, 0.0, 0.0)});
  const uint64_t empty = TrackOpsTest::emptyPlatform("empty");
  const uint64_t oneTime = TrackOpsTest::platform("one time", {pointAway(5.0, 0.0, 0.0), pointAway(5.0, 10.0, 0.0)});
  // Eleven points at ten times.
  std::vector<DOVeri::PIPlatformPoint> doubled = northbound(10, 100.0);
  doubled.insert(doubled.begin() + 4, doubled[4]);
  const uint64_t tenTimes = TrackOpsTest::platform("ten times", doubled);
  struct Case
  {
    const char* what;
    bool lagrangian;
    uint64_t id;
    bool orientation;
    bool velocity;
    int result;
    const char* message;
  };
  const Case cases[] = {
    {"delta: nothing requested", false, moving, false, false, -1,
      "Neither orientation nor velocity calculations were requested"},
    {"Lagrangian: nothing requested", true, moving, false, false, -1,
      "Neither orientation nor velocity calculations were requested"},
    {"delta: an id the host does not know", false, 987654321, true, true, 1, "Error occurred retrieving data points"},
    {"Lagrangian: an id the host does not know", true, 987654321, true, true, 1,
      "Error occurred retrieving data points"},
    {"delta: a static platform", false, still, true, true, -1, "Cannot perform calculation on a static platform"},
    {"Lagrangian: a static platform", true, still, true, true, -1, "Cannot perform calculation on a static platform"},
    {"delta: one point", false, single, true, true, -1, "Not enough data points to perform calculation"},
    {"delta: no points", false, empty, false, true, -1, "Not enough data points to perform calculation"},
    {"delta: two points at one time", false, oneTime, true, true, -1, "Not enough data points to perform calculation"},
    {"Lagrangian: more points than the window at no more times", true, tenTimes, true, true, -1,
      "Not enough data points to perform calculation"},
    {"Lagrangian: no more points than the window", true, ten, true, false, -1,
      "Not enough data points to perform calculation"},
    {"Lagrangian: one point more than the window", true, moving, true, true, 0, "untouched"},
    {"delta: two points or more", false, ten, true, false, 0, "untouched"},
  };
  for (const Case& c : cases)
  {
    message = "untouched";
    const int result = c.lagrangian ? PUCalculation::lagrangianOriVel(c.id, c.orientation, c.velocity, 10, message)
                                    : PUCalculation::deltaOriVel(c.id, c.orientation, c.velocity, message);
    EXPECT_EQ(c.result, result) << c.what;
    EXPECT_EQ(c.message, message) << c.what;
  }
}

TEST_F(PUCalculationTest, DeltaVelocitiesAreTheDifferencesToThePreviousPoint)
{
  // North-east at 50 m/s for two seconds, then east at 20 m/s; the last point lies outside the clock.
  const double along = 100.0;
  std::vector<DOVeri::PIPlatformPoint> points{pointAway(10.0, 0.0, 0.0), pointAway(12.0, along, 45.0)};
  double latitude = 0.0, longitude = 0.0;
  GeographicLib::Geodesic::WGS84().Direct(LATITUDE / DEG, LONGITUDE / DEG, 45.0, along, latitude, longitude);
  double eastLatitude = 0.0, eastLongitude = 0.0;
  GeographicLib::Geodesic::WGS84().Direct(latitude, longitude, 90.0, 20.0, eastLatitude, eastLongitude);
  points.push_back(TrackOpsTest::llaPoint(13.0, eastLatitude * DEG, eastLongitude * DEG, 1000.0));
  points.push_back(pointAway(2000.0, 0.0, 0.0, DOVeri::PIPoint(1.0, 2.0, 3.0)));
  const uint64_t id = TrackOpsTest::platform("plane", points);

  ASSERT_EQ(0, PUCalculation::deltaOriVel(id, true, true, message));
  const std::vector<DOVeri::PIPlatformPoint> track = TrackOpsTest::track(id);
  ASSERT_EQ((std::vector<double>{10, 12, 13, 2000}), TrackOpsTest::times(track)) << "no point doubled or lost";
  const double diagonal = 50.0 * std::sqrt(0.5);
  const double expected[3][3] = {{diagonal, diagonal, 0}, {diagonal, diagonal, 0}, {20, 0, 0}};
  const double headings[3] = {45 * DEG, 45 * DEG, 90 * DEG};
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(expected[i][0], track[i].velocity.x, 0.05) << "east, point " << i;
    EXPECT_NEAR(expected[i][1], track[i].velocity.y, 0.05) << "north, point " << i;
    EXPECT_NEAR(expected[i][2], track[i].velocity.z, 0.05) << "up, point " << i;
    EXPECT_NEAR(headings[i], track[i].orientation.x, 1e-3) << "point " << i;
    EXPECT_NEAR(0.0, track[i].orientation.y, 1e-3) << "point " << i;
    EXPECT_NEAR(0.0, track[i].orientation.z, 1e-6) << "point " << i;
  }
  EXPECT_NEAR(1.0, track[3].velocity.x, 1e-6) << "outside the clock's span: unchanged";
  EXPECT_NEAR(3.0, track[3].velocity.z, 1e-6);
}

// The export and the live log write a second line at the time of a fix where the scene turns; both methods derive over
// distinct times, and every point of a time takes what was derived there, so that a car driven through the fix keeps
// its speed, and no track is refused for its points at one time.
TEST_F(PUCalculationTest, BothMethodsDeriveOverTheTimesOfTheTracksThatTheProgramWrote)
{
  kelTest::ScratchDirectory scratch;
  for (const bool lagrangian : {false, true})
    for (const kelTest::ToolRow& row : kelTest::toolRows(0.0))
    {
      const std::string what = row.track.name + (lagrangian ? ", Lagrangian" : ", delta");
      const uint64_t id = kelTest::platformOf(row, scratch.file("written.asi"));
      ASSERT_NE(0u, id) << what;
      const std::vector<DOVeri::PIPlatformPoint> before = TrackOpsTest::track(id);
      if (row.track.name.rfind("car with speeds", 0) == 0 || row.writer == kelTest::Writer::NONE)
      {
        ASSERT_LT(0u, kelTest::pointsAtATimeBefore(before)) << what << ": no two points at one time";
      }
      message = "untouched";
      ASSERT_EQ(0, lagrangian ? PUCalculation::lagrangianOriVel(id, true, true, 5, message)
                              : PUCalculation::deltaOriVel(id, true, true, message))
        << what << ": " << message;
      const std::vector<DOVeri::PIPlatformPoint> after = TrackOpsTest::track(id);
      ASSERT_EQ(TrackOpsTest::times(before), TrackOpsTest::times(after)) << what << ": every point stays";
      for (size_t k = 1; k < after.size(); ++k)
        if (after[k].time == after[k - 1].time)
        {
          EXPECT_EQ(after[k - 1].velocity.x, after[k].velocity.x) << what << " at " << after[k].time;
          EXPECT_EQ(after[k - 1].velocity.y, after[k].velocity.y) << what << " at " << after[k].time;
          EXPECT_EQ(after[k - 1].orientation.x, after[k].orientation.x) << what << " at " << after[k].time;
        }
      if (lagrangian)
        continue;
      // The delta method gives each point the speed of the leg arriving at it, which the track's fix there gives (or
      // the next fix, at the start of a window inside a leg), laid on a sphere that the method measures on the
      // ellipsoid.
      for (const DOVeri::PIPlatformPoint& point : after)
      {
        const auto fix = std::find_if(row.track.points.begin(), row.track.points.end(),
          [&](const DOVeri::PIPlatformPoint& given) { return given.time >= point.time; });
        ASSERT_NE(row.track.points.end(), fix) << what << " at " << point.time;
        EXPECT_NEAR(std::hypot(fix->velocity.x, fix->velocity.y),
          std::hypot(point.velocity.x, point.velocity.y, point.velocity.z), 0.05)
          << what << " at " << point.time;
      }
    }
}

TEST_F(PUCalculationTest, DeltaOrientationCarriesThroughStandingStill)
{
  struct Case
  {
    const char* what;
    std::vector<DOVeri::PIPoint> velocities;
    std::vector<double> headings;
  };
  const DOVeri::PIPoint east(10.0, 0.0, 0.0);
  const DOVeri::PIPoint north(0.0, 10.0, 0.0);
  const DOVeri::PIPoint still(0.0, 0.0001, 0.0);
  const Case cases[] = {
    {"moving, then standing", {east, still, north, still}, {90 * DEG, 90 * DEG, 0, 0}},
    {"standing at first", {still, still, east}, {0, 0, 90 * DEG}},
  };
  for (const Case& c : cases)
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    for (size_t i = 0; i < c.velocities.size(); ++i)
      points.push_back(pointAway(static_cast<double>(i), 0.0, 0.0, c.velocities[i]));
    const uint64_t id = TrackOpsTest::platform(c.what, points);
    ASSERT_EQ(0, PUCalculation::deltaOriVel(id, true, false, message)) << c.what;
    const std::vector<DOVeri::PIPlatformPoint> track = TrackOpsTest::track(id);
    ASSERT_EQ(c.headings.size(), track.size()) << c.what;
    for (size_t i = 0; i < track.size(); ++i)
    {
      EXPECT_NEAR(0.0, std::remainder(c.headings[i] - track[i].orientation.x, 2 * M_PI), 1e-6) << c.what << " " << i;
      EXPECT_NEAR(c.velocities[i].y, track[i].velocity.y, 1e-5) << c.what << ": the stored velocity stays";
    }
  }
}

// Sixteen points, a power of two, fill the room taken for the points drawn at their times, so that the memory checkers
// see a write past the last of them.
TEST_F(PUCalculationTest, LagrangianVelocitiesOfAStraightTrack)
{
  const uint64_t id = TrackOpsTest::platform("plane", northbound(16, 100.0));
  ASSERT_EQ(0, PUCalculation::lagrangianOriVel(id, false, true, 5, message));
  const std::vector<DOVeri::PIPlatformPoint> track = TrackOpsTest::track(id, DOVeri::PICoordReferenceFrame());
  ASSERT_EQ(16u, track.size());
  // 100 m a second along the ellipsoid, a little more at the track's altitude.
  const kelCore::Vec3 first(track[0].position.x, track[0].position.y, track[0].position.z);
  const kelCore::Vec3 last(track[15].position.x, track[15].position.y, track[15].position.z);
  const double speed = kelCore::v3Length(last - first) / 15.0;
  for (const DOVeri::PIPlatformPoint& point : track)
    EXPECT_NEAR(speed, kelCore::v3Length(kelCore::Vec3(point.velocity.x, point.velocity.y, point.velocity.z)), 0.01)
      << point.time;
}

// A calculation of one of the two leaves the other as the host worked it out from the positions: worked out and
// marked so, and drawn along each leg as the leg's own, not blended over the fixes as given values are.
TEST_F(PUCalculationTest, WhatIsNotAskedForStaysWorkedOutByTheHost)
{
  kelData::LinearInterpolator interpolator;
  editor.host.store.setInterpolator(&interpolator);
  // A drive east at 12 m/s whose point of 40 s lies 0.001 degrees north; the last point lies outside the clock.
  std::vector<ShellTest::Fix> fixes = ShellTest::drive(LATITUDE / DEG, LONGITUDE / DEG, {{12.0, 90.0, 8}});
  fixes[4].lat += 0.001;
  fixes.back().time = 2000.0;
  const struct
  {
    const char* name;
    bool lagrangian;
    bool orientation;
  } rows[] = {
    {"delta, orientation only", false, true},
    {"delta, velocity only", false, false},
    {"Lagrangian, orientation only", true, true},
    {"Lagrangian, velocity only", true, false},
  };
  const std::vector<double> all = ShellTest::timesOf(fixes);
  const std::vector<double> outside{2000.0};
  for (const auto& row : rows)
  {
    const uint64_t id = ShellTest::trackOf(row.name, fixes);
    ASSERT_EQ(0, row.lagrangian ? PUCalculation::lagrangianOriVel(id, row.orientation, !row.orientation, 5, message)
                                : PUCalculation::deltaOriVel(id, row.orientation, !row.orientation, message))
      << row.name;
    EXPECT_EQ(outside, ShellTest::workedOutTimes(id, row.orientation)) << row.name << ": what was asked for is given";
    EXPECT_EQ(all, ShellTest::workedOutTimes(id, !row.orientation)) << row.name;
    // Beside the velocities it was given, the host heads the platform along them: the delta's are those of the legs
    // arriving at the points, along which it heads between them.
    if (row.orientation)
      ShellTest::expectAlongLegs(id, fixes, ShellTest::Along::SPEED, row.name);
    else
      ShellTest::expectHeadingsAlongVelocities(id, row.name);
    if (!row.orientation && !row.lagrangian)
      ShellTest::expectAlongLegs(id, fixes, ShellTest::Along::HEADING, row.name);
    DOVeri::removeEntity(id);
  }
  editor.host.store.setInterpolator(nullptr);
}

TEST_F(PUCalculationTest, ListFormsGoOnPastRefusalsAndStopAtFailures)
{
  const uint64_t still = TrackOpsTest::platform("static", {pointAway(-1.0, 0.0, 0.0)});
  const uint64_t moving = TrackOpsTest::platform("moving", northbound(12, 50.0));
  EXPECT_EQ(0, PUCalculation::deltaOriVel({still, moving}, false, true, message));
  EXPECT_EQ("Cannot perform calculation on a static platform", message) << "the refused platform's text stays";
  EXPECT_NEAR(50.0, TrackOpsTest::track(moving)[3].velocity.y, 0.01);
  EXPECT_EQ(-1, PUCalculation::lagrangianOriVel(std::vector<uint64_t>{}, false, false, 10, message));
  EXPECT_EQ(0, PUCalculation::lagrangianOriVel(std::vector<uint64_t>{}, true, false, 10, message));

  // The host refuses the rewritten point at 5 s once.
  TrackOpsTest::Veto veto{5.0, true};
  DOVeri::regCBPreAuthorizePlatformData(moving, TrackOpsTest::Veto::call, &veto);
  const std::vector<DOVeri::PIPlatformPoint> before = TrackOpsTest::track(moving);
  EXPECT_EQ(1, PUCalculation::lagrangianOriVel({moving, still}, true, true, 5, message));
  EXPECT_EQ("Error occurred while adding data points", message);
  const std::vector<DOVeri::PIPlatformPoint> after = TrackOpsTest::track(moving);
  ASSERT_EQ(TrackOpsTest::times(before), TrackOpsTest::times(after)) << "a refused write leaves the track as it was";
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_NEAR(before[i].velocity.y, after[i].velocity.y, 1e-5) << before[i].time;
}

}
