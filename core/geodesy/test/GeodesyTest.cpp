/*
 * Tests the distance, altitude, midpoint, offset and velocity calculations, together with the
 * Sodano direct and inverse solutions on which the geodesic ones are measured. Expected values
 * come from hand-worked geometry, from the toLocal and fromLocal helpers, from GeographicLib, or
 * from running a solution forwards and back. The earth model chooses the frame: WGS_84 and
 * TANGENT_PLANE measurements work without a converter, while FLAT_EARTH needs one with a usable
 * origin. Unserved requests give zero or false plus a warning, so those tests check the message
 * along with the value.
 */
#include <cmath>
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/test/CalculationTestSupport.h"
#include "core/geodesy/test/GeodesyTestSupport.h"
#include "core/time/Angle.h"

using namespace kelCore;
using kelNotify::NOTIFY_ERROR;
using kelNotify::NOTIFY_WARN;
using kelTest::countReported;
using kelTest::expectNear;
using kelTest::fromLocal;
using kelTest::lla;
using kelTest::toLocal;

namespace
{

using kelTest::INF;
using kelTest::NaN;
// Metres along the surface from pole to pole. It is the distance between antipodes and the longest
// one the inverse may return.
const double HALF_MERIDIAN = 20003931.4586;

/// Geodetic positions agree to 1e-13 rad and, the eccentricity of the library being 3.5e-15 off
/// the one that follows from the flattening, to 3e-8 m in altitude.
void expectSamePlace(const Vec3& expected, const Vec3& actual)
{
  // Longitudes are subtracted directly, so this check suits only places away from the 180 degree
  // meridian.
  EXPECT_NEAR(expected[0], actual[0], 1e-13);
  EXPECT_NEAR(expected[1], actual[1], 1e-13);
  EXPECT_NEAR(expected[2], actual[2], 3e-8);
}

}

TEST(SodanoTest, IdenticalPointsGiveZeroDistanceAndAzimuths)
{
  double azimuth = 7.0;
  double back = 7.0;
  EXPECT_EQ(0.0, sodanoInverse(0.3, 1.2, 500.0, 0.3, 1.2, &azimuth, &back));
  EXPECT_EQ(0.0, azimuth);
  EXPECT_EQ(0.0, back);
  // Ground distance ignores altitude: 900 m straight up is still no distance.
  EXPECT_EQ(0.0, calculateGroundDist(lla(10, 20, 0), lla(10, 20, 900), WGS_84, nullptr));
}

TEST(SodanoTest, InverseOfTheDirectEndPointReturnsDistanceAndAzimuth)
{
  struct Case
  {
    double latDeg, lonDeg, alt, dist, azDeg;
  };
  // Angles are in degrees, lengths in metres. The distance tolerance is relative: 0.3 mm for the
  // 1000 m line, 3 m for the one of 1e7 m.
  const Case cases[] = {{0, 0, 0, 1000, 45}, {45, 10, 0, 250000, 300}, {-60, -170, 10000, 3e6, 170},
    {80, 90, 0, 1e7, 10}, {-33, 151, 2000, 5e5, 270}};
  for (const Case& c : cases)
  {
    double lat = 0.0;
    double lon = 0.0;
    double back = 0.0;
    sodanoDirect(c.latDeg * DEG2RAD, c.lonDeg * DEG2RAD, c.alt, c.dist, c.azDeg * DEG2RAD, &lat, &lon, &back);
    double azimuth = 0.0;
    double inverseBack = 0.0;
    // The inverse has to be given the altitude used by the direct solution. For the row at 10000
    // m, leaving it out would shrink 3e6 m by roughly 10000 / 6.37e6, about 4.7 km, against a
    // tolerance of 0.9 m.
    const double dist = sodanoInverse(c.latDeg * DEG2RAD, c.lonDeg * DEG2RAD, c.alt, lat, lon, &azimuth, &inverseBack);
    EXPECT_NEAR(c.dist, dist, 3e-7 * c.dist) << c.latDeg << " " << c.dist;
    // Compared as an angle difference because 300 and -60 degrees are the same heading.
    EXPECT_NEAR(0.0, angleDifference(c.azDeg * DEG2RAD, azimuth), 2e-5) << c.latDeg << " " << c.dist;
    EXPECT_NEAR(0.0, angleDifference(back, inverseBack), 2e-5) << c.latDeg << " " << c.dist;
  }
}

TEST(SodanoTest, ReferenceAltitudeRaisesTheEllipsoid)
{
  const double atSurface = sodanoInverse(0.0, 0.0, 0.0, 0.0, 0.1, nullptr, nullptr);
  // An altitude equal to the equatorial radius doubles the radius of the arc, so 0.1 rad along the
  // equator grows from about 637.8 km to 1275.6 km.
  const double raised = sodanoInverse(0.0, 0.0, 6378137.0, 0.0, 0.1, nullptr, nullptr);
  EXPECT_NEAR(2.0 * atSurface, raised, 1e-6);
  EXPECT_NEAR(0.1 * WGS_A, atSurface, 4e-8 * atSurface);  // along the equator, to the series' f^3
}

TEST(SodanoTest, DirectWritesOnlyWantedOutputs)
{
  kelTest::NotifyCapture capture;
  // Outputs may be null one by one, but a call that wants none of them is reported as an error.
  sodanoDirect(0.1, 0.2, 0.0, 1000.0, 0.3, nullptr, nullptr, nullptr);
  EXPECT_EQ(1, countReported(capture, NOTIFY_ERROR, "sodanoDirect, invalid output params: "));
  EXPECT_EQ(1u, capture.messages().size());

  double lat = 5.0;
  double lon = 5.0;
  double back = 5.0;
  // The results must not depend on which outputs were requested, so the values from partial calls
  // are compared exactly with those from fuller ones.
  sodanoDirect(0.1, 0.2, 0.0, 1000.0, 0.3, nullptr, nullptr, &back);
  EXPECT_NE(5.0, back);
  double lonOnly = 5.0;
  sodanoDirect(0.1, 0.2, 0.0, 1000.0, 0.3, nullptr, &lonOnly, nullptr);
  sodanoDirect(0.1, 0.2, 0.0, 1000.0, 0.3, &lat, &lon, nullptr);
  EXPECT_EQ(lon, lonOnly);
  double allBack = 0.0;
  sodanoDirect(0.1, 0.2, 0.0, 1000.0, 0.3, &lat, &lon, &allBack);
  EXPECT_EQ(back, allBack);
}

TEST(SodanoTest, AntipodesGiveTheHalfMeridianOverAPole)
{
  struct Case
  {
    Vec3 first;
    Vec3 second;
  };
  // The antipode of (lat, lon) is (-lat, lon + PI). Even for two points on the equator the
  // shortest way leads over a pole: half the equator is PI * 6378137 = 20037508 m, some 33.6 km
  // longer than the half meridian. Both azimuths are then reported as 0.
  const Case cases[] = {{Vec3(0, 0, 0), Vec3(0, PI, 0)}, {Vec3(0.7, 0.2, 0), Vec3(-0.7, 0.2 + PI, 0)},
    {Vec3(-HALF_PI, 0, 0), Vec3(HALF_PI, 0, 0)}, {Vec3(0.3, -2.0, 0), Vec3(-0.3, -2.0 + PI, 0)}};
  for (const Case& c : cases)
  {
    double azimuth = 7.0;
    double back = 7.0;
    EXPECT_NEAR(HALF_MERIDIAN, sodanoInverse(c.first[0], c.first[1], 0.0, c.second[0], c.second[1], &azimuth, &back), 1e-4);
    EXPECT_EQ(0.0, azimuth);
    EXPECT_EQ(0.0, back);
  }
}

TEST(SodanoTest, NearAntipodesStayWithinTheHalfMeridian)
{
  // 1e-5 rad from the antipode the series alone is off by thousands of kilometres.
  const double dist = sodanoInverse(0.7, 0.2, 0.0, -0.7 + 1e-5, 0.2 + PI - 1e-5, nullptr, nullptr);
  EXPECT_LE(dist, HALF_MERIDIAN);
  // The offset from the antipode is about 64 m north and 49 m in longitude, 80 m together. By the
  // triangle inequality the distance cannot fall short of the half meridian by more than that,
  // which 100 m covers.
  EXPECT_GE(dist, HALF_MERIDIAN - 100.0);
}

TEST(SodanoTest, PointsTooCloseToSeparateGiveZero)
{
  double azimuth = 7.0;
  // 1e-320 is a subnormal number whose square underflows to zero. The points differ, yet the
  // result must be a plain 0 and not NaN from dividing zero by zero.
  EXPECT_EQ(0.0, sodanoInverse(0.0, 0.0, 0.0, 0.0, 1e-320, &azimuth, nullptr));
  EXPECT_EQ(0.0, azimuth);
}

TEST(SodanoTest, NonFiniteInputGivesNaN)
{
  // The columns are first latitude, first longitude, reference altitude, second latitude and
  // second longitude. One bad entry has to turn the distance and both azimuths into NaN, and none
  // may keep its seeded 0.
  const double inputs[][5] = {{NaN, 0, 0, 0.1, 0.1}, {0, 0, 0, INF, 0.1}, {0, 0, NaN, 0.1, 0.1}, {0, -INF, 0, 0.1, 0.1}};
  for (const auto& in : inputs)
  {
    double azimuth = 0.0;
    double back = 0.0;
    EXPECT_TRUE(std::isnan(sodanoInverse(in[0], in[1], in[2], in[3], in[4], &azimuth, &back)));
    EXPECT_TRUE(std::isnan(azimuth));
    EXPECT_TRUE(std::isnan(back));
  }
  double lat = 0.0;
  double lon = 0.0;
  double back = 0.0;
  sodanoDirect(0.1, 0.1, 0.0, NaN, 0.5, &lat, &lon, &back);
  EXPECT_TRUE(std::isnan(lat) && std::isnan(lon) && std::isnan(back));
  sodanoDirect(0.1, 0.1, 0.0, 1000.0, INF, &lat, &lon, &back);
  EXPECT_TRUE(std::isnan(lat) && std::isnan(lon) && std::isnan(back));
  EXPECT_TRUE(std::isnan(calculateGroundDist(Vec3(NaN, 0, 0), Vec3(0.1, 0.1, 0), WGS_84, nullptr)));
}

TEST(GeodesyTest, AltitudeDifferenceUnderWgs84)
{
  // The result is second minus first, so swapping the positions flips the sign. The horizontal
  // separation plays no part.
  EXPECT_EQ(150.0, calculateAltitude(lla(10, 10, 100), lla(11, 12, 250), WGS_84, nullptr));
  EXPECT_EQ(-150.0, calculateAltitude(lla(11, 12, 250), lla(10, 10, 100), WGS_84, nullptr));
}

TEST(GeodesyTest, FlatEarthMeasuresInTheConvertersEnuFrame)
{
  CoordinateConverter cc;
  cc.setReferenceOrigin(0.0, 0.0, 0.0);
  const Vec3 origin(0.0, 0.0, 0.0);
  // East is 0.002 * 6378137 = 12756.274 and north is 0.001 * 6335439.327 = 6335.439: the angles
  // times the converter's two radii at the equator.
  const Vec3 point(0.001, 0.002, 10.0);  // ENU (12756.274, 6335.439, 10)
  EXPECT_NEAR(std::sqrt(12756.274 * 12756.274 + 6335.439 * 6335.439), calculateGroundDist(origin, point, FLAT_EARTH, &cc), 2e-3);
  EXPECT_NEAR(10.0, calculateAltitude(origin, point, FLAT_EARTH, &cc), 1e-9);
}

TEST(GeodesyTest, TangentPlaneMeasuresInThePlaneAtTheFirstPosition)
{
  const Vec3 from = lla(40, -75, 120);
  const Vec3 to = lla(40.5, -74.2, 3000);
  // The helper gives the second position in the local frame at the first one: the first two
  // components make up the ground distance, the third the altitude.
  const Vec3 local = toLocal(from, to);
  CoordinateConverter elsewhere;
  // An origin far from both points. Getting the same answer as with no converter at all shows that
  // the plane is laid at the first position and not at this origin.
  elsewhere.setReferenceOrigin(lla(10, 10, 0));
  const CoordinateConverter* converters[] = {nullptr, &elsewhere};
  for (const CoordinateConverter* cc : converters)
  {
    EXPECT_NEAR(std::hypot(local[0], local[1]), calculateGroundDist(from, to, TANGENT_PLANE, cc), 1e-6);
    EXPECT_NEAR(local[2], calculateAltitude(from, to, TANGENT_PLANE, cc), 1e-6);
  }
  EXPECT_EQ(10.0 * DEG2RAD, elsewhere.referenceLat());  // only read
}

TEST(GeodesyTest, ModelsThatCannotBeServedWarnAndGiveZero)
{
  CoordinateConverter noOrigin;
  CoordinateConverter atPole;
  atPole.setReferenceOrigin(HALF_PI, 0.0, 0.0);
  struct Case
  {
    EarthModelCalculations model;
    const CoordinateConverter* cc;
  };
  // A flat earth fails for want of a converter, for want of an origin and for an origin at the
  // pole. The other two rows are a model that is not served and a number outside the enumeration.
  const Case cases[] = {{FLAT_EARTH, nullptr}, {FLAT_EARTH, &noOrigin}, {FLAT_EARTH, &atPole},
    {SPHERICAL_EARTH, nullptr}, {static_cast<EarthModelCalculations>(9), nullptr}};
  for (const Case& c : cases)
  {
    kelTest::NotifyCapture capture;
    // Zero is also a legitimate distance, so the warning is what sets a failure apart from two
    // coinciding points.
    EXPECT_EQ(0.0, calculateGroundDist(lla(1, 1, 0), lla(1.1, 1.1, 50), c.model, c.cc));
    EXPECT_EQ(0.0, calculateAltitude(lla(1, 1, 0), lla(1.1, 1.1, 50), c.model, c.cc));
    EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, "Could not calculate \"ground\" distance: ")) << c.model;
    EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, "Could not calculate altitude: ")) << c.model;
  }
}

TEST(GeodesyTest, EarthRadiusRunsFromEquatorToPole)
{
  EXPECT_EQ(6378137.0, calculateEarthRadius(0.0));
  EXPECT_EQ(6356752.314245179, calculateEarthRadius(HALF_PI));
  // The radius depends on latitude through even terms only, so north and south must agree to the
  // last bit.
  EXPECT_EQ(calculateEarthRadius(0.5), calculateEarthRadius(-0.5));
}

TEST(GeodesyTest, HorizonDistanceUsesTheChosenRadius)
{
  // At or below the surface the horizon distance is 0. With a negative altitude the formula could
  // otherwise take the root of a negative number.
  EXPECT_EQ(0.0, calculateHorizonDist(lla(30, 0, 0), TRUE_RADIUS_HORIZON, 4.0 / 3.0, 1.2));
  EXPECT_EQ(0.0, calculateHorizonDist(lla(30, 0, -20), FIRST_FACTOR_HORIZON, 4.0 / 3.0, 1.2));
  const double h = 1000.0;
  const double r = calculateEarthRadius(30.0 * DEG2RAD);
  // The formula is sqrt(2 * r * k * h + h^2), where k is 1 or the chosen factor. For h = 1000 m, k
  // = 1 gives about 112.9 km and k = 4/3 about 130.4 km. The factors stay in this order because
  // regrouping them could change the last bit and break the exact comparison.
  EXPECT_EQ(std::sqrt(2.0 * r * 1.0 * h + h * h), calculateHorizonDist(lla(30, 0, h), TRUE_RADIUS_HORIZON, 4.0 / 3.0, 1.2));
  EXPECT_EQ(std::sqrt(2.0 * r * (4.0 / 3.0) * h + h * h), calculateHorizonDist(lla(30, 0, h), FIRST_FACTOR_HORIZON, 4.0 / 3.0, 1.2));
  EXPECT_EQ(std::sqrt(2.0 * r * 1.2 * h + h * h), calculateHorizonDist(lla(30, 0, h), SECOND_FACTOR_HORIZON, 4.0 / 3.0, 1.2));
  // A selector outside the enumeration falls back to the true radius.
  EXPECT_EQ(std::sqrt(2.0 * r * 1.0 * h + h * h), calculateHorizonDist(lla(30, 0, h), static_cast<HorizonCalculations>(5), 4.0 / 3.0, 1.2));
}

TEST(GeodesyTest, GeodeticPositionIsUniqueOutsideTheEllipsoidsEvolute)
{
  // The evolute meets the equatorial plane at (a^2 - b^2) / a and the axis at (a^2 - b^2) / b.
  const double equatorial = (kelCore::WGS_A2 - kelCore::WGS_B2) / kelCore::WGS_A;
  const double polar = (kelCore::WGS_A2 - kelCore::WGS_B2) / kelCore::WGS_B;
  const struct
  {
    kelCore::Vec3 ecef;
    bool unique;
  } cases[] = {
    { kelCore::Vec3(0.0, 0.0, 0.0), false },
    { kelCore::Vec3(100.0, 200.0, 300.0), false },
    { kelCore::Vec3(equatorial - 1.0, 0.0, 0.0), false },
    { kelCore::Vec3(equatorial + 1.0, 0.0, 0.0), true },
    { kelCore::Vec3(0.0, -equatorial - 1.0, 0.0), true },
    { kelCore::Vec3(0.0, 0.0, polar - 1.0), false },
    { kelCore::Vec3(0.0, 0.0, -polar - 1.0), true },
    // Halfway to both ends: (1/2)^(2/3) twice is 1.26, outside; three tenths: 0.90, inside.
    { kelCore::Vec3(0.5 * equatorial, 0.0, 0.5 * polar), true },
    { kelCore::Vec3(0.3 * equatorial, 0.0, -0.3 * polar), false },
    { kelCore::Vec3(kelCore::WGS_A, 0.0, 0.0), true },
    { kelCore::Vec3(std::nan(""), 0.0, kelCore::WGS_B), false },
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.unique, kelCore::hasUniqueGeodeticPos(c.ecef)) << c.ecef[0] << " " << c.ecef[1] << " " << c.ecef[2];
}

TEST(GeodesyTest, ClampMovesOnlyPointsOffTheSurface)
{
  Vec3 near;
  // The clamp has a tolerance between 4 and 6 mm. A point 4 mm up comes back bit for bit, while
  // one 6 mm up is moved to the surface with its latitude kept, so it travels along the vertical.
  CoordinateConverter::convertGeodeticPosToEcef(lla(35, 139, 0.004), near, WGS_A, WGS_E2);
  EXPECT_EQ(near, clampEcefPointToGeodeticSurface(near));
  Vec3 off;
  CoordinateConverter::convertGeodeticPosToEcef(lla(35, 139, 0.006), off, WGS_A, WGS_E2);
  const Vec3 clamped = clampEcefPointToGeodeticSurface(off);
  Vec3 geodetic;
  ASSERT_EQ(0, CoordinateConverter::convertEcefToGeodeticPos(clamped, geodetic));
  EXPECT_NEAR(0.0, geodetic[2], 2e-8);  // the closure of the converter's geodetic round trip
  EXPECT_NEAR(35.0 * DEG2RAD, geodetic[0], 1e-12);
  const Vec3 notFinite(NaN, 1.0, 1.0);
  EXPECT_TRUE(std::isnan(clampEcefPointToGeodeticSurface(notFinite)[0]));
}

TEST(ConvertLocationsTest, ConvertsIntoTheFrameOfTheModel)
{
  const Coordinate from(COORD_SYS_LLA, lla(40, -75, 120), 0.0);
  const Coordinate to(COORD_SYS_LLA, lla(40.2, -74.8, 900), 0.0);
  CoordinateConverter cc;
  Coordinate fromOut;
  Coordinate toOut;
  // WGS_84 needs a converter object but no reference origin, which this one does not have yet.
  ASSERT_TRUE(convertLocations(from, to, WGS_84, &cc, fromOut, toOut));
  EXPECT_EQ(COORD_SYS_ECEF, toOut.coordinateSystem());
  double x, y, z;
  GeographicLib::Geocentric::WGS84().Forward(40.2, -74.8, 900, x, y, z);
  expectNear(Vec3(x, y, z), toOut.position(), 1e-6);

  // The tangent plane manages without a converter. It is laid at the from position, which
  // therefore becomes the zero point.
  ASSERT_TRUE(convertLocations(from, to, TANGENT_PLANE, nullptr, fromOut, toOut));
  EXPECT_EQ(COORD_SYS_XEAST, toOut.coordinateSystem());
  expectNear(Vec3(), fromOut.position(), 1e-6);
  expectNear(toLocal(from.position(), to.position()), toOut.position(), 1e-6);

  // The origin sits at altitude 0 beneath the from position, so that position's up component is
  // its own 120 m.
  cc.setReferenceOrigin(lla(40, -75, 0));
  ASSERT_TRUE(convertLocations(from, to, FLAT_EARTH, &cc, fromOut, toOut));
  EXPECT_EQ(COORD_SYS_ENU, toOut.coordinateSystem());
  EXPECT_NEAR(120.0, fromOut.position()[2], 1e-9);
}

TEST(ConvertLocationsTest, RefusesWithAWarning)
{
  const Coordinate from(COORD_SYS_LLA, lla(40, -75, 120), 0.0);
  const Coordinate to(COORD_SYS_LLA, lla(40.2, -74.8, 900), 0.0);
  CoordinateConverter noOrigin;
  CoordinateConverter atPole;
  atPole.setReferenceOrigin(HALF_PI, 0.0, 0.0);
  struct Case
  {
    EarthModelCalculations model;
    const CoordinateConverter* cc;
    const char* warning;
  };
  // A converter without an origin is reported just like a missing one. An origin at the pole
  // passes that check and fails only in the conversion itself, hence the different message.
  const Case cases[] = {
    {WGS_84, nullptr, "Could not convert location, CoordinateConverter not set for WGS_84: "},
    {FLAT_EARTH, nullptr, "Could not convert location, CoordinateConverter not set for FLAT_EARTH: "},
    {FLAT_EARTH, &noOrigin, "Could not convert location, CoordinateConverter not set for FLAT_EARTH: "},
    {FLAT_EARTH, &atPole, "Could not convert location, conversion failed: "},
    {SPHERICAL_EARTH, &noOrigin, "Could not convert location, Unknown coord system: "},
  };
  for (const Case& c : cases)
  {
    kelTest::NotifyCapture capture;
    Coordinate fromOut;
    Coordinate toOut;
    EXPECT_FALSE(convertLocations(from, to, c.model, c.cc, fromOut, toOut)) << c.warning;
    EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, c.warning)) << capture.text();
  }
}

TEST(ConvertLocationsTest, ConversionIntoItsOwnInputIsRefused)
{
  Coordinate from(COORD_SYS_LLA, lla(40, -75, 120), 0.0);
  Coordinate to(COORD_SYS_LLA, lla(40.2, -74.8, 900), 0.0);
  CoordinateConverter cc;
  Coordinate out;
  // The to input is the from output: nothing is converted.
  EXPECT_FALSE(convertLocations(from, to, WGS_84, &cc, to, out));
  EXPECT_EQ(COORD_SYS_LLA, to.coordinateSystem());
  EXPECT_EQ(COORD_SYS_NONE, out.coordinateSystem());
  // The from input is the from output: the converter refuses, so the result is false rather than an unconverted from.
  kelTest::NotifyCapture capture;
  EXPECT_FALSE(convertLocations(from, to, WGS_84, &cc, from, out));
  EXPECT_EQ(COORD_SYS_LLA, from.coordinateSystem());
  EXPECT_EQ(1, countReported(capture, NOTIFY_WARN, "Could not convert location, conversion failed: "));
}

TEST(GeodesyTest, VelocityFromTwoGeodeticPositions)
{
  const Vec3 current = lla(40, -75, 1050);
  Vec3 velocity(9, 9, 9);
  // The climb from 1000 to 1050 m in 5 s gives 10 m/s upwards. The velocity components are east,
  // north, up.
  calculateVelFromGeodeticPos(current, lla(40, -75, 1000), 5.0, velocity);
  expectNear(Vec3(0, 0, 10), velocity, 1e-9);
  // The previous position is 30 m west and 40 m north of the current one. Covering that in 10 s
  // means moving east at 3 m/s and south at 4 m/s.
  const Vec3 previous = fromLocal(current, -30.0, 40.0, 0.0);
  calculateVelFromGeodeticPos(current, previous, 10.0, velocity);
  expectNear(Vec3(3, -4, 0), velocity, 1e-7);

  struct Case
  {
    Vec3 previous;
    double dt;
  };
  // A tiny or zero time step and a negligible displacement give a zero velocity. Dividing 50 m by
  // 5e-7 s would otherwise report 1e8 m/s.
  const Case zero[] = {{lla(40, -75, 1000), 5e-7}, {lla(40, -75, 1000), 0.0}, {lla(40, -75, 1050 + 5e-10), 1.0}};
  for (const Case& c : zero)
  {
    velocity.set(9, 9, 9);
    calculateVelFromGeodeticPos(current, c.previous, c.dt, velocity);
    EXPECT_EQ(Vec3(), velocity) << c.dt;
  }
}

TEST(GeodesyTest, OffsetPositionTakesTheOffsetInBodyAxes)
{
  const Vec3 start = lla(-20, 30, 500);
  Vec3 out;
  // Level, heading north: forward is north, left is west.
  calculateGeodeticOffsetPos(start, Vec3(0, 0, 0), Vec3(100, 50, 20), out);
  expectSamePlace(fromLocal(start, -50, 100, 20), out);
  // Heading east, pitched up 90 degrees: forward is up.
  calculateGeodeticOffsetPos(start, Vec3(HALF_PI, HALF_PI, 0), Vec3(100, 0, 0), out);
  expectSamePlace(fromLocal(start, 0, 0, 100), out);
}

TEST(GeodesyTest, EndPointAlongAzimuthAndElevation)
{
  const Vec3 start = lla(-20, 30, 500);
  Vec3 out;
  calculateGeodeticEndPoint(start, HALF_PI, 0.0, 1000.0, out);
  expectSamePlace(fromLocal(start, 1000, 0, 0), out);
  // The range is a straight line rising from the start and not a path along the surface: 2000 *
  // sin(30 deg) = 1000 m up and 1732 m north.
  calculateGeodeticEndPoint(start, 0.0, PI / 6.0, 2000.0, out);
  expectSamePlace(fromLocal(start, 0, 2000 * std::cos(PI / 6.0), 1000), out);
  // A range this short returns the start unchanged. The NaN range below must not take the same way
  // out, since it would then look like a valid position.
  calculateGeodeticEndPoint(start, 1.0, 0.2, 5e-7, out);
  EXPECT_EQ(start, out);
  calculateGeodeticEndPoint(start, 1.0, 0.2, NaN, out);
  EXPECT_TRUE(std::isnan(out[0]) && std::isnan(out[1]) && std::isnan(out[2]));
}

TEST(GeodesyTest, LowResolutionMidpointGoesEastFromTheFirstLongitude)
{
  Vec3 mid;
  bool wrapped = false;
  // Going east from 10 to 5 degrees takes 355 degrees. Half of that is 177.5, and 10 + 177.5 =
  // 187.5 wraps to -172.5, which sets the flag. Latitude and altitude are plain means.
  calculateGeodeticMidPoint(lla(10, 10, 100), lla(20, 5, 300), false, mid, &wrapped);
  EXPECT_NEAR(-172.5 * DEG2RAD, mid[1], 1e-15);
  EXPECT_NEAR(15.0 * DEG2RAD, mid[0], 1e-15);
  EXPECT_EQ(200.0, mid[2]);
  EXPECT_TRUE(wrapped);
  calculateGeodeticMidPoint(lla(10, 5, 100), lla(20, 10, 300), false, mid, &wrapped);
  EXPECT_NEAR(7.5 * DEG2RAD, mid[1], 1e-15);
  EXPECT_FALSE(wrapped);
  calculateGeodeticMidPoint(lla(10, 170, 0), lla(20, -170, 0), false, mid, nullptr);
  // The midpoint lies on the 180 degree meridian, where either sign is right, so the magnitude is
  // compared.
  EXPECT_NEAR(PI, std::fabs(mid[1]), 1e-12);
}

TEST(GeodesyTest, HighResolutionMidpointHalvesTheGeodesic)
{
  const Vec3 first = lla(10, 20, 100);
  const Vec3 second = lla(-30, 70, 300);
  Vec3 mid;
  // Seeded with true so that the expected false has to be written.
  bool wrapped = true;
  calculateGeodeticMidPoint(first, second, true, mid, &wrapped);
  EXPECT_FALSE(wrapped);
  EXPECT_EQ(200.0, mid[2]);
  const double whole = sodanoInverse(first[0], first[1], 0.0, second[0], second[1], nullptr, nullptr);
  EXPECT_NEAR(whole / 2.0, sodanoInverse(first[0], first[1], 0.0, mid[0], mid[1], nullptr, nullptr), 3e-7 * whole);
  EXPECT_NEAR(whole / 2.0, sodanoInverse(mid[0], mid[1], 0.0, second[0], second[1], nullptr, nullptr), 3e-7 * whole);
  // Coinciding points have a geodesic of length zero and no direction, yet the midpoint must still
  // be the point itself.
  calculateGeodeticMidPoint(first, first, true, mid, nullptr);
  EXPECT_NEAR(first[0], mid[0], 1e-15);
  EXPECT_NEAR(first[1], mid[1], 1e-15);
}

TEST(SphericalEarthTest, TangentPlaneRoundTripAndUp)
{
  Vec3 point;
  // In this spherical frame latitude and longitude 0 lie on the negative x axis, at a distance of
  // the equatorial radius.
  geodeticToSpherical(0.0, 0.0, 0.0, point);
  EXPECT_EQ(Vec3(-6378137.0, 0.0, 0.0), point);

  const Vec3 ref = lla(35, -120, 200);
  Vec3 above;
  geodeticToSpherical(ref[0], ref[1], ref[2] + 1.0, above);
  Vec3 tangent;
  sphere2TangentPlane(ref, above, tangent, nullptr);
  expectNear(Vec3(0, 0, 1), tangent, 1e-9);

  Vec3 some;
  geodeticToSpherical(36 * DEG2RAD, -119 * DEG2RAD, 5000, some);
  Vec3 refSphere;
  geodeticToSpherical(ref[0], ref[1], ref[2], refSphere);
  // The reference point's spherical position may be passed in ready-made, or left null as in the
  // other calls. The way back uses null, so the round trip closes only if both forms agree.
  sphere2TangentPlane(ref, some, tangent, &refSphere);
  Vec3 back;
  tangentPlane2Sphere(ref, tangent, back, nullptr);
  expectNear(some, back, 1e-8);
}

TEST(SphericalEarthTest, ReferenceAsOutputIsLeftAlone)
{
  Vec3 ref = lla(35, -120, 200);
  const Vec3 before = ref;
  // The output is the reference itself, which is still needed during the calculation. Such a call
  // writes nothing.
  sphere2TangentPlane(ref, Vec3(1, 2, 3), ref, nullptr);
  EXPECT_EQ(before, ref);
  tangentPlane2Sphere(ref, Vec3(1, 2, 3), ref, nullptr);
  EXPECT_EQ(before, ref);
}
