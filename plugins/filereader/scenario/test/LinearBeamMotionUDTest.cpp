/*
 * Checks how a beam's time-keyed states are stored, looked up, validated and copied. The fixture
 * hands a new container to an entity, because the choice between interpolating and holding is set
 * on the entity and not on the container. States go in through AddState, and lookups write into a
 * BeamStateUD that the test supplies.
 */
#include <gtest/gtest.h>

#include "core/time/Angle.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"

namespace
{

using kelCore::DEG2RAD;

/// A beam container attached to an entity, which supplies the interpolation switch.
class LinearBeamMotionUDTest : public ::testing::Test
{
protected:
  LinearBeamMotionUDTest()
  {
    owner.SetMotion(std::make_unique<LinearBeamMotionUD>());
    // The entity owns the container, so this raw pointer stays good only while no test calls
    // SetMotion again.
    motion = static_cast<LinearBeamMotionUD*>(owner.motion());
  }

  void add(double time, double range, double azimuth)
  {
    motion->AddState(std::make_unique<BeamStateUD>(time, range, azimuth, 0.0));
  }

  PlatformUD owner{nullptr, nullptr};
  LinearBeamMotionUD* motion;
};

TEST_F(LinearBeamMotionUDTest, AStateAtAnExistingTimeReplacesTheOldOne)
{
  EXPECT_EQ(-987654321.0, motion->StartTime());
  EXPECT_EQ(-987654321.0, motion->EndTime());
  add(5.0, 100.0, 0.0);
  add(5.0, 200.0, 0.0);
  EXPECT_EQ(1u, motion->Size());
  EXPECT_EQ(200.0, motion->EndPoint()->range());
  EXPECT_EQ(5.0, motion->lastAddedTime());
}

TEST_F(LinearBeamMotionUDTest, CopiesAtTheEdgesCarryTheRequestedTime)
{
  add(10.0, 100.0, 10 * DEG2RAD);
  add(20.0, 300.0, 30 * DEG2RAD);
  // The start time of -3 matches no state, so it shows whether a refused lookup wrote to the
  // output.
  BeamStateUD out(-3.0, 0, 0, 0);
  EXPECT_FALSE(motion->GetState(5.0, &out));
  EXPECT_EQ(-3.0, out.time);
  EXPECT_TRUE(motion->GetState(10.0, &out));
  EXPECT_EQ(10.0, out.time);
  EXPECT_EQ(100.0, out.range());
  EXPECT_TRUE(motion->GetState(25.0, &out));
  EXPECT_EQ(25.0, out.time) << "unlike a platform's, the last state takes the requested time";
  EXPECT_EQ(300.0, out.range());
  EXPECT_FALSE(motion->GetState(15.0, nullptr));
}

TEST_F(LinearBeamMotionUDTest, InterpolatesOrHoldsBetweenStates)
{
  add(10.0, 100.0, 10 * DEG2RAD);
  add(20.0, 300.0, 30 * DEG2RAD);
  BeamStateUD out(0, 0, 0, 0);
  EXPECT_TRUE(motion->GetState(15.0, &out));
  EXPECT_EQ(15.0, out.time);
  // Halfway from 10 to 20: 100 + 0.5 * (300 - 100) = 200, and likewise 10 + 0.5 * 20 = 20 degrees
  // of azimuth.
  EXPECT_DOUBLE_EQ(200.0, out.range());
  EXPECT_NEAR(20 * DEG2RAD, out.azimuth(), 1e-12);

  owner.setInterpolate(false);
  EXPECT_TRUE(motion->GetState(15.0, &out));
  EXPECT_EQ(10.0, out.time) << "the held state keeps its own time";
  EXPECT_EQ(100.0, out.range());
}

TEST_F(LinearBeamMotionUDTest, IsValidWhenTheFirstStateIsNotAfterTheSaveEnd)
{
  DataFormatUD format;
  format.saveBgn = 50.0;
  format.saveEnd = 60.0;
  EXPECT_FALSE(motion->Valid(&format));
  add(10.0, 100.0, 0.0);
  EXPECT_TRUE(motion->Valid(&format)) << "states before the save start still count";
  // The first state, at 10, now comes after the save end of 5.
  format.saveEnd = 5.0;
  EXPECT_FALSE(motion->Valid(&format));
  EXPECT_FALSE(motion->Valid(nullptr));
}

TEST_F(LinearBeamMotionUDTest, EntityCopiesCopyTheContainer)
{
  add(10.0, 100.0, 0.0);
  PlatformUD copy(owner);
  auto* copied = dynamic_cast<LinearBeamMotionUD*>(copy.motion());
  ASSERT_NE(nullptr, copied);
  EXPECT_NE(motion, copied);
  // The copied container must point to the new entity, or it would follow the interpolation switch
  // of the old one.
  EXPECT_EQ(&copy, copied->owner());
  EXPECT_EQ(100.0, copied->EndPoint()->range());
}

TEST_F(LinearBeamMotionUDTest, AssignmentDeepCopiesTheStates)
{
  add(10.0, 100.0, 0.0);
  LinearBeamMotionUD target;
  target = *motion;
  EXPECT_EQ(10.0, target.lastAddedTime());
  ASSERT_EQ(1u, target.Size());
  EXPECT_NE(motion->EndPoint(), target.EndPoint());
  // Replaces the state at 10 in the target alone; the source must still read 100 at the end of the
  // test.
  target.AddState(std::make_unique<BeamStateUD>(10.0, 5.0, 0, 0));
  LinearBeamMotionUD held;
  held.AddState(std::make_unique<BeamStateUD>(1.0, 5.0, 0, 0));
  held = *motion;
  EXPECT_EQ(-987654321.0, held.lastAddedTime());
  // The destination's own state at 1 stays beside the one copied from 10, which makes two.
  EXPECT_EQ(2u, held.Size());
  EXPECT_EQ(100.0, motion->EndPoint()->range());
}

}
