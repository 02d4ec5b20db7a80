/*
 * Checks the light of Sun and Moon on the ground, from the single formulas up to illuminance,
 * which combines them for an observer and a UT Julian date. The total is the Sun's part, the
 * Moon's part and a constant sky background, with a unit divisor applied to each result. The last
 * tests compare a new moon night with a high full moon.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "core/time/Angle.h"
#include "plugins/common/almanac/Illuminance.h"

using namespace SLAC;

TEST(IlluminanceTest, SolarIlluminanceFollowsTheSunsAltitude)
{
  // The tolerance is relative because the expected values run from 1.24e5 down to 6.6e-4 lux; one
  // absolute tolerance could not suit both ends.
  const struct
  {
    double altitude;
    double lux;
    double relativeTolerance;
  } cases[] = {{90.0, 1.24e5, 0.01}, {0.0, 757.0, 0.01}, {-6.0, 3.47, 0.01}, {-18.0, 6.6e-4, 0.02}};
  for (const auto& c : cases)
  {
    EXPECT_NEAR(c.lux, illum_sun(c.altitude, 1), c.lux * c.relativeTolerance) << c.altitude;
    EXPECT_NEAR(illum_sun(c.altitude, 1) / 10.0, illum_sun(c.altitude, 10), 1e-12 * c.lux) << c.altitude;
  }
  // Outside -20 to 90 degrees the result is a fixed floor of 1e-16, which the divisor does not
  // reduce.
  for (const double altitude : {-20.001, -90.0, 90.001})
    for (const unsigned short u : {1, 4, 10})
      EXPECT_EQ(1e-16, illum_sun(altitude, u)) << altitude << " " << u;
}

TEST(IlluminanceTest, FullMoonAtTheZenithGivesAboutHalfALux)
{
  EXPECT_NEAR(0.41, illum_moon(90.0, 180.0, 0.951, 1), 0.01);
  EXPECT_NEAR(illum_moon(90.0, 180.0, 0.951, 1) / 2.0, illum_moon(90.0, 180.0, 0.951, 2), 1e-12);
  // A nearer Moon is brighter by the square of its parallax; a crescent much dimmer.
  EXPECT_NEAR(illum_moon(90.0, 180.0, 0.951, 1) * 1.1 * 1.1, illum_moon(90.0, 180.0, 0.951 * 1.1, 1), 1e-9);
  // The second argument is the elongation from the Sun: 180 is full, 30 a thin crescent.
  EXPECT_LT(illum_moon(90.0, 30.0, 0.951, 1), illum_moon(90.0, 180.0, 0.951, 1) / 50.0);
}

TEST(IlluminanceTest, PhaseAngleAndIlluminatedFraction)
{
  EXPECT_DOUBLE_EQ(1.0, frac_illum(0.0));
  EXPECT_NEAR(0.0, frac_illum(180.0), 1e-15);
  EXPECT_NEAR(0.5, frac_illum(90.0), 1e-15);
  // The Sun 389 times as far as the Moon: full at elongation 180, new at 0, nearly quarter at 90.
  EXPECT_NEAR(0.0, phase_angle(389.0, 1.0, 180.0), 1e-12);
  EXPECT_NEAR(180.0, phase_angle(389.0, 1.0, 0.0), 1e-12);
  // At elongation 90 the right angle is at the Earth, so the angle at the Moon falls short of 90
  // by atan(1/389), about 0.147 degrees.
  EXPECT_NEAR(90.0 - std::atan(1.0 / 389.0) * kelCore::RAD2DEG, phase_angle(389.0, 1.0, 90.0), 1e-9);
}

namespace
{

obs_pos observerAt(double latitude, double longitude)
{
  obs_pos observer;
  observer.lat = latitude;
  observer.lon = longitude;
  return observer;
}

}

TEST(IlluminanceTest, UnitDivisorOutsideOneToTenWritesNothing)
{
  // The valid divisors are 1 to 10. The -1.0 values must survive a refusal, unlike in
  // getIlluminance, which sets its outputs to zero for the same error.
  for (const unsigned short u : {0, 11, 1000})
  {
    double total = -1.0;
    aux_data sunData, moonData;
    sunData.illum = moonData.illum = -1.0;
    EXPECT_EQ(1, illuminance(2451545.0, 64.0, observerAt(0.0, 0.0), u, total, sunData, moonData));
    EXPECT_EQ(-1.0, total);
    EXPECT_EQ(-1.0, sunData.illum);
    EXPECT_EQ(-1.0, moonData.illum);
  }
}

TEST(IlluminanceTest, NightUnderANewMoonIsLitByTheSkyOnly)
{
  // 2000 January 6, 18:14 UT, new moon; at 150 degrees east it is after 4 in the morning.
  const double jdUT = 2451550.26;
  double total = 0.0;
  aux_data sunData, moonData;
  ASSERT_EQ(0, illuminance(jdUT, 64.0, observerAt(0.0, 150.0), 4, total, sunData, moonData));
  EXPECT_LT(sunData.alt, -20.0);
  EXPECT_LT(moonData.alt, -20.0);
  // The background of 0.0005 lux divided by 4 is 0.000125. The tolerance leaves room for the tiny
  // floor values of Sun and Moon, which are part of the sum.
  EXPECT_NEAR(0.0005 / 4.0, total, 1e-15);
  EXPECT_EQ(1e-16, sunData.illum);
  EXPECT_LT(moonData.illum, 1e-16);
  EXPECT_LT(moonData.fraction, 0.001);
  EXPECT_EQ(std::string("  0%+"), moonData.phase_text);
  EXPECT_EQ(1.0, sunData.fraction);
  EXPECT_EQ(std::string("100%="), sunData.phase_text);
  EXPECT_EQ(jdUT, sunData.jd);
  EXPECT_EQ(jdUT, moonData.jd);
}

TEST(IlluminanceTest, FullMoonHighInTheSkyGivesNearlyHalfALux)
{
  // 2000 January 21, 04:40 UT: the full moon stands near the meridian at 70 degrees west, 20 north.
  const double jdUT = 2451564.6944;
  double total = 0.0;
  aux_data sunData, moonData;
  ASSERT_EQ(0, illuminance(jdUT, 64.0, observerAt(20.0, -70.0), 1, total, sunData, moonData));
  EXPECT_GT(moonData.alt, 70.0);
  EXPECT_GT(moonData.fraction, 0.999);
  // A percentage that rounds to 100 carries a minus even while the Moon is still waxing, so the
  // text does not depend on which side of the exact full moon this instant falls.
  EXPECT_EQ(std::string("100%-"), moonData.phase_text);
  // The Moon near perigee: brighter than at its mean distance.
  EXPECT_GT(moonData.illum, 0.35);
  EXPECT_LT(moonData.illum, 0.50);
  EXPECT_NEAR(illum_moon(moonData.alt, 180.0, 0.951, 1) * 1.0, moonData.illum, 0.1);
  EXPECT_NEAR(sunData.illum + moonData.illum + 0.0005, total, 1e-12);
  EXPECT_GE(moonData.az, 0.0);
  EXPECT_LT(moonData.az, 360.0);
}
