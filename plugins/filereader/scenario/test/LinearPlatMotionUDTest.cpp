/*
 * Exercises the container of a platform's motion states: lookup, neighbours, deletion, end points,
 * derived velocities and angles, culling, validity and assignment. The fixture writes straight
 * into the container that the platform creates for itself, while the platform supplies the
 * interpolation switch and receives the flags for derived velocity and orientation. One test
 * outside the fixture adds its state through the platform instead, because that is how the
 * platform becomes static. Angles are in radians and times in seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

using kelCore::DEG2RAD;

/// A platform whose container is filled directly, bypassing the platform's checks.
class LinearPlatMotionUDTest : public ::testing::Test
{
protected:
  // The cast relies on a new PlatformUD holding a LinearPlatMotionUD; a test that calls SetMotion
  // with another type would break it.
  LinearPlatMotionUD& motion() { return *static_cast<LinearPlatMotionUD*>(platform.motion()); }

  // Returns a plain pointer to a state the container now owns. It is good until that state is
  // deleted or replaced by another at the same time, and DeleteItem needs it to identify the
  // state.
  MotionStateUD* add(double time, double lat, double lon = 0.0, double yaw = 0.0)
  {
    const double lla[] = {lat, lon, 100.0};
    const double ori[] = {yaw, 0.0, 0.0};
    auto state = std::make_unique<MotionStateUD>(time, lla, ori);
    MotionStateUD* added = state.get();
    motion().AddState(std::move(state));
    return added;
  }

  PlatformUD platform{nullptr, nullptr};
};

TEST_F(LinearPlatMotionUDTest, AStateAtAnExistingTimeReplacesTheOldOne)
{
  add(5.0, 0.1);
  add(5.0, 0.2);
  EXPECT_EQ(1u, motion().Size());
  EXPECT_EQ(0.2, motion().EndPoint()->lla()[0]);
  EXPECT_EQ(5.0, motion().lastAddedTime());
  // Times are compared exactly: 1e-12 is far above the spacing of doubles near 5, so this is a
  // different key.
  add(5.0 + 1e-12, 0.3);
  EXPECT_EQ(2u, motion().Size()) << "near-equal times are two states";
}

TEST_F(LinearPlatMotionUDTest, StartAndEndOfAnEmptyContainerAreTheBogusTime)
{
  EXPECT_EQ(-987654321.0, motion().StartTime());
  EXPECT_EQ(-987654321.0, motion().EndTime());
  EXPECT_EQ(nullptr, motion().EndPoint());
}

TEST_F(LinearPlatMotionUDTest, LooksUpStatesAtTheEdges)
{
  add(10.0, 0.1);
  add(20.0, 0.2);
  // Null position and orientation are accepted, which makes a blank state to receive results.
  MotionStateUD out(-3.0, nullptr, nullptr);
  EXPECT_FALSE(motion().GetState(5.0, &out));
  EXPECT_EQ(-3.0, out.time) << "the output stays untouched";
  EXPECT_TRUE(motion().GetState(10.0, &out));
  EXPECT_EQ(10.0, out.time);
  EXPECT_EQ(0.1, out.lla()[0]);
  EXPECT_TRUE(motion().GetState(30.0, &out));
  EXPECT_EQ(20.0, out.time) << "the last state keeps its own time";
  EXPECT_FALSE(motion().GetState(15.0, nullptr));
}

TEST_F(LinearPlatMotionUDTest, InterpolatesOrHoldsBetweenStates)
{
  add(10.0, 0.1);
  add(20.0, 0.2);
  MotionStateUD out(0.0, nullptr, nullptr);
  EXPECT_TRUE(motion().GetState(15.0, &out));
  EXPECT_EQ(15.0, out.time);
  // The latitude is only bounded and not compared with 0.15, so the test does not depend on how
  // positions are interpolated.
  EXPECT_GT(out.lla()[0], 0.1);
  EXPECT_LT(out.lla()[0], 0.2);

  platform.setInterpolate(false);
  EXPECT_TRUE(motion().GetState(15.0, &out));
  EXPECT_EQ(10.0, out.time);
  EXPECT_EQ(0.1, out.lla()[0]);
}

// Both searches are strict: a state exactly at the given time is neither before nor after it, so
// the first state has no predecessor and the last no successor.
TEST_F(LinearPlatMotionUDTest, FindsThePointsAroundATime)
{
  add(10.0, 0.1);
  add(20.0, 0.2);
  MotionStateUD out(0.0, nullptr, nullptr);
  double time = 10.0;
  EXPECT_TRUE(motion().GetPointAfter(time, &out));
  EXPECT_EQ(20.0, out.time);
  EXPECT_FALSE(motion().GetPointBefore(time, &out));
  time = 20.0;
  EXPECT_FALSE(motion().GetPointAfter(time, &out));
  EXPECT_TRUE(motion().GetPointBefore(time, &out));
  EXPECT_EQ(10.0, out.time);
}

TEST_F(LinearPlatMotionUDTest, DeletesOnlyTheGivenState)
{
  MotionStateUD* state = add(10.0, 0.1);
  MotionStateUD other(10.0, nullptr, nullptr);
  // Time and address must both match. This state has the right time but is another object; the
  // next call has the right object but the wrong time.
  EXPECT_FALSE(motion().DeleteItem(10.0, &other));
  EXPECT_FALSE(motion().DeleteItem(11.0, state));
  EXPECT_TRUE(motion().DeleteItem(10.0, state));
  EXPECT_EQ(0u, motion().Size());
}

TEST_F(LinearPlatMotionUDTest, AddsAnEndPointToASingleState)
{
  ErrorStreamCapture capture;
  // With no state to copy, the call reports the problem on the error stream and adds nothing, so
  // the capture has to exist before it.
  motion().AddEndPoint(9.0);
  EXPECT_EQ("empty motion list!\n", capture.text());

  const double lla[] = {0.1, 0.2, 50.0};
  const double ori[] = {1.0, 0.2, 0.0};
  auto state = std::make_unique<MotionStateUD>(5.0, lla, ori);
  state->SetSpeed(12.0);
  motion().AddState(std::move(state));
  motion().AddEndPoint(9.0);
  ASSERT_EQ(2u, motion().Size());
  const MotionStateUD& end = *motion().EndPoint();
  EXPECT_EQ(9.0, end.time);
  EXPECT_EQ(0.1, end.lla()[0]);
  EXPECT_EQ(1.0, end.orientation()[0]);
  EXPECT_EQ(0.2, end.orientation()[1]);
  EXPECT_DOUBLE_EQ(12.0, end.Speed());
  // The end point does not count as an added state, so the last added time stays at 5.
  EXPECT_EQ(5.0, motion().lastAddedTime());
  // With two states present the list already has an end, so nothing is added at 11.
  motion().AddEndPoint(11.0);
  EXPECT_EQ(2u, motion().Size());
}

TEST_F(LinearPlatMotionUDTest, AStaticStateGetsNoEndPoint)
{
  // A time of -1 marks a static state, which has no movement to extend to time 9.
  add(-1.0, 0.1);
  motion().AddEndPoint(9.0);
  EXPECT_EQ(1u, motion().Size());
}

TEST_F(LinearPlatMotionUDTest, DerivesVelocitiesFromNeighbours)
{
  // About 111 m of latitude per 0.001 degree... one arc-second north in 10 s.
  add(0.0, 0.0);
  // 1e-5 rad times a meridian radius of about 6.34e6 m is about 63 m, and over 10 s that gives 6.3
  // m/s north. The first and last states, with a neighbour on one side only, must get it too.
  add(10.0, 1e-5);
  add(20.0, 2e-5);
  motion().CalculateVelocities();
  EXPECT_TRUE(platform.velocityGiven());
  for (const auto& entry : motion().states())
  {
    EXPECT_NEAR(0.0, entry.second->velocity()[0], 1e-6);
    EXPECT_NEAR(6.3, entry.second->velocity()[1], 0.1) << entry.first;
  }
}

TEST_F(LinearPlatMotionUDTest, FlightPathOrientationFollowsTheVelocity)
{
  // The yaw of 1 rad is a wrong value on purpose: due east is 90 degrees, so both states must have
  // theirs overwritten.
  add(0.0, 0.0, 0.0, 1.0);
  add(10.0, 0.0, 1e-5, 1.0);
  motion().CalculateFlightPathAnglePitch();
  EXPECT_TRUE(platform.orientationGiven());
  for (const auto& entry : motion().states())
    EXPECT_NEAR(90 * DEG2RAD, entry.second->orientation()[0], 1e-6) << "eastward";
}

TEST_F(LinearPlatMotionUDTest, CullsStatesWithinTheTolerance)
{
  add(0.0, 0.0);
  add(10.0, 0.0);
  // Two states are the two ends of the track, so there is nothing between them to drop.
  EXPECT_FALSE(motion().cull(1.0f));
  add(5.0, 0.001 * DEG2RAD);
  motion().DeleteItem(10.0, motion().EndPoint());
  // The latitudes 0, 0.001 and 0.002 degrees at 0, 5 and 10 s lie on an even line, so the middle
  // state adds nothing and goes.
  add(10.0, 0.002 * DEG2RAD);
  EXPECT_TRUE(motion().cull(0.01f));
  ASSERT_EQ(2u, motion().Size());
  EXPECT_EQ(0.0, motion().StartTime());
  EXPECT_EQ(10.0, motion().EndTime());
  // One degree is about 111 km off the line between the ends, so this state must stay.
  add(5.0, 1.0 * DEG2RAD);
  EXPECT_FALSE(motion().cull(0.01f));
}

TEST_F(LinearPlatMotionUDTest, ValidityNeedsStatesInTheSaveWindow)
{
  DataFormatUD format;
  format.saveBgn = 0.0;
  format.saveEnd = 100.0;
  EXPECT_FALSE(motion().Valid(&format));
  add(50.0, 0.1);
  EXPECT_TRUE(motion().Valid(&format));
  // The single state at 50 is now before the window. A beam would still be valid here, but a
  // platform is not.
  format.saveBgn = 60.0;
  EXPECT_FALSE(motion().Valid(&format));
}

TEST(LinearPlatMotionUDStaticTest, AStaticPlatformIsValidWhateverTheWindow)
{
  PlatformUD platform(nullptr, nullptr);
  DataFormatUD format;
  format.saveBgn = 10.0;
  format.saveEnd = 20.0;
  EXPECT_FALSE(platform.motion()->Valid(&format)) << "empty is never valid";
  const double lla[] = {0.1, 0.1, 0.0};
  // Goes through the platform and not the container, so that the platform registers itself as
  // static. The time of -1 lies outside 10 to 20 and still passes.
  ASSERT_EQ(UD_NO_ERROR, platform.AddState(-1.0, lla, nullptr, nullptr, nullptr));
  EXPECT_TRUE(platform.isStatic());
  EXPECT_TRUE(platform.motion()->Valid(&format));
}

TEST_F(LinearPlatMotionUDTest, AssignmentCopiesTheStates)
{
  add(1.0, 0.1);
  add(2.0, 0.2);
  LinearPlatMotionUD copy;
  // Shares the time 2 with a source state, so assignment must replace it: the size is 2, not 3,
  // and the latitude becomes 0.2.
  copy.AddState(std::make_unique<MotionStateUD>(2.0, nullptr, nullptr));
  copy = motion();
  EXPECT_EQ(2u, copy.Size());
  EXPECT_EQ(-987654321.0, copy.lastAddedTime()) << "the destination held states";
  EXPECT_EQ(0.2, copy.EndPoint()->lla()[0]);
  EXPECT_NE(motion().EndPoint(), copy.EndPoint());
  // The owner is not taken over from the source, so the copy stays unattached.
  EXPECT_EQ(nullptr, copy.owner());
}

}
