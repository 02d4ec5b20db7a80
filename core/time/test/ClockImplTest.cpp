/*
 * Drives a data clock through its public calls and compares the getters, and the exact ordered
 * lines a recorder wrote, with what is expected. Time moves by setTime, by a step, by a bound or
 * mode change, or by idle() while the clock plays, and wall time passes where a test advances the
 * pinned system time. Recorders are mostly registered or cleared after the setup, so that a log
 * holds just the events of the calls under test. Table-driven tests build a fresh clock per row,
 * so no row inherits mode, scale or time from the one before.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "core/time/test/ClockTestSupport.h"
#include "testing/ScopedSystemTime.h"

namespace
{

using kelCore::Clock;
using kelCore::ClockImpl;
using kelCore::Seconds;
using kelCore::TimeStamp;

using kelTest::at;
typedef kelTest::EventLog Log;

/// A data clock on a pinned wall clock, with a recorder registered in both lists.
class ClockImplTest : public ::testing::Test
{
protected:
  /// Starts recording; what the clock did before is not recorded.
  void record()
  {
    clock_.registerTimeCallback(recorder_);
    clock_.registerModeChangeCallback(recorder_);
  }

  /// Bounds 0..100 s of 2024, the given time, stopped, then recording.
  void setUpBounded(double time)
  {
    clock_.setStartTime(at(0.0));
    clock_.setEndTime(at(100.0));
    clock_.setTime(at(time));
    clock_.stop();
    record();
  }

  const Log& events() const { return recorder_->events(); }

  // Declared before clock_, so the system time is already pinned when the clock is constructed and
  // stays pinned until the clock is destroyed.
  kelTest::ScopedSystemTime now_;
  ClockImpl clock_;
  // One recorder serves both lists, so time and mode-change notifications land in a single log and
  // their relative order can be compared.
  std::shared_ptr<kelTest::ClockRecorder> recorder_ = std::make_shared<kelTest::ClockRecorder>();
};

// Pins the defaults other tests build on: 0.1 is the step scale, looping is allowed, and the
// current time sits on the start bound. The clock is not editable although its controls are
// enabled, because its end is infinite.
TEST_F(ClockImplTest, NewClockIsAStoppedStepClockOverOpenBounds)
{
  EXPECT_EQ(Clock::MODE_STEP, clock_.mode());
  EXPECT_EQ(kelCore::STOP, clock_.timeDirection());
  EXPECT_FALSE(clock_.isPlaying());
  EXPECT_FALSE(clock_.realTime());
  EXPECT_FALSE(clock_.isLiveMode());
  EXPECT_EQ(0.1, clock_.timeScale());
  EXPECT_TRUE(clock_.canLoop());
  EXPECT_FALSE(clock_.controlsDisabled());
  EXPECT_FALSE(clock_.isUserEditable());
  EXPECT_EQ(kelCore::MIN_TIME_STAMP, clock_.currentTime());
  EXPECT_EQ(kelCore::MIN_TIME_STAMP, clock_.startTime());
  EXPECT_EQ(kelCore::INFINITE_TIME_STAMP, clock_.endTime());
}

// Observers hear the new bounds before they hear that the clock became editable. The start was not
// set, so it prints as the minimum stamp, 1970+0. Setting the same end again changes nothing and
// therefore stays silent.
TEST_F(ClockImplTest, FiniteEndBoundMakesTheClockEditableAfterTheBoundsNotification)
{
  record();
  clock_.setEndTime(at(100.0));
  EXPECT_TRUE(clock_.isUserEditable());
  EXPECT_EQ((Log{"bounds 1970+0 2024+100", "editable true"}), events());

  recorder_->clear();
  clock_.setEndTime(at(100.0));
  EXPECT_TRUE(events().empty());
}

// Being editable takes enabled controls, a finite end bound, and step or real-time mode, all at
// once. The rows for disabled controls, infinite end and freewheel each break a single one of
// these conditions.
TEST_F(ClockImplTest, UserEditableFollowsControlsEndBoundAndMode)
{
  struct Case
  {
    const char* name;
    Clock::Mode mode;
    bool controlsDisabled;
    bool finiteEnd;
    bool editable;
  };
  const Case cases[] = {
    {"step", Clock::MODE_STEP, false, true, true},
    {"real time", Clock::MODE_REALTIME, false, true, true},
    {"controls disabled", Clock::MODE_STEP, true, true, false},
    {"infinite end", Clock::MODE_REALTIME, false, false, false},
    {"freewheel", Clock::MODE_FREEWHEEL, false, true, false},
    {"simulation", Clock::MODE_SIMULATION, false, true, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ClockImpl clock;
    // The end is set before the mode, because a live mode manages the bounds itself once it is
    // entered.
    if (c.finiteEnd)
      clock.setEndTime(at(100.0));
    clock.setMode(c.mode, at(10.0));
    clock.setControlsDisabled(c.controlsDisabled);
    EXPECT_EQ(c.editable, clock.isUserEditable());
  }
}

// The finite end from setUpBounded matters here: with an open end the clock would not be editable
// to begin with, and disabling the controls would change nothing. The repeated call adds no line
// to the log.
TEST_F(ClockImplTest, ControlsDisabledNotifiesOnlyAChangeOfEditability)
{
  setUpBounded(50.0);
  clock_.setControlsDisabled(true);
  clock_.setControlsDisabled(true);
  EXPECT_TRUE(clock_.controlsDisabled());
  clock_.setControlsDisabled(false);
  EXPECT_EQ((Log{"editable false", "editable true"}), events());
}

TEST_F(ClockImplTest, SetTimeIsClampedToTheBoundsAndNotifiedAsAJump)
{
  struct Case
  {
    double time;
    TimeStamp stored;
    Log events;
  };
  // Observers are told the clamped time, not the requested one: 150 is stored and announced as
  // 100, and -5 as 0. Setting 50 on a clock already at 50 gives no event.
  const Case cases[] = {
    {60.0, at(60.0), {"setTime 2024+60 jump"}},
    {150.0, at(100.0), {"setTime 2024+100 jump"}},
    {-5.0, at(0.0), {"setTime 2024+0 jump"}},
    {50.0, at(50.0), {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.time);
    ClockImpl clock;
    clock.setStartTime(at(0.0));
    clock.setEndTime(at(100.0));
    clock.setTime(at(50.0));
    auto recorder = std::make_shared<kelTest::ClockRecorder>();
    clock.registerTimeCallback(recorder);
    clock.setTime(at(c.time));
    EXPECT_EQ(c.stored, clock.currentTime());
    EXPECT_EQ(c.events, recorder->events());
  }
}

// A bound change is announced first, then the jump it forces. Widening the end back to 100 leaves
// the time at 40, so the later start of 60 has to push it up to 60.
TEST_F(ClockImplTest, MovingABoundClampsTheCurrentTime)
{
  setUpBounded(50.0);
  clock_.setEndTime(at(40.0));
  EXPECT_EQ(at(40.0), clock_.currentTime());
  clock_.setEndTime(at(100.0));
  clock_.setStartTime(at(60.0));
  EXPECT_EQ(at(60.0), clock_.currentTime());
  EXPECT_EQ((Log{"bounds 2024+0 2024+40", "setTime 2024+40 jump", "bounds 2024+0 2024+100", "bounds 2024+60 2024+100",
              "setTime 2024+60 jump"}),
    events());
}

// With the default step of 0.1 s, 99.95 would go to 100.05 but is cut to 100 before adjustTime
// sees it, so the first step ends exactly on the bound. Only a further step from the bound wraps
// to the other end, as a jump, or does nothing when looping is off. Backward steps do not ask the
// observers to adjust.
TEST_F(ClockImplTest, StepsLandOnTheBoundThenLoopOrStop)
{
  struct Case
  {
    const char* name;
    bool forward;
    bool canLoop;
    double time;
    Log firstStep;
    Log secondStep;
    double finalTime;
  };
  const Case cases[] = {
    {"forward, looping", true, true, 99.95, {"adjust 2024+99.95 2024+100", "setTime 2024+100"}, {"setTime 2024+0 jump"},
      0.0},
    {"forward, not looping", true, false, 99.95, {"adjust 2024+99.95 2024+100", "setTime 2024+100"}, {}, 100.0},
    {"backward, looping", false, true, 0.05, {"setTime 2024+0"}, {"setTime 2024+100 jump"}, 100.0},
    {"backward, not looping", false, false, 0.05, {"setTime 2024+0"}, {}, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ClockImpl clock;
    clock.setStartTime(at(0.0));
    clock.setEndTime(at(100.0));
    clock.setTime(at(c.time));
    clock.setCanLoop(c.canLoop);
    clock.stop();
    auto recorder = std::make_shared<kelTest::ClockRecorder>();
    clock.registerTimeCallback(recorder);
    clock.registerModeChangeCallback(recorder);

    const auto step = [&clock, &c]() { c.forward ? clock.stepForward() : clock.stepBackward(); };
    step();
    EXPECT_EQ(c.firstStep, recorder->events()) << "first step";
    recorder->clear();
    step();
    EXPECT_EQ(c.secondStep, recorder->events()) << "second step";
    EXPECT_EQ(at(c.finalTime), clock.currentTime());
    EXPECT_FALSE(clock.isPlaying());
  }
}

// The direction change to STOP has to be logged before the step's own events, so observers see a
// stopped clock when the single step arrives.
TEST_F(ClockImplTest, StepStopsAPlayingClockFirst)
{
  setUpBounded(50.0);
  clock_.playForward();
  recorder_->clear();
  clock_.stepForward();
  EXPECT_EQ((Log{"direction STOP", "adjust 2024+50 2024+50.1", "setTime 2024+50.1"}), events());
}

// Negative, NaN and infinite scales leave the 0.1 in place without a notification. Zero is
// accepted and announced, and a step of size zero then produces neither an adjust nor a setTime
// line.
TEST_F(ClockImplTest, InvalidScalesAreIgnoredAndZeroStopsStepping)
{
  setUpBounded(50.0);
  for (double scale : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    clock_.setTimeScale(scale);
  EXPECT_EQ(0.1, clock_.timeScale());
  EXPECT_TRUE(events().empty());

  clock_.setTimeScale(0.0);
  clock_.stepForward();
  EXPECT_EQ(at(50.0), clock_.currentTime());
  EXPECT_EQ((Log{"scale 0"}), events());
}

TEST_F(ClockImplTest, ScaleCommandsFollowTheLadderOfTheScaleInEffect)
{
  struct Case
  {
    Clock::Mode mode;
    double scale;
    bool faster;
    double expected;
  };
  const Case cases[] = {
    {Clock::MODE_STEP, 1.0, true, 2.0},
    {Clock::MODE_STEP, 0.1, true, 0.25},
    {Clock::MODE_STEP, 1.0, false, 0.5},
    {Clock::MODE_STEP, 0.1, false, 0.05},
    {Clock::MODE_REALTIME, 2.5, true, 3.0},
    {Clock::MODE_REALTIME, 0.03, false, 0.005},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.scale << (c.faster ? " faster" : " slower"));
    ClockImpl clock;
    // The mode comes first, because setTimeScale changes the scale of the mode in effect.
    clock.setMode(c.mode);
    clock.setTimeScale(c.scale);
    auto recorder = std::make_shared<kelTest::ClockRecorder>();
    clock.registerModeChangeCallback(recorder);
    c.faster ? clock.increaseScale() : clock.decreaseScale();
    EXPECT_EQ(c.expected, clock.timeScale());
    EXPECT_EQ((Log{"scale " + kelTest::describe(c.expected)}), recorder->events());
    // The other scale keeps its own value.
    clock.setMode(c.mode == Clock::MODE_STEP ? Clock::MODE_REALTIME : Clock::MODE_STEP);
    // After the switch the clock reports the untouched default of the other mode: 1 for real time,
    // 0.1 for step.
    EXPECT_EQ(c.mode == Clock::MODE_STEP ? 1.0 : 0.1, clock.timeScale());
  }
}

// An idle on a stopped clock moves nothing, and the second playForward adds no second direction
// line. No wall time passes in this test, so the move from 50 to 50.1 comes from the step size
// alone.
TEST_F(ClockImplTest, PlayingForwardInStepModeAddsTheStepSizeEachIdle)
{
  setUpBounded(50.0);
  clock_.idle();
  EXPECT_EQ(at(50.0), clock_.currentTime());

  clock_.playForward();
  clock_.playForward();
  clock_.idle();
  EXPECT_EQ(at(50.1), clock_.currentTime());
  EXPECT_EQ(kelCore::FORWARD, clock_.timeDirection());
  EXPECT_EQ((Log{"direction FORWARD", "adjust 2024+50 2024+50.1", "setTime 2024+50.1"}), events());
}

TEST_F(ClockImplTest, PlayingInReverseSubtractsTheStepOrTheScaledWallTime)
{
  struct Case
  {
    Clock::Mode mode;
    double scale;
    double after1s;
    double after2s;
  };
  // In step mode an idle subtracts the scale whatever time has passed: 50, 49.75, 49.5. In
  // real-time mode it subtracts wall time multiplied by the scale, so 1 s at scale 2 takes 50 to
  // 48 and then to 46.
  const Case cases[] = {
    {Clock::MODE_STEP, 0.25, 49.75, 49.5},
    {Clock::MODE_REALTIME, 1.0, 49.0, 48.0},
    {Clock::MODE_REALTIME, 2.0, 48.0, 46.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.scale);
    ClockImpl clock;
    clock.setStartTime(at(0.0));
    clock.setEndTime(at(100.0));
    clock.setTime(at(50.0));
    clock.setMode(c.mode);
    clock.setTimeScale(c.scale);
    clock.playReverse();
    EXPECT_EQ(kelCore::REVERSE, clock.timeDirection());
    now_.advance(1.0);
    clock.idle();
    EXPECT_EQ(at(c.after1s), clock.currentTime());
    now_.advance(1.0);
    clock.idle();
    EXPECT_EQ(at(c.after2s), clock.currentTime());
  }
}

TEST_F(ClockImplTest, RealTimeModeFollowsScaledWallTime)
{
  setUpBounded(10.0);
  clock_.setMode(Clock::MODE_REALTIME);
  // The scale is announced with the mode because the one in effect changes from the step scale 0.1
  // to the real-time scale 1. Changing the mode does not start playback.
  EXPECT_EQ((Log{"mode REALTIME", "scale 1"}), events());
  EXPECT_FALSE(clock_.isPlaying());

  clock_.setTimeScale(2.0);
  clock_.playForward();
  recorder_->clear();
  now_.advance(1.5);
  clock_.idle();
  // 1.5 s of wall time at scale 2 is 3 s of clock time, so 10 becomes 13.
  EXPECT_EQ(at(13.0), clock_.currentTime());
  EXPECT_EQ((Log{"adjust 2024+10 2024+13", "setTime 2024+13"}), events());

  // The time is notified on every idle, also when it did not move.
  recorder_->clear();
  clock_.idle();
  EXPECT_EQ((Log{"adjust 2024+13 2024+13", "setTime 2024+13"}), events());
}

// A step in this mode moves by the scale taken as seconds, with no wall time involved: 10 goes
// forward to 13, then back to 10 and 7.
TEST_F(ClockImplTest, StepsInRealTimeModeMoveByTheRealTimeScale)
{
  setUpBounded(10.0);
  clock_.setMode(Clock::MODE_REALTIME);
  clock_.setTimeScale(3.0);
  clock_.stepForward();
  EXPECT_EQ(at(13.0), clock_.currentTime());
  clock_.stepBackward();
  clock_.stepBackward();
  EXPECT_EQ(at(7.0), clock_.currentTime());
}

// From 99 s, 2 s of wall time propose 101. Unlike a step, real time hands observers this proposal
// uncut, and the end bound is applied afterwards.
TEST_F(ClockImplTest, RealTimePastTheEndLoopsOrStops)
{
  // Without looping the clock stops before it tells the end time.
  setUpBounded(99.0);
  clock_.setCanLoop(false);
  clock_.setMode(Clock::MODE_REALTIME);
  clock_.playForward();
  recorder_->clear();
  now_.advance(2.0);
  clock_.idle();
  EXPECT_EQ(at(100.0), clock_.currentTime());
  EXPECT_FALSE(clock_.isPlaying());
  EXPECT_EQ((Log{"adjust 2024+99 2024+101", "direction STOP", "setTime 2024+100"}), events());

  // With looping it jumps to the start and plays on from there.
  clock_.setCanLoop(true);
  // The first half left the clock stopped on the end bound, so it needs a new time and a new
  // playForward.
  clock_.setTime(at(99.0));
  clock_.playForward();
  recorder_->clear();
  now_.advance(2.0);
  clock_.idle();
  EXPECT_EQ((Log{"adjust 2024+99 2024+101", "setTime 2024+0 jump"}), events());
  now_.advance(1.0);
  clock_.idle();
  // The 1 s of overshoot is dropped at the jump. Wall time counts anew from there, so one more
  // second gives 1 and not 2.
  EXPECT_EQ(at(1.0), clock_.currentTime());
  EXPECT_TRUE(clock_.isPlaying());
}

// An observer holds the first advance at 1 s although 2 s have passed. Once it lets go, the clock
// catches up with the wall clock: after 3 s in total it shows 3, not the held 1 plus 1.
TEST_F(ClockImplTest, HeldBackRealTimeAdvanceResumesFromTheWallClock)
{
  setUpBounded(0.0);
  clock_.setMode(Clock::MODE_REALTIME);
  clock_.playForward();
  recorder_->adjuster = [](const TimeStamp&, TimeStamp& newTime) { newTime = at(1.0); };
  now_.advance(2.0);
  clock_.idle();
  EXPECT_EQ(at(1.0), clock_.currentTime());

  recorder_->adjuster = nullptr;
  now_.advance(1.0);
  clock_.idle();
  EXPECT_EQ(at(3.0), clock_.currentTime());
}

TEST_F(ClockImplTest, ChangingTheStartYearWhilePlayingDoesNotShiftThePlayedTime)
{
  setUpBounded(50.0);
  clock_.setMode(Clock::MODE_REALTIME);
  clock_.playForward();
  // 2023 has 31536000 seconds, so this start lies 1000 s before 2024. The bound now has another
  // reference year than the playing time, which must still go from 50 to 51 after one second.
  clock_.setStartTime(TimeStamp(2023, Seconds(31535000.0)));
  now_.advance(1.0);
  clock_.idle();
  EXPECT_EQ(at(51.0), clock_.currentTime());
}

TEST_F(ClockImplTest, EnteringFreewheelPutsBoundsAndTimeAtTheGivenTimeAndPlays)
{
  record();
  clock_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  // The order matters to observers: the start moves while the end is still open, then the time
  // jumps, and then the end closes onto the same stamp. Direction, mode and scale follow once
  // bounds and time are in place.
  EXPECT_EQ((Log{"bounds 2024+10 16384+0", "setTime 2024+10 jump", "bounds 2024+10 2024+10", "direction FORWARD",
              "mode FREEWHEEL", "scale 1"}),
    events());
  EXPECT_TRUE(clock_.isLiveMode());
  EXPECT_TRUE(clock_.isPlaying());
  EXPECT_FALSE(clock_.canLoop());
  EXPECT_FALSE(clock_.isUserEditable());

  // Stopping, reversing and stepping do not apply.
  recorder_->clear();
  clock_.stop();
  clock_.playReverse();
  clock_.stepForward();
  clock_.stepBackward();
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(kelCore::FORWARD, clock_.timeDirection());

  // Entering freewheel again always runs.
  clock_.setMode(Clock::MODE_FREEWHEEL, at(20.0));
  EXPECT_EQ(at(20.0), clock_.endTime());
  EXPECT_EQ(at(20.0), clock_.currentTime());
}

TEST_F(ClockImplTest, EnteringFreewheelFromAnEditableClockTellsItIsNoLongerEditable)
{
  setUpBounded(50.0);
  clock_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  // Calling back() on an empty log would be undefined behaviour, so the test has to end here if
  // nothing was recorded.
  ASSERT_FALSE(events().empty());
  EXPECT_EQ("editable false", events().back());
}

TEST_F(ClockImplTest, FreewheelIgnoresJumpsUnderATenthOfASecondAndTheEndBound)
{
  struct Case
  {
    double time;
    double stored;
  };
  // From 10 s, a change of 0.05 s is ignored while one of 0.1 s is taken. 50 is stored although
  // the end bound is 10 and stays there, but 5 is held at the start bound, 10.
  const Case cases[] = {{10.05, 10.0}, {9.95, 10.0}, {10.1, 10.1}, {50.0, 50.0}, {5.0, 10.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.time);
    ClockImpl clock;
    clock.setMode(Clock::MODE_FREEWHEEL, at(10.0));
    clock.setTime(at(c.time));
    EXPECT_EQ(at(c.stored), clock.currentTime());
    EXPECT_EQ(at(10.0), clock.endTime());
  }
}

// The end bound is moved to 12 before the time is announced, so an observer hearing setTime
// already knows bounds that contain it.
TEST_F(ClockImplTest, FreewheelIdleGrowsTheEndBound)
{
  clock_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  record();
  now_.advance(2.0);
  clock_.idle();
  EXPECT_EQ(at(12.0), clock_.currentTime());
  EXPECT_EQ(at(12.0), clock_.endTime());
  EXPECT_EQ((Log{"adjust 2024+10 2024+12", "bounds 2024+10 2024+12", "setTime 2024+12"}), events());
}

// Looping comes back as true even though it was switched off before freewheel was entered; the
// earlier choice is not restored. No scale line appears, since freewheel and real time both run at
// 1. The clock turns editable because freewheel left a finite end behind.
TEST_F(ClockImplTest, LeavingALiveModeStopsAndAllowsLoopingAgain)
{
  clock_.setCanLoop(false);
  clock_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  record();
  clock_.setMode(Clock::MODE_REALTIME);
  EXPECT_EQ((Log{"canLoop true", "direction STOP", "mode REALTIME", "editable true"}), events());
  EXPECT_FALSE(clock_.isPlaying());
  EXPECT_TRUE(clock_.canLoop());
}

// At scale 0, 5 s of wall time add nothing to the time, yet idle still notifies it. After leaving,
// step and real-time mode report their own scales, 0.1 and 1, so the zero does not carry over.
TEST_F(ClockImplTest, SimulationOpensTheBoundsAndHoldsTheTimeAtScaleZero)
{
  record();
  clock_.setMode(Clock::MODE_SIMULATION, at(10.0));
  EXPECT_EQ((Log{"setTime 2024+10 jump", "direction FORWARD", "mode SIMULATION", "scale 0"}), events());
  EXPECT_EQ(kelCore::MIN_TIME_STAMP, clock_.startTime());
  EXPECT_EQ(kelCore::INFINITE_TIME_STAMP, clock_.endTime());

  recorder_->clear();
  now_.advance(5.0);
  clock_.idle();
  EXPECT_EQ(at(10.0), clock_.currentTime());
  EXPECT_EQ((Log{"adjust 2024+10 2024+10", "setTime 2024+10"}), events());

  // Bounds set in simulation stay open, and still notify.
  recorder_->clear();
  clock_.setEndTime(at(100.0));
  EXPECT_EQ(kelCore::INFINITE_TIME_STAMP, clock_.endTime());
  EXPECT_EQ((Log{"bounds 1970+0 16384+0"}), events());

  recorder_->clear();
  clock_.setMode(Clock::MODE_STEP);
  EXPECT_EQ((Log{"direction STOP", "mode STEP", "scale 0.1"}), events());
  EXPECT_FALSE(clock_.isPlaying());
  EXPECT_TRUE(clock_.canLoop());
  clock_.setMode(Clock::MODE_REALTIME);
  EXPECT_EQ(1.0, clock_.timeScale());
}

// Differs from entering simulation while stopped: the clock reports scale 0, but 2 s of wall time
// still move it from 10 to 12.
TEST_F(ClockImplTest, SimulationEnteredWhilePlayingKeepsTheScaleOfItsRestart)
{
  setUpBounded(50.0);
  clock_.playForward();
  clock_.setMode(Clock::MODE_SIMULATION, at(10.0));
  EXPECT_EQ(0.0, clock_.timeScale());
  now_.advance(2.0);
  clock_.idle();
  EXPECT_EQ(at(12.0), clock_.currentTime());
}

// setRealTime(false) on a step clock counts as a repeated mode, and setRealTime(true) raises the
// same events as setMode. Freewheel differs, since entering it again moves its bounds and time.
TEST_F(ClockImplTest, RepeatedModeOtherThanFreewheelDoesNothing)
{
  record();
  clock_.setMode(Clock::MODE_STEP);
  clock_.setRealTime(false);
  EXPECT_TRUE(events().empty());

  clock_.setRealTime(true);
  clock_.setRealTime(true);
  EXPECT_EQ(Clock::MODE_REALTIME, clock_.mode());
  EXPECT_EQ((Log{"mode REALTIME", "scale 1"}), events());
}

// Looping is on by default, so the first call is no change and stays silent, as does the repeated
// false.
TEST_F(ClockImplTest, SetCanLoopNotifiesOnlyAChange)
{
  record();
  clock_.setCanLoop(true);
  clock_.setCanLoop(false);
  clock_.setCanLoop(false);
  EXPECT_EQ((Log{"canLoop false"}), events());
}

}
