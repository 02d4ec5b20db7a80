// An entity's data over a time window gathered through the client calls from the host's real
// scenario data (the plug-in server's dispatcher in front of the data API over a memory store).

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <tuple>
#include <gtest/gtest.h>
#include "core/geodesy/EarthConstants.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/common/pluginutils/PUGetDataPoints.h"
#include "testing/PluginDataHost.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

using DOVeri::UniqueID_t;

namespace
{

constexpr double LAT = 0.6;
constexpr double LON = -1.3;
constexpr double DEG = kelCore::DEG2RAD;
const DOVeri::PICoordReferenceFrame LLA(DOVeri::PI_COORDSYS_LLA);

/// The times of a list of records, in order.
template <typename Record>
std::vector<double> timesOf(const std::vector<Record>& records)
{
  std::vector<double> times;
  for (const Record& record : records)
    times.push_back(record.time);
  return times;
}

class PUGetDataPointsTest : public ::testing::Test, public kelTest::PluginDataHost
{
protected:
  PUGetDataPointsTest()
  {
    scenario.mode = 0;
    DOVeri::initializeScenario("window.asi");
  }

  /// A platform with a point at each time, climbing 100 m and moving north 0.001 rad every second.
  UniqueID_t platformAt(const std::vector<double>& times)
  {
    const DOVeri::PIPlatformHeader header("ship", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = platformPoint(times.front());
    const UniqueID_t id = DOVeri::createPlatform(&header, &first);
    for (size_t i = 1; i < times.size(); ++i)
    {
      const DOVeri::PIPlatformPoint next = platformPoint(times[i]);
      EXPECT_EQ(0, DOVeri::addDataPoint(id, &next));
    }
    return id;
  }

  /// The point at the time; a static point (time -1) stands where the track starts.
  static DOVeri::PIPlatformPoint platformPoint(double time)
  {
    const double t = time < 0.0 ? 0.0 : time;
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(LAT + 0.001 * t, LON, 100.0 * t), DOVeri::PI_INVALID_POINT,
                                   DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, LLA);
  }

  /// A beam on a fresh platform with a point every 10 s from 0 to 20, its length 1000 m plus 10 m a second.
  UniqueID_t beamWithPoints()
  {
    const UniqueID_t host = platformAt({0.0});
    const DOVeri::PIBeamHeader header("radar");
    const DOVeri::PIBeamPoint first(0.0, 0.1, 0.2, 1000.0);
    const UniqueID_t beam = DOVeri::createBeam(host, &header, &first);
    for (double time : {10.0, 20.0})
    {
      const DOVeri::PIBeamPoint point(time, 0.1, 0.2, 1000.0 + 10.0 * time);
      EXPECT_EQ(0, DOVeri::addDataPoint(beam, &point));
    }
    return beam;
  }

  /// A gate under the beam with points at 0 s and 10 s, its edges moving from 100…200 m to 300…400 m.
  UniqueID_t gateWithPoints(UniqueID_t beam)
  {
    const DOVeri::PIGateHeader header("gate");
    const DOVeri::PIGatePoint first(0.0, 0.1, 0.2, 0.3, 0.3, 100.0, 200.0, 150.0);
    const UniqueID_t gate = DOVeri::createGate(beam, &header, &first);
    const DOVeri::PIGatePoint second(10.0, 0.1, 0.2, 0.3, 0.3, 300.0, 400.0, 350.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(gate, &second));
    return gate;
  }

  UniqueID_t laserOn(UniqueID_t host)
  {
    const DOVeri::PILaserHeader header("laser", LLA, false);
    return DOVeri::createLaser(host, &header, 7);
  }
};

// With Generate Orientation on, as in a fresh home, the velocities and orientations of a track's positions are worked
// out by the host, but at 20 s, where both are given, and at 30 s, where the velocity is: a window leaves out those
// worked out, also at its interpolated edges between two points that have them worked out, so that the read-back works
// them out again from the same positions; an edge on a leg to or from the point given keeps what the host draws there,
// and the point with a velocity the angles the host worked out for it, which a file writes with the velocity. A window
// whose points all lie at one time has no leg to work them out from, and keeps those the host shows. A stored point
// dated at an edge a hair beside it leaves them out as where it is stored; two stored at one time a hair inside an edge
// both stand at the edge, and leave no leg of a hair. Of two points at one time, one given a velocity and an
// orientation and one given neither, in either order, each keeps or leaves out its own.
TEST_F(PUGetDataPointsTest, AWindowLeavesOutTheVelocitiesAndOrientationsTheHostWorkedOutWhereItHasALeg)
{
  static kelTest::DataSettings freshHome(true);
  api.setSettings(&freshHome);
  const UniqueID_t ship = platformAt({0.0, 10.0, 10.0});
  DOVeri::PIPlatformPoint given = platformPoint(20.0);
  given.velocity = DOVeri::PIPoint(0.0, 0.0, 100.0);
  given.orientation = DOVeri::PIPoint(0.1, 0.2, 0.0);
  ASSERT_EQ(0, DOVeri::addDataPoint(ship, &given));
  DOVeri::PIPlatformPoint moving = platformPoint(30.0);
  moving.velocity = DOVeri::PIPoint(0.0, 0.0, 100.0);
  ASSERT_EQ(0, DOVeri::addDataPoint(ship, &moving));
  const DOVeri::PIPlatformPoint last = platformPoint(40.0);
  ASSERT_EQ(0, DOVeri::addDataPoint(ship, &last));
  DOVeri::setPlatformInterpolate(ship, true);
  const struct
  {
    double start, end;
    std::vector<double> times;
    std::vector<bool> velocities;    ///< whether each point keeps its velocity
    std::vector<bool> orientations;  ///< and its orientation
  } cases[] = {
    {0.0, 8.0, {0.0, 8.0}, {false, false}, {false, false}},
    {5.0, 25.0, {5.0, 10.0, 10.0, 20.0, 25.0}, {false, false, false, true, true}, {false, false, false, true, true}},
    {12.0, 18.0, {12.0, 18.0}, {true, true}, {true, true}},
    {22.0, 30.0, {22.0, 30.0}, {true, true}, {true, true}},
    {32.0, 38.0, {32.0, 38.0}, {true, true}, {true, true}},
    {35.0, 40.0, {35.0, 40.0}, {true, false}, {true, false}},
    {10.0, 10.0, {10.0, 10.0}, {true, true}, {true, true}},
    {5.0, 10.0 + 5e-7, {5.0, 10.0 + 5e-7, 10.0 + 5e-7}, {false, false, false}, {false, false, false}},
    {10.0 - 5e-7, 15.0, {10.0 - 5e-7, 10.0 - 5e-7, 15.0}, {false, false, true}, {false, false, true}},
  };
  for (const auto& c : cases)
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    ASSERT_EQ(0, PUGetDataPoints::platform(ship, c.start, c.end, points, LLA));
    ASSERT_EQ(c.times, timesOf(points)) << c.start << " " << c.end;
    for (size_t k = 0; k < points.size(); ++k)
    {
      EXPECT_EQ(c.velocities[k], DOVeri::isDefined(points[k].velocity))
        << c.start << " " << c.end << " at " << points[k].time;
      EXPECT_EQ(c.orientations[k], DOVeri::isDefined(points[k].orientation))
        << c.start << " " << c.end << " at " << points[k].time;
    }
  }
  for (const bool givenFirst : {true, false})
  {
    const UniqueID_t pair = platformAt({0.0});
    for (const bool given : {givenFirst, !givenFirst})
    {
      DOVeri::PIPlatformPoint point = platformPoint(10.0);
      if (given)
      {
        point.velocity = DOVeri::PIPoint(0.0, 0.0, 10.0);
        point.orientation = DOVeri::PIPoint(0.3, 0.2, 0.0);
      }
      ASSERT_EQ(0, DOVeri::addDataPoint(pair, &point));
    }
    const DOVeri::PIPlatformPoint last = platformPoint(20.0);
    ASSERT_EQ(0, DOVeri::addDataPoint(pair, &last));
    std::vector<DOVeri::PIPlatformPoint> points;
    ASSERT_EQ(0, PUGetDataPoints::platform(pair, 0.0, 20.0, points, LLA));
    ASSERT_EQ((std::vector<double>{0.0, 10.0, 10.0, 20.0}), timesOf(points));
    for (const size_t k : {size_t{1}, size_t{2}})
    {
      const bool given = (k == 1) == givenFirst;
      EXPECT_EQ(given, DOVeri::isDefined(points[k].velocity)) << "given first " << givenFirst << ", point " << k;
      EXPECT_EQ(given, DOVeri::isDefined(points[k].orientation)) << "given first " << givenFirst << ", point " << k;
    }
  }
}

TEST_F(PUGetDataPointsTest, PlatformWindowsGetInterpolatedEdgesOnlyWhereTheDataGoesOn)
{
  const UniqueID_t ship = platformAt({0.0, 10.0, 20.0, 30.0});
  DOVeri::setPlatformInterpolate(ship, true);
  const struct
  {
    double start, end;
    std::vector<double> times;
  } cases[] = {
    {5.0, 25.0, {5.0, 10.0, 20.0, 25.0}},   // both edges interpolated
    {12.0, 18.0, {12.0, 18.0}},             // both edges between two stored points
    {10.0, 20.0, {10.0, 20.0}},             // edges on stored points: nothing added
    {10.0 - 5e-7, 20.0 + 5e-7, {10.0 - 5e-7, 20.0 + 5e-7}}, // stored points a hair inside the edges, dated there
    {10.0 - 2e-6, 20.0 + 2e-6, {10.0 - 2e-6, 10.0, 20.0, 20.0 + 2e-6}}, // edges further off are interpolated
    {12.0, 12.0 + 5e-7, {12.0, 12.0 + 5e-7}}, // a window shorter than that between two points: both edges
    {-5.0, 5.0, {0.0, 5.0}},                // no leading point before the first stored one
    {25.0, 45.0, {25.0, 30.0}},             // no trailing point after the last
    {-10.0, 40.0, {0.0, 10.0, 20.0, 30.0}}, // every point in the window: nothing added
    {31.0, 40.0, {31.0}},                   // after the data: the last point, held
    {-10.0, -5.0, {}},                      // before the data
  };
  for (const auto& c : cases)
  {
    std::vector<DOVeri::PIPlatformPoint> points(3);
    EXPECT_EQ(0, PUGetDataPoints::platform(ship, c.start, c.end, points, LLA)) << c.start << " " << c.end;
    EXPECT_EQ(c.times, timesOf(points)) << c.start << " " << c.end;
  }

  // A stored point a hair inside an edge is dated there as it is stored.
  std::vector<DOVeri::PIPlatformPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::platform(ship, 10.0 - 5e-7, 20.0 + 5e-7, points, LLA));
  ASSERT_EQ(2u, points.size());
  std::vector<DOVeri::PIPlatformPoint> stored;
  ASSERT_EQ(0, DOVeri::getDataPoints(ship, 10.0, 20.0, &stored, LLA));
  EXPECT_EQ(stored.front().position.x, points[0].position.x);
  EXPECT_EQ(stored.back().position.x, points[1].position.x);

  // The edge points are the host's interpolation (along the surface between the stored points, the
  // altitude halfway between theirs), in the frame asked.
  ASSERT_EQ(0, PUGetDataPoints::platform(ship, 5.0, 25.0, points, LLA));
  ASSERT_EQ(4u, points.size());
  for (const size_t edge : {size_t(0), size_t(3)})
  {
    DOVeri::PIPlatformPoint expected;
    ASSERT_EQ(0, DOVeri::getDataPoint(ship, points[edge].time, &expected, DOVeri::PI_RETRIEVE_INTERPOLATE, LLA));
    EXPECT_EQ(expected.position.x, points[edge].position.x);
    EXPECT_EQ(expected.position.z, points[edge].position.z);
  }
  EXPECT_NEAR(LAT + 0.005, points[0].position.x, 1e-6);
  EXPECT_NEAR(500.0, points[0].position.z, 1e-6);

  // After the last point the window holds that point, dated at start.
  ASSERT_EQ(0, PUGetDataPoints::platform(ship, 31.0, 40.0, points, LLA));
  ASSERT_EQ(1u, points.size());
  EXPECT_NEAR(LAT + 0.03, points[0].position.x, 1e-9);

  // Without interpolation the stored points of the window follow the point before start, which the scene
  // draws until the next, dated at start; no point is added at end.
  DOVeri::setPlatformInterpolate(ship, false);
  ASSERT_EQ(0, PUGetDataPoints::platform(ship, 5.0, 25.0, points, LLA));
  EXPECT_EQ((std::vector<double>{5.0, 10.0, 20.0}), timesOf(points));
  EXPECT_NEAR(LAT, points[0].position.x, 1e-9);
  EXPECT_NEAR(0.0, points[0].position.z, 1e-6);
  ASSERT_EQ(0, PUGetDataPoints::platform(ship, 10.0, 25.0, points, LLA));
  EXPECT_EQ((std::vector<double>{10.0, 20.0}), timesOf(points));
}

TEST_F(PUGetDataPointsTest, PlatformPointsComeInTheFrameAsked)
{
  const UniqueID_t ship = platformAt({0.0, 10.0});
  std::vector<DOVeri::PIPlatformPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::platform(ship, 0.0, 10.0, points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
  ASSERT_EQ(2u, points.size());
  // An ECEF position is metres from the earth's centre.
  const double radius = std::sqrt(points[0].position.x * points[0].position.x +
                                  points[0].position.y * points[0].position.y +
                                  points[0].position.z * points[0].position.z);
  EXPECT_GT(radius, 6.3e6);
  EXPECT_LT(radius, 6.4e6);
}

TEST_F(PUGetDataPointsTest, AStaticPlatformYieldsItsOnePointWhateverTheWindow)
{
  const UniqueID_t site = platformAt({-1.0});
  DOVeri::setPlatformInterpolate(site, true);
  for (const auto& [start, end] : std::vector<std::pair<double, double>>{{0.0, 10.0}, {100.0, 200.0}, {-5.0, 0.0}})
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    EXPECT_EQ(0, PUGetDataPoints::platform(site, start, end, points, LLA));
    ASSERT_EQ(1u, points.size()) << start;
    EXPECT_EQ(-1.0, points[0].time);
    EXPECT_NEAR(LAT, points[0].position.x, 1e-12);
  }
}

TEST_F(PUGetDataPointsTest, AfterABeamsLastPointTheWindowHoldsThatPointDatedAtStartWhenItInterpolates)
{
  const UniqueID_t beam = beamWithPoints();
  DOVeri::setBeamInterpolatePosition(beam, true);
  std::vector<DOVeri::PIBeamPoint> points(2);
  ASSERT_EQ(0, PUGetDataPoints::beam(beam, 25.0, 30.0, points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(25.0, points[0].time);
  EXPECT_EQ(1200.0, points[0].length);

  ASSERT_EQ(0, PUGetDataPoints::beam(beam, 5.0, 15.0, points));
  ASSERT_EQ((std::vector<double>{5.0, 10.0, 15.0}), timesOf(points));
  EXPECT_NEAR(1050.0, points[0].length, 1e-9);
  EXPECT_NEAR(1150.0, points[2].length, 1e-9);

  // Without interpolation the point in force at start, held after the last point or the one before start,
  // is dated at start.
  DOVeri::setBeamInterpolatePosition(beam, false);
  ASSERT_EQ(0, PUGetDataPoints::beam(beam, 25.0, 30.0, points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(25.0, points[0].time);
  EXPECT_EQ(1200.0, points[0].length);
  ASSERT_EQ(0, PUGetDataPoints::beam(beam, 5.0, 15.0, points));
  EXPECT_EQ((std::vector<double>{5.0, 10.0}), timesOf(points));
  EXPECT_EQ(1000.0, points[0].length);

  // A platform after its last point holds that point, with interpolation or without.
  const UniqueID_t ship = platformAt({0.0, 10.0});
  for (const bool interpolates : {true, false})
  {
    DOVeri::setPlatformInterpolate(ship, interpolates);
    std::vector<DOVeri::PIPlatformPoint> shipPoints;
    ASSERT_EQ(0, PUGetDataPoints::platform(ship, 15.0, 20.0, shipPoints, LLA));
    ASSERT_EQ(1u, shipPoints.size());
    EXPECT_EQ(15.0, shipPoints[0].time);
    EXPECT_NEAR(LAT + 0.01, shipPoints[0].position.x, 1e-9);
  }
}

// A beam's or a gate's states and colours are commands beside its points, and may come after its last point: a
// window after the last point and before such a command holds that point dated at start, as it does after both.
TEST_F(PUGetDataPointsTest, ACommandAfterTheLastPointKeepsThatPointInForceInALaterWindow)
{
  const UniqueID_t beam = beamWithPoints();
  DOVeri::setBeamInterpolatePosition(beam, true);
  const UniqueID_t gate = gateWithPoints(beam);
  DOVeri::setGateInterpolatePosition(gate, true);
  DOVeri::setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 50.0);
  DOVeri::setColor(gate, 0xff0000ffu, 60.0);
  for (const auto& [start, end] : {std::pair{25.0, 30.0}, std::pair{70.0, 80.0}})
  {
    SCOPED_TRACE(start);
    std::vector<DOVeri::PIBeamPoint> beamPoints;
    ASSERT_EQ(0, PUGetDataPoints::beam(beam, start, end, beamPoints));
    ASSERT_EQ(1u, beamPoints.size());
    EXPECT_EQ(start, beamPoints[0].time);
    EXPECT_EQ(1200.0, beamPoints[0].length);
    std::vector<DOVeri::PIGatePoint> gatePoints;
    ASSERT_EQ(0, PUGetDataPoints::gate(gate, start, end, gatePoints));
    ASSERT_EQ(1u, gatePoints.size());
    EXPECT_EQ(start, gatePoints[0].time);
    EXPECT_EQ(300.0, gatePoints[0].minRange);
  }
}

// A platform held after its last point stands still on the earth, while the inertial frame turns: in that frame
// the held point at 15 s lies the earth's turn in 5 s on from the stored point at 10 s, at its radius
// and height.
TEST_F(PUGetDataPointsTest, APlatformHeldAfterItsLastPointTurnsWithTheEarthInTheInertialFrame)
{
  const UniqueID_t ship = platformAt({0.0, 10.0});
  const DOVeri::PICoordReferenceFrame eci(DOVeri::PI_COORDSYS_ECI);
  DOVeri::PIPlatformPoint stored;
  ASSERT_EQ(0, DOVeri::getDataPoint(ship, 10.0, &stored, DOVeri::PI_RETRIEVE_LAST, eci));
  std::vector<DOVeri::PIPlatformPoint> held;
  ASSERT_EQ(0, PUGetDataPoints::platform(ship, 15.0, 20.0, held, eci));
  ASSERT_EQ(1u, held.size());
  EXPECT_EQ(15.0, held[0].time);
  const double turn = std::atan2(held[0].position.y, held[0].position.x) -
                      std::atan2(stored.position.y, stored.position.x);
  EXPECT_NEAR(kelCore::EARTH_ROTATION_RATE * 5.0, std::remainder(turn, 2.0 * M_PI), 1e-9);
  EXPECT_NEAR(stored.position.z, held[0].position.z, 1e-6);
  EXPECT_NEAR(std::hypot(stored.position.x, stored.position.y), std::hypot(held[0].position.x, held[0].position.y),
              1e-6);
}

// A car whose acceleration changes steadily, a(t) = j (t - c) along its way north, given at 0, 60, 120 and 180 s with
// its velocities: its motion is a cubic, which the scene's cubic over two points' positions and velocities is. A
// window whose first or last leg holds the moment c of least acceleration splits that leg there, at the car's own
// place then: z(t) = v t + j ((t - c)^3 - (-c)^3) / 6. The velocities the host keeps in single precision move c by
// well under a millisecond.
TEST_F(PUGetDataPointsTest, AWindowsEdgeLegIsSplitWhereTheCarsAccelerationIsNil)
{
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  const double jerk = 0.01;
  const double speed = 10.0;
  const struct
  {
    double nilAcceleration, start, end;
    std::vector<double> times;
  } windows[] = {
    {46.0, 30.0, 120.0, {30.0, 46.0, 60.0, 120.0}},  // in the first leg
    {74.0, 60.0, 100.0, {60.0, 74.0, 100.0}},        // in the last leg
    {45.0, 30.0, 50.0, {30.0, 45.0, 50.0}},          // in the only leg
  };
  for (const auto& window : windows)
  {
    SCOPED_TRACE(window.nilAcceleration);
    const double c = window.nilAcceleration;
    const auto northAt = [&](double t) { return speed * t + jerk * ((t - c) * (t - c) * (t - c) + c * c * c) / 6.0; };
    const auto pointAt = [&](double t) {
      return DOVeri::PIPlatformPoint(t, DOVeri::PIPoint(6378137.0, 0.0, northAt(t)), DOVeri::PI_INVALID_POINT,
        DOVeri::PIPoint(0.0, 0.0, speed + jerk * (t - c) * (t - c) / 2.0), DOVeri::PI_INVALID_POINT, ecef);
    };
    const DOVeri::PIPlatformHeader header("car", 0, "car.ive");
    const DOVeri::PIPlatformPoint first = pointAt(0.0);
    const UniqueID_t car = DOVeri::createPlatform(&header, &first);
    for (const double t : {60.0, 120.0, 180.0})
    {
      const DOVeri::PIPlatformPoint next = pointAt(t);
      ASSERT_EQ(0, DOVeri::addDataPoint(car, &next));
    }
    DOVeri::setPlatformInterpolate(car, true);
    std::vector<DOVeri::PIPlatformPoint> points;
    ASSERT_EQ(0, PUGetDataPoints::platform(car, window.start, window.end, points, ecef));
    ASSERT_EQ(window.times.size(), points.size());
    for (size_t k = 0; k < points.size(); ++k)
    {
      EXPECT_NEAR(window.times[k], points[k].time, 1e-3) << k;
      EXPECT_NEAR(northAt(points[k].time), points[k].position.z, 1e-3) << k;
      EXPECT_NEAR(6378137.0, points[k].position.x, 1e-3) << k;
    }
  }
}

// A drifter reversing through a stop at a constant acceleration, from 0.78 m/s north to 0.78 m/s south between two
// fixes 600 s apart at one place: north(t) = 0.78 t - 0.0013 t^2, at a stop 117 m north at 300 s. A window cut so close
// around the stop that the piece carried in reverses at 0.26 m/s, within a receiver's noise at rest, splits there,
// where the drifter stands 117 m north; so does one around the stop of the drifter drifting east at 0.05 m/s, whose
// piece reverses at 0.26 m/s across its displacement of 10 m east, and at 0.15 m/s, whose piece's displacement of
// 30 m east is longer than the 13 m its reversal swings out, while the scene draws the drifter 117 m north at its
// stop. Around the stop of a drifter given fixes 1200 s apart that drifts east at 5e-5 m/s, whose piece reverses at
// 0.39 m/s, beyond a receiver's noise, over a displacement of 0.39 m small beside its swing of 29 m, the piece is a
// reversal as it is and gains no point. A rest reported twice at one place at 0.3 m/s one way and the other, which
// the scene draws standing still, gains no point.
TEST_F(PUGetDataPointsTest, AWindowCutCloseAroundTheStopOfAReversalIsSplitAtTheStop)
{
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  const struct
  {
    const char* name;
    double speed;         ///< m/s north at 0 s
    double acceleration;  ///< m/s^2 north
    double every;         ///< s between fixes
    double drift;         ///< m/s east
    double start, end;    ///< the window, s
    std::vector<double> times;
    bool drawnMoving;     ///< whether the scene draws the motion, or a rest
  } windows[] = {
    {"close around the drifter's stop", 0.78, -0.0026, 600.0, 0.0, 200.0, 400.0, {200.0, 300.0, 400.0}, true},
    {"around the stop of a drifter drifting east", 0.78, -0.0026, 1200.0, 5e-5, 150.0, 451.0, {150.0, 451.0}, true},
    {"close around the stop of a drifter drifting east at 0.05 m/s", 0.78, -0.0026, 600.0, 0.05, 200.0, 400.0,
     {200.0, 300.0, 400.0}, true},
    {"close around the stop of a drifter drifting east at 0.15 m/s", 0.78, -0.0026, 600.0, 0.15, 200.0, 400.0,
     {200.0, 300.0, 400.0}, true},
    {"inside a rest reported at 0.3 m/s either way", 0.3, -0.6 / 600.0, 600.0, 0.0, 100.0, 500.0, {100.0, 500.0},
     false},
  };
  for (const auto& window : windows)
  {
    SCOPED_TRACE(window.name);
    const auto northAt = [&](double t) { return window.speed * t + window.acceleration * t * t / 2.0; };
    const auto pointAt = [&](double t) {
      return DOVeri::PIPlatformPoint(t, DOVeri::PIPoint(6378137.0, window.drift * t, northAt(t)), DOVeri::PI_INVALID_POINT,
        DOVeri::PIPoint(0.0, window.drift, window.speed + window.acceleration * t), DOVeri::PI_INVALID_POINT, ecef);
    };
    const DOVeri::PIPlatformHeader header("drifter", 0, "buoy.ive");
    const DOVeri::PIPlatformPoint first = pointAt(0.0);
    const UniqueID_t drifter = DOVeri::createPlatform(&header, &first);
    const DOVeri::PIPlatformPoint next = pointAt(window.every);
    ASSERT_EQ(0, DOVeri::addDataPoint(drifter, &next));
    DOVeri::setPlatformInterpolate(drifter, true);
    std::vector<DOVeri::PIPlatformPoint> points;
    ASSERT_EQ(0, PUGetDataPoints::platform(drifter, window.start, window.end, points, ecef));
    EXPECT_EQ(window.times.size(), points.size());
    for (size_t k = 0; k < std::min(points.size(), window.times.size()); ++k)
    {
      EXPECT_NEAR(window.times[k], points[k].time, 1e-3) << k;
      EXPECT_NEAR(window.drawnMoving ? northAt(points[k].time) : 0.0, points[k].position.z, 1e-3) << k;
    }
  }
}

TEST_F(PUGetDataPointsTest, GatesGetTheirEdgesInterpolated)
{
  const UniqueID_t beam = beamWithPoints();
  const UniqueID_t gate = gateWithPoints(beam);
  DOVeri::setGateInterpolatePosition(gate, true);
  std::vector<DOVeri::PIGatePoint> points;
  ASSERT_EQ(0, PUGetDataPoints::gate(gate, 2.5, 7.5, points));
  ASSERT_EQ((std::vector<double>{2.5, 7.5}), timesOf(points));
  EXPECT_NEAR(150.0, points[0].minRange, 1e-9);
  EXPECT_NEAR(250.0, points[1].minRange, 1e-9);
}

TEST_F(PUGetDataPointsTest, AFailedFetchOfAMotionSeriesReportsFailureWithAnEmptyOutput)
{
  // The host refuses the series of another kind's calls.
  const UniqueID_t ship = platformAt({0.0, 10.0});
  std::vector<DOVeri::PIBeamPoint> beams(2);
  EXPECT_EQ(1, PUGetDataPoints::beam(ship, 0.0, 10.0, beams));
  EXPECT_TRUE(beams.empty());
  std::vector<DOVeri::PIGatePoint> gates(2);
  EXPECT_EQ(1, PUGetDataPoints::gate(ship, 0.0, 10.0, gates));
  EXPECT_TRUE(gates.empty());
  std::vector<DOVeri::PILaserPoint> lasers(2);
  EXPECT_EQ(1, PUGetDataPoints::laser(ship, 0.0, 10.0, lasers));
  EXPECT_TRUE(lasers.empty());
  std::vector<DOVeri::PIProjectorPoint> projectors(2);
  EXPECT_EQ(1, PUGetDataPoints::projector(ship, 0.0, 10.0, projectors));
  EXPECT_TRUE(projectors.empty());
  // An entity without points has nothing, and that is no failure.
  std::vector<DOVeri::PIPlatformPoint> platforms(2);
  EXPECT_EQ(0, PUGetDataPoints::platform(12345, 0.0, 10.0, platforms, LLA));
  EXPECT_TRUE(platforms.empty());
}

TEST_F(PUGetDataPointsTest, ProjectorFieldsOfViewAreCutHereAndInterpolatedWithItsSetting)
{
  const UniqueID_t ship = platformAt({0.0});
  const DOVeri::PIProjectorHeader header("lamp");
  const UniqueID_t lamp = DOVeri::createProjector(ship, &header);
  for (const auto& [time, degrees] : std::vector<std::pair<double, double>>{{0.0, 10.0}, {10.0, 30.0}, {20.0, 40.0}})
    ASSERT_EQ(1, DOVeri::addProjectorFOV(lamp, time, degrees));
  DOVeri::setProjectorInterpolateFov(lamp, true);
  std::vector<DOVeri::PIProjectorPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 5.0, 15.0, points));
  EXPECT_EQ((std::vector<double>{5.0, 10.0, 15.0}), timesOf(points));
  EXPECT_NEAR(20.0 * DEG, points[0].fov, 1e-12);
  EXPECT_NEAR(35.0 * DEG, points[2].fov, 1e-12);
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 12.0, 18.0, points));
  EXPECT_EQ((std::vector<double>{12.0, 18.0}), timesOf(points));
  // A stored field of view a hair inside an edge is dated there as it is stored; one further off is interpolated.
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 5.0, 10.0 + 5e-7, points));
  EXPECT_EQ((std::vector<double>{5.0, 10.0 + 5e-7}), timesOf(points));
  EXPECT_EQ(30.0 * DEG, points[1].fov);
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 10.0 - 5e-7, 15.0, points));
  EXPECT_EQ((std::vector<double>{10.0 - 5e-7, 15.0}), timesOf(points));
  EXPECT_EQ(30.0 * DEG, points[0].fov);
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 10.0 - 2e-6, 10.0 + 2e-6, points));
  EXPECT_EQ((std::vector<double>{10.0 - 2e-6, 10.0, 10.0 + 2e-6}), timesOf(points));
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 25.0, 30.0, points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(25.0, points[0].time);
  EXPECT_NEAR(40.0 * DEG, points[0].fov, 1e-12);

  // Without interpolation the field of view in force at start, the one before it or after the last the
  // last, is dated at start.
  DOVeri::setProjectorInterpolateFov(lamp, false);
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 5.0, 15.0, points));
  EXPECT_EQ((std::vector<double>{5.0, 10.0}), timesOf(points));
  EXPECT_NEAR(10.0 * DEG, points[0].fov, 1e-12);
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 25.0, 30.0, points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(25.0, points[0].time);
  EXPECT_NEAR(40.0 * DEG, points[0].fov, 1e-12);
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 10.0, 15.0, points));
  EXPECT_EQ((std::vector<double>{10.0}), timesOf(points));
}

// Fields of view stored a hair inside an edge, less than PUGetDataPoints::SAME_TIME off, are the ones there: two at
// one time both stand at it, in the order stored, and leave no leg of a hair. One a whole SAME_TIME off is kept where
// it is stored, as is one a hair after another stored at the start.
TEST_F(PUGetDataPointsTest, FieldsOfViewAHairInsideAnEdgeAllStandAtIt)
{
  const double hair = PUGetDataPoints::SAME_TIME;
  const UniqueID_t ship = platformAt({0.0});
  const DOVeri::PIProjectorHeader header("lamp");
  const std::vector<std::pair<double, double>> jump{{0.0, 10.0}, {10.0, 30.0}, {10.0, 50.0}, {20.0, 40.0}};
  const struct
  {
    std::vector<std::pair<double, double>> stored; ///< time and degrees
    double start, end;
    std::vector<double> times;
    std::vector<double> degrees; ///< of the first points, where they are checked
  } rows[] = {
    {jump, 5.0, 10.0 + 5e-7, {5.0, 10.0 + 5e-7, 10.0 + 5e-7}, {20.0, 30.0, 50.0}},
    {jump, 10.0 - 5e-7, 15.0, {10.0 - 5e-7, 10.0 - 5e-7, 15.0}, {30.0, 50.0, 45.0}},
    {{{0.0, 10.0}, {2.0 * hair, 30.0}, {10.0, 40.0}}, hair, 10.0, {hair, 2.0 * hair, 10.0}, {20.0, 30.0}},
    {{{0.0, 10.0}, {hair, 30.0}, {10.0, 40.0}}, 0.0, 2.0 * hair, {0.0, hair, 2.0 * hair}, {10.0, 30.0}},
    {{{0.0, 10.0}, {10.0, 30.0}, {10.0 + 3e-7, 50.0}, {20.0, 40.0}}, 10.0, 15.0, {10.0, 10.0 + 3e-7, 15.0},
     {30.0, 50.0}},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(std::to_string(row.start) + " to " + std::to_string(row.end));
    const UniqueID_t lamp = DOVeri::createProjector(ship, &header);
    for (const auto& [time, degrees] : row.stored)
      ASSERT_EQ(1, DOVeri::addProjectorFOV(lamp, time, degrees));
    DOVeri::setProjectorInterpolateFov(lamp, true);
    std::vector<DOVeri::PIProjectorPoint> points;
    ASSERT_EQ(0, PUGetDataPoints::projector(lamp, row.start, row.end, points));
    ASSERT_EQ(row.times, timesOf(points));
    for (size_t k = 0; k < row.degrees.size(); ++k)
      EXPECT_NEAR(row.degrees[k] * DEG, points[k].fov, 1e-12) << "at " << k;
  }
}

// A field of view dated -1 holds from before every other: carried in without interpolation it keeps its -1,
// inside the window as after its last change; interpolated, the value at start is dated at start.
TEST_F(PUGetDataPointsTest, AProjectorsFieldOfViewDatedMinusOneIsCarriedInAsItIs)
{
  const UniqueID_t ship = platformAt({0.0});
  const DOVeri::PIProjectorHeader header("lamp");
  const UniqueID_t lamp = DOVeri::createProjector(ship, &header);
  for (const auto& [time, degrees] : std::vector<std::pair<double, double>>{{-1.0, 10.0}, {10.0, 32.0}})
    ASSERT_EQ(1, DOVeri::addProjectorFOV(lamp, time, degrees));
  DOVeri::setProjectorInterpolateFov(lamp, false);
  std::vector<DOVeri::PIProjectorPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 5.0, 15.0, points));
  ASSERT_EQ((std::vector<double>{-1.0, 10.0}), timesOf(points));
  EXPECT_NEAR(10.0 * DEG, points[0].fov, 1e-12);
  EXPECT_NEAR(32.0 * DEG, points[1].fov, 1e-12);

  DOVeri::setProjectorInterpolateFov(lamp, true);
  ASSERT_EQ(0, PUGetDataPoints::projector(lamp, 4.5, 15.0, points));
  ASSERT_EQ((std::vector<double>{4.5, 10.0}), timesOf(points));
  // 10 degrees at -1 and 32 at 10: 2 degrees a second, 21 at 4.5.
  EXPECT_NEAR(21.0 * DEG, points[0].fov, 1e-12);
}

TEST_F(PUGetDataPointsTest, LaserEdgesTakeAzimuthAndRollAlongTheShorterArc)
{
  const UniqueID_t laser = laserOn(platformAt({0.0}));
  const DOVeri::PILaserPoint first(0.0, 179.0 * DEG, 10.0 * DEG, -170.0 * DEG);
  const DOVeri::PILaserPoint second(10.0, -179.0 * DEG, 30.0 * DEG, 170.0 * DEG);
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &first));
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &second));
  std::vector<DOVeri::PILaserPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, 2.5, 7.5, points));
  ASSERT_EQ((std::vector<double>{2.5, 7.5}), timesOf(points));
  // 179 to -179 degrees passes through 180, not 0; -170 to 170 through -180. Elevation is linear.
  EXPECT_NEAR(179.5 * DEG, points[0].azimuth, 1e-12);
  EXPECT_NEAR(-179.5 * DEG, points[1].azimuth, 1e-12);
  EXPECT_NEAR(15.0 * DEG, points[0].elevation, 1e-12);
  EXPECT_NEAR(25.0 * DEG, points[1].elevation, 1e-12);
  EXPECT_NEAR(-175.0 * DEG, points[0].roll, 1e-12);
  EXPECT_NEAR(175.0 * DEG, points[1].roll, 1e-12);

  // After the last point, that point dated at start: lasers always interpolate.
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, 12.0, 15.0, points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(12.0, points[0].time);
  EXPECT_EQ(second.azimuth, points[0].azimuth);
}

// Azimuths of 132 and 312 degrees and rolls of 90 and -90 degrees, exactly half a turn apart, each written with a
// turn more or less and taken in as the reader takes them: the edges go the way the host's store goes between them,
// the azimuth the way that does not cross 0 and the roll the way of increasing angle, however they are written.
TEST_F(PUGetDataPointsTest, LaserEdgesHalfATurnRoundGoTheStoresWayHoweverManyTurnsTheAnglesCarry)
{
  for (const double lastAzimuth : {312.0, 672.0, -48.0})
    for (const double lastRoll : {-90.0, 270.0, -450.0})
    {
      const UniqueID_t laser = laserOn(platformAt({0.0}));
      const DOVeri::PILaserPoint first(0.0, kelCore::angFix(132.0 * DEG, kelCore::EXTENTS_ZERO_TO_TWO_PI), 10.0 * DEG,
        kelCore::angFix(90.0 * DEG, kelCore::EXTENTS_MINUS_PI_TO_PI));
      const DOVeri::PILaserPoint second(10.0, kelCore::angFix(lastAzimuth * DEG, kelCore::EXTENTS_ZERO_TO_TWO_PI),
        30.0 * DEG, kelCore::angFix(lastRoll * DEG, kelCore::EXTENTS_MINUS_PI_TO_PI));
      ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &first));
      ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &second));
      std::vector<DOVeri::PILaserPoint> points;
      ASSERT_EQ(0, PUGetDataPoints::laser(laser, 2.5, 7.5, points));
      ASSERT_EQ((std::vector<double>{2.5, 7.5}), timesOf(points));
      // A quarter and three quarters of the way: 132 + 45 and 132 + 135 degrees, 90 + 45 and 90 + 135 degrees.
      EXPECT_NEAR(0.0, std::remainder(points[0].azimuth / DEG - 177.0, 360.0), 1e-9) << lastAzimuth;
      EXPECT_NEAR(0.0, std::remainder(points[1].azimuth / DEG - 267.0, 360.0), 1e-9) << lastAzimuth;
      EXPECT_NEAR(0.0, std::remainder(points[0].roll / DEG - 135.0, 360.0), 1e-9) << lastRoll;
      EXPECT_NEAR(0.0, std::remainder(points[1].roll / DEG - 225.0, 360.0), 1e-9) << lastRoll;
    }
}

// A window of one instant between two points holds the one point interpolated there, for the series cut here as
// for those the host cuts.
TEST_F(PUGetDataPointsTest, AWindowOfOneInstantBetweenPointsHoldsOnePoint)
{
  const UniqueID_t laser = laserOn(platformAt({0.0}));
  for (const DOVeri::PILaserPoint& point : {DOVeri::PILaserPoint(0.0, 0.1, 0.2, 0.0),
         DOVeri::PILaserPoint(10.0, 0.3, 0.4, 0.0)})
    ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &point));
  std::vector<DOVeri::PILaserPoint> pointing;
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, 2.5, 2.5, pointing));
  ASSERT_EQ(std::vector<double>{2.5}, timesOf(pointing));
  EXPECT_NEAR(0.15, pointing[0].azimuth, 1e-12);
  const UniqueID_t beam = beamWithPoints();
  DOVeri::setBeamInterpolatePosition(beam, true);
  std::vector<DOVeri::PIBeamPoint> beamPoints;
  ASSERT_EQ(0, PUGetDataPoints::beam(beam, 2.5, 2.5, beamPoints));
  ASSERT_EQ(std::vector<double>{2.5}, timesOf(beamPoints));
  const UniqueID_t platform = platformAt({0.0, 10.0});
  std::vector<DOVeri::PIPlatformPoint> track;
  ASSERT_EQ(0, PUGetDataPoints::platform(platform, 2.5, 2.5, track, LLA));
  EXPECT_EQ(std::vector<double>{2.5}, timesOf(track));
}

TEST_F(PUGetDataPointsTest, ALaserWithAFixedOrientationYieldsItInEveryWindow)
{
  const UniqueID_t laser = laserOn(platformAt({0.0}));
  const DOVeri::PILaserPoint fixed(-1.0, 0.5, 0.25, 0.125);
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &fixed));
  std::vector<DOVeri::PILaserPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, 5.0, 10.0, points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(5.0, points[0].time);
  EXPECT_EQ(0.5, points[0].azimuth);
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, -5.0, 10.0, points));
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(-1.0, points[0].time);

  // A later change is interpolated from the orientation held before it.
  const DOVeri::PILaserPoint turned(10.0, 0.6, 0.25, 0.125);
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &turned));
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, 10.0, 20.0, points));
  EXPECT_EQ((std::vector<double>{10.0}), timesOf(points));
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, 0.0, 20.0, points));
  ASSERT_EQ((std::vector<double>{0.0, 10.0}), timesOf(points));
  EXPECT_NEAR(0.5 + 0.1 / 11.0, points[0].azimuth, 1e-12);
}

TEST_F(PUGetDataPointsTest, LaserAnglesThatCrossNoWrapAreInterpolatedLinearly)
{
  const UniqueID_t laser = laserOn(platformAt({0.0}));
  const DOVeri::PILaserPoint first(0.0, 0.3, 0.1, -0.2);
  const DOVeri::PILaserPoint second(8.0, 1.1, 0.5, 0.6);
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &first));
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &second));
  std::vector<DOVeri::PILaserPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::laser(laser, 2.0, 6.0, points));
  ASSERT_EQ(2u, points.size());
  const double factor = 2.0 / 8.0;
  EXPECT_EQ(0.3 + (1.1 - 0.3) * factor, points[0].azimuth);
  EXPECT_EQ(0.1 + (0.5 - 0.1) * factor, points[0].elevation);
  EXPECT_EQ(-0.2 + (0.6 - -0.2) * factor, points[0].roll);
}

TEST_F(PUGetDataPointsTest, LaserOffsetsCarryTheValueInForceInAtMinusOneAndAppend)
{
  const UniqueID_t laser = laserOn(platformAt({0.0}));
  const DOVeri::PILaserOffset early(10.0, 1.0, 2.0, 3.0);
  const DOVeri::PILaserOffset late(20.0, 4.0, 5.0, 6.0);
  ASSERT_EQ(0, DOVeri::addLaserOffsetDataPoint(laser, &early));
  ASSERT_EQ(0, DOVeri::addLaserOffsetDataPoint(laser, &late));
  std::vector<DOVeri::PILaserOffset> offsets;
  ASSERT_EQ(0, PUGetDataPoints::laserOffset(laser, 15.0, 30.0, offsets));
  ASSERT_EQ((std::vector<double>{-1.0, 20.0}), timesOf(offsets));
  EXPECT_EQ(1.0, offsets[0].x);
  EXPECT_EQ(6.0, offsets[1].z);
  // A window starting on a change needs nothing carried in; a second call appends.
  ASSERT_EQ(0, PUGetDataPoints::laserOffset(laser, 10.0, 30.0, offsets));
  EXPECT_EQ((std::vector<double>{-1.0, 20.0, 10.0, 20.0}), timesOf(offsets));
  EXPECT_EQ(1, PUGetDataPoints::laserOffset(platformAt({0.0}), 10.0, 30.0, offsets));
  EXPECT_EQ(4u, offsets.size());
}

TEST_F(PUGetDataPointsTest, LaserRangesAndWidthsCarryTheirValueInForceInAtMinusOne)
{
  const UniqueID_t laser = laserOn(platformAt({0.0}));
  ASSERT_EQ(0, DOVeri::addLaserMaxRangeDataPoint(laser, 10.0, 500.0));
  ASSERT_EQ(0, DOVeri::addLaserMaxRangeDataPoint(laser, 20.0, 700.0));
  ASSERT_EQ(0, DOVeri::addLaserWidthDataPoint(laser, 10.0, 2));
  ASSERT_EQ(0, DOVeri::addLaserWidthDataPoint(laser, 20.0, 5));
  std::vector<std::pair<double, double>> ranges;
  ASSERT_EQ(0, PUGetDataPoints::laserMaxRange(laser, 15.0, 30.0, ranges));
  EXPECT_EQ((std::vector<std::pair<double, double>>{{-1.0, 500.0}, {20.0, 700.0}}), ranges);
  std::vector<std::pair<double, int>> widths;
  ASSERT_EQ(0, PUGetDataPoints::laserWidth(laser, 25.0, 30.0, widths));
  EXPECT_EQ((std::vector<std::pair<double, int>>{{-1.0, 5}}), widths);
}

TEST_F(PUGetDataPointsTest, LobDrawStylesCarryTheStyleInForceInAtStart)
{
  const UniqueID_t ship = platformAt({0.0});
  const DOVeri::PILobHeader header("bearings");
  const UniqueID_t lob = DOVeri::createLob(ship, &header);
  const DOVeri::PILobDrawStyle thin(10.0, PIRGBA(255, 0, 0, 255), PIRGBA(0, 0, 255, 255), 0xff00, 0x00ff, 1);
  const DOVeri::PILobDrawStyle wide(20.0, PIRGBA(0, 255, 0, 255), PIRGBA(0, 0, 255, 255), 0xf0f0, 0x0f0f, 4);
  ASSERT_EQ(0, DOVeri::addLobDrawStyle(lob, &thin));
  ASSERT_EQ(0, DOVeri::addLobDrawStyle(lob, &wide));
  std::vector<DOVeri::PILobDrawStyle> styles;
  ASSERT_EQ(0, PUGetDataPoints::lobDrawStyle(lob, 15.0, 30.0, styles));
  ASSERT_EQ((std::vector<double>{15.0, 20.0}), timesOf(styles));
  EXPECT_EQ(1u, styles[0].pixelWidth);
  EXPECT_EQ(0xf0f0, styles[1].stipple1);
}

// The host draws a line of bearing from its update for the group's draw seconds, and at most the group's newest
// updates (5 s and 5 updates unless the preferences say otherwise): the lines still drawn at start are carried in at
// start, before those at start and in the order the host holds them (which has it draw them newest first), and the
// others are not.
TEST_F(PUGetDataPointsTest, LinesOfBearingStillDrawnAtStartAreCarriedIn)
{
  const DOVeri::PILobHeader header("bearings");
  const UniqueID_t lob = DOVeri::createLob(platformAt({0.0}), &header);
  ASSERT_NE(0u, lob);
  for (const auto& [time, azimuth] : std::vector<std::pair<double, double>>{
         {10.0, 0.1}, {94.0, 0.2}, {95.0, 0.3}, {96.0, 0.4}, {97.0, 0.5}, {98.0, 0.6}, {99.0, 0.7}, {100.0, 0.8},
         {150.0, 0.9}})
  {
    const DOVeri::PILobPoint point(time, azimuth, 0.0, 5000.0);
    ASSERT_EQ(0, DOVeri::addDataPoint(lob, &point));
  }
  // The output as time and azimuth.
  using Lines = std::vector<std::pair<double, double>>;
  const auto lines = [](const std::vector<DOVeri::PILobPoint>& points) {
    Lines result;
    for (const DOVeri::PILobPoint& point : points)
      result.emplace_back(point.time, point.azimuth);
    return result;
  };
  const struct
  {
    double start, end;
    Lines lines;
  } windows[] = {
    {12.0, 200.0, {{12.0, 0.1}, {94.0, 0.2}, {95.0, 0.3}, {96.0, 0.4}, {97.0, 0.5}, {98.0, 0.6}, {99.0, 0.7},
                     {100.0, 0.8}, {150.0, 0.9}}},  // drawn for 5 s: 10 s is still drawn at 12 s
    {16.0, 100.0, {{94.0, 0.2}, {95.0, 0.3}, {96.0, 0.4}, {97.0, 0.5}, {98.0, 0.6}, {99.0, 0.7}, {100.0, 0.8}}},
    {15.0, 20.0, {{15.0, 0.1}}},  // drawn until 5 s after its update
    // At 100 s the newest five are drawn, the one at 100 s among them.
    {100.0, 120.0, {{100.0, 0.4}, {100.0, 0.5}, {100.0, 0.6}, {100.0, 0.7}, {100.0, 0.8}}},
    {99.5, 120.0, {{99.5, 0.3}, {99.5, 0.4}, {99.5, 0.5}, {99.5, 0.6}, {99.5, 0.7}, {100.0, 0.8}}},
    {104.5, 120.0, {{104.5, 0.8}}},
    {105.5, 120.0, {}},
  };
  for (const auto& window : windows)
  {
    std::vector<DOVeri::PILobPoint> points{DOVeri::PILobPoint(1.0, 1.0, 1.0, 1.0)};
    EXPECT_EQ(0, PUGetDataPoints::lob(lob, window.start, window.end, points)) << window.start;
    EXPECT_EQ(window.lines, lines(points)) << window.start;
  }
}

// The host holds each line given as an update of its own, lines given at one time too: the draw count counts them
// one by one, and of lines at one time the last given is drawn first. The lines carried in keep the order the host
// holds them in, so that the read-back draws them at start as the host does.
TEST_F(PUGetDataPointsTest, LinesOfBearingGivenAtOneTimeAreCarriedInAsUpdatesOfTheirOwn)
{
  const DOVeri::PILobHeader header("bearings");
  const UniqueID_t lob = DOVeri::createLob(platformAt({0.0}), &header);
  ASSERT_NE(0u, lob);
  for (const auto& [time, azimuth] : std::vector<std::pair<double, double>>{{95.0, 0.05}, {96.0, 0.1}, {97.0, 0.2},
         {97.0, 0.3}, {98.0, 0.4}, {99.0, 0.5}, {99.0, 0.6}, {100.0, 0.7}, {100.0, 0.75}, {103.0, 0.8}})
  {
    const DOVeri::PILobPoint point(time, azimuth, 0.0, 5000.0);
    ASSERT_EQ(0, DOVeri::addDataPoint(lob, &point));
  }
  using Lines = std::vector<std::pair<double, double>>;
  const struct
  {
    double start;
    Lines lines;
  } windows[] = {
    // Of the seven lines from 95 to 99 s, the newest five are drawn at 99.5 s: the second at 97 s first of them.
    {99.5, {{99.5, 0.2}, {99.5, 0.3}, {99.5, 0.4}, {99.5, 0.5}, {99.5, 0.6}, {100.0, 0.7}, {100.0, 0.75},
             {103.0, 0.8}}},
    // At 100 s the two lines there are the newest of the five drawn.
    {100.0, {{100.0, 0.4}, {100.0, 0.5}, {100.0, 0.6}, {100.0, 0.7}, {100.0, 0.75}, {103.0, 0.8}}},
  };
  for (const auto& window : windows)
  {
    std::vector<DOVeri::PILobPoint> points;
    EXPECT_EQ(0, PUGetDataPoints::lob(lob, window.start, 120.0, points)) << window.start;
    Lines lines;
    for (const DOVeri::PILobPoint& point : points)
      lines.emplace_back(point.time, point.azimuth);
    EXPECT_EQ(window.lines, lines) << window.start;
  }
}

TEST_F(PUGetDataPointsTest, ColoursStatesAndTargetsCarryTheirValueInAtStartOrAtMinusOneForALaser)
{
  const UniqueID_t ship = platformAt({0.0});
  const UniqueID_t other = platformAt({0.0});
  const UniqueID_t third = platformAt({0.0});
  const UniqueID_t beam = beamWithPoints();
  const UniqueID_t laser = laserOn(ship);
  // The host keeps colours over time for beams, gates and lasers, not for platforms.
  for (UniqueID_t id : {beam, laser})
  {
    DOVeri::setColor(id, PIRGBA(255, 0, 0, 255), 10.0);
    DOVeri::setColor(id, PIRGBA(0, 255, 0, 255), 20.0);
  }
  DOVeri::setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 10.0);
  DOVeri::setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 20.0);
  DOVeri::setTarget(beam, other, 10.0);
  DOVeri::setTarget(beam, third, 20.0);

  std::vector<std::pair<double, PIColor_t>> colors;
  EXPECT_EQ(0, PUGetDataPoints::colors(DOVeri::PI_OBJECT_BEAM, beam, 15.0, 30.0, colors));
  EXPECT_EQ((std::vector<std::pair<double, PIColor_t>>{{15.0, PIRGBA(255, 0, 0, 255)}, {20.0, PIRGBA(0, 255, 0, 255)}}),
            colors);
  colors.clear();
  EXPECT_EQ(0, PUGetDataPoints::colors(DOVeri::PI_OBJECT_LASER, laser, 15.0, 30.0, colors));
  EXPECT_EQ((std::vector<std::pair<double, PIColor_t>>{{-1.0, PIRGBA(255, 0, 0, 255)}, {20.0, PIRGBA(0, 255, 0, 255)}}),
            colors);

  std::vector<std::pair<double, bool>> states;
  EXPECT_EQ(0, PUGetDataPoints::states(DOVeri::PI_OBJECT_BEAM, beam, 15.0, 30.0, states));
  EXPECT_EQ((std::vector<std::pair<double, bool>>{{15.0, false}, {20.0, true}}), states);

  std::vector<std::pair<double, UniqueID_t>> targets;
  EXPECT_EQ(0, PUGetDataPoints::targets(beam, 15.0, 30.0, targets));
  EXPECT_EQ((std::vector<std::pair<double, UniqueID_t>>{{15.0, other}, {20.0, third}}), targets);

  // Nothing stored is nothing appended, and no failure.
  targets.clear();
  EXPECT_EQ(0, PUGetDataPoints::targets(ship, 15.0, 30.0, targets));
  EXPECT_TRUE(targets.empty());
}

TEST_F(PUGetDataPointsTest, CategoryDataCarriesTheValueInForceOfEachOtherCategoryInAtStart)
{
  const UniqueID_t ship = platformAt({0.0});
  for (const DOVeri::PICategoryDataPoint& point :
       {DOVeri::PICategoryDataPoint(5.0, "A", "a5"), DOVeri::PICategoryDataPoint(12.0, "B", "b12"),
        DOVeri::PICategoryDataPoint(8.0, "A", "a8"), DOVeri::PICategoryDataPoint(25.0, "B", "b25"),
        DOVeri::PICategoryDataPoint(-1.0, "C", "always")})
    ASSERT_EQ(0, DOVeri::addCategoryData(ship, &point));
  // The output as time, category and value.
  const auto entries = [](const std::vector<DOVeri::PICategoryDataPoint>& points) {
    std::vector<std::tuple<double, std::string, std::string>> result;
    for (const DOVeri::PICategoryDataPoint& point : points)
      result.emplace_back(point.time, point.category, point.value);
    return result;
  };
  using Entries = std::vector<std::tuple<double, std::string, std::string>>;
  std::vector<DOVeri::PICategoryDataPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::categoryData(ship, 10.0, 20.0, points));
  EXPECT_EQ((Entries{{-1.0, "C", "always"}, {10.0, "A", "a8"}, {12.0, "B", "b12"}}), entries(points));

  // A sample exactly at start stands for its category; the others are carried in behind it in order.
  points.clear();
  ASSERT_EQ(0, PUGetDataPoints::categoryData(ship, 12.0, 12.0, points));
  EXPECT_EQ((Entries{{-1.0, "C", "always"}, {12.0, "B", "b12"}, {12.0, "A", "a8"}}), entries(points));

  EXPECT_EQ(1, PUGetDataPoints::categoryData(platformAt({0.0}), 10.0, 20.0, points));
  EXPECT_EQ(3u, points.size());
}

TEST_F(PUGetDataPointsTest, GenericDataStillAliveAtStartIsCarriedInWithItsRemainingLife)
{
  const UniqueID_t ship = platformAt({0.0});
  const DOVeri::PIGenericDataPoint stored[] = {
    DOVeri::PIGenericDataPoint(2.0, 5.0, "short", "gone by 7"),
    DOVeri::PIGenericDataPoint(2.0, 6.0, "long", "alive until 8"),
    DOVeri::PIGenericDataPoint(1.0, -1.0, "replaced", "forever until 3"),
    DOVeri::PIGenericDataPoint(3.0, 1.0, "replaced", "gone by 4"),
    DOVeri::PIGenericDataPoint(1.0, 2.0, "renewed", "gone by 3"),
    DOVeri::PIGenericDataPoint(4.0, -1.0, "renewed", "forever"),
    DOVeri::PIGenericDataPoint(9.0, -1.0, "late", "inside"),
    DOVeri::PIGenericDataPoint(30.0, -1.0, "late", "after the window"),
  };
  for (const DOVeri::PIGenericDataPoint& point : stored)
    ASSERT_EQ(0, DOVeri::createGenericData(ship, &point));
  std::vector<DOVeri::PIGenericDataPoint> points;
  ASSERT_EQ(0, PUGetDataPoints::genericData(ship, 7.0, 20.0, points));
  ASSERT_EQ(3u, points.size());
  // Carried in by tag: "long" with one second left, "renewed" with its value of time 4. "short" expired, and so
  // did the newest value of "replaced", which shows nothing from 4 on: the value it replaced is not shown again.
  EXPECT_EQ("long", points[0].tag);
  EXPECT_EQ(7.0, points[0].time);
  EXPECT_EQ(1.0, points[0].expireTime);
  EXPECT_EQ("renewed", points[1].tag);
  EXPECT_EQ("forever", points[1].data);
  EXPECT_EQ(7.0, points[1].time);
  EXPECT_EQ(-1.0, points[1].expireTime);
  EXPECT_EQ("late", points[2].tag);
  EXPECT_EQ(9.0, points[2].time);
}

/// The time and the first cell's value of every row a walk hands out, up to `limit` rows.
class RowValues : public PerDataTableRowFunctor
{
public:
  explicit RowValues(size_t limit = 100) : limit_(limit) {}

  bool operator()(const DataTableRowT& row) override
  {
    double value = 0.0;
    if (!row.cells.empty() && row.cells.front().second != nullptr)
      row.cells.front().second->getValue(value);
    rows.emplace_back(row.time, value);
    return rows.size() < limit_;
  }

  std::vector<std::pair<double, double>> rows;

private:
  const size_t limit_;
};

// A row is drawn from its time until the next, so a window's rows begin with the row in force at its start,
// dated at start, unless a row lies at start; a walk the functor stops ends there, the carried row included.
TEST_F(PUGetDataPointsTest, TableRowsOfAWindowBeginWithTheRowInForceAtItsStart)
{
  const UniqueID_t ship = platformAt({0.0});
  const std::vector<std::string> names{"Range"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
  DataTableId_t table = 0;
  ASSERT_EQ(1, DOVeri::addDataTable(ship, "ranges", &names, &types, &table));
  for (const auto& [time, range] : std::vector<std::pair<double, double>>{{0.0, 100.0}, {10.0, 200.0}, {20.0, 300.0}})
    ASSERT_EQ(1, DOVeri::addDataTableRowArrayToNullLessTable(table, time, &range));
  using Rows = std::vector<std::pair<double, double>>;
  const struct
  {
    double start, end;
    Rows rows;
  } windows[] = {
    {5.0, 15.0, {{5.0, 100.0}, {10.0, 200.0}}},  // the row before start first, dated at start
    {10.0, 15.0, {{10.0, 200.0}}},               // a row at start: nothing carried
    {25.0, 30.0, {{25.0, 300.0}}},               // after the last row: the last
    {12.0, 12.0, {{12.0, 200.0}}},               // a window of one instant between rows
    {-5.0, 3.0, {{0.0, 100.0}}},                 // before the first row: nothing carried
    {9.9999998, 15.0, {{9.9999998, 100.0}, {10.0, 200.0}}},  // a row just after start, not at it: the one before first
  };
  for (const auto& window : windows)
  {
    RowValues walked;
    EXPECT_EQ(0, PUGetDataPoints::dataTableRows(ship, table, window.start, window.end, walked)) << window.start;
    EXPECT_EQ(window.rows, walked.rows) << window.start;
  }
  RowValues first(1);
  ASSERT_EQ(0, PUGetDataPoints::dataTableRows(ship, table, 5.0, 25.0, first));
  EXPECT_EQ((Rows{{5.0, 100.0}}), first.rows);
}

/// Every row a walk hands out as its time and its cells' values by column, an empty cell left out.
class RowCells : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    std::map<uint64_t, double> values;
    for (const auto& [column, cell] : row.cells)
      if (cell != nullptr)
        cell->getValue(values[column]);
    rows.emplace_back(row.time, values);
    return true;
  }

  std::vector<std::pair<double, std::map<uint64_t, double>>> rows;
};

// A plug-in that sends only the cells that changed leaves the others empty: each column holds its own newest value.
// The value in force at start is carried in column by column, whatever row last set it, and a row at start takes
// the place of only the columns it sets.
TEST_F(PUGetDataPointsTest, TheValueInForceAtStartIsCarriedInColumnByColumn)
{
  const UniqueID_t ship = platformAt({0.0});
  const std::vector<std::string> names{"A", "B", "C"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_FLOAT64, UTILS::VT_FLOAT64};
  DataTableId_t table = 0;
  ASSERT_EQ(1, DOVeri::addDataTable(ship, "cells", &names, &types, &table));
  const auto addRow = [table](double time, const std::map<uint64_t, double>& cells) {
    DataTableRowT row;
    row.time = time;
    for (const auto& [column, value] : cells)
      row.addCell(column, new DataTableCellTyped<double>(value));
    EXPECT_EQ(1, DOVeri::addDataTableRow(table, &row)) << time;
  };
  addRow(0.0, {{0, 10.0}, {1, 20.0}, {2, 300.0}});
  addRow(50.0, {{2, 400.0}});
  addRow(120.0, {{1, 25.0}});
  addRow(200.0, {{0, 11.0}});
  using Rows = std::vector<std::pair<double, std::map<uint64_t, double>>>;
  const struct
  {
    double start, end;
    Rows rows;
  } windows[] = {
    {100.0, 600.0, {{100.0, {{0, 10.0}, {1, 20.0}, {2, 400.0}}}, {120.0, {{1, 25.0}}}, {200.0, {{0, 11.0}}}}},
    {120.0, 150.0, {{120.0, {{0, 10.0}, {1, 25.0}, {2, 400.0}}}}},
    {50.0, 60.0, {{50.0, {{0, 10.0}, {1, 20.0}, {2, 400.0}}}}},
    {300.0, 400.0, {{300.0, {{0, 11.0}, {1, 25.0}, {2, 400.0}}}}},
  };
  for (const auto& window : windows)
  {
    RowCells walked;
    EXPECT_EQ(0, PUGetDataPoints::dataTableRows(ship, table, window.start, window.end, walked)) << window.start;
    EXPECT_EQ(window.rows, walked.rows) << window.start;
  }
}

// A custom rendering is drawn from a row for a while after it, between the switches the host keeps for it. While it
// is drawn at start, the row in force is carried in at start; once that has run out, the values in force at start go
// into its first row of the window, where it is drawn again, and nothing is drawn before it.
TEST_F(PUGetDataPointsTest, ACustomRenderingCarriesItsRowInOnlyWhileItIsDrawnAtStart)
{
  const DOVeri::PICustomRenderingHeader header("shape", "Custom Ellipse");
  const UniqueID_t shape = DOVeri::createCustomRendering(0, &header);
  ASSERT_NE(0u, shape);
  const std::vector<std::string> names{"Place", "Size"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_FLOAT64};
  DataTableId_t table = 0;
  ASSERT_EQ(1, DOVeri::addDataTable(shape, "shapes", &names, &types, &table));
  // Placed once, its size changed later.
  for (const auto& [time, cells] : std::vector<std::pair<double, std::map<uint64_t, double>>>{
         {0.0, {{0, 7.0}, {1, 100.0}}}, {50.0, {{1, 200.0}}}})
  {
    DataTableRowT row;
    row.time = time;
    for (const auto& [column, value] : cells)
      row.addCell(column, new DataTableCellTyped<double>(value));
    ASSERT_EQ(1, DOVeri::addDataTableRow(table, &row));
  }
  // Drawn for 10 s after each row.
  for (const auto& [time, on] :
       std::vector<std::pair<double, bool>>{{0.0, true}, {10.0, false}, {50.0, true}, {60.0, false}})
    DOVeri::setStatus(shape, on ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
  using Rows = std::vector<std::pair<double, std::map<uint64_t, double>>>;
  const struct
  {
    double start, end;
    Rows rows;
  } windows[] = {
    {5.0, 70.0, {{5.0, {{0, 7.0}, {1, 100.0}}}, {50.0, {{1, 200.0}}}}},  // drawn at start
    {20.0, 70.0, {{50.0, {{0, 7.0}, {1, 200.0}}}}},  // run out at start: into the next row
    {10.0, 70.0, {{50.0, {{0, 7.0}, {1, 200.0}}}}},  // run out exactly at start
    {20.0, 40.0, {}},                                 // not drawn in the window at all
    {60.0, 70.0, {}},                                 // run out after the last row
    {55.0, 70.0, {{55.0, {{0, 7.0}, {1, 200.0}}}}},
  };
  for (const auto& window : windows)
  {
    RowCells walked;
    EXPECT_EQ(0, PUGetDataPoints::dataTableRows(shape, table, window.start, window.end, walked)) << window.start;
    EXPECT_EQ(window.rows, walked.rows) << window.start;
  }
}

}
