/*
 * Covers the value types behind the motion containers: the wrapping of angles in MotionStateUD,
 * the link between speed and velocity, deep copies, and the free functions that interpolate
 * platform, gate and beam states. Each interpolation takes two states, a time between them and a
 * result object that the caller reuses. What the result held before can therefore survive a call,
 * and several tests depend on that. Angles must go the short way round through north, and values
 * that one side lacks must not be made up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/MotionStateUD.h"

namespace
{

using kelCore::DEG2RAD;
using kelCore::PI;

TEST(MotionStateUDTest, WrapsYawIntoAFullTurn)
{
  const struct
  {
    // Yaw lies from 0 up to but not including 2 pi, so 2 pi becomes 0 and 7.0 becomes about 0.717.
    // A tiny negative such as -1e-12 becomes exactly 0 and not a value just below a full turn.
    double in;
    double out;
  } cases[] = {{-0.5, 2 * PI - 0.5}, {2 * PI, 0.0}, {7.0, 7.0 - 2 * PI}, {-1e-12, 0.0}, {1.0, 1.0}};
  MotionStateUD state(0.0, nullptr, nullptr);
  for (const auto& c : cases)
  {
    state.SetYaw(c.in);
    EXPECT_DOUBLE_EQ(c.out, state.orientation()[0]) << c.in;
  }
}

TEST(MotionStateUDTest, WrapsPitchAndRollIntoHalfTurns)
{
  const struct
  {
    // Both ends of -pi to pi are kept as they are; beyond them a full turn is added or taken off,
    // so 4.0 becomes about -2.283.
    double in;
    double out;
  } cases[] = {{3.0, 3.0}, {PI, PI}, {-PI, -PI}, {4.0, 4.0 - 2 * PI}, {-4.0, 2 * PI - 4.0}};
  MotionStateUD state(0.0, nullptr, nullptr);
  for (const auto& c : cases)
  {
    state.SetPitch(c.in);
    state.SetRoll(c.in);
    EXPECT_DOUBLE_EQ(c.out, state.orientation()[1]) << c.in;
    EXPECT_DOUBLE_EQ(c.out, state.orientation()[2]) << c.in;
  }
}

TEST(MotionStateUDTest, WrapsLatitudeAndLongitudeWithoutClamping)
{
  MotionStateUD state(0.0, nullptr, nullptr);
  state.SetLLA(2.0, 3.5, -12.0);
  // 2.0 rad is past the pole at about 1.571 and is still stored unchanged, while the longitude 3.5
  // wraps to about -2.783.
  EXPECT_EQ(2.0, state.lla()[0]);
  EXPECT_DOUBLE_EQ(3.5 - 2 * PI, state.lla()[1]);
  EXPECT_EQ(-12.0, state.lla()[2]);
}

TEST(MotionStateUDTest, SpeedFollowsYawAndPitch)
{
  const double orientation[] = {PI / 2, 0.0, 0.0};
  MotionStateUD state(0.0, nullptr, orientation);
  // A negative speed leaves the new state at rest.
  state.SetSpeed(-1.0);
  EXPECT_EQ(0.0, state.Speed());
  state.SetSpeed(10.0);
  // A yaw of 90 degrees with level pitch puts the whole speed in the first component, east. The
  // tolerance is needed because the cosine of pi / 2 is not exactly 0 in doubles.
  EXPECT_NEAR(10.0, state.velocity()[0], 1e-12);
  EXPECT_NEAR(0.0, state.velocity()[1], 1e-12);
  EXPECT_NEAR(0.0, state.velocity()[2], 1e-12);
  EXPECT_DOUBLE_EQ(10.0, state.Speed());
}

TEST(MotionStateUDTest, CopiesOwnTheirAcceleration)
{
  MotionStateUD state(1.0, nullptr, nullptr);
  const double acceleration[] = {1.0, 2.0, 3.0};
  state.setAcceleration(acceleration);
  MotionStateUD copy(state);
  ASSERT_NE(nullptr, copy.acceleration());
  // Acceleration is optional and reached by pointer, with null for none. Different addresses show
  // that a copy has its own values.
  EXPECT_NE(state.acceleration(), copy.acceleration());
  EXPECT_EQ(3.0, copy.acceleration()[2]);
  MotionStateUD plain(2.0, nullptr, nullptr);
  copy = plain;
  // Assigning from a state without acceleration must also clear the one the target had.
  EXPECT_EQ(nullptr, copy.acceleration());
  EXPECT_EQ(2.0, copy.time);
}

TEST(MotionStateUDTest, InterpolatesAnglesTheShortWayRound)
{
  const double first[] = {350 * DEG2RAD, 0.0, 0.0};
  const double second[] = {20 * DEG2RAD, 0.0, 0.0};
  const double lla[] = {0.0, 0.0, 0.0};
  MotionStateUD a(0.0, lla, first);
  MotionStateUD b(10.0, lla, second);
  MotionStateUD result(0.0, nullptr, nullptr);
  InterpolateMotionStateUD(&a, &b, 5.0, result);
  EXPECT_EQ(5.0, result.time);
  // From 350 to 20 degrees is 30 degrees through north, so halfway is 365, which wraps to 5. A
  // plain average would give 185.
  EXPECT_NEAR(5 * DEG2RAD, result.orientation()[0], 1e-12);

  GateStateUD g1(0.0, 0, 0, 0, 1, 1, 10 * DEG2RAD, 0.0);
  GateStateUD g2(4.0, 0, 0, 0, 1, 1, 350 * DEG2RAD, 0.0);
  GateStateUD gate(0.0, 0, 0, 0, 0, 0, 0, 0);
  InterpolateGateStateUD(&g1, &g2, 1.0, gate);
  // A quarter of the way from 10 down to -10 degrees is 10 - 5 = 5; the long way round would give
  // 95.
  EXPECT_NEAR(5 * DEG2RAD, gate.azimuth(), 1e-12);

  BeamStateUD b1(0.0, 100.0, 350 * DEG2RAD, 0.0);
  BeamStateUD b2(2.0, 300.0, 10 * DEG2RAD, 0.0);
  BeamStateUD beam(0.0, 0, 0, 0);
  InterpolateBeamStateUD(&b1, &b2, 1.0, beam);
  EXPECT_NEAR(0.0, beam.azimuth(), 1e-12);
  EXPECT_DOUBLE_EQ(200.0, beam.range());
}

TEST(MotionStateUDTest, InterpolatesPositionsAlongTheMeridian)
{
  const double north[] = {0.2, 0.5, 1000.0};
  const double south[] = {0.1, 0.5, 3000.0};
  MotionStateUD a(0.0, south, nullptr);
  MotionStateUD b(2.0, north, nullptr);
  MotionStateUD result(0.0, nullptr, nullptr);
  InterpolateMotionStateUD(&a, &b, 1.0, result);
  EXPECT_GT(result.lla()[0], 0.1);
  EXPECT_LT(result.lla()[0], 0.2);
  EXPECT_NEAR(0.5, result.lla()[1], 1e-12);
  // Altitude is a plain average of 3000 and 1000, so it is compared exactly, unlike the latitude.
  EXPECT_EQ(2000.0, result.lla()[2]);
}

TEST(MotionStateUDTest, AccelerationIsInterpolatedOnlyWhenBothStatesHaveOne)
{
  const double lla[] = {0.0, 0.0, 0.0};
  MotionStateUD a(0.0, lla, nullptr);
  MotionStateUD b(2.0, lla, nullptr);
  MotionStateUD result(0.0, nullptr, nullptr);
  const double kept[] = {7.0, 8.0, 9.0};
  result.setAcceleration(kept);
  InterpolateMotionStateUD(&a, &b, 1.0, result);
  ASSERT_NE(nullptr, result.acceleration());
  // Neither input has an acceleration, so the one already in the result is left alone and not
  // cleared.
  EXPECT_EQ(7.0, result.acceleration()[0]);

  const double first[] = {0.0, 2.0, 4.0};
  const double second[] = {2.0, 4.0, 8.0};
  a.setAcceleration(first);
  b.setAcceleration(second);
  InterpolateMotionStateUD(&a, &b, 1.0, result);
  EXPECT_EQ(1.0, result.acceleration()[0]);
  EXPECT_EQ(6.0, result.acceleration()[2]);
}

TEST(MotionStateUDTest, AnInterpolatedVelocityOrOrientationIsGivenOnlyWhenBothStatesHaveOne)
{
  const double lla[] = {0.0, 0.0, 0.0};
  MotionStateUD a(0.0, lla, nullptr);
  MotionStateUD b(2.0, lla, nullptr);
  MotionStateUD result(0.0, nullptr, nullptr);
  a.setVelocity(4.0, 0.0, 0.0);
  InterpolateMotionStateUD(&a, &b, 1.0, result);
  EXPECT_FALSE(result.velocityGiven());
  // The value is still computed, (4 + 0) / 2 = 2; only the flag says it does not rest on two given
  // velocities.
  EXPECT_EQ(2.0, result.velocity()[0]);
  // Setting a speed of 0 still marks the velocity as given, so being given is separate from being
  // non-zero.
  b.SetSpeed(0.0);
  InterpolateMotionStateUD(&a, &b, 1.0, result);
  EXPECT_TRUE(result.velocityGiven());
  // An orientation the file gave one of them not, which goes to the host to be worked out, and its copy.
  EXPECT_TRUE(result.orientationGiven());
  b.setOrientationGiven(false);
  InterpolateMotionStateUD(&a, &b, 1.0, result);
  EXPECT_FALSE(result.orientationGiven());
  EXPECT_FALSE(MotionStateUD(b).orientationGiven());
  // Swaps the inputs, so that the state without an orientation comes first as well as second.
  InterpolateMotionStateUD(&b, &a, 1.0, result);
  EXPECT_FALSE(result.orientationGiven());
}

TEST(MotionStateUDTest, AMissingGateWidthOrHeightStaysMissing)
{
  // -1 stands for a missing width or height. Averaging it as a number would give a width of (-1 +
  // 4) / 2 = 1.5, so one missing side makes the result missing.
  GateStateUD a(0.0, 10, 20, 15, -1, 2, 0, 0);
  GateStateUD b(2.0, 30, 40, 35, 4, -1, 0, 0);
  GateStateUD result(0.0, 0, 0, 0, 0, 0, 0, 0);
  InterpolateGateStateUD(&a, &b, 1.0, result);
  EXPECT_EQ(-1.0, result.width);
  EXPECT_EQ(-1.0, result.height);
  EXPECT_EQ(20.0, result.minRange);
  EXPECT_EQ(30.0, result.maxRange);
  EXPECT_EQ(25.0, result.centroid);
}

TEST(MotionStateUDTest, ZeroCrossingKeepsToTheShortArc)
{
  EXPECT_DOUBLE_EQ(1.5, checkZeroCrossing(0.5, 2.0, 1.0));
  // The two angles are 0.3 apart across zero, so the middle is 0.1 - 0.15 = -0.05, wrapped to 2 pi
  // - 0.05. At a fraction of 0.5 the order of the angles makes no difference.
  EXPECT_NEAR(2 * PI - 0.05, checkZeroCrossing(0.5, 0.1, 2 * PI - 0.2), 1e-12);
  EXPECT_NEAR(2 * PI - 0.05, checkZeroCrossing(0.5, 2 * PI - 0.2, 0.1), 1e-12);
}

}
