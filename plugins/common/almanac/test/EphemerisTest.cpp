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
  // -3.229126 degrees, 368409.7 km. The geometric longitude is 0.7" larger. These published values
  // come from a 60-term series, 1.9" and 4.2 km away from the complete solution on that date.
  const cel_pos place = moon(2448724.5);
  EXPECT_EQ(BODY_MOON, place.body);
  EXPECT_EQ(2448724.5, place.jd);
  EXPECT_NEAR(133.162655 + 0.7 / 3600.0, place.ra * RAD2DEG, 0.0006);
  EXPECT_NEAR(-3.229126, place.dec * RAD2DEG, 0.0002);
  EXPECT_NEAR(368409.7, place.dist, 4.5);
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

TEST(EphemerisTest, LunarSolutionFollowsTheCompleteSeriesAcrossCenturies)
{
  // The complete ELP 2000-82B solution, all terms of its 36 series, computed with libnova 0.16
  // (ln_get_lunar_geo_posn at precision 0) and turned back from its J2000 frame to the mean
  // ecliptic of date by the inverse of the solution's precession rotation: longitude from the
  // fixed equinox of J2000 and latitude in arcseconds, distance in km. Over 1800 to 2200 the
  // truncated series stays within 0.55", 0.41" and 0.65 km of it (checked every three days).
  struct Case
  {
    double jd;
    double longitude, latitude, distance;
  };
  const Case cases[] = {
    {2378496.5, 1264538.57097, -13104.13969, 392716.65143},  // 1800 January 1
    {2415020.0, 960082.32512, 1661.54888, 370492.22903},     // 1899 December 31.5
    {2433282.5, 223599.11235, 13613.77232, 399601.84237},    // 1950 January 1
    {2448724.5, 479772.75047, -11625.12917, 368405.56135},   // 1992 April 12
    {2451545.0, 803948.25626, 18615.12317, 402448.66595},    // 2000 January 1.5
    {2460310.5, 560337.12456, 12845.26037, 404667.54106},    // 2024 January 1
    {2469807.5, 64664.65143, 12210.93889, 378667.75102},     // 2050 January 1
    {2488069.5, 561610.37669, 3933.64007, 371711.15050},     // 2100 January 1
    {2524593.5, 337320.26214, -15455.48307, 404339.07986},   // 2200 January 1
  };
  for (const Case& c : cases)
  {
    double longitude = 0.0, latitude = 0.0, distance = 0.0;
    elp_calu((c.jd - T0) / 36525.0, longitude, latitude, distance);
    EXPECT_NEAR(0.0, std::remainder(longitude - c.longitude, ASEC360), 0.6) << c.jd;
    EXPECT_NEAR(c.latitude, latitude, 0.45) << c.jd;
    EXPECT_NEAR(c.distance, distance, 0.7) << c.jd;
  }
}
