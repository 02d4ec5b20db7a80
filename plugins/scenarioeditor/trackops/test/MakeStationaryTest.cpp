// Detecting near-static platforms and making them stationary over the host's real scenario data.

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "plugins/scenarioeditor/trackops/MakeStationary.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

// Exercises QtSep::MakeStationary on platforms held by the host that the fixture sets up, both the
// detection by isStationary and the rewriting by the static execute. Each test makes its points
// with pointAway, which sets them at a known distance from one reference position in radians,
// stores them as a platform and goes on with the returned id. Detection depends on the clock's
// span as well as on the points, so the fixture sets the clock before a test body runs. The
// execute tests read the track back from the host and compare it with the points put in.
constexpr double LATITUDE = 0.6;
constexpr double LONGITUDE = -1.2;
using TrackOpsTest::DEG;

/// A point at the distance (metres, by the reference geodesic) and azimuth from the reference position.
DOVeri::PIPlatformPoint pointAway(double time, double metres, double azimuthDeg,
  const DOVeri::PIPoint& orientation = DOVeri::PIPoint(0.0, 0.0, 0.0))
{
  double latitude = 0.0;
  double longitude = 0.0;
  // Direct takes and returns degrees while the points hold radians, hence the division by DEG
  // going in and the multiplication coming out. At zero metres the azimuth has no effect and the
  // result is the reference position.
  GeographicLib::Geodesic::WGS84().Direct(LATITUDE / DEG, LONGITUDE / DEG, azimuthDeg, metres, latitude, longitude);
  return TrackOpsTest::llaPoint(time, latitude * DEG, longitude * DEG, 0.0, orientation);
}

class MakeStationaryTest : public ::testing::Test
{
protected:
  // The host member is built before this body runs, so it is in place when the clock is set. The
  // span of 0 to 100 s is what puts a test point at 150 s outside the detector's range.
  MakeStationaryTest()
  {
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(100.0);
  }

  ShellTest::EditorHost editor;
};

TEST_F(MakeStationaryTest, DetectsPlatformsWithinTheLimitsOfTheFirstPoint)
{
  struct Case
  {
    const char* what;
    std::vector<DOVeri::PIPlatformPoint> points;
    bool distance;
    bool yaw;
    bool pitch;
    bool roll;
    bool stationary;
  };
  // The flags are distance, yaw, pitch and roll, then the expected answer. The distances of 99.9 m
  // and 100.1 m lie on either side of the 100 m limit. Angles are compared around the circle: 359
  // and 20 are 21 degrees apart, and -345 is the same heading as 15, which is 5 from 20. An
  // already static platform is not reported, even with each test off.
  const Case cases[] = {
    {"no points", {}, true, false, false, false, false},
    {"a static platform", {pointAway(-1.0, 0.0, 0.0)}, false, false, false, false, false},
    {"one time-tagged point", {pointAway(5.0, 0.0, 0.0)}, true, true, true, true, true},
    {"no test enabled", {pointAway(5.0, 0.0, 0.0), pointAway(6.0, 5000.0, 0.0)}, false, false, false, false, true},
    {"99.9 m away", {pointAway(5.0, 0.0, 0.0), pointAway(6.0, 99.9, 30.0)}, true, false, false, false, true},
    {"100.1 m away", {pointAway(5.0, 0.0, 0.0), pointAway(6.0, 100.1, 30.0)}, true, false, false, false, false},
    {"far away outside the clock's span",
      {pointAway(5.0, 0.0, 0.0), pointAway(6.0, 10.0, 0.0), pointAway(150.0, 9000.0, 0.0)}, true, false, false, false,
      true},
    {"yaw 359 and 1 degrees",
      {pointAway(5.0, 0.0, 0.0, {359 * DEG, 0, 0}), pointAway(6.0, 0.0, 0.0, {1 * DEG, 0, 0})}, false, true, false,
      false, true},
    {"yaw 359 and 20 degrees",
      {pointAway(5.0, 0.0, 0.0, {359 * DEG, 0, 0}), pointAway(6.0, 0.0, 0.0, {20 * DEG, 0, 0})}, false, true, false,
      false, false},
    {"yaw 20 and -345 degrees",
      {pointAway(5.0, 0.0, 0.0, {20 * DEG, 0, 0}), pointAway(6.0, 0.0, 0.0, {-345 * DEG, 0, 0})}, false, true, false,
      false, true},
    // A point without a yaw passes, and the first yaw given is the reference.
    {"no yaw at the first point",
      {pointAway(5.0, 0.0, 0.0, DOVeri::PI_INVALID_POINT), pointAway(6.0, 0.0, 0.0, {1 * DEG, 0, 0}),
        pointAway(7.0, 0.0, 0.0, {5 * DEG, 0, 0})},
      false, true, false, false, true},
    {"pitch 9 degrees apart",
      {pointAway(5.0, 0.0, 0.0, {0, 2 * DEG, 0}), pointAway(6.0, 0.0, 0.0, {0, -7 * DEG, 0})}, false, false, true,
      false, true},
    {"roll 11 degrees apart",
      {pointAway(5.0, 0.0, 0.0, {0, 0, 2 * DEG}), pointAway(6.0, 0.0, 0.0, {0, 0, 13 * DEG})}, false, false, false,
      true, false},
    {"a roll test on a rolling platform that is not tested for it",
      {pointAway(5.0, 0.0, 0.0, {0, 0, 2 * DEG}), pointAway(6.0, 0.0, 0.0, {0, 0, 40 * DEG})}, false, true, true,
      false, true},
  };
  for (const Case& c : cases)
  {
    const uint64_t id = TrackOpsTest::platform(c.what, c.points);
    QtSep::MakeStationary detector;
    // The limits are the same for each row, so rows differ just in their points and in which tests
    // are on.
    detector.setDistance(c.distance, 100);
    detector.setYaw(c.yaw, 10);
    detector.setPitch(c.pitch, 10);
    detector.setRoll(c.roll, 10);
    EXPECT_EQ(c.stationary, detector.isStationary(id)) << c.what;
  }
}

TEST_F(MakeStationaryTest, TheTimeRangeIsTheClocksWhenTheDetectorIsBuilt)
{
  // The second point is 500 m off, five times the limit, so the answer turns on whether the point
  // at 50 s is looked at.
  const uint64_t id = TrackOpsTest::platform("plane", {pointAway(5.0, 0.0, 0.0), pointAway(50.0, 500.0, 0.0)});
  QtSep::MakeStationary detector;
  detector.setDistance(true, 100);
  // Shortening the clock does not reach the detector already built, which still sees the point at
  // 50 s. The one built afterwards sees just the point at 5 s.
  DOVeri::clockSetEnd(20.0);
  EXPECT_FALSE(detector.isStationary(id));
  QtSep::MakeStationary later;
  later.setDistance(true, 100);
  EXPECT_TRUE(later.isStationary(id));
}

TEST_F(MakeStationaryTest, ExecuteReducesTheTrackToItsFirstPointAtRest)
{
  const DOVeri::PIPoint heading(0.5, 0.1, 0.0);
  struct Case
  {
    const char* what;
    std::vector<double> times;
    bool lifeSpan;
    std::vector<double> result;
  };
  // A time of -1 marks a static point. Keeping the life span puts the first position at the first
  // and last times, so 10, 30, 70 becomes 10 and 70. A single point has no span to keep and
  // becomes static even when asked to keep it.
  const Case cases[] = {
    {"static", {10, 30, 70}, false, {-1}},
    {"keeping the life span", {10, 30, 70}, true, {10, 70}},
    {"keeping the life span of a single point", {10}, true, {-1}},
  };
  for (const Case& c : cases)
  {
    // The points move out 20 m a second, 200 m at 10 s and 1400 m at 70 s, so a position kept from
    // a later point would fail the checks below.
    std::vector<DOVeri::PIPlatformPoint> points;
    for (double time : c.times)
      points.push_back(pointAway(time, 20.0 * time, 45.0, heading));
    const uint64_t id = TrackOpsTest::platform(c.what, points);
    EXPECT_EQ(0, QtSep::MakeStationary::execute(id, c.lifeSpan)) << c.what;
    const std::vector<DOVeri::PIPlatformPoint> track = TrackOpsTest::track(id);
    EXPECT_EQ(c.result, TrackOpsTest::times(track)) << c.what;
    for (const DOVeri::PIPlatformPoint& point : track)
    {
      EXPECT_NEAR(points.front().position.x, point.position.x, 1e-12) << c.what;
      EXPECT_NEAR(points.front().position.y, point.position.y, 1e-12) << c.what;
      EXPECT_NEAR(heading.x, point.orientation.x, 1e-6) << c.what << ": the first point's orientation is kept";
      EXPECT_EQ(0.0, point.velocity.x) << c.what << ": a stationary platform has no velocity";
      EXPECT_EQ(0.0, point.velocity.y) << c.what;
      EXPECT_EQ(0.0, point.velocity.z) << c.what;
    }
  }
}

TEST_F(MakeStationaryTest, ExecuteLeavesTheTrackWhenItCannotBeRewritten)
{
  // With no first point there is no place to stand on, so execute answers with a non-zero result
  // and adds nothing.
  const uint64_t empty = TrackOpsTest::emptyPlatform("empty");
  EXPECT_NE(0, QtSep::MakeStationary::execute(empty, false));
  EXPECT_TRUE(TrackOpsTest::track(empty).empty());

  const uint64_t id = TrackOpsTest::platform("plane", {pointAway(10.0, 0.0, 0.0), pointAway(20.0, 300.0, 0.0)});
  // The veto names -1, the time of the point that execute writes when the life span is not kept.
  // The callback gets the address of this local, which therefore has to outlive the execute call.
  TrackOpsTest::Veto veto{-1.0, false};
  DOVeri::regCBPreAuthorizePlatformData(id, TrackOpsTest::Veto::call, &veto);
  EXPECT_NE(0, QtSep::MakeStationary::execute(id, false));
  EXPECT_EQ((std::vector<double>{10.0, 20.0}), TrackOpsTest::times(TrackOpsTest::track(id)))
    << "the refused static point leaves the track as it was";
}

}
