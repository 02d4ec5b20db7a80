#include <gtest/gtest.h>
#include <cmath>
#include "core/time/Exception.h"
#include "plugins/common/almanac/AlmanacRecords.h"
#include "plugins/common/almanac/ApparentPlace.h"
#include "plugins/common/almanac/SLAC.h"
#include "plugins/common/almanac/test/AlmanacTestSupport.h"

using almanacTest::instantOfUT;
using almanacTest::Instant;
using almanacTest::julianDateUT;
using SLAC::DEG2RAD;
using SLAC::PI;
using SLAC::RAD2DEG;

namespace
{

/// The elevation of the Sun's upper limb at the place, radians.
double upperLimbElevation(const Instant& instant, double latitude, double longitude, double height)
{
  double azimuth = 0.0, elevation = 0.0;
  EXPECT_EQ(0, SLAC::getHorizonCoordinates(true, instant.tt, instant.ut, longitude, latitude, height, azimuth,
                 elevation));
  SLAC::cel_pos place;
  SLAC::applan(instant.tt, SLAC::BODY_SUN, place);
  return elevation + std::sin(SLAC::SUNR / (place.dist * SLAC::AU));
}

}

TEST(SLACTest, SunStandsAtTheZenithOverTheSubsolarPoint)
{
  const Instant instant = instantOfUT(julianDateUT(2000, 6, 21, 12, 0));
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_EQ(0, SLAC::getEcefPosition(true, instant.tt, instant.ut, x, y, z));
  const double length = std::sqrt(x * x + y * y + z * z);
  // The normal of the ellipsoid at a geodetic latitude points at that declination.
  const double latitude = std::asin(z / length);
  const double longitude = std::atan2(y, x);
  EXPECT_NEAR(23.437, latitude * RAD2DEG, 0.002);
  double azimuth = 0.0, elevation = 0.0;
  ASSERT_EQ(0, SLAC::getHorizonCoordinates(true, instant.tt, instant.ut, longitude, latitude, 0.0, azimuth,
                 elevation));
  EXPECT_NEAR(90.0, elevation * RAD2DEG, 0.003);

  // Ninety degrees of longitude further east the Sun sets, close to due west-north-west.
  ASSERT_EQ(0, SLAC::getHorizonCoordinates(true, instant.tt, instant.ut, longitude + PI / 2.0, 0.0, 0.0, azimuth,
                 elevation));
  EXPECT_NEAR(0.0, elevation * RAD2DEG, 0.01);
  EXPECT_NEAR(270.0 + 23.437, azimuth * RAD2DEG, 0.01);
  EXPECT_GE(azimuth, 0.0);
  EXPECT_LT(azimuth, 2.0 * PI);
}

TEST(SLACTest, SunPositionIsAboutOneAstronomicalUnitAwayInTheEarthFixedFrame)
{
  for (const double ut : {2440586.5, 2451623.8159722, 2455000.25, 2469807.5})
  {
    const Instant instant = instantOfUT(ut);
    double x = 0.0, y = 0.0, z = 0.0;
    ASSERT_EQ(0, SLAC::getEcefPosition(true, instant.tt, instant.ut, x, y, z));
    const double length = std::sqrt(x * x + y * y + z * z);
    EXPECT_GT(length, 1.47e11) << ut;
    EXPECT_LT(length, 1.52e11) << ut;
    SLAC::cel_pos place;
    ASSERT_EQ(0, SLAC::applan(instant.tt, SLAC::BODY_SUN, place));
    EXPECT_NEAR(std::sin(place.dec * DEG2RAD), z / length, 1e-12) << ut;
  }
  // At the March equinox of 2000 (07:35 UT) the Sun is over the equator, near 66 degrees east
  // (Greenwich apparent noon comes about 7.5 minutes after 12 UT that day).
  const Instant equinox = instantOfUT(julianDateUT(2000, 3, 20, 7, 35));
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_EQ(0, SLAC::getEcefPosition(true, equinox.tt, equinox.ut, x, y, z));
  EXPECT_NEAR(0.0, z / std::sqrt(x * x + y * y + z * z), 1e-5);
  EXPECT_NEAR((12.0 - 7.0 - 35.0 / 60.0) * 15.0 + 7.5 / 4.0, std::atan2(y, x) * RAD2DEG, 0.1);
}

TEST(SLACTest, EquatorIsLitAtLocalNoonAndDarkAtLocalMidnight)
{
  const Instant instant = instantOfUT(julianDateUT(2000, 3, 20, 12, 7));
  EXPECT_FALSE(SLAC::getEarthEclipse(instant.tt, instant.ut, 0.0, 0.0, 0.0));
  EXPECT_TRUE(SLAC::getEarthEclipse(instant.tt, instant.ut, 0.0, PI, 0.0));
  EXPECT_TRUE(SLAC::getEarthEclipse(instant.tt, instant.ut, 0.0, -PI, -10.0));
}

TEST(SLACTest, ShadowStartsWhereTheUpperLimbSinksBelowTheHorizonOrItsDip)
{
  // Walk east along the equator into the night and note where the shadow begins: on the ground
  // at the horizontal, at 400 km where the upper limb is 19.78 degrees below it.
  const Instant instant = instantOfUT(julianDateUT(2010, 9, 1, 0, 0));
  const struct
  {
    double height;
    double limbAtShadow;
  } cases[] = {{0.0, 0.0}, {-50.0, 0.0}, {400000.0, -(90.0 - std::asin(6378137.0 / 6778137.0) * RAD2DEG)}};
  for (const auto& c : cases)
  {
    const auto dark = [&](double longitude) {
      return SLAC::getEarthEclipse(instant.tt, instant.ut, 0.0, longitude, c.height);
    };
    double lit = 0.0;
    while (dark(lit))
      lit += DEG2RAD;
    double shadow = lit;
    while (!dark(shadow))
      shadow += DEG2RAD;
    while (shadow - lit > 1e-7)
      (dark((lit + shadow) / 2.0) ? shadow : lit) = (lit + shadow) / 2.0;
    const double longitude = shadow;
    EXPECT_NEAR(c.limbAtShadow, upperLimbElevation(instant, 0.0, longitude, c.height) * RAD2DEG, 0.002) << c.height;
  }
  EXPECT_NEAR(-19.78, cases[2].limbAtShadow, 0.005);
}

TEST(SLACTest, DatesOutsideTheDeltaTRangeThrowBeforeAnyResult)
{
  for (const double ut : {2440586.5 - 1e-6, 2469807.5 + 1e-6})
  {
    double azimuth = 5.0, elevation = 5.0;
    EXPECT_THROW(SLAC::getHorizonCoordinates(true, ut, ut, 0.0, 0.0, 0.0, azimuth, elevation),
      kelCore::TimeException);
    EXPECT_EQ(0.0, azimuth);
    EXPECT_EQ(0.0, elevation);
    double x = 5.0, y = 5.0, z = 5.0;
    EXPECT_THROW(SLAC::getEcefPosition(true, ut, ut, x, y, z), kelCore::TimeException);
    EXPECT_EQ(5.0, x + y + z - 10.0);
    EXPECT_THROW(SLAC::getEarthEclipse(ut, ut, 0.0, 0.0, 0.0), kelCore::TimeException);
  }
  for (const double ut : {2440586.5, 2469807.5})
  {
    double azimuth = 0.0, elevation = 0.0;
    EXPECT_EQ(0, SLAC::getHorizonCoordinates(true, ut, ut, 0.0, 0.0, 0.0, azimuth, elevation));
  }
}

TEST(SLACTest, MoonPositionAndHorizonCoordinates)
{
  const Instant instant = instantOfUT(julianDateUT(2000, 1, 21, 4, 40));
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_EQ(0, SLAC::getEcefPosition(false, instant.tt, instant.ut, x, y, z));
  const double length = std::sqrt(x * x + y * y + z * z);
  EXPECT_GT(length, 356.0e6);
  EXPECT_LT(length, 407.0e6);
  SLAC::cel_pos place;
  ASSERT_EQ(0, SLAC::applan(instant.tt, SLAC::BODY_MOON, place));
  EXPECT_NEAR(std::sin(place.dec * DEG2RAD), z / length, 1e-12);

  // Over the point under the Moon it stands at the zenith (the observer's offset from the
  // Earth's centre along the normal moves it by less than 0.005 degrees).
  double azimuth = 0.0, elevation = 0.0;
  ASSERT_EQ(0, SLAC::getHorizonCoordinates(false, instant.tt, instant.ut, std::atan2(y, x), std::asin(z / length),
                 0.0, azimuth, elevation));
  EXPECT_NEAR(90.0, elevation * RAD2DEG, 0.005);
  // At the full moon the Sun is on the far side of the Earth from there.
  EXPECT_TRUE(SLAC::getEarthEclipse(instant.tt, instant.ut, std::asin(z / length), std::atan2(y, x), 0.0));
}

TEST(SLACTest, IlluminanceInLuxAndItsFailures)
{
  // Near the subsolar point the Sun stands at 89.8 degrees: close to the 1.24e5 lux of the zenith.
  const Instant instant = instantOfUT(julianDateUT(2000, 6, 21, 12, 0));
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_EQ(0, SLAC::getEcefPosition(true, instant.tt, instant.ut, x, y, z));
  const double latitude = std::asin(z / std::sqrt(x * x + y * y + z * z));
  const double longitude = std::atan2(y, x);
  double total = 0.0, solar = 0.0, lunar = 0.0;
  ASSERT_EQ(0, SLAC::getIlluminance(instant.ut, longitude, latitude - 0.2 * DEG2RAD, 0.0, 1, total, solar, lunar));
  EXPECT_GT(solar, 1.2e5);
  EXPECT_LT(solar, 1.24e5);
  EXPECT_NEAR(solar + lunar + 0.0005, total, 1e-9);
  double tenth = 0.0;
  ASSERT_EQ(0, SLAC::getIlluminance(instant.ut, longitude, latitude - 0.2 * DEG2RAD, 0.0, 10, total, tenth, lunar));
  EXPECT_NEAR(solar / 10.0, tenth, 1e-9);

  // Right under the Sun it stands above the limit of the refraction: status 3 and zeros.
  total = solar = lunar = 1.0;
  EXPECT_EQ(3, SLAC::getIlluminance(instant.ut, longitude, latitude, 0.0, 1, total, solar, lunar));
  EXPECT_EQ(0.0, total + solar + lunar);

  for (const unsigned int u : {0u, 11u, 65537u})
  {
    total = solar = lunar = 1.0;
    EXPECT_EQ(1, SLAC::getIlluminance(instant.ut, longitude, latitude, 0.0, u, total, solar, lunar)) << u;
    EXPECT_EQ(0.0, total + solar + lunar);
  }
  total = 5.0;
  EXPECT_THROW(SLAC::getIlluminance(2440586.4, 0.0, 0.0, 0.0, 1, total, solar, lunar), kelCore::TimeException);
  EXPECT_EQ(5.0, total);
}
