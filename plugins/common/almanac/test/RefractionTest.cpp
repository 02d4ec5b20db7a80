/*
 * Checks atmospheric refraction in degrees: the short formula by altitude, the model atmosphere by
 * zenith distance, the dip of the horizon and the integration routines. ref_zdo starts from the
 * observed direction and ref_zdc from the computed one, so the tests feed the result of ref_zdc
 * back through ref_zdo to see that both agree.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "plugins/common/almanac/AlmanacRecords.h"
#include "plugins/common/almanac/Refraction.h"

using namespace SLAC;

TEST(RefractionTest, SimpleFormulaOverItsRange)
{
  // Each expected value is 0.017 / tan(h + 10.3 / (h + 5.11)) with h in degrees; for h = 45 the
  // inner divisor is 50.11. The rows at -1.2 and 89.891 are still accepted, while -1.3 and 90.0
  // return 1 and leave the preset 7.0 alone.
  const struct
  {
    double altitude;
    short status;
    double refraction;
  } cases[] = {
    {0.0, 0, 0.017 / std::tan(2.0156555772994 * DEG2RAD)},
    {-1.2, 0, 0.017 / std::tan((-1.2 + 10.3 / 3.91) * DEG2RAD)},
    {45.0, 0, 0.017 / std::tan((45.0 + 10.3 / 50.11) * DEG2RAD)},
    {89.891, 0, 0.017 / std::tan((89.891 + 10.3 / 95.001) * DEG2RAD)},
    {-1.3, 1, 7.0},
    {90.0, 1, 7.0},
  };
  for (const auto& c : cases)
  {
    double refraction = 7.0;
    EXPECT_EQ(c.status, refract_sc(c.altitude, refraction)) << c.altitude;
    EXPECT_NEAR(c.refraction, refraction, 1e-12) << c.altitude;
  }
  double horizon = 0.0;
  refract_sc(0.0, horizon);
  EXPECT_NEAR(0.4831, horizon, 1e-4);
}

TEST(RefractionTest, ObservedZenithDistanceThroughTheModelAtmosphere)
{
  // 10 degrees Celsius, 1010 mb, dry air: about 57.9" at 45 degrees, 5.3' at 80 degrees and
  // about 34' at the horizon.
  const cond_at_obs standard;
  const struct
  {
    double zenithDistance;
    double refraction;
    double tolerance;
  } cases[] = {{45.0, 57.9 / 3600.0, 0.5 / 3600.0}, {80.0, 5.3 / 60.0, 0.1 / 60.0}, {90.0, 34.0 / 60.0, 1.0 / 60.0}};
  for (const auto& c : cases)
  {
    double refraction = -1.0;
    EXPECT_EQ(0, ref_zdo(c.zenithDistance, standard, 1.0, refraction)) << c.zenithDistance;
    EXPECT_NEAR(c.refraction, refraction, c.tolerance) << c.zenithDistance;
  }
  double zero = -1.0;
  EXPECT_EQ(0, ref_zdo(0.0, standard, 1.0, zero));
  // A ray from the zenith crosses the layers at right angles and is not bent, so the result is
  // exactly zero.
  EXPECT_EQ(0.0, zero);
}

TEST(RefractionTest, ObserverHeightOutsideTheTroposphereIsRejected)
{
  // The upper limit is exclusive: 11000 m itself is already refused.
  for (const double height : {-1.0, 11000.0, 20000.0})
  {
    cond_at_obs conditions;
    conditions.height = height;
    double refraction = 5.0;
    EXPECT_EQ(1, ref_zdo(45.0, conditions, 1.0, refraction)) << height;
    EXPECT_EQ(0.0, refraction);
    refraction = 5.0;
    EXPECT_EQ(1, ref_zdc(45.0, conditions, 1.0, refraction)) << height;
  }
}

TEST(RefractionTest, DipOfTheHorizon)
{
  cond_at_obs conditions;
  double dip = -1.0;
  EXPECT_EQ(0, ap_dip(conditions, dip));
  EXPECT_EQ(0.0, dip);
  // 100 m above the sea: geometric dip 0.3210 degrees, less with refraction (about 0.30).
  conditions.height = 100.0;
  EXPECT_EQ(0, ap_dip(conditions, dip));
  EXPECT_GT(dip, 0.28);
  // Refraction bends the ray along the Earth's curve, so the visible horizon appears higher than
  // the geometric one and the dip is smaller.
  EXPECT_LT(dip, 0.3210);
  conditions.height = 11000.0;
  // Cleared of the dip found for 100 m, so that the zero below must come from the refused call.
  dip = -1.0;
  EXPECT_EQ(1, ap_dip(conditions, dip));
  EXPECT_EQ(0.0, dip);
}

TEST(RefractionTest, ComputedZenithDistanceIsTheObservedOnePlusItsRefraction)
{
  const cond_at_obs standard;
  for (const double computed : {30.0, 60.0, 85.0, 89.0})
  {
    double refraction = 0.0;
    ASSERT_EQ(0, ref_zdc(computed, standard, 1.0, refraction)) << computed;
    double atObserved = 0.0;
    // Refraction lifts an object, so the observed zenith distance is the computed one minus the
    // refraction. The value found is right only if the refraction at that observed distance gives
    // the same amount again, here within 2e-4 degrees.
    ASSERT_EQ(0, ref_zdo(computed - refraction, standard, 1.0, atObserved));
    EXPECT_NEAR(atObserved, refraction, 2e-4) << computed;
  }
}

TEST(RefractionTest, ComputedZenithDistanceBeyondTheDippedHorizonStartsThere)
{
  cond_at_obs conditions;
  conditions.height = 1000.0;
  double dip = 0.0;
  ASSERT_EQ(0, ap_dip(conditions, dip));
  double atDippedHorizon = 0.0;
  ASSERT_EQ(0, ref_zdo(90.0 + dip, conditions, 1.0, atDippedHorizon));
  // Half a degree beyond the dipped horizon no ray reaches the observer, but the true direction
  // is seen above it: found by starting the search at the dipped horizon.
  const double computed = 90.0 + dip + 0.5;
  double refraction = 0.0;
  EXPECT_EQ(3, ref_zdo(computed, conditions, 1.0, refraction));
  // The ray at the dipped horizon is bent by more than the half degree added above, which is why
  // an object that far below it can still be seen.
  EXPECT_GT(atDippedHorizon, 0.5);
  ASSERT_EQ(0, ref_zdc(computed, conditions, 1.0, refraction));
  double atObserved = 0.0;
  ASSERT_EQ(0, ref_zdo(computed - refraction, conditions, 1.0, atObserved));
  EXPECT_NEAR(atObserved, refraction, 2e-4);
  EXPECT_LT(computed - refraction, 90.0 + dip);
}

TEST(RefractionTest, SimpsonRuleIntegratesToTheTolerance)
{
  const fun_args args;
  double integral = 0.0;
  const auto cubic = [](double x, const fun_args&) { return x * x * x; };
  // Simpson's rule is exact for cubics, so only rounding separates the result from 2^4 / 4 = 4.
  EXPECT_EQ(0, qsimp(cubic, args, 0.0, 2.0, 1e-10, integral));
  EXPECT_NEAR(4.0, integral, 1e-12);
  // The integrand fails at the upper limit, which the first trapezoid estimate already uses.
  // trapzd reports this as 1 and qsimp as 2, because 1 from qsimp means that it did not converge.
  const auto broken = [](double x, const fun_args&) { return x > 1.5 ? 361.0 : x; };
  EXPECT_EQ(2, qsimp(broken, args, 0.0, 2.0, 1e-10, integral));
  EXPECT_EQ(1, trapzd(broken, args, 0.0, 2.0, 1, integral));
}

TEST(RefractionTest, SimpsonRuleRunsItsNineteenRefinements)
{
  // A tolerance that is never met: the 19th refinement adds 2^17 points and the result is
  // reported as not converged, not as a value.
  const fun_args args;
  double integral = -5.0;
  const auto wavy = [](double x, const fun_args&) { return std::sin(1000.0 * x); };
  EXPECT_EQ(1, qsimp(wavy, args, 0.0, 1.0, 0.0, integral));
  EXPECT_EQ(-5.0, integral);
  double estimate = 0.0;
  // Each refinement builds on the estimate of the one before, so the calls must run in order from
  // 1 and share the same variable.
  for (int refinement = 1; refinement <= 19; ++refinement)
    ASSERT_EQ(0, trapzd(wavy, args, 0.0, 1.0, refinement, estimate));
  // After 19 refinements the step is 1/2^18 and the trapezoid error about 5e-10. One refinement
  // fewer would make it four times larger, about 2e-9, and fail this tolerance.
  EXPECT_NEAR((1.0 - std::cos(1000.0)) / 1000.0, estimate, 1e-9);
}
