// The cull-angle thinning of platform tracks: tracks the host gives in earth-centred, earth-fixed
// metres, and tables of point lists with their turns, repeated and broken points.

#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/common/pluginutils/PUCullAngleDecimation.h"
#include "plugins/common/pluginutils/PUGetDataPoints.h"
#include "testing/HeadingTracks.h"
#include "testing/PluginDataHost.h"

using Points = std::vector<DOVeri::PIPlatformPoint>;

namespace
{

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

DOVeri::PIPlatformPoint at(double time, double x, double y, double z = 0.0)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(x, y, z));
}

std::vector<double> timesOf(const Points& points)
{
  std::vector<double> times;
  for (const DOVeri::PIPlatformPoint& point : points)
    times.push_back(point.time);
  return times;
}

/// The times of the points kept from the input.
std::vector<double> thinned(const Points& input, double cullAngle, bool keepLastPoint)
{
  PUCullAngleDecimation decimation(cullAngle, keepLastPoint);
  Points output;
  EXPECT_EQ(0, decimation.execute(input, output));
  return timesOf(output);
}

/// Three points whose third lies at the angle (radians) from the direction of the first two, seen from the first.
Points turning(double angle)
{
  return {at(0, 0, 0), at(1, 1, 0), at(2, 2 * std::cos(angle), 2 * std::sin(angle))};
}

/// A host with the settings of a fresh home: Generate Orientation on.
class PUCullAngleDecimationTest : public ::testing::Test, public kelTest::PluginDataHost
{
protected:
  PUCullAngleDecimationTest() { api.setSettings(&settings_); }
  ~PUCullAngleDecimationTest() override { api.setSettings(nullptr); }

private:
  kelTest::DataSettings settings_{true};
};

TEST_F(PUCullAngleDecimationTest, AHostTrackInEcefShrinksToItsEndsAndItsCorner)
{
  scenario.mode = 0;
  DOVeri::initializeScenario("track.asi");
  // North along a meridian for 50 s, then east along the parallel: about 100 m a second.
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const double step = 100.0 / 6.378e6;
  auto point = [&](double time) {
    const double lat = 0.5 + step * std::min(time, 50.0);
    const double lon = 0.2 + step * std::max(time - 50.0, 0.0);
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(lat, lon, 3000.0), DOVeri::PI_INVALID_POINT,
                                   DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
  };
  const DOVeri::PIPlatformHeader header("jet", 0, "aircraft.ive");
  const DOVeri::PIPlatformPoint first = point(0.0);
  const DOVeri::UniqueID_t jet = DOVeri::createPlatform(&header, &first);
  for (double time = 10.0; time <= 100.0; time += 10.0)
  {
    const DOVeri::PIPlatformPoint next = point(time);
    ASSERT_EQ(0, DOVeri::addDataPoint(jet, &next));
  }
  Points track;
  ASSERT_EQ(0, PUGetDataPoints::platform(jet, 0.0, 100.0, track, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
  ASSERT_EQ(11u, track.size());

  // One degree, as the file writer passes it: the earth's curve over 5 km is far less.
  EXPECT_EQ((std::vector<double>{0.0, 50.0, 100.0}), thinned(track, kelCore::DEG2RAD, true));
  EXPECT_EQ((std::vector<double>{0.0, 50.0}), thinned(track, kelCore::DEG2RAD, false));
  // With no angle at all only the straight steps along the meridian's chord go, and none of them is straight.
  EXPECT_EQ(11u, thinned(track, 0.0, true).size());
}

// With Generate Orientation on, as in a fresh home: a ride begun at rest, and windows of it begun in a stop, keep the
// last fix at each of their turns.
TEST_F(PUCullAngleDecimationTest, ARideKeepsItsTurnsFromEveryKindOfStart)
{
  scenario.mode = 0;
  DOVeri::initializeScenario("ride.asi");
  const kelTest::Track ride = kelTest::rideWithEveryKindOfStop(0.0);
  const uint64_t id = kelTest::addTrack(ride);
  const double end = ride.points.back().time;
  for (const kelTest::CulledWindow& window : kelTest::culledWindowsOfTheRide())
  {
    Points track;
    ASSERT_EQ(0, PUGetDataPoints::platform(id, window.from, end, track,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF))) << window.what;
    // The dialog's own angle, 0.1 degree.
    EXPECT_EQ(window.kept, thinned(track, 0.1 * kelCore::DEG2RAD, true)) << window.what;
  }
}

TEST(PUCullAngleDecimationCasesTest, PointsAreKeptWhereTheTrackTurnsByMoreThanTheCullAngle)
{
  const Points straight = {at(0, 0, 0), at(1, 1, 0), at(2, 3, 0)};
  const struct
  {
    const char* what;
    Points input;
    double cullAngle;
    bool keepLast;
    std::vector<double> kept;
  } cases[] = {
    {"a straight line keeps its ends", straight, 0.2, true, {0, 2}},
    {"without the last point only the first", straight, 0.2, false, {0}},
    {"an angle of 0 drops a point only on a turn of exactly 0", straight, 0.0, true, {0, 2}},
    {"an angle of 0 keeps the smallest turn", turning(1e-6), 0.0, true, {0, 1, 2}},
    {"a turn under the angle is dropped", turning(0.05), 0.1, true, {0, 2}},
    {"a turn over the angle is kept", turning(0.15), 0.1, true, {0, 1, 2}},
    {"-0.1 is 0.1", turning(0.05), -0.1, true, {0, 2}},
    {"3.5 is 2 pi - 3.5, dropping a turn of 2.7", turning(2.7), 3.5, true, {0, 2}},
    {"3.5 is 2 pi - 3.5, keeping a turn of 2.9", turning(2.9), 3.5, true, {0, 1, 2}},
    {"7.0 is 7.0 - 2 pi", turning(0.8), 7.0, true, {0, 1, 2}},
    {"pi drops every point but the ends", turning(3.0), kelCore::PI, true, {0, 2}},
    {"-pi likewise", turning(3.0), -kelCore::PI, false, {0}},
    {"a point back at the anchor turns by 0", {at(0, 0, 0), at(1, 1, 0), at(2, 0, 0), at(3, 0, 5)}, 0.1, true,
     {0, 2, 3}},
    {"the first two at one place take the direction to the third",
     {at(0, 1, 1), at(1, 1, 1), at(2, 0, 5), at(3, 7, -2)}, 0.1, true, {0, 2, 3}},
    {"a start at rest heads along its first move", {at(0, 1, 1), at(1, 1, 1), at(2, 1, 1), at(3, 2, 1), at(4, 3, 1),
     at(5, 3, 2)}, 0.1, true, {0, 4, 5}},
    {"a stop at a turn is kept by its last point", {at(0, 0, 0), at(1, 1, 0), at(2, 1, 0), at(3, 1, 0), at(4, 1, 1)},
     0.1, true, {0, 3, 4}},
    {"a track that never moves keeps its ends", {at(0, 1, 1), at(1, 1, 1), at(2, 1, 1), at(3, 1, 1)}, 0.1, true,
     {0, 3}},
    {"a coordinate that is not a number counts as a turn",
     {at(0, 0, 0), at(1, 1, 0), at(2, NOT_A_NUMBER, 0), at(3, 3, 0)}, 0.1, true, {0, 1, 2, 3}},
    {"an infinite coordinate likewise", {at(0, 0, 0), at(1, 1, 0), at(2, INFINITE, 0), at(3, 3, 0)}, 0.1, true,
     {0, 1, 2, 3}},
    {"an angle that is not a number keeps every point", turning(0.0), NOT_A_NUMBER, true, {0, 1, 2}},
    {"a repeated point is a turn of 0", {at(0, 0, 0), at(1, 1, 0), at(2, 1, 0), at(3, 2, 0)}, 0.0, true, {0, 3}},
    {"a last point at the time of the last kept one is not added again",
     {at(0, 0, 0), at(1, 1, 0), at(2, 1, 1), at(2, 2, 1)}, 0.1, true, {0, 1, 2}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.kept, thinned(c.input, c.cullAngle, c.keepLast)) << c.what;
}

TEST(PUCullAngleDecimationCasesTest, OfPointsThatShareATimeTheLastIsTheOneKept)
{
  // The host draws the last of points that share a time; the points at each time lie at distinct places.
  const struct
  {
    const char* what;
    Points input;
    std::vector<std::vector<double>> kept;  // time, x, y
  } cases[] = {
    {"at the first time", {at(0, 5, 5), at(0, 0, 0), at(1, 1, 0), at(2, 2, 0)}, {{0, 0, 0}, {2, 2, 0}}},
    {"at a corner", {at(0, 0, 0), at(1, 1, 0), at(2, 2, 0), at(2, 2, 1), at(3, 2, 2), at(4, 2, 3)},
     {{0, 0, 0}, {1, 1, 0}, {2, 2, 1}, {4, 2, 3}}},
    {"at the last time, where the track turns", {at(0, 0, 0), at(1, 1, 0), at(2, 1, 1), at(2, 2, 1)},
     {{0, 0, 0}, {1, 1, 0}, {2, 2, 1}}},
    {"two drawn points are copied", {at(0, 1, 1), at(0, 3, 3), at(1, 4, 4)}, {{0, 3, 3}, {1, 4, 4}}},
    {"one time alone", {at(7, 1, 1), at(7, 2, 2), at(7, 6, 5)}, {{7, 6, 5}}},
  };
  for (const auto& c : cases)
  {
    PUCullAngleDecimation decimation(0.1, true);
    Points output;
    EXPECT_EQ(0, decimation.execute(c.input, output)) << c.what;
    std::vector<std::vector<double>> kept;
    for (const DOVeri::PIPlatformPoint& point : output)
      kept.push_back({point.time, point.position.x, point.position.y});
    EXPECT_EQ(c.kept, kept) << c.what;
  }
}

TEST(PUCullAngleDecimationCasesTest, TwoPointsOrFewerAreCopiedAndTheSameListIsRefused)
{
  PUCullAngleDecimation decimation(0.1, true);
  EXPECT_EQ(0.1, decimation.cullAngle());
  EXPECT_TRUE(decimation.keepLastPoint());
  for (const Points& input : {Points{}, Points{at(4, 1, 1)}, Points{at(4, 1, 1), at(5, 1, 1)}})
  {
    Points output = {at(9, 9, 9), at(8, 8, 8), at(7, 7, 7)};
    EXPECT_EQ(0, decimation.execute(input, output));
    EXPECT_EQ(timesOf(input), timesOf(output));
  }

  Points list = {at(0, 0, 0), at(1, 1, 0), at(2, 2, 0)};
  EXPECT_EQ(1, decimation.execute(list, list));
  EXPECT_EQ((std::vector<double>{0, 1, 2}), timesOf(list));

  decimation.setCullAngle(-2.0);
  decimation.setKeepLastPoint(false);
  EXPECT_EQ(-2.0, decimation.cullAngle());
  EXPECT_FALSE(decimation.keepLastPoint());
}

}
