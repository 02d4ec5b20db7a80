/*
 * Checks the four illuminance functions against fixed reference values, with tolerances suited to
 * each. The tests also fix the behaviour between values: results shrink in proportion to the unit
 * divisor, while the solar value outside its altitude range is the same for each divisor tried.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "plugins/filereader/orbit/almanac/Illuminance.h"

using namespace SLAC;

TEST(IlluminanceTest, SolarIlluminanceFollowsTheSunsAltitude)
{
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
  // With the right angle at the Earth, the Moon's distance is seen from the Sun under atan(1 /
  // 389) = 0.147 degrees, so the angle left at the Moon is 180 - 90 - 0.147 = 89.853 degrees.
  EXPECT_NEAR(90.0 - std::atan(1.0 / 389.0) * 180.0 / M_PI, phase_angle(389.0, 1.0, 90.0), 1e-9);
}
