/*
 * Checks the relative-geometry functions (azimuth and elevation, slant range, down and cross
 * range, rates, body axes, flight path, closest point and gates) against values worked out by hand
 * or by GeographicLib. Targets are mostly placed by giving metres east, north and up of a host
 * position, so the expected angle or distance follows from plain trigonometry, while the geodesic
 * tests walk along the ellipsoid with sodanoDirect instead. Failure paths are checked through a
 * NotifyCapture, which has to exist before the call whose message it counts. Angles are in radians
 * and distances in metres throughout.
 */
#include <cmath>
#include <limits>
#include <regex>
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/VectorMath.h"
#include "core/geodesy/test/CalculationTestSupport.h"
#include "core/geodesy/test/GeodesyTestSupport.h"
#include "core/time/Angle.h"

using namespace kelCore;
using kelNotify::NOTIFY_ERROR;
using kelNotify::NOTIFY_WARN;
using kelTest::countReported;
using kelTest::fromLocal;
using kelTest::lla;

namespace
{

using kelTest::NaN;

/// The end of the geodesic of length `dist` leaving `start` at `azimuth`, at the start's altitude.
Vec3 along(const Vec3& start, double dist, double azimuth, double* backAzimuth = nullptr)
{
  // Only latitude and longitude are filled by the call below, so the altitude has to be set here.
  Vec3 end(0.0, 0.0, start[2]);
  sodanoDirect(start[0], start[1], start[2], dist, azimuth, &end[0], &end[1], backAzimuth);
  return end;
}

// Held in radians by lla(), so the GeographicLib calls below have to turn it back into degrees.
const Vec3 HOST = lla(36.5, -116.2, 800.0);

}

TEST(TrueAnglesTest, LevelPointsDueNorthAndEast)
{
  const Vec3 from = lla(0, 0, 0);
  // The outputs start at 7, which matches no expected result, so a value that was never written
  // fails the test.
  double az = 7.0, el = 7.0, cmp = 7.0;
  calculateAbsAzEl(from, fromLocal(from, 0, 1000, 0), &az, &el, &cmp, WGS_84, nullptr);
  // Exact on purpose: a rounding error a hair below zero would wrap to nearly 2 pi, which a
  // tolerance around 0 would not accept either.
  EXPECT_EQ(0.0, az);
  EXPECT_NEAR(0.0, el, 1e-11);
  EXPECT_NEAR(0.0, cmp, 1e-11);
  calculateAbsAzEl(from, fromLocal(from, 1000, 0, 0), &az, &el, &cmp, WGS_84, nullptr);
  EXPECT_NEAR(HALF_PI, az, 1e-12);
  EXPECT_NEAR(HALF_PI, cmp, 1e-12);
  // Slightly west of north wraps to just below 2 pi; a hair west snaps to 0.
  calculateAbsAzEl(HOST, fromLocal(HOST, -1, 1000, 0), &az, nullptr, nullptr, TANGENT_PLANE, nullptr);
  // The offset of -1 m east over 1000 m north is atan2(-1, 1000), which differs from -0.001 by
  // 3.3e-10 and so stays within the tolerance.
  EXPECT_NEAR(TWO_PI - 0.001, az, 1e-9);
}

TEST(TrueAnglesTest, AgreeAcrossModelsNearby)
{
  // 300 east and 400 north make 500 m on the level, so the azimuth is about 0.6435 rad, the
  // elevation about 0.0997 rad and the slant range about 502.49 m.
  const Vec3 to = fromLocal(HOST, 300, 400, 50);
  CoordinateConverter cc;
  // FLAT_EARTH needs this origin; with a converter that lacks one it warns and gives zero, as the
  // next test shows.
  cc.setReferenceOrigin(HOST);
  // The tangent plane is exact; the flat earth scales by the surface radii, 1.3e-4 short at
  // 800 m altitude; the sphere takes geodetic latitudes as spherical ones.
  struct Case
  {
    EarthModelCalculations model;
    double angleTolerance;
    double rangeTolerance;
  };
  // The flat-earth range tolerance follows from the scale error: 1.3e-4 of 502 m is about 0.065 m,
  // just under 0.07.
  const Case cases[] = {{WGS_84, 1e-9, 1e-6}, {TANGENT_PLANE, 1e-9, 1e-6}, {FLAT_EARTH, 1e-4, 0.07}, {SPHERICAL_EARTH, 3e-3, 1.0}};
  for (const Case& c : cases)
  {
    double az = 0.0, el = 0.0;
    calculateAbsAzEl(HOST, to, &az, &el, nullptr, c.model, &cc);
    EXPECT_NEAR(std::atan2(300.0, 400.0), az, c.angleTolerance) << c.model;
    EXPECT_NEAR(std::atan2(50.0, 500.0), el, c.angleTolerance) << c.model;
    EXPECT_NEAR(std::sqrt(500.0 * 500.0 + 50.0 * 50.0), calculateSlant(HOST, to, c.model, &cc), c.rangeTolerance) << c.model;
  }
}

TEST(TrueAnglesTest, ModelsThatCannotBeServedWarnAndGiveZero)
{
  CoordinateConverter noOrigin;
  const Vec3 to = fromLocal(HOST, 300, 400, 50);
  {
    // Each block has a capture of its own, so the messages of one call are not counted for the
    // other.
    kelTest::NotifyCapture capture;
    double az = 7.0, cmp = 7.0;
    calculateAbsAzEl(HOST, to, &az, nullptr, &cmp, FLAT_EARTH, &noOrigin);
    EXPECT_EQ(0.0, az);
    EXPECT_EQ(0.0, cmp);
    EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, "Could not calculate true angles: "));
  }
  {
    kelTest::NotifyCapture capture;
    calculateAbsAzEl(HOST, to, nullptr, nullptr, nullptr, FLAT_EARTH, &noOrigin);
    EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, "calculateAbsAzEl, invalid angles: "));
    // A single message means the missing outputs are noticed before the model is tried; otherwise
    // the warning about the true angles would be here as well.
    EXPECT_EQ(1u, capture.messages().size());
  }
}

TEST(SlantTest, MatchesTheEarthCentredDistance)
{
  // Far enough away that a distance along the ground would differ clearly from the straight line
  // through the earth that is expected here.
  const Vec3 to = lla(40.0, -100.0, 12000.0);
  double x1, y1, z1, x2, y2, z2;
  GeographicLib::Geocentric::WGS84().Forward(HOST[0] * RAD2DEG, HOST[1] * RAD2DEG, HOST[2], x1, y1, z1);
  GeographicLib::Geocentric::WGS84().Forward(40.0, -100.0, 12000.0, x2, y2, z2);
  const double expected = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  EXPECT_NEAR(expected, calculateSlant(HOST, to, WGS_84, nullptr), 1e-6);
  // Moving into the tangent plane is a rotation and a shift, which leave a straight-line distance
  // unchanged, so the same value and tolerance apply.
  EXPECT_NEAR(expected, calculateSlant(HOST, to, TANGENT_PLANE, nullptr), 1e-6);
}

TEST(SlantTest, ModelsThatCannotBeServedWarnAndGiveZero)
{
  CoordinateConverter noOrigin;
  struct Case
  {
    EarthModelCalculations model;
    const CoordinateConverter* cc;
    const char* warning;
  };
  // A missing converter and a converter without an origin must give the same warning. The cast
  // value reaches the branch for a model the function does not know.
  const Case cases[] = {
    {FLAT_EARTH, nullptr, "Could not calculate \"slant range\", CoordinateConverter not set for FLAT_EARTH: "},
    {FLAT_EARTH, &noOrigin, "Could not calculate \"slant range\", CoordinateConverter not set for FLAT_EARTH: "},
    {static_cast<EarthModelCalculations>(4), nullptr, "Could not calculate \"slant range\", Unknown coord system: "},
  };
  for (const Case& c : cases)
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ(0.0, calculateSlant(HOST, lla(36, -116, 0), c.model, c.cc));
    EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, c.warning));
  }
}

TEST(DownRangeTest, SplitsTheHorizontalRangeAlongAndAcrossTheYaw)
{
  const Vec3 to = fromLocal(HOST, 300, 400, 50);
  double down = 0.0, cross = 0.0, value = 0.0;
  // With yaw 0 the down-range axis is north and the cross-range axis east, so the offsets come
  // back as 400 and 300. The third output is positive for a target above.
  calculateDRCRDownValue(HOST, 0.0, to, WGS_84, nullptr, &down, &cross, &value);
  EXPECT_NEAR(400.0, down, 1e-6);
  EXPECT_NEAR(300.0, cross, 1e-6);
  EXPECT_NEAR(50.0, value, 1e-6);
  // Facing east, the 300 m east lie ahead and the 400 m north lie to the left; cross range is
  // positive to the right, hence -400.
  calculateDRCRDownValue(HOST, HALF_PI, to, TANGENT_PLANE, nullptr, &down, &cross, nullptr);
  EXPECT_NEAR(300.0, down, 1e-6);
  EXPECT_NEAR(-400.0, cross, 1e-6);
  // FLAT_EARTH without a converter of its own works in the plane of the first position.
  calculateDRCRDownValue(HOST, 0.0, to, FLAT_EARTH, nullptr, &down, nullptr, nullptr);
  // The flat-earth scale error of 1.3e-4 makes about 0.05 m of 400 m.
  EXPECT_NEAR(400.0, down, 0.07);

  kelTest::NotifyCapture capture;
  calculateDRCRDownValue(HOST, 0.0, to, WGS_84, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, "calculateDRCRDownValue, invalid ranges: "));
}

TEST(GeodesicDownRangeTest, TargetsCloseOrOnTheYawLineAreAnsweredDirectly)
{
  const double yaw = 0.7;
  double down = 7.0, cross = 7.0;
  // The target is 0.5 m away, inside the minimum distance of 1 m, so both ranges are exactly zero
  // although its azimuth of 2.0 is far from the yaw.
  EXPECT_EQ(SEARCH_FOUND, calculateGeodesicDRCR(HOST, yaw, along(HOST, 0.5, 2.0), &down, &cross, 1.0, 0.01));
  EXPECT_EQ(0.0, down);
  EXPECT_EQ(0.0, cross);

  const Vec3 ahead = along(HOST, 5000.0, yaw);
  const double dist = sodanoInverse(HOST[0], HOST[1], HOST[2], ahead[0], ahead[1], nullptr, nullptr);
  EXPECT_EQ(SEARCH_FOUND, calculateGeodesicDRCR(HOST, yaw, ahead, &down, &cross, 1.0, 0.01));
  // Exact equality with the inverse solution shows that the distance is passed on as it is,
  // without a search that would leave a small residue.
  EXPECT_EQ(dist, down);
  EXPECT_EQ(0.0, cross);
  // A target straight behind gives a negative down range. One of the two outputs may be null.
  EXPECT_EQ(SEARCH_FOUND, calculateGeodesicDRCR(HOST, yaw, along(HOST, 5000.0, yaw + PI), &down, nullptr, 1.0, 0.01));
  EXPECT_NEAR(-5000.0, down, 1e-3);
}

TEST(GeodesicDownRangeTest, FindsTheFootPointOfTheCrossRange)
{
  struct Case
  {
    double down;
    double cross;
  };
  // Both signs of down and cross range cover the four quadrants around the host; the last case is
  // long enough for the turning of the geodesic's azimuth to matter.
  const Case cases[] = {{10000, 2000}, {10000, -2000}, {-8000, 1500}, {-8000, -1500}, {250000, 40000}};
  const double yaw = 0.3;
  for (const Case& c : cases)
  {
    // Leave along the yaw (or against it), then turn a right angle towards the target.
    double back = 0.0;
    const Vec3 foot = along(HOST, std::fabs(c.down), c.down > 0 ? yaw : yaw + PI, &back);
    // The back azimuth at the foot points to the start. After a walk forward it is reversed to
    // continue along the yaw; after a walk backward it already points that way. Using the yaw
    // itself would be wrong, because a geodesic's azimuth changes on the way, by nearly 0.009 rad
    // over the 250 km case, which would move the target by some 350 m.
    const double onward = (c.down > 0) ? back + PI : back;
    const Vec3 to = along(foot, std::fabs(c.cross), onward + (c.cross > 0 ? HALF_PI : -HALF_PI));
    // The minimum distance of 0 shows that the search also works with no excluded stretch around
    // the start.
    for (double minDist : {1.0, 0.0})
    {
      double down = 0.0, cross = 0.0;
      EXPECT_EQ(SEARCH_FOUND, calculateGeodesicDRCR(HOST, yaw, to, &down, &cross, minDist, 0.01)) << c.down << " " << c.cross;
      // The foot point gets less sharp as the cross range grows, since a small angle error is
      // multiplied by it: the tolerance is 0.012 m for 2 km across and 0.05 m for 40 km.
      EXPECT_NEAR(c.down, down, 1e-3 * std::fabs(c.cross) / 1000.0 + 0.01) << c.down << " " << c.cross;
      EXPECT_NEAR(c.cross, cross, 0.01) << c.down << " " << c.cross;
    }
  }
}

TEST(GeodesicDownRangeTest, ReportsASearchThatIsStuckAtItsBound)
{
  // The foot point lies 0.17 m behind the start, inside the excluded minimum distance of 1 m.
  const Vec3 to = along(HOST, 1000.0, 0.3 + HALF_PI + 1.7e-4);
  kelTest::NotifyCapture capture;
  double down = 0.0, cross = 0.0;
  EXPECT_EQ(SEARCH_STUCK, calculateGeodesicDRCR(HOST, 0.3, to, &down, &cross, 1.0, 0.01));
  // The search stops exactly on its bound, at the minimum distance behind the start, and reports
  // that value along with the stuck status.
  EXPECT_EQ(-1.0, down);
  // Being about 0.83 m off the foot point hardly changes the cross range: over 1000 m at a right
  // angle it adds about 0.0003 m.
  EXPECT_NEAR(1000.0, cross, 0.01);
  // Has to be an ASSERT, because the first message is read below and would not exist if nothing
  // was reported.
  ASSERT_EQ(1u, capture.messages().size());
  // This message ends in a date and time and not in a line number, so countReported, which accepts
  // only digits after the text, cannot be used.
  const std::string prefix = "calculateGeodesicDRCR linear search failed to converge to an answer @ ";
  const std::string text = capture.messages()[0].text;
  EXPECT_EQ(NOTIFY_ERROR, capture.messages()[0].severity);
  // Stops the test on a mismatch, since substr below throws when the text is shorter than the
  // prefix.
  ASSERT_EQ(0, text.compare(0, prefix.size(), prefix));
  // Checks only the ctime layout, as the time itself changes from run to run; a day below 10 may
  // be padded with a space.
  EXPECT_TRUE(std::regex_match(text.substr(prefix.size()), std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}")))
    << text;
}

TEST(GeodesicDownRangeTest, BadUseAndBadInputFailWithoutSearching)
{
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ(SEARCH_STUCK, calculateGeodesicDRCR(HOST, 0.0, lla(37, -116, 0), nullptr, nullptr, 1.0, 0.01));
    EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, "calculateGeodesicDRCR, invalid output params: "));
  }
  // One position has a NaN latitude, the other an infinite longitude, so a check for NaN alone
  // would not be enough.
  const Vec3 bad[] = {Vec3(NaN, 0, 0), Vec3(0.1, std::numeric_limits<double>::infinity(), 0)};
  for (const Vec3& to : bad)
  {
    kelTest::NotifyCapture capture;
    double down = 7.0, cross = 7.0;
    EXPECT_EQ(SEARCH_STUCK, calculateGeodesicDRCR(HOST, 0.0, to, &down, &cross, 1.0, 0.01));
    // Bad input overwrites the outputs with zero, so a caller that ignores the status does not go
    // on with old values.
    EXPECT_EQ(0.0, down);
    EXPECT_EQ(0.0, cross);
    EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, "calculateGeodesicDRCR, invalid input params: "));
  }
  kelTest::NotifyCapture capture;
  double down = 0.0;
  // The yaw is checked as well as the position.
  EXPECT_EQ(SEARCH_STUCK, calculateGeodesicDRCR(HOST, NaN, lla(37, -116, 0), &down, nullptr, 1.0, 0.01));
}

TEST(GeodesicDownRangeTest, AntipodalTargetEndsTheSearch)
{
  kelTest::NotifyCapture capture;
  // The opposite point of the earth has the latitude negated and the longitude turned by pi.
  const Vec3 antipode(-HOST[0], HOST[1] + PI, 0.0);
  double down = 0.0, cross = 0.0;
  // Near the antipode many geodesics have almost the same length, so no particular answer is
  // expected: the search must end with a status above SEARCH_EVAL_NEXT and leave finite numbers.
  EXPECT_GT(calculateGeodesicDRCR(HOST, 0.4, antipode, &down, &cross, 1.0, 0.01), SEARCH_EVAL_NEXT);
  EXPECT_TRUE(std::isfinite(down));
  EXPECT_TRUE(std::isfinite(cross));
}

TEST(RatesTest, ClosingVelocityAndVelocityDelta)
{
  const Vec3 to = fromLocal(HOST, 0, 10000, 0);
  const Vec3 north(0, 100, 0);
  // The host goes north at 100 towards the target, which comes south at 50, so they close at 150.
  // With the two velocities swapped they separate at the same speed, and the sign turns.
  const Vec3 south(0, -50, 0);
  const EarthModelCalculations models[] = {WGS_84, TANGENT_PLANE, FLAT_EARTH};
  for (EarthModelCalculations model : models)
  {
    EXPECT_NEAR(150.0, calculateClosingVelocity(HOST, to, model, nullptr, north, south), 1e-3) << model;
    EXPECT_NEAR(-150.0, calculateClosingVelocity(HOST, to, model, nullptr, south, north), 1e-3) << model;
    // The two norths are 1.6e-3 rad apart in the common frame.
    EXPECT_NEAR(150.0, calculateVelocityDelta(HOST, to, model, nullptr, north, south), 1e-4) << model;
  }
  // Two equal positions have no line of sight to project the velocities on; the result must be 0
  // and not NaN.
  EXPECT_EQ(0.0, calculateClosingVelocity(HOST, HOST, WGS_84, nullptr, north, south));
}

TEST(RatesTest, RangeRateResolvesEachSpeedAlongTheTrueBearing)
{
  const Vec3 east = fromLocal(HOST, 10000, 0, 0);
  const Vec3 headingEast(HALF_PI, 0, 0);
  // Heading towards a target due east closes at the full speed, whatever the heading is.
  EXPECT_NEAR(100.0, calculateRangeRate(HOST, headingEast, east, Vec3(), WGS_84, nullptr, Vec3(100, 0, 0), Vec3()), 1e-3);
  // The target runs away east at 30 while the observer follows at 100, which leaves a closing
  // speed of 70.
  EXPECT_NEAR(70.0, calculateRangeRate(HOST, headingEast, east, headingEast, WGS_84, nullptr, Vec3(100, 0, 0), Vec3(30, 0, 0)), 1e-3);
  const Vec3 headingNorth(0, 0, 0);
  // Moving north, at a right angle to a target in the east, changes the range by nothing at first
  // order.
  EXPECT_NEAR(0.0, calculateRangeRate(HOST, headingNorth, east, Vec3(), WGS_84, nullptr, Vec3(0, 100, 0), Vec3()), 1e-3);
}

TEST(RatesTest, BearingRateIsTheCrossSpeedOverTheRange)
{
  const Vec3 north = fromLocal(HOST, 0, 10000, 0);
  // The expected rate is divided by the ground distance and not by the nominal 10000 m, because
  // the tolerance of 1e-12 would show the difference.
  const double range = calculateGroundDist(HOST, north, WGS_84, nullptr);
  const Vec3 headingEast(HALF_PI, 0, 0);
  // The observer's own heading does not matter when it stands still.
  for (double observerYaw : {0.0, HALF_PI, 2.0})
  {
    // A target in the north crossing to the east at 100 over about 10 km turns the bearing
    // clockwise by about 0.01 rad/s, which counts as positive.
    EXPECT_NEAR(100.0 / range, calculateBearingRate(HOST, Vec3(observerYaw, 0, 0), north, headingEast, WGS_84, nullptr, Vec3(), Vec3(100, 0, 0)), 1e-12)
      << observerYaw;
  }
  // When the observer moves east instead, the target falls back to the left and the rate is
  // negative.
  EXPECT_NEAR(-100.0 / range, calculateBearingRate(HOST, headingEast, north, Vec3(), WGS_84, nullptr, Vec3(100, 0, 0), Vec3()), 1e-12);
  // The range is zero here, so a plain division by it would not give a usable rate.
  EXPECT_EQ(0.0, calculateBearingRate(HOST, headingEast, HOST, Vec3(), WGS_84, nullptr, Vec3(100, 0, 0), Vec3()));
}

TEST(RatesTest, UnconvertiblePositionsReportAndGiveZero)
{
  const Vec3 to = fromLocal(HOST, 0, 10000, 0);
  const Vec3 v(1, 2, 3);
  struct Case
  {
    double result;
    const char* error;
  };
  // Must be declared before the table: the four functions run while the array is being
  // initialised, and their messages would otherwise be missed.
  kelTest::NotifyCapture capture;
  const Case cases[] = {
    {calculateClosingVelocity(HOST, to, SPHERICAL_EARTH, nullptr, v, Vec3()), "calculateClosingVelocity, unable to perform calculation: "},
    {calculateVelocityDelta(HOST, to, SPHERICAL_EARTH, nullptr, v, Vec3()), "calculateVelocityDelta, unable to perform calculation: "},
    {calculateRangeRate(HOST, Vec3(), to, Vec3(), SPHERICAL_EARTH, nullptr, v, Vec3()), "calculateRangeRate, unable to perform calculation: "},
    {calculateBearingRate(HOST, Vec3(), to, Vec3(), SPHERICAL_EARTH, nullptr, v, Vec3()), "calculateBearingRate, unable to perform calculation: "},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(0.0, c.result) << c.error;
    EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, c.error));
  }
  // Four warnings for four calls with two positions each: a calculation reports a failed
  // conversion once, not once per position.
  EXPECT_EQ(4, countReported(capture, NOTIFY_WARN, "Could not convert location, Unknown coord system: "));
}

TEST(AspectAngleTest, ZeroWhenTheTargetPointsAtTheObserver)
{
  const Vec3 to = fromLocal(HOST, 0, 10000, 0);
  // Seen from the target the observer lies 1.6e-3 rad below its horizon.
  const double dip = std::atan2(10000.0, 6371000.0);
  // The target looks level to the south, so its nose passes above the observer by the dip. The
  // tolerance covers the spherical radius used for the dip, which is about 3e-6 rad off the
  // ellipsoid's value.
  EXPECT_NEAR(dip, calculateAspectAngle(HOST, to, Vec3(PI, 0, 0)), 1e-5);
  // Pitching the nose down by the dip points it straight at the observer.
  EXPECT_NEAR(0.0, calculateAspectAngle(HOST, to, Vec3(PI, -dip, 0)), 1e-5);
  // Facing north the nose points away, and the dip now takes a little off the half turn.
  EXPECT_NEAR(PI - dip, calculateAspectAngle(HOST, to, Vec3(0, 0, 0)), 1e-5);
  EXPECT_NEAR(HALF_PI, calculateAspectAngle(HOST, to, Vec3(HALF_PI, 0, 0)), 1e-5);
}

TEST(BodyAxesTest, AxesOfAnOrientation)
{
  Vec3 x, y, z;
  // The x axis needs no roll, because rolling turns the body about that very axis; y and z do need
  // it.
  calculateBodyUnitX(0, 0, x);
  calculateBodyUnitY(0, 0, 0, y);
  calculateBodyUnitZ(0, 0, 0, z);
  EXPECT_EQ(Vec3(1, 0, 0), x);
  EXPECT_EQ(Vec3(0, 1, 0), y);
  EXPECT_EQ(Vec3(0, 0, 1), z);
  // The axes are the rows of the orientation's direction cosine matrix.
  const Vec3 ori(2.1, -0.4, 0.9);
  double dcm[3][3];
  // Serves as the independent reference; the angles are taken in the order yaw, pitch, roll.
  d3EulertoDCM(ori, dcm);
  calculateBodyUnitX(ori[0], ori[1], x);
  calculateBodyUnitY(ori[0], ori[1], ori[2], y);
  calculateBodyUnitZ(ori[0], ori[1], ori[2], z);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(dcm[0][i], x[i], 1e-15);
    EXPECT_NEAR(dcm[1][i], y[i], 1e-15);
    EXPECT_NEAR(dcm[2][i], z[i], 1e-15);
  }
}

TEST(BodyAxesTest, YawAndPitchOfAnXAxis)
{
  struct Case
  {
    Vec3 x;
    double yaw;
    double pitch;
  };
  // The components are north, east and down, so (0, 0, 1) is a nose pointing straight down. On the
  // vertical the yaw is undefined and comes back as 0. The last case shows that yaw is signed
  // here: west of north gives -pi/2 and not 3 pi/2.
  const Case cases[] = {{Vec3(0, 0, 1), 0, -HALF_PI}, {Vec3(0, 0, -1), 0, HALF_PI}, {Vec3(0, 1, 0), HALF_PI, 0},
    {Vec3(-1, 0, 0), PI, 0}, {Vec3(0, -0.6, -0.8), -HALF_PI, std::asin(0.8)}};
  for (const Case& c : cases)
  {
    double yaw = 7.0, pitch = 7.0;
    calculateYawPitchFromBodyUnitX(c.x, yaw, pitch);
    EXPECT_NEAR(c.yaw, yaw, 1e-15);
    EXPECT_NEAR(c.pitch, pitch, 1e-15);
  }
}

TEST(RelativeAnglesTest, AnglesOfALineOfSightInTheBodyFrame)
{
  double az = 7.0, el = 7.0, cmp = 7.0;
  calculateRelAng(Vec3(1, 1, 0), Vec3(PI / 4, 0, 0), &az, &el, &cmp);
  EXPECT_NEAR(0.0, az, 1e-15);
  EXPECT_NEAR(0.0, el, 1e-15);
  // The arc cosine is steep near 1: a rounding error of 1e-16 in the cosine already becomes an
  // angle of about 1.5e-8, so 1e-15 cannot be asked for.
  EXPECT_NEAR(0.0, cmp, 1e-7);
  // The line of sight is east, north, up, so this one points north. With the nose at yaw 0.5 and
  // pitch 0.1 it lies about 0.502 rad to the left and 0.088 rad below, 0.509 rad off the nose in
  // all.
  calculateRelAng(Vec3(0, 1, 0), Vec3(0.5, 0.1, 0), &az, &el, &cmp);
  EXPECT_NEAR(std::atan2(-std::sin(0.5), std::cos(0.1) * std::cos(0.5)), az, 1e-15);
  EXPECT_NEAR(-std::asin(std::sin(0.1) * std::cos(0.5)), el, 1e-15);
  EXPECT_NEAR(std::acos(std::cos(0.5) * std::cos(0.1)), cmp, 1e-12);
  double trueAz = 0.0, trueEl = 0.0, trueCmp = 0.0;
  // True azimuth 0 and elevation 0 describe the same northward line of sight, so all three angles
  // must agree with those above.
  calculateRelAngToTrueAzEl(0.0, 0.0, Vec3(0.5, 0.1, 0), &trueAz, &trueEl, &trueCmp);
  EXPECT_NEAR(az, trueAz, 1e-15);
  EXPECT_NEAR(el, trueEl, 1e-15);
  EXPECT_NEAR(cmp, trueCmp, 1e-15);

  kelTest::NotifyCapture capture;
  calculateRelAng(Vec3(0, 1, 0), Vec3(), nullptr, nullptr, nullptr);
  EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, "calculateRelAng, invalid output params: "));
}

TEST(RelativeAnglesTest, RelativeToAnEntity)
{
  const Vec3 to = fromLocal(HOST, 0, 1000, 0);
  double az = 7.0;
  calculateRelAzEl(HOST, Vec3(HALF_PI, 0, 0), to, &az, nullptr, nullptr, WGS_84, nullptr);
  // Facing east, a target in the north is a quarter turn to the left. Relative azimuth is signed,
  // unlike true azimuth, which runs from 0 to 2 pi.
  EXPECT_NEAR(-HALF_PI, az, 1e-9);
  {
    kelTest::NotifyCapture capture;
    double el = 7.0;
    // The spherical model is served by calculateAbsAzEl but not here, so the outputs are zeroed
    // and a warning is given.
    calculateRelAzEl(HOST, Vec3(), to, &az, &el, nullptr, SPHERICAL_EARTH, nullptr);
    EXPECT_EQ(0.0, az);
    EXPECT_EQ(0.0, el);
    EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, "Could not calculate relative angles: "));
  }
  kelTest::NotifyCapture capture;
  calculateRelAzEl(HOST, Vec3(), to, nullptr, nullptr, nullptr, WGS_84, nullptr);
  EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, "calculateRelAzEl, invalid angles: "));
}

TEST(RelativeAnglesTest, OrientationFromARelativeOrientation)
{
  Vec3 ori;
  calculateGeodeticOriFromRelOri(Vec3(0.5, 0, 0), Vec3(0.2, 0, 0), ori);
  EXPECT_NEAR(0.7, ori[0], 1e-15);
  EXPECT_NEAR(0.0, ori[1], 1e-15);
  EXPECT_NEAR(0.0, ori[2], 1e-15);
  // The yaws add up to 6.5, more than a full turn, and are brought back to about 0.217.
  calculateGeodeticOriFromRelOri(Vec3(6.0, 0, 0), Vec3(0.5, 0, 0), ori);
  EXPECT_NEAR(6.5 - TWO_PI, ori[0], 1e-14);
}

TEST(FlightPathTest, HeadingAndPitchOfAVelocity)
{
  struct Case
  {
    Vec3 velocity;
    Vec3 expected;
  };
  // A speed of 5e-7 counts as standing still and gives zero angles. Heading runs from 0 to 2 pi,
  // so west is 3 pi/2; equal north and up parts give a pitch of pi/4.
  const Case cases[] = {{Vec3(0, 5e-7, 0), Vec3()}, {Vec3(1, 0, 0), Vec3(HALF_PI, 0, 0)}, {Vec3(0, -1, 0), Vec3(PI, 0, 0)},
    {Vec3(-1, 0, 0), Vec3(3 * HALF_PI, 0, 0)}, {Vec3(0, 1, 1), Vec3(0, PI / 4, 0)}};
  for (const Case& c : cases)
  {
    Vec3 fpa(7, 7, 7);
    calculateFlightPathAngles(c.velocity, fpa);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(c.expected[i], fpa[i], 1e-15) << c.velocity[0] << " " << c.velocity[1];
  }
  Vec3 same(1, 0, 0);
  // Passing one vector as input and output leaves it untouched; otherwise the eastward velocity
  // would be replaced by its heading of pi/2.
  calculateFlightPathAngles(same, same);
  EXPECT_EQ(Vec3(1, 0, 0), same);

  Vec3 velocity;
  // Speed, heading and pitch become east, north, up: about 99.50, 172.34 and 19.97 for a heading
  // of 30 degrees.
  calculateVelocity(200.0, HALF_PI / 3, 0.1, velocity);
  EXPECT_EQ(Vec3(200.0 * std::cos(0.1) * std::sin(HALF_PI / 3), 200.0 * std::cos(0.1) * std::cos(HALF_PI / 3), 200.0 * std::sin(0.1)), velocity);
}

TEST(VelOriFromPosTest, LocalInputsToEveryLocalOutput)
{
  struct Case
  {
    CoordinateSystem out;
    Vec3 velocity;
  };
  // 10 m east in 2 s is 5 m/s, written in the axes of the output: second component in NED, negated
  // in NWU, where the second axis is west. XEAST and LLA outputs use east, north, up as ENU does.
  const Case cases[] = {{COORD_SYS_ENU, Vec3(5, 0, 0)}, {COORD_SYS_XEAST, Vec3(5, 0, 0)}, {COORD_SYS_LLA, Vec3(5, 0, 0)},
    {COORD_SYS_NED, Vec3(0, 5, 0)}, {COORD_SYS_NWU, Vec3(0, -5, 0)}};
  for (const Case& c : cases)
  {
    Vec3 velocity, ori;
    EXPECT_TRUE(calculateVelOriFromPos(Vec3(10, 0, 0), Vec3(0, 0, 0), 2.0, COORD_SYS_ENU, velocity, ori, HOST, c.out));
    EXPECT_EQ(c.velocity, velocity) << c.out;
    EXPECT_EQ(Vec3(HALF_PI, 0, 0), ori) << c.out;
  }
  Vec3 velocity, ori;
  // The same numbers read as NED mean 10 m north, so the heading is now 0 and the first component
  // holds the speed.
  EXPECT_TRUE(calculateVelOriFromPos(Vec3(10, 0, 0), Vec3(0, 0, 0), 2.0, COORD_SYS_NED, velocity, ori, HOST, COORD_SYS_NED));
  EXPECT_EQ(Vec3(5, 0, 0), velocity);
  EXPECT_EQ(Vec3(0, 0, 0), ori);
  EXPECT_TRUE(calculateVelOriFromPos(Vec3(10, 0, 0), Vec3(0, 0, 0), 2.0, COORD_SYS_NWU, velocity, ori, HOST, COORD_SYS_ENU));
  EXPECT_EQ(Vec3(0, 5, 0), velocity);
}

TEST(VelOriFromPosTest, GeodeticAndEarthCentredPositions)
{
  const Vec3 previous = HOST;
  const Vec3 current = fromLocal(HOST, 30, 40, 0);
  Vec3 expected;
  calculateVelFromGeodeticPos(current, previous, 10.0, expected);
  Vec3 velocity, ori;
  EXPECT_TRUE(calculateVelOriFromPos(current, previous, 10.0, COORD_SYS_LLA, velocity, ori, HOST, COORD_SYS_ENU));
  // Compared exactly, so geodetic input has to give the very numbers of
  // calculateVelFromGeodeticPos; the ECEF input below is allowed a rounding error.
  EXPECT_EQ(expected, velocity);
  EXPECT_NEAR(std::atan2(3.0, 4.0), ori[0], 1e-5);  // the norths of the two positions differ by 3.5e-6 rad

  Vec3 currentEcef, previousEcef;
  CoordinateConverter::convertGeodeticPosToEcef(current, currentEcef);
  CoordinateConverter::convertGeodeticPosToEcef(previous, previousEcef);
  EXPECT_TRUE(calculateVelOriFromPos(currentEcef, previousEcef, 10.0, COORD_SYS_ECEF, velocity, ori, HOST, COORD_SYS_ENU));
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(expected[i], velocity[i], 1e-7);

  // Into ECEF the velocity and orientation are taken as those of the previous position.
  Vec3 fpa;
  calculateFlightPathAngles(expected, fpa);
  Coordinate ecef;
  // Builds the expected ECEF values separately, by attaching the local velocity and its flight
  // path angles to the previous position. An ASSERT is used because the comparison below reads the
  // result.
  ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(Coordinate(COORD_SYS_LLA, previous, fpa, expected), ecef));
  EXPECT_TRUE(calculateVelOriFromPos(currentEcef, previousEcef, 10.0, COORD_SYS_ECEF, velocity, ori, HOST, COORD_SYS_ECEF));
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(ecef.velocity()[i], velocity[i], 1e-7);
    EXPECT_NEAR(ecef.orientation()[i], ori[i], 1e-7);
  }
  ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(Coordinate(COORD_SYS_LLA, HOST, Vec3(HALF_PI, 0, 0), Vec3(5, 0, 0)), ecef));
  // Local positions carry no place on the earth, so the rotation into ECEF is taken at the origin,
  // as in the expected value above.
  EXPECT_TRUE(calculateVelOriFromPos(Vec3(10, 0, 0), Vec3(0, 0, 0), 2.0, COORD_SYS_ENU, velocity, ori, HOST, COORD_SYS_ECEF));
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(ecef.velocity()[i], velocity[i], 1e-9);
    EXPECT_NEAR(ecef.orientation()[i], ori[i], 1e-9);
  }
}

TEST(VelOriFromPosTest, UnsupportedSystemsReturnFalseAndWriteNothing)
{
  struct Case
  {
    CoordinateSystem in;
    CoordinateSystem out;
  };
  // Covers an unsupported system on the input side and on the output side, as well as a number
  // with no known system behind it.
  const Case cases[] = {{COORD_SYS_ECI, COORD_SYS_ENU}, {COORD_SYS_GTP, COORD_SYS_ENU}, {COORD_SYS_ENU, COORD_SYS_ECI},
    {COORD_SYS_ENU, COORD_SYS_GTP}, {COORD_SYS_ENU, COORD_SYS_NONE}, {COORD_SYS_ENU, static_cast<CoordinateSystem>(12)}};
  for (const Case& c : cases)
  {
    Vec3 velocity(7, 7, 7), ori(7, 7, 7);
    EXPECT_FALSE(calculateVelOriFromPos(Vec3(10, 0, 0), Vec3(), 2.0, c.in, velocity, ori, HOST, c.out)) << c.in << " " << c.out;
    // The return value is the only sign of failure, as the caller's vectors keep their old
    // contents.
    EXPECT_EQ(Vec3(7, 7, 7), velocity);
    EXPECT_EQ(Vec3(7, 7, 7), ori);
  }
}

TEST(VelOriFromPosTest, TinyTimeStepGivesZeroVelocity)
{
  // The negative step shows that the size of the step is tested and not its sign. Dividing 10 m by
  // 5e-7 s would give 2e7 m/s; instead the call succeeds with zero velocity and orientation.
  for (double dt : {0.0, 5e-7, -5e-7})
  {
    Vec3 velocity(7, 7, 7), ori(7, 7, 7);
    EXPECT_TRUE(calculateVelOriFromPos(Vec3(10, 0, 0), Vec3(), dt, COORD_SYS_ENU, velocity, ori, HOST, COORD_SYS_NED));
    EXPECT_EQ(Vec3(), velocity) << dt;
    EXPECT_EQ(Vec3(), ori) << dt;
  }
}

TEST(AngleOfAttackTest, VelocityAgainstTheNose)
{
  double aoa = 7.0, sideslip = 7.0, total = 7.0;
  // The motion is level and north with the nose 0.1 rad above it, so all of the angle is angle of
  // attack; with the yaw below it is all sideslip, positive for a nose turned to the right.
  calculateAoaSideslipTotalAoa(Vec3(0, 100, 0), Vec3(0, 0.1, 0), false, &aoa, &sideslip, &total);
  EXPECT_NEAR(0.1, aoa, 1e-12);
  EXPECT_NEAR(0.0, sideslip, 1e-12);
  EXPECT_NEAR(0.1, total, 1e-12);
  calculateAoaSideslipTotalAoa(Vec3(0, 100, 0), Vec3(0.1, 0, 0), false, &aoa, &sideslip, nullptr);
  EXPECT_NEAR(0.0, aoa, 1e-12);
  EXPECT_NEAR(0.1, sideslip, 1e-12);
  // Rolled on its side, the pitch-up turns into sideslip unless the roll is left out.
  calculateAoaSideslipTotalAoa(Vec3(0, 100, 0), Vec3(0, 0.1, HALF_PI), true, &aoa, &sideslip, nullptr);
  EXPECT_NEAR(0.0, aoa, 1e-3);
  EXPECT_NEAR(0.1, std::fabs(sideslip), 1e-3);
  calculateAoaSideslipTotalAoa(Vec3(0, 100, 0), Vec3(0, 0.1, HALF_PI), false, &aoa, &sideslip, nullptr);
  EXPECT_NEAR(0.1, aoa, 1e-12);
  // Without a velocity there is no direction to compare the nose with, so all three angles are
  // zero whatever the attitude.
  calculateAoaSideslipTotalAoa(Vec3(), Vec3(0.3, 0.1, 0), true, &aoa, &sideslip, &total);
  EXPECT_EQ(0.0, aoa);
  EXPECT_EQ(0.0, sideslip);
  EXPECT_EQ(0.0, total);
}

TEST(ClosestPointTest, OnTheSegment)
{
  const Vec3 end = fromLocal(HOST, 0, 2000, 0);
  Vec3 closest;
  // The point lies 300 m to the side of the middle, so the distance is the perpendicular one.
  EXPECT_NEAR(300.0, getClosestPoint(HOST, end, fromLocal(HOST, 300, 1000, 0), closest), 1e-6);
  const Vec3 middle = fromLocal(HOST, 0, 1000, 0);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(middle[i], closest[i], 1e-12);
  // Behind the start the closest point is the start; past the end it is the end.
  EXPECT_NEAR(500.0, getClosestPoint(HOST, end, fromLocal(HOST, 300, -400, 0), closest), 1e-6);
  // The 500 m above is the hypotenuse of 300 across and 400 behind; an unbounded line would have
  // given 300.
  EXPECT_NEAR(HOST[0], closest[0], 1e-12);
  EXPECT_NEAR(HOST[2], closest[2], 1e-6);
  EXPECT_NEAR(100.0, getClosestPoint(HOST, end, fromLocal(HOST, 0, 2100, 0), closest), 1e-6);
  EXPECT_NEAR(end[0], closest[0], 1e-12);
}

TEST(ClosestPointTest, DegenerateSegmentLeavesTheOutput)
{
  Vec3 closest(7, 7, 7);
  // A segment of 5e-7 m counts as having no length. The 0 returned is then not a distance, since
  // the point is 300 m away, and the closest point is not written.
  EXPECT_EQ(0.0, getClosestPoint(HOST, fromLocal(HOST, 0, 5e-7, 0), fromLocal(HOST, 300, 0, 0), closest));
  EXPECT_EQ(Vec3(7, 7, 7), closest);
}

TEST(GateTest, PositionInGate)
{
  CoordinateConverter cc;
  const Vec3 inside = fromLocal(HOST, -10, 1000, 100);  // azimuth 2 pi - 0.01
  // Computed by calculateSlant so that the inclusive bounds below are tested with the very same
  // number, about 1005 m, and not with one that differs by rounding.
  const double range = calculateSlant(HOST, inside, WGS_84, &cc);
  double elevation = 0.0;
  calculateAbsAzEl(HOST, inside, nullptr, &elevation, nullptr, WGS_84, &cc);
  struct Case
  {
    double azimuth, width, elevation, height, minRange, maxRange;
    bool expected;
  };
  // Width and height are full angles centred on the gate. In the row with elevation - 0.1 and
  // height 0.2 the target sits on the upper edge; the last row spans 0.4 to 0.6 rad, well above
  // the target's 0.1.
  const Case cases[] = {
    {0.0, 0.1, 0.0, 0.4, 0.0, 2000.0, true},            // a gate across north holds its whole sector
    {0.0, 0.019, 0.0, 0.4, 0.0, 2000.0, false},          // 0.01 off the centre, half-width 0.0095
    {TWO_PI - 0.01, 0.001, 0.0, 0.4, 0.0, 2000.0, true},
    {0.0, 0.1, 0.0, 0.4, range, 2000.0, true},          // bounds are inclusive
    {0.0, 0.1, 0.0, 0.4, 0.0, range, true},
    {0.0, 0.1, 0.0, 0.4, range + 1e-6, 2000.0, false},
    {0.0, 0.1, elevation - 0.1, 0.2, 0.0, 2000.0, true},
    {0.0, 0.1, 0.5, 0.2, 0.0, 2000.0, false},
  };
  for (const Case& c : cases)
  {
    // The function takes azimuth, elevation, width, height, while the table lists azimuth, width,
    // elevation, height; the order here must not be changed to match.
    EXPECT_EQ(c.expected, positionInGate(HOST, inside, c.azimuth, c.elevation, c.width, c.height, c.minRange, c.maxRange, WGS_84, cc))
      << c.azimuth << " " << c.width << " " << c.minRange;
  }
}

TEST(GateTest, UnservedModelOrBadPositionIsNotInTheGate)
{
  CoordinateConverter noOrigin;
  kelTest::NotifyCapture capture;
  // The gate is wide and deep enough to hold any position, so the false can come only from the
  // model that cannot be served.
  EXPECT_FALSE(positionInGate(HOST, HOST, 0.0, 0.0, 10.0, 10.0, 0.0, 1e9, FLAT_EARTH, noOrigin));
  EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, "Could not calculate true angles: "));
  EXPECT_FALSE(positionInGate(HOST, Vec3(NaN, 0, 0), 0.0, 0.0, 10.0, 10.0, 0.0, 1e9, WGS_84, noOrigin));
}

TEST(GateTest, LaserSamplesAlongTheBeam)
{
  CoordinateConverter cc;
  const Vec3 origin = fromLocal(HOST, 0, 1000, 0);
  // Gate of 1 to 3 km due north, wide in elevation; a laser pointing north from 1 km out.
  const double gate[] = {0.0, 0.0, 0.2, 0.4, 900.0, 3000.0};
  // Varies only the laser's azimuth, range and sample count; the gate, the origin and a level beam
  // stay fixed.
  auto inGate = [&](double laserAzimuth, double laserRange, int samples) {
    return laserInGate(HOST, origin, gate[0], gate[1], gate[2], gate[3], gate[4], gate[5], laserAzimuth, 0.0, laserRange,
      WGS_84, cc, samples);
  };
  // The beam starts 1000 m out and ends at 2500 m, short of the far bound of 3000 m; with a range
  // of 5000 it would end at 6000 m.
  EXPECT_TRUE(inGate(0.0, 1500.0, 10));
  EXPECT_FALSE(inGate(0.0, 5000.0, 10));          // leaves through the far bound
  // The beam's end is 1500 m east and 1000 m north of the host, about 0.98 rad off north, where
  // the gate reaches only 0.1 rad to each side.
  EXPECT_FALSE(inGate(HALF_PI, 1500.0, 10));      // leaves sideways
  EXPECT_TRUE(inGate(HALF_PI, 1500.0, 0));        // the origin alone
  // The end of this beam, at 3200 m, is beyond the gate, yet the answer is true because a single
  // sample does not look there.
  EXPECT_TRUE(inGate(0.0, 2200.0, 1));            // only the origin is among the samples
  // The origin at 500 m is nearer than the gate's 900 m, so the answer is false although the beam
  // runs on to 1500 m, inside the gate.
  EXPECT_FALSE(laserInGate(HOST, fromLocal(HOST, 0, 500, 0), gate[0], gate[1], gate[2], gate[3], gate[4], gate[5], 0.0, 0.0,
    1000.0, WGS_84, cc, 0));
}
