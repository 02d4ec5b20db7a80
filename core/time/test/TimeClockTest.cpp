/*
 * Drives TimeClock with a controlled system time that moves by now.advance(), so readings can be
 * compared exactly. A reading is a base plus the scale times the wall time since the last start;
 * getDeltaTime() gives that wall time unscaled. Calls refused in the current state change neither
 * base nor scale and leave a message, which stays until another refusal or resetLastError().
 */
#include <gtest/gtest.h>
#include "core/time/TimeClock.h"
#include "testing/ScopedSystemTime.h"

namespace
{

// Compared character by character, including the two blanks after the parentheses.
const char* const GET_TIME_NOT_STARTED = "getTime()  TimeClock has not been started";
const char* const GET_DELTA_NOT_STARTED = "getDeltaTime()  TimeClock has not been started";
const char* const SET_TIME_RUNNING = "setTime()  TimeClock must be stopped in order to set time";
const char* const SET_SCALE_RUNNING = "setScale()  TimeClock must be stopped in order to set scale";

TEST(TimeClockTest, NewStopwatchIsNotStartedAndRefusesReadings)
{
  kelTest::ScopedSystemTime now;
  kelCore::TimeClock clock;
  EXPECT_FALSE(clock.isStarted());
  EXPECT_EQ(1.0, clock.getScale());
  EXPECT_EQ("", clock.getLastError());

  // A refused reading returns 0.0, which a clock may also show legitimately; only the message
  // tells them apart.
  EXPECT_EQ(0.0, clock.getTime());
  EXPECT_EQ(GET_TIME_NOT_STARTED, clock.getLastError());
  EXPECT_EQ(0.0, clock.getDeltaTime());
  EXPECT_EQ(GET_DELTA_NOT_STARTED, clock.getLastError());
}

TEST(TimeClockTest, RunningReadingIsBasePlusScaledElapsedWallTime)
{
  kelTest::ScopedSystemTime now;
  kelCore::TimeClock clock;
  clock.setScale(2.0, false);
  clock.start(5.0);
  EXPECT_TRUE(clock.isStarted());
  now.advance(2.0);
  // 5 + 2 * 2 = 9, while the delta below stays at the 2 unscaled seconds.
  EXPECT_EQ(9.0, clock.getTime());
  EXPECT_EQ(2.0, clock.getDeltaTime());
  EXPECT_EQ("", clock.getLastError());
}

TEST(TimeClockTest, StopFreezesReadingWhileDeltaKeepsGrowing)
{
  kelTest::ScopedSystemTime now;
  kelCore::TimeClock clock;
  clock.setScale(2.0, false);
  clock.start(1.0);
  now.advance(1.0);
  clock.stop();
  EXPECT_FALSE(clock.isStarted());
  EXPECT_EQ(3.0, clock.getTime());

  now.advance(3.0);
  // A second stop must not add the 3 seconds that passed since the first; the reading stays at 1 +
  // 2 * 1 = 3.
  clock.stop();
  EXPECT_EQ(3.0, clock.getTime());
  // The delta still counts from the start, 1 + 3 seconds, although the clock is stopped.
  EXPECT_EQ(4.0, clock.getDeltaTime());

  // A new start counts on from the frozen reading.
  clock.start();
  now.advance(1.0);
  EXPECT_EQ(5.0, clock.getTime());
}

TEST(TimeClockTest, StartWhileRunningDropsTheTimeElapsedSinceThePreviousStart)
{
  kelTest::ScopedSystemTime now;
  kelCore::TimeClock clock;
  clock.start(1.0);
  now.advance(2.0);
  // The running 2 seconds are not folded into the base, which stays 1.0. Calling stop() first
  // would keep them.
  clock.start();
  EXPECT_EQ(1.0, clock.getTime());
  EXPECT_EQ(0.0, clock.getDeltaTime());
}

TEST(TimeClockTest, SetTimeIsRefusedOnlyWhileRunning)
{
  kelTest::ScopedSystemTime now;

  kelCore::TimeClock stopped;
  stopped.start(1.0);
  stopped.stop();
  stopped.setTime(3.0);
  EXPECT_EQ(3.0, stopped.getTime());
  EXPECT_EQ("", stopped.getLastError());

  kelCore::TimeClock running;
  running.start(1.0);
  now.advance(1.0);
  running.setTime(3.0);
  EXPECT_EQ(SET_TIME_RUNNING, running.getLastError());
  // The refused value left the base alone: 1 + 1 = 2.
  EXPECT_EQ(2.0, running.getTime());

  // Before any start the base is set, but readings are refused until a start.
  kelCore::TimeClock fresh;
  fresh.setTime(3.0);
  EXPECT_EQ(0.0, fresh.getTime());
  EXPECT_EQ(GET_TIME_NOT_STARTED, fresh.getLastError());
  fresh.start();
  now.advance(0.5);
  EXPECT_EQ(3.5, fresh.getTime());
}

TEST(TimeClockTest, SetScaleWhileRunningIsRefusedUnlessAppliedWhileRunning)
{
  kelTest::ScopedSystemTime now;
  kelCore::TimeClock clock;
  clock.start(0.0);
  now.advance(1.0);

  clock.setScale(2.0, false);
  EXPECT_EQ(SET_SCALE_RUNNING, clock.getLastError());
  EXPECT_EQ(1.0, clock.getScale());
  EXPECT_EQ(1.0, clock.getTime());

  clock.resetLastError();
  // Setting the scale that is already in force is no error, even while running.
  clock.setScale(1.0, false);
  EXPECT_EQ("", clock.getLastError());

  // Applied while running, the reading goes on from where it was at the old scale.
  clock.setScale(2.0, true);
  EXPECT_EQ(2.0, clock.getScale());
  // The second run at the old scale is folded into the base; otherwise the new scale would apply
  // to it as well and the reading would jump to 2.
  EXPECT_EQ(1.0, clock.getTime());
  now.advance(1.0);
  EXPECT_EQ(3.0, clock.getTime());
  // Applying the scale also restarts the measurement, so the delta is 1 and not 2.
  EXPECT_EQ(1.0, clock.getDeltaTime());
}

TEST(TimeClockTest, ResetReturnsToNotStartedKeepingScaleAndLastError)
{
  kelTest::ScopedSystemTime now;
  kelCore::TimeClock clock;
  clock.setScale(3.0, false);
  clock.setTime(4.0);
  clock.start();
  // Refused on purpose, to leave a message that reset() has to keep.
  clock.setTime(1.0);
  clock.reset();

  EXPECT_FALSE(clock.isStarted());
  EXPECT_EQ(3.0, clock.getScale());
  EXPECT_EQ(SET_TIME_RUNNING, clock.getLastError());
  EXPECT_EQ(0.0, clock.getDeltaTime());
  EXPECT_EQ(GET_DELTA_NOT_STARTED, clock.getLastError());

  clock.start();
  now.advance(1.0);
  // The base of 4.0 is gone but the scale remains: 0 + 3 * 1 = 3.
  EXPECT_EQ(3.0, clock.getTime());
}

TEST(TimeClockTest, LastErrorIsOverwrittenByRefusalsAndClearedOnlyOnRequest)
{
  kelTest::ScopedSystemTime now;
  kelCore::TimeClock clock;
  clock.getTime();
  clock.getDeltaTime();
  EXPECT_EQ(GET_DELTA_NOT_STARTED, clock.getLastError());

  clock.start();
  // Calls that succeed do not clear the earlier message.
  clock.getTime();
  clock.stop();
  EXPECT_EQ(GET_DELTA_NOT_STARTED, clock.getLastError());

  clock.resetLastError();
  EXPECT_EQ("", clock.getLastError());
}

}
