/*
 * Checks a clock that mirrors a data clock while locked to it and keeps a local time once
 * released. The fixture puts the visualization clock over a ClockImpl and registers one recorder
 * with it; tests command either clock, then compare clock state and the recorder's ordered log. A
 * release is refused unless the data clock is live, so tests of the free state first put it into
 * freewheel.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "core/time/VisualizationClock.h"
#include "core/time/test/ClockTestSupport.h"
#include "testing/ScopedSystemTime.h"

namespace
{

using kelCore::Clock;
using kelCore::TimeStamp;

using kelTest::at;
typedef kelTest::EventLog Log;

/// Only a mode-change observer, not one of lock switches.
class PlainModeObserver : public Clock::ModeChangeObserver
{
public:
  void onModeChange(Clock::Mode) override {}
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  void onBoundsChange(const TimeStamp&, const TimeStamp&) override {}
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override {}
};

/// A visualization clock over a data clock, on a pinned wall clock, with a
/// recorder registered in both lists of the visualization clock.
class VisualizationClockTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    visualization_.registerTimeCallback(recorder_);
    visualization_.registerModeChangeCallback(recorder_);
  }

  /// The data clock live in freewheel from 10 s, grown to 15 s, and the visualization clock released.
  void releaseOverFreewheel()
  {
    data_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
    now_.advance(5.0);
    // Idle makes the data clock take up the advanced wall time: its end and current time move from
    // 10 s to 15 s.
    data_.idle();
    visualization_.setLockedToDataClock(false);
    ASSERT_FALSE(visualization_.isLockedToDataClock());
    recorder_->clear();
  }

  const Log& events() const { return recorder_->events(); }

  // Members are built in this order and destroyed in reverse: the wall clock is pinned before the
  // clocks exist, and data_ outlives visualization_, which is constructed on it and detaches from
  // it when destroyed.
  kelTest::ScopedSystemTime now_;
  kelCore::ClockImpl data_;
  kelCore::VisualizationClock visualization_{data_};
  std::shared_ptr<kelTest::ClockRecorder> recorder_ = std::make_shared<kelTest::ClockRecorder>();
};

TEST_F(VisualizationClockTest, NewClockIsLockedAndMirrorsTheDataClock)
{
  data_.setStartTime(at(0.0));
  data_.setEndTime(at(100.0));
  data_.setTime(at(42.0));
  data_.setTimeScale(0.25);
  EXPECT_TRUE(visualization_.isLockedToDataClock());
  EXPECT_EQ(Clock::MODE_STEP, visualization_.mode());
  EXPECT_EQ(at(42.0), visualization_.currentTime());
  EXPECT_EQ(at(0.0), visualization_.startTime());
  EXPECT_EQ(at(100.0), visualization_.endTime());
  EXPECT_EQ(0.25, visualization_.timeScale());
  EXPECT_TRUE(visualization_.isUserEditable());
  EXPECT_FALSE(visualization_.isLiveMode());
  EXPECT_EQ((Log{"bounds 2024+0 16384+0", "setTime 2024+0 jump", "bounds 2024+0 2024+100", "editable true",
              "setTime 2024+42 jump", "scale 0.25"}),
    events());

  data_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  EXPECT_TRUE(visualization_.isLiveMode());
}

TEST_F(VisualizationClockTest, CommandsWhileLockedGoToTheDataClock)
{
  visualization_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  EXPECT_EQ(Clock::MODE_FREEWHEEL, data_.mode());
  EXPECT_EQ(at(10.0), data_.startTime());
  EXPECT_EQ(at(10.0), data_.endTime());
  EXPECT_EQ(at(10.0), data_.currentTime());

  visualization_.setMode(Clock::MODE_STEP);
  visualization_.setEndTime(at(100.0));
  visualization_.setTime(at(20.0));
  visualization_.increaseScale();
  visualization_.stepForward();
  EXPECT_EQ(at(20.25), data_.currentTime());
  visualization_.setControlsDisabled(true);
  EXPECT_TRUE(data_.controlsDisabled());
}

TEST_F(VisualizationClockTest, IdleWhileLockedLeavesTheDataClockToItsOwner)
{
  data_.setEndTime(at(100.0));
  data_.setTime(at(10.0));
  data_.playForward();
  // In step mode a playing clock moves on idle without wall time passing, so a forwarded idle
  // would show as a time other than 10 s. With the owner idling the data clock too, it would
  // advance twice.
  visualization_.idle();
  EXPECT_EQ(at(10.0), data_.currentTime());
}

TEST_F(VisualizationClockTest, ObserversCanHoldBackTheDataClockWhileLocked)
{
  data_.setEndTime(at(100.0));
  data_.setTime(at(10.0));
  data_.playForward();
  // The adjuster overwrites the proposed time through its reference, and the data clock must take
  // 10.05 s in place of its own step. The visualization clock therefore has to hand its observers'
  // change back.
  recorder_->adjuster = [](const TimeStamp&, TimeStamp& newTime) { newTime = at(10.05); };
  data_.idle();
  EXPECT_EQ(at(10.05), data_.currentTime());
}

TEST_F(VisualizationClockTest, ReleasingTheLockNeedsALiveDataClock)
{
  for (Clock::Mode mode : {Clock::MODE_STEP, Clock::MODE_REALTIME})
  {
    SCOPED_TRACE(mode);
    data_.setMode(mode);
    recorder_->clear();
    // The refusal is silent: no event and no change of lock, so the second pass also starts
    // locked.
    visualization_.setLockedToDataClock(false);
    EXPECT_TRUE(visualization_.isLockedToDataClock());
    EXPECT_TRUE(events().empty());
  }
}

TEST_F(VisualizationClockTest, ReleasingTheLockCopiesTheDataClockIntoTheLocalClock)
{
  data_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  now_.advance(5.0);
  data_.idle();
  recorder_->clear();

  visualization_.setLockedToDataClock(false);
  // The copy goes start, end, time, and the lock event comes last, so an observer told of the
  // release already finds the bounds 10 s to 15 s and the time 15 s in place.
  EXPECT_EQ((Log{"bounds 2024+10 16384+0", "setTime 2024+10 jump", "bounds 2024+10 2024+15", "editable true",
              "setTime 2024+15 jump", "locked false"}),
    events());
  EXPECT_FALSE(visualization_.isLockedToDataClock());
  // This still answers for the data clock's freewheel, whereas mode() answers for the local clock,
  // which is in step mode.
  EXPECT_TRUE(visualization_.isLiveMode());
  EXPECT_EQ(at(10.0), visualization_.startTime());
  EXPECT_EQ(at(15.0), visualization_.endTime());
  EXPECT_EQ(at(15.0), visualization_.currentTime());
  // The local clock's mode, scale and playing state are its own.
  EXPECT_EQ(Clock::MODE_STEP, visualization_.mode());
  EXPECT_FALSE(visualization_.isPlaying());

  // A repeated release does nothing.
  recorder_->clear();
  visualization_.setLockedToDataClock(false);
  EXPECT_TRUE(events().empty());
}

TEST_F(VisualizationClockTest, WhileFreeTheTimeIsLocalAndTheDataClockModeEventsStillArrive)
{
  releaseOverFreewheel();
  visualization_.setTime(at(12.0));
  EXPECT_EQ(at(12.0), visualization_.currentTime());
  EXPECT_EQ(at(15.0), data_.currentTime());
  EXPECT_EQ((Log{"setTime 2024+12 jump"}), events());

  // The data clock's time no longer reaches the display; its scale and looping do.
  recorder_->clear();
  data_.setTime(at(14.0));
  data_.setTimeScale(2.0);
  data_.setCanLoop(false);
  EXPECT_EQ((Log{"scale 2", "canLoop false"}), events());
  EXPECT_EQ(at(12.0), visualization_.currentTime());
}

TEST_F(VisualizationClockTest, WhileFreeTheDataClockBoundsAreCopiedStartFirst)
{
  releaseOverFreewheel();
  visualization_.setStartTime(at(12.0));
  visualization_.setEndTime(at(14.0));
  recorder_->clear();

  now_.advance(1.0);
  data_.idle();
  // The start is copied while the local end is still 14 s, then the end follows with 15 + 1 = 16
  // s. No setTime entry appears, so the local time stays put.
  EXPECT_EQ((Log{"bounds 2024+10 2024+14", "bounds 2024+10 2024+16"}), events());
  EXPECT_EQ(at(10.0), visualization_.startTime());
  EXPECT_EQ(at(16.0), visualization_.endTime());
}

TEST_F(VisualizationClockTest, WhileFreeCommandsAndIdleDriveTheLocalClock)
{
  releaseOverFreewheel();
  visualization_.setTime(at(11.0));
  visualization_.setTimeScale(0.5);
  visualization_.playForward();
  visualization_.idle();
  // One idle in step mode adds the scale: 11 + 0.5 = 11.5 s, with no wall time passing.
  EXPECT_EQ(at(11.5), visualization_.currentTime());
  EXPECT_EQ(0.5, visualization_.timeScale());
  EXPECT_TRUE(visualization_.isPlaying());
  EXPECT_EQ(1.0, data_.timeScale());

  // A local clock in a live mode ignores setTime from the display.
  visualization_.setMode(Clock::MODE_FREEWHEEL, at(13.0));
  visualization_.setTime(at(11.0));
  EXPECT_EQ(at(13.0), visualization_.currentTime());
  EXPECT_EQ(at(15.0), data_.currentTime());
}

TEST_F(VisualizationClockTest, DataClockStopWhileFreeLocksAgainBeforeItIsRelayed)
{
  releaseOverFreewheel();
  visualization_.playForward();
  recorder_->clear();

  // Leaving freewheel stops the data clock.
  data_.setMode(Clock::MODE_REALTIME);
  EXPECT_TRUE(visualization_.isLockedToDataClock());
  // The entries up to "locked true" belong to the return to the lock; the data clock's own stop
  // and mode change come after it, so observers hear them from a clock that is locked again.
  EXPECT_EQ((Log{"direction STOP", "editable false", "locked true", "direction STOP", "mode REALTIME", "editable true"}),
    events());
  EXPECT_EQ(at(15.0), visualization_.currentTime());
}

TEST_F(VisualizationClockTest, RepeatedLockDoesNothing)
{
  visualization_.setLockedToDataClock(true);
  EXPECT_TRUE(events().empty());
}

TEST_F(VisualizationClockTest, OnlyVisualizationClockObserversJoinTheLockList)
{
  auto plain = std::make_shared<PlainModeObserver>();
  visualization_.registerModeChangeCallback(plain);
  EXPECT_EQ(2, plain.use_count());

  auto lockObserver = std::make_shared<kelTest::ClockRecorder>();
  visualization_.registerModeChangeCallback(lockObserver);
  visualization_.registerModeChangeCallback(lockObserver);
  // The owners are the variable, the mode-change list and the lock list; the second registration
  // adds none. The plain observer above has only the first two, and one removal must clear both
  // lists.
  EXPECT_EQ(3, lockObserver.use_count());

  visualization_.removeModeChangeCallback(lockObserver);
  visualization_.removeModeChangeCallback(plain);
  EXPECT_EQ(1, lockObserver.use_count());
  EXPECT_EQ(1, plain.use_count());

  data_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  visualization_.setLockedToDataClock(false);
  EXPECT_TRUE(lockObserver->events().empty());
}

TEST_F(VisualizationClockTest, LockObserverMayRemoveItselfDuringItsCall)
{
  auto lockObserver = std::make_shared<kelTest::ClockRecorder>();
  std::weak_ptr<kelTest::ClockRecorder> watch = lockObserver;
  // The hook holds a weak pointer because a shared one, stored inside the observer, would keep the
  // observer alive for good.
  lockObserver->hook = [this, watch](const std::string& event) {
    if (event.rfind("locked", 0) == 0)
      visualization_.removeModeChangeCallback(watch.lock());
  };
  visualization_.registerModeChangeCallback(lockObserver);
  // From here the clock's lists own the observer, so the removal inside the call gives up the last
  // lasting reference while the clock is still notifying.
  lockObserver.reset();

  data_.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  visualization_.setLockedToDataClock(false);
  EXPECT_TRUE(watch.expired());
}

TEST(VisualizationClockLifetimeTest, DestructionDetachesFromTheDataClockWithoutNotifying)
{
  kelTest::ScopedSystemTime now;
  kelCore::ClockImpl data;
  Log log;
  auto recorder = std::make_shared<kelTest::ClockRecorder>(log, "A");
  std::weak_ptr<kelTest::ClockRecorder> watch = recorder;
  {
    kelCore::VisualizationClock visualization(data);
    visualization.registerTimeCallback(recorder);
    visualization.registerModeChangeCallback(recorder);
    recorder.reset();
  }
  EXPECT_TRUE(watch.expired());
  // A clock still registered with the data clock would be called here after its destruction. The
  // log is kept outside the recorder, so it can be read once the recorder is gone.
  data.setTime(at(1.0));
  data.setMode(Clock::MODE_FREEWHEEL, at(10.0));
  EXPECT_TRUE(log.empty());
}

}
