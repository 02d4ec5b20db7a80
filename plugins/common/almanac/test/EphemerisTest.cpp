#include <gtest/gtest.h>
#include <cmath>
#include "plugins/common/almanac/Ephemeris.h"

using namespace SLAC;

TEST(EphemerisTest, SunLongitudeAndDistanceMatchTheReferenceEphemeris)
{
  // 1992 October 13.0 TT: geometric longitude 199.90727 degrees (mean equinox of date), 0.99760775 AU.
  const cel_pos place = sun(2448908.5);
  EXPECT_EQ(BODY_SUN, place.body);
  EXPECT_EQ(2448908.5, place.jd);
  EXPECT_NEAR(199.90727, place.ra * RAD2DEG, 0.0006);
  EXPECT_EQ(0.0, place.dec);
  EXPECT_NEAR(0.99760775, place.dist, 2e-6);
}

TEST(EphemerisTest, SunLongitudeStaysInOneTurnBeforeAndAfterTheEpoch)
{
  for (double jd = 2440000.0; jd < 2470000.0; jd += 137.3)
  {
    const double longitude = sun(jd).ra;
    EXPECT_GE(longitude, 0.0) << jd;
    EXPECT_LT(longitude, TWOPI) << jd;
  }
}

TEST(EphemerisTest, SunDistanceFollowsPerihelionAndAphelion)
{
  // 2000 January 3 (perihelion, 0.98333 AU) and 2000 July 4 (aphelion, 1.01672 AU).
  EXPECT_NEAR(0.98333, sun(2451547.0).dist, 2e-5);
  EXPECT_NEAR(1.01672, sun(2451730.5).dist, 2e-5);
}

TEST(EphemerisTest, LongitudeCorrectionIsFixedPerBody)
{
  EXPECT_DOUBLE_EQ(0.1455299599 / RAD2SEC, long_corr(BODY_SUN, 0.0));
  EXPECT_DOUBLE_EQ((0.1455299599 + 0.27057537) / RAD2SEC, long_corr(BODY_SUN, 1.0));
  EXPECT_DOUBLE_EQ((0.1227361881 + 0.6948070211 * 2.0 + 0.9609472503 * 4.0) / RAD2SEC, long_corr(BODY_MOON, 2.0));
  EXPECT_EQ(0.0, long_corr(12, 1.0));
  EXPECT_EQ(0.0, long_corr(BODY_NONE, 1.0));
}

TEST(EphemerisTest, ChebyshevSeriesIsEvaluatedOverItsRange)
{
  cheby_parms series;
  series.degree = 0;
  series.coef[0] = 2.5;
  series.coef[1] = 7.0;
  EXPECT_EQ(2.5, eval_cheby(series, -1000.0));
  EXPECT_EQ(2.5, eval_cheby(series, 1e9));

  // 1 + 2 T1(t) + 3 T2(t) + 4 T3(t) over [10 - 5, 10 + 5].
  series.degree = 3;
  series.centre = 10.0;
  series.half_range = 5.0;
  const double c[4] = {1.0, 2.0, 3.0, 4.0};
  std::copy(c, c + 4, series.coef);
  for (const double x : {5.0, 7.5, 10.0, 13.0, 15.0, 20.0})
  {
    const double t = (x - 10.0) / 5.0;
    const double expected = 1.0 + 2.0 * t + 3.0 * (2.0 * t * t - 1.0) + 4.0 * (4.0 * t * t * t - 3.0 * t);
    EXPECT_NEAR(expected, eval_cheby(series, x), 1e-12) << x;
  }
}

TEST(EphemerisTest, MoonMatchesTheReferencePosition)
{
  // 1992 April 12 0h TT: longitude 133.162655 degrees (light time included), latitude
  // -3.229126 degrees, 368409.7 km. The geometric longitude is 0.7" larger.
  const cel_pos place = moon(2448724.5);
  EXPECT_EQ(BODY_MOON, place.body);
  EXPECT_EQ(2448724.5, place.jd);
  EXPECT_NEAR(133.162655 + 0.7 / 3600.0, place.ra * RAD2DEG, 0.0003);
  EXPECT_NEAR(-3.229126, place.dec * RAD2DEG, 0.0002);
  EXPECT_NEAR(368409.7, place.dist, 0.5);
}

TEST(EphemerisTest, MoonStaysWithinItsOrbit)
{
  // Longitude in one turn, latitude within the inclination, distance between perigee and apogee.
  for (double jd = 2440000.0; jd < 2470000.0; jd += 3.7)
  {
    const cel_pos p = moon(jd);
    ASSERT_GE(p.ra, 0.0) << jd;
    ASSERT_LT(p.ra, TWOPI) << jd;
    ASSERT_LT(std::fabs(p.dec * RAD2DEG), 5.35) << jd;
    ASSERT_GT(p.dist, 356000.0) << jd;
    ASSERT_LT(p.dist, 407000.0) << jd;
  }
}
