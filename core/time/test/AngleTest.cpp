/*
 * Checks the angle helpers: wrapping into a range, comparison on the circle, signed differences,
 * clamped inverse trigonometry and composition of Euler angles. Most tests run a table of inputs
 * and expected results, chosen around the seams where a full or half turn wraps. Exact comparisons
 * are used where a boundary value must come back unchanged, and tolerances where rounding is
 * expected. The rotation test relies on v3AreAnglesEqual, which has its own test before it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"

namespace kelCore
{
namespace
{

// One wrapping case, in radians or degrees depending on the test that uses it.
struct FixCase
{
  double angle;
  // Held as an int and cast at the call, so that a table can also carry a number such as 7, for
  // which the angle must come back unchanged.
  int extents;
  double expected;
};

TEST(AngleTest, AngFixWrapsRadiansIntoEachExtent)
{
  // Both -PI and PI stay as they are, while -3 * PI comes out as PI. The half-pi extent wraps
  // first and then clamps: 4.0 becomes 4.0 - 2 pi = -2.28 and is cut to -HALF_PI, whereas 5.0
  // becomes -1.28 and fits.
  const FixCase cases[] = {
    {3 * PI / 2, EXTENTS_MINUS_PI_TO_PI, -PI / 2},
    {-PI, EXTENTS_MINUS_PI_TO_PI, -PI},
    {PI, EXTENTS_MINUS_PI_TO_PI, PI},
    {-3 * PI, EXTENTS_MINUS_PI_TO_PI, PI},
    {4 * PI, EXTENTS_MINUS_PI_TO_PI, 0.0},
    {-1e-12, EXTENTS_ZERO_TO_TWO_PI, 0.0},
    {TWO_PI, EXTENTS_ZERO_TO_TWO_PI, 0.0},
    {-PI / 2, EXTENTS_ZERO_TO_TWO_PI, 3 * PI / 2},
    {1.0, EXTENTS_ZERO_TO_TWO_PI, 1.0},
    {2.5, EXTENTS_MINUS_HALF_PI_TO_HALF_PI, HALF_PI},
    {-2.5, EXTENTS_MINUS_HALF_PI_TO_HALF_PI, -HALF_PI},
    {4.0, EXTENTS_MINUS_HALF_PI_TO_HALF_PI, -HALF_PI},
    {5.0, EXTENTS_MINUS_HALF_PI_TO_HALF_PI, 5.0 - TWO_PI},
    {7.5, EXTENTS_UNCHANGED, 7.5},
    {-7.5, 7, -7.5},
  };
  for (const FixCase& c : cases)
  {
    const double fixed = angFix(c.angle, static_cast<AngleExtents>(c.extents));
    EXPECT_DOUBLE_EQ(c.expected, fixed) << c.angle << " extents " << c.extents;
  }
  // The snap gives exactly 0, with a positive sign.
  EXPECT_EQ(0.0, angFix(-1e-12, EXTENTS_ZERO_TO_TWO_PI));
  // Equality treats -0.0 and 0.0 as the same, so the sign needs a check of its own.
  EXPECT_FALSE(std::signbit(angFix(-1e-12, EXTENTS_ZERO_TO_TWO_PI)));
  EXPECT_EQ(-PI, angFix(-PI, EXTENTS_MINUS_PI_TO_PI));
}

TEST(AngleTest, AngFixDegreesWrapsWithoutSnap)
{
  // The extents keep their radian names but mean degrees here: 540 - 360 = 180, -190 + 360 = 170,
  // and 100 is clamped to 90.
  const FixCase cases[] = {
    {540, EXTENTS_MINUS_PI_TO_PI, 180},
    {-190, EXTENTS_MINUS_PI_TO_PI, 170},
    {-180, EXTENTS_MINUS_PI_TO_PI, -180},
    {-90, EXTENTS_ZERO_TO_TWO_PI, 270},
    {720, EXTENTS_ZERO_TO_TWO_PI, 0},
    {360, EXTENTS_ZERO_TO_TWO_PI, 0},
    {100, EXTENTS_MINUS_HALF_PI_TO_HALF_PI, 90},
    {-100, EXTENTS_MINUS_HALF_PI_TO_HALF_PI, -90},
    {1000, EXTENTS_UNCHANGED, 1000},
  };
  for (const FixCase& c : cases)
    EXPECT_EQ(c.expected, angFixDegrees(c.angle, static_cast<AngleExtents>(c.extents))) << c.angle;
  // Without the snap a tiny negative angle stays just below a full turn.
  EXPECT_EQ(360.0 - 1e-9, angFixDegrees(-1e-9, EXTENTS_ZERO_TO_TWO_PI));
}

TEST(AngleTest, AngFixPassesNonFiniteValuesThrough)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Steps through the extents by number, so it depends on the numeric order of the enumerators
  // between these two.
  for (int extents = EXTENTS_ZERO_TO_TWO_PI; extents <= EXTENTS_MINUS_HALF_PI_TO_HALF_PI; ++extents)
  {
    EXPECT_TRUE(std::isnan(angFix(nan, static_cast<AngleExtents>(extents))));
    // An infinite angle has no position on the circle and comes out as NaN, not as infinity.
    EXPECT_TRUE(std::isnan(angFix(inf, static_cast<AngleExtents>(extents))));
    EXPECT_TRUE(std::isnan(angFixDegrees(-inf, static_cast<AngleExtents>(extents))));
  }
}

TEST(AngleTest, AreAnglesEqualComparesOnTheCircle)
{
  // The two angles lie on either side of the seam at pi, only 2e-9 apart on the circle although
  // their plain difference is almost 2 pi.
  EXPECT_TRUE(areAnglesEqual(PI - 1e-9, -PI + 1e-9, 1e-6));
  EXPECT_TRUE(areAnglesEqual(0.1, TWO_PI + 0.1, 1e-9));
  EXPECT_TRUE(areAnglesEqual(-TWO_PI, 4 * PI, 1e-6));
  EXPECT_FALSE(areAnglesEqual(0.1, 0.2, 0.05));
  EXPECT_FALSE(areAnglesEqual(PI - 1e-3, -PI + 1e-9, 1e-6));
  // The difference must be strictly below the tolerance, so with a tolerance of zero or less even
  // an angle and itself count as different.
  for (double angle : {0.0, 1.0, PI, -PI})
  {
    EXPECT_FALSE(areAnglesEqual(angle, angle, 0.0)) << angle;
    EXPECT_FALSE(areAnglesEqual(angle, angle, -1.0)) << angle;
  }
}

TEST(AngleTest, V3AreAnglesEqualNeedsEveryComponent)
{
  // The first two components match only after wrapping, by a full turn and across the seam at pi.
  EXPECT_TRUE(v3AreAnglesEqual(Vec3(0.1, PI, -1.0), Vec3(TWO_PI + 0.1, -PI, -1.0), 1e-9));
  EXPECT_FALSE(v3AreAnglesEqual(Vec3(0.1, PI, -1.0), Vec3(0.1, PI, -1.1), 1e-9));
  EXPECT_FALSE(v3AreAnglesEqual(Vec3(0.2, PI, -1.0), Vec3(0.1, PI, -1.0), 1e-9));
}

TEST(AngleTest, AngleDifferenceTurnsTheShortWay)
{
  struct Case
  {
    double first;
    double second;
    double expected;
  };
  // The result is second minus first, wrapped. From 0.1 to TWO_PI - 0.1 the plain difference is 2
  // pi - 0.2, so the short way is -0.2. A half turn is reported as +PI in both directions.
  const Case cases[] = {
    {0, HALF_PI, HALF_PI},
    {HALF_PI, 0, -HALF_PI},
    {0.1, TWO_PI - 0.1, -0.2},
    {PI, 0, PI},
    {0, PI, PI},
    {-PI, PI, 0},
    {3 * PI, 0, PI},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.expected, angleDifference(c.first, c.second), 1e-15) << c.first << " -> " << c.second;
  EXPECT_EQ(PI, angleDifference(PI, 0));
  EXPECT_EQ(PI, angleDifference(0, PI));
}

TEST(AngleTest, IsHalfTurnAllowsTheNoiseOfWrapping)
{
  struct Case
  {
    double angle;
    bool expected;
  };
  // 3.141592653589793 lies 1.2e-16 below pi; 0.5e-10 and 2e-10 lie on either side of the snap threshold.
  const Case cases[] = {
    {3.141592653589793, true},
    {-3.141592653589793, true},
    {3.141592653589793 + 0.5e-10, true},
    {-3.141592653589793 - 0.5e-10, true},
    {3.141592653589793 - 0.5e-10, true},
    {3.141592653589793 + 2e-10, false},
    {3.141592653589793 - 2e-10, false},
    {-3.141592653589793 + 2e-10, false},
    {0.0, false},
    {6.283185307179586, false},
    {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, isHalfTurn(c.angle)) << c.angle;
}

TEST(AngleTest, AngleDifferenceDegTurnsTheShortWay)
{
  // 10 - 350 = -340, and adding a full turn gives 20.
  EXPECT_NEAR(20.0, angleDifferenceDeg(350, 10), 1e-12);
  EXPECT_NEAR(-20.0, angleDifferenceDeg(10, 350), 1e-12);
  EXPECT_NEAR(180.0, angleDifferenceDeg(0, 180), 1e-12);
}

TEST(AngleTest, InverseTrigonometryClampsItsArgument)
{
  // Without the clamp, std::acos would return NaN for an argument just above 1, which rounding in
  // a dot product easily produces.
  EXPECT_EQ(0.0, inverseCosine(1.0000001));
  EXPECT_EQ(PI, inverseCosine(-1.0));
  EXPECT_EQ(PI, inverseCosine(-3.0));
  EXPECT_EQ(std::acos(0.5), inverseCosine(0.5));
  EXPECT_EQ(-HALF_PI, inverseSine(-2.0));
  EXPECT_EQ(HALF_PI, inverseSine(1.0));
  EXPECT_EQ(std::asin(-0.25), inverseSine(-0.25));
  // NaN must pass through the clamp and not be turned into one of the limits.
  EXPECT_TRUE(std::isnan(inverseCosine(std::nan(""))));
  EXPECT_TRUE(std::isnan(inverseSine(std::nan(""))));
}

TEST(AngleTest, RotateEulerAngleComposesFirstThenSecond)
{
  const double tolerance = 1e-12;
  // Two turns about the same axis simply add: 0.3 + 0.4 = 0.7.
  EXPECT_TRUE(v3AreAnglesEqual(Vec3(0.7, 0, 0), rotateEulerAngle(Vec3(0.3, 0, 0), Vec3(0.4, 0, 0)), tolerance));
  const Vec3 orientation(1.0, 0.2, -0.4);
  EXPECT_TRUE(v3AreAnglesEqual(orientation, rotateEulerAngle(orientation, Vec3()), tolerance));
  // Yaw, pitch and roll compose as the intrinsic Z-Y-X sequence, so pitch then roll gives both.
  EXPECT_TRUE(v3AreAnglesEqual(Vec3(0, 0.5, 0.3), rotateEulerAngle(Vec3(0, 0.5, 0), Vec3(0, 0, 0.3)), tolerance));
  // The same two rotations in the other order give another orientation, so swapped arguments would
  // be noticed.
  EXPECT_FALSE(v3AreAnglesEqual(Vec3(0, 0.5, 0.3), rotateEulerAngle(Vec3(0, 0, 0.3), Vec3(0, 0.5, 0)), tolerance));
}

}
}
