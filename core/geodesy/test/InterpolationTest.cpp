#include "core/geodesy/Interpolation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/time/Angle.h"

using namespace kelCore;

TEST(InterpolationTest, InterpolatesVectorsComponentByComponent)
{
  EXPECT_EQ(Vec3(1.5, -2, 12.5), linearInterpolate(Vec3(1, 0, 10), Vec3(2, -4, 15), 0.5));
  EXPECT_EQ(Vec3(1, 0, 10), linearInterpolate(Vec3(1, 0, 10), Vec3(2, -4, 15), 0.0));
}

TEST(InterpolationTest, InterpolatesAnglesTheShortWay)
{
  EXPECT_EQ(0.0, linearInterpolateAngle(350 * DEG2RAD, 10 * DEG2RAD, 0.5));
  EXPECT_EQ(0.0, linearInterpolateAngle(10 * DEG2RAD, 350 * DEG2RAD, 0.5));
  EXPECT_NEAR(15 * DEG2RAD, linearInterpolateAngle(10 * DEG2RAD, 20 * DEG2RAD, 0.5), 1e-15);
  // Across 0 at a quarter of the way from 350 degrees: 355 degrees.
  EXPECT_NEAR(355 * DEG2RAD, linearInterpolateAngle(350 * DEG2RAD, 10 * DEG2RAD, 0.25), 1e-14);
  // Inputs outside [0, 2pi) are reduced first.
  EXPECT_NEAR(15 * DEG2RAD, linearInterpolateAngle((10 - 360) * DEG2RAD, (20 + 720) * DEG2RAD, 0.5), 1e-14);
}

/// Two angles in degrees, each written with `fromTurns` and `toTurns` whole turns more, the fraction of the way
/// between them and the angle there in degrees (modulo a turn) worked out by hand.
struct HalfTurnCase
{
  double from;
  double to;
  double t;
  double expected;
};

/// Degrees as a scenario file's reader takes them into radians: converted, then wrapped into `extents`.
double readDegrees(double degrees, AngleExtents extents)
{
  return angFix(degrees * DEG2RAD, extents);
}

/// The result in degrees less the expected one, on the circle: 0 where they are the same direction.
double offTheCircle(double resultRadians, double expectedDegrees)
{
  return std::remainder(resultRadians * RAD2DEG - expectedDegrees, 360.0);
}

TEST(InterpolationTest, HeadingsHalfATurnApartGoTheSameWayHoweverManyTurnsTheyCarry)
{
  // Exactly half a turn apart: the way that does not cross 0. Just under and just over half a turn: the short way.
  const HalfTurnCase cases[] = {
    {132.0, 312.0, 0.25, 177.0},
    {312.0, 132.0, 0.25, 267.0},
    {1.0, 181.0, 0.5, 91.0},
    {186.0, 6.0, 0.75, 51.0},
    {4.0, 184.0, 0.1, 22.0},
    {132.0, 312.0 - 1e-6, 0.25, 132.0 + (180.0 - 1e-6) * 0.25},
    {132.0, 312.0 + 1e-6, 0.25, 132.0 - (180.0 - 1e-6) * 0.25},
  };
  for (const HalfTurnCase& c : cases)
    for (int fromTurns = -1; fromTurns <= 1; ++fromTurns)
      for (int toTurns = -1; toTurns <= 1; ++toTurns)
      {
        const double from = readDegrees(c.from + 360.0 * fromTurns, EXTENTS_ZERO_TO_TWO_PI);
        const double to = readDegrees(c.to + 360.0 * toTurns, EXTENTS_ZERO_TO_TWO_PI);
        EXPECT_NEAR(0.0, offTheCircle(linearInterpolateAngle(from, to, c.t), c.expected), 1e-9)
          << c.from << " " << c.to << " turns " << fromTurns << " " << toTurns;
        EXPECT_NEAR(0.0, offTheCircle(AngleSpan::heading(from, to).at(c.t), c.expected), 1e-9)
          << c.from << " " << c.to << " turns " << fromTurns << " " << toTurns;
      }
}

TEST(InterpolationTest, SignedAnglesHalfATurnApartGoTheSameWayHoweverManyTurnsTheyCarry)
{
  // Exactly half a turn apart: the way of increasing angle. Just under and just over half a turn: the short way.
  const HalfTurnCase cases[] = {
    {-179.0, 1.0, 0.25, -134.0},
    {1.0, -179.0, 0.25, 46.0},
    {-177.0, 3.0, 0.5, -87.0},
    {-48.0, 132.0, 0.75, 87.0},
    {90.0, -90.0, 0.5, 180.0},
    {-48.0, 132.0 - 1e-6, 0.25, -48.0 + (180.0 - 1e-6) * 0.25},
    {-48.0, 132.0 + 1e-6, 0.25, -48.0 - (180.0 - 1e-6) * 0.25},
  };
  for (const HalfTurnCase& c : cases)
    for (int fromTurns = -1; fromTurns <= 1; ++fromTurns)
      for (int toTurns = -1; toTurns <= 1; ++toTurns)
      {
        const double from = readDegrees(c.from + 360.0 * fromTurns, EXTENTS_MINUS_PI_TO_PI);
        const double to = readDegrees(c.to + 360.0 * toTurns, EXTENTS_MINUS_PI_TO_PI);
        EXPECT_NEAR(0.0, offTheCircle(AngleSpan::signedAngle(from, to).at(c.t), c.expected), 1e-9)
          << c.from << " " << c.to << " turns " << fromTurns << " " << toTurns;
      }
}

TEST(InterpolationTest, InterpolatesAnglesOverAbscissa)
{
  EXPECT_EQ(0.7, linearInterpolateAngle(0.2, 0.7, 5.0, 5.0, 5.0));
  EXPECT_NEAR(0.45, linearInterpolateAngle(0.2, 0.7, 0.0, 1.0, 2.0), 1e-15);
}

TEST(InterpolationTest, NewtonInterpolationIsExactForQuadratics)
{
  // y = x^2 - 2x + 3 through x = 1, 2, 4.
  const double xs[3] = {1, 2, 4};
  const double ys[3] = {2, 3, 11};
  double y = -1;
  EXPECT_EQ(0, newtonInterp(3.0, xs, ys, y));
  EXPECT_DOUBLE_EQ(6.0, y);
  EXPECT_EQ(0, newtonInterp(1.0, xs, ys, y));
  EXPECT_DOUBLE_EQ(2.0, y);
  EXPECT_EQ(0, newtonInterp(4.0, xs, ys, y));
  EXPECT_DOUBLE_EQ(11.0, y);

  y = -1;
  EXPECT_EQ(1, newtonInterp(0.5, xs, ys, y));
  EXPECT_EQ(1, newtonInterp(4.5, xs, ys, y));
  EXPECT_EQ(-1.0, y);

  // Descending abscissas work the same way.
  const double xsDown[3] = {4, 2, 1};
  const double ysDown[3] = {11, 3, 2};
  EXPECT_EQ(0, newtonInterp(3.0, xsDown, ysDown, y));
  EXPECT_DOUBLE_EQ(6.0, y);
}

TEST(InterpolationTest, InverseInterpolationSolvesForAbscissa)
{
  const double xs[3] = {1, 2, 4};
  const double ys[3] = {2, 3, 11};
  double x = -1;
  EXPECT_EQ(0, invLinearInterp(2.0, xs, ys, 1e-12, x));
  EXPECT_DOUBLE_EQ(1.0, x);
  EXPECT_EQ(0, invLinearInterp(6.0, xs, ys, 1e-12, x));
  EXPECT_NEAR(3.0, x, 1e-9);

  x = -1;
  EXPECT_EQ(1, invLinearInterp(1.0, xs, ys, 1e-12, x));
  EXPECT_EQ(1, invLinearInterp(12.0, xs, ys, 1e-12, x));
  EXPECT_EQ(-1.0, x);
}

TEST(InterpolationTest, InverseInterpolationEndsOnUnsettledAndNonFiniteInput)
{
  // A zero tolerance with a curve that never repeats a value exactly runs out of steps.
  const double xs[3] = {0, 1, 2};
  const double ys[3] = {0, 0.9, 1};
  double x = -1;
  const int rc = invLinearInterp(0.95, xs, ys, -1.0, x);
  EXPECT_EQ(2, rc);
  EXPECT_EQ(-1.0, x);

  // NaN passes the range test (every comparison is false) and ends after the step limit.
  EXPECT_EQ(2, invLinearInterp(std::nan(""), xs, ys, 1e-9, x));
  EXPECT_EQ(-1.0, x);
}
