// The time bookmark on a real clock: what each kind does on crossings and jumps, the pause that
// rests the scene at the bookmark and plays on after its duration, live mode, and the editor.

#include <climits>
#include <memory>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelTimeChange.h"
#include "extensions/bookmarks/events/TimeChangeGui.h"
#include "kelData/MemoryDataStore.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "testing/QtTestApplication.h"

using Orvane::BookmarkEvents::KelTimeChange;
using Orvane::BookmarkEvents::TimeChangeGui;
using Ternelo2::BookmarkEvents::TimeBookmarkType;

namespace
{

// Runs time events against a ClockImpl whose scenario spans 0 to 100 s of 2020, with each event
// placed at 10 s. The tests call execute by hand with a time and a jump flag, then look at the
// clock, so playback itself is not needed to cross an event. Pauses end through a QTimer, so tests
// that wait for one use a length of zero and pump the event loop. The second fixture adds a page
// on which the editor frame is built, populated from one event and saved into another.
kelCore::TimeStamp at2020(double seconds)
{
  return kelCore::TimeStamp(2020, seconds);
}

class KelTimeChangeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The range is set before the time, so that the time is placed in a range already known. The
    // jump targets of 50 s and 42 s lie inside it.
    clock_.setStartTime(at2020(0.0));
    clock_.setEndTime(at2020(100.0));
    clock_.setTime(at2020(0.0));
  }

  /// An event of the kind at 10 s.
  std::unique_ptr<KelTimeChange> event(TimeBookmarkType type)
  {
    auto made = std::make_unique<KelTimeChange>(clock_, store_);
    made->setType(type);
    made->setTimeStamp(at2020(10.0));
    // A first pass at 0 s, ahead of the event, makes the next call at or after 10 s a crossing.
    made->execute(at2020(0.0), false);
    return made;
  }

  /// Runs the event loop until the pause timers that are due have fired.
  static void runTimers()
  {
    // One round handles what is pending now; the further rounds pick up what the earlier ones
    // caused.
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }

  // Finds the timer as a child of the event. The result is null if there is none, and callers use
  // it unchecked.
  QTimer* timerOf(KelTimeChange& made) const { return made.findChild<QTimer*>(); }

  kelCore::ClockImpl clock_;
  kelData::MemoryDataStore store_;
};

}

TEST_F(KelTimeChangeTest, EachKindActsOnTheClockWhenCrossed)
{
  clock_.playForward();
  std::unique_ptr<KelTimeChange> stop = event(Ternelo2::BookmarkEvents::TIME_STOP);
  // The clock is shared by the sections below. The stop leaves it standing, which the check on
  // Play at the end depends on.
  stop->execute(at2020(11.0), false);
  EXPECT_FALSE(clock_.isPlaying());

  std::unique_ptr<KelTimeChange> rate = event(Ternelo2::BookmarkEvents::TIME_STEP);
  rate->setStepValue(4.0);
  // Exactly 10 s is enough for a crossing.
  rate->execute(at2020(10.0), false);
  EXPECT_EQ(4.0, clock_.timeScale());

  std::unique_ptr<KelTimeChange> realTime = event(Ternelo2::BookmarkEvents::TIME_REAL_TIME);
  realTime->setRealTime(true);
  realTime->execute(at2020(12.0), false);
  EXPECT_TRUE(clock_.realTime());

  std::unique_ptr<KelTimeChange> jump = event(Ternelo2::BookmarkEvents::TIME_JUMP_TO);
  jump->setJumpToTime(at2020(50.0));
  jump->execute(at2020(10.5), false);
  EXPECT_EQ(at2020(50.0), clock_.currentTime());

  // Play acts on jumps only.
  std::unique_ptr<KelTimeChange> play = event(Ternelo2::BookmarkEvents::TIME_PLAY);
  play->execute(at2020(20.0), false);
  EXPECT_FALSE(clock_.isPlaying());
  play->execute(at2020(20.0), true);
  EXPECT_TRUE(clock_.isPlaying());
}

TEST_F(KelTimeChangeTest, APauseRestsAtTheBookmarkAndPlaysForwardAfterIt)
{
  std::unique_ptr<KelTimeChange> pause = event(Ternelo2::BookmarkEvents::TIME_PAUSE);
  // With a length of zero the timer is due at the next turn of the event loop, so the test need
  // not wait.
  pause->setPauseSeconds(0);
  clock_.setTime(at2020(10.4));
  clock_.playForward();
  // Crossed by playback that overshot the bookmark.
  pause->execute(at2020(10.4), false);
  EXPECT_FALSE(clock_.isPlaying());
  // The clock had run on to 10.4 s and is set back to the bookmark's 10 s for the rest.
  EXPECT_EQ(at2020(10.0), clock_.currentTime());
  EXPECT_TRUE(pause->isPauseActive());
  runTimers();
  EXPECT_FALSE(pause->isPauseActive());
  EXPECT_TRUE(clock_.isPlaying());
}

TEST_F(KelTimeChangeTest, JumpsOntoThePausePauseAndJumpsPastCancelIt)
{
  std::unique_ptr<KelTimeChange> pause = event(Ternelo2::BookmarkEvents::TIME_PAUSE);
  clock_.playForward();
  pause->execute(at2020(10.0), true);
  EXPECT_TRUE(pause->isPauseActive());
  EXPECT_FALSE(clock_.isPlaying());
  // No length was set here, so this is the default of 5 seconds in milliseconds.
  EXPECT_EQ(5000, timerOf(*pause)->interval());
  // The jump to 30 s lands well past the bookmark and ends the pause instead of starting it anew.
  pause->execute(at2020(30.0), true);
  EXPECT_FALSE(pause->isPauseActive());
}

TEST_F(KelTimeChangeTest, CancellingAPauseLeavesTheClockStopped)
{
  std::unique_ptr<KelTimeChange> pause = event(Ternelo2::BookmarkEvents::TIME_PAUSE);
  pause->setPauseSeconds(0);
  clock_.playForward();
  pause->execute(at2020(10.0), false);
  EXPECT_TRUE(pause->cancel());
  // The first call ended the pause, so the second finds nothing to cancel and says so.
  EXPECT_FALSE(pause->cancel());
  // A zero-length timer that was still alive would fire here and start the clock again.
  runTimers();
  EXPECT_FALSE(clock_.isPlaying());
  // Other kinds have nothing to cancel.
  EXPECT_FALSE(event(Ternelo2::BookmarkEvents::TIME_STOP)->cancel());
}

TEST_F(KelTimeChangeTest, APauseLongerThanTheTimerHoldsLastsAsLongAsItCan)
{
  std::unique_ptr<KelTimeChange> pause = event(Ternelo2::BookmarkEvents::TIME_PAUSE);
  // 4,000,000 s are 4,000,000,000 ms, more than the 2,147,483,647 that the timer's int can hold.
  // The interval is capped at that limit, about 24.8 days.
  EXPECT_TRUE(pause->setPause(4000000.0));
  EXPECT_EQ(INT_MAX, timerOf(*pause)->interval());
  EXPECT_TRUE(pause->isPauseActive());
}

TEST_F(KelTimeChangeTest, InLiveModeNothingActsAndNoEventIsValid)
{
  std::unique_ptr<KelTimeChange> stop = event(Ternelo2::BookmarkEvents::TIME_STOP);
  EXPECT_TRUE(stop->isEventValid());
  clock_.setMode(kelCore::Clock::MODE_FREEWHEEL, at2020(0.0));
  clock_.playForward();
  // Taken after playForward, because the check is that the refused calls change nothing, whatever
  // live mode made of that call.
  const bool wasPlaying = clock_.isPlaying();
  EXPECT_FALSE(stop->isEventValid());
  // The methods are called directly, so the kind of the event plays no part. Each one reports its
  // refusal by returning false.
  EXPECT_FALSE(stop->stop());
  EXPECT_FALSE(stop->play());
  EXPECT_FALSE(stop->setStep(2.0));
  EXPECT_FALSE(stop->setRealTimeFlag(false));
  EXPECT_FALSE(stop->setScenarioTime(at2020(1.0)));
  EXPECT_FALSE(stop->setPause(1.0));
  EXPECT_FALSE(stop->isPauseActive());
  EXPECT_EQ(wasPlaying, clock_.isPlaying());
}

TEST_F(KelTimeChangeTest, ACloneHasATimerOfItsOwn)
{
  std::unique_ptr<KelTimeChange> pause = event(Ternelo2::BookmarkEvents::TIME_PAUSE);
  pause->setPause(5.0);
  std::unique_ptr<Ternelo2::BookmarkEvents::BMEvent> copy(pause->clone());
  auto& clone = dynamic_cast<KelTimeChange&>(*copy);
  // Equal although the pause is running in the original alone: a running pause is not part of the
  // comparison, nor is it cloned.
  EXPECT_TRUE(clone == *pause);
  EXPECT_FALSE(clone.isPauseActive());
  clone.setPause(1.0);
  // With a shared timer this would end the clone's pause too.
  pause->cancel();
  EXPECT_TRUE(clone.isPauseActive());
}

namespace
{

// Adds the editor to the clock fixture. Members of a derived class are destroyed before those of
// its base, so the page and its widgets are gone before the clock they read.
class TimeChangeGuiTest : public KelTimeChangeTest
{
protected:
  // Meant to be called once per test, since the page is shared. The result is null if the page
  // holds no such frame.
  TimeChangeGui* build(const KelTimeChange& shown)
  {
    shown.constructFrame(&page_, &signals_);
    return Orvane::BookmarkEvents::frameOf<TimeChangeGui>(&page_);
  }

  QRadioButton* button(const char* name) const { return page_.findChild<QRadioButton*>(name); }
  kelQt::TimeWidget* target() const { return page_.findChild<kelQt::TimeWidget*>("jumpToTime"); }

  Ternelo2::BookmarkEvents::FrameSignalProvider signals_;
  QWidget page_;
};

}

TEST_F(TimeChangeGuiTest, EachKindChecksItsButtonAndSavesBack)
{
  struct Case
  {
    TimeBookmarkType type;
    bool realTime;
    const char* button;
  };
  // A real-time event has two buttons, and its flag decides between them: true checks
  // realTimeButton, false checks stepTimeButton.
  const std::vector<Case> cases = {
    {Ternelo2::BookmarkEvents::TIME_PLAY, false, "playButton"},
    {Ternelo2::BookmarkEvents::TIME_PAUSE, false, "pauseButton"},
    {Ternelo2::BookmarkEvents::TIME_STOP, false, "stopButton"},
    {Ternelo2::BookmarkEvents::TIME_REAL_TIME, true, "realTimeButton"},
    {Ternelo2::BookmarkEvents::TIME_REAL_TIME, false, "stepTimeButton"},
    {Ternelo2::BookmarkEvents::TIME_STEP, false, "rateButton"},
    {Ternelo2::BookmarkEvents::TIME_JUMP_TO, false, "jumpToButton"},
  };
  std::unique_ptr<KelTimeChange> prototype = event(Ternelo2::BookmarkEvents::TIME_PLAY);
  // One frame serves all the cases, so populating it must also replace the button and values of
  // the case before. It is not tied to the event that built it.
  TimeChangeGui* frame = build(*prototype);
  ASSERT_NE(nullptr, frame);
  EXPECT_TRUE(button("playButton")->isChecked());
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.button);
    std::unique_ptr<KelTimeChange> shown = event(c.type);
    shown->setRealTime(c.realTime);
    shown->setPauseSeconds(42);
    shown->setStepValue(2.5);
    shown->setJumpToTime(at2020(33.0));
    shown->populateFrame(&page_);
    EXPECT_TRUE(button(c.button)->isChecked());
    // Starts as a pause with default values, so the 42, 2.5 and 33 s below must come from the
    // frame. They are saved whichever kind is selected.
    std::unique_ptr<KelTimeChange> saved = event(Ternelo2::BookmarkEvents::TIME_PAUSE);
    saved->updateFromFrame(&page_);
    EXPECT_EQ(c.type, saved->type());
    EXPECT_EQ(c.realTime, saved->realTime());
    EXPECT_EQ(42u, saved->pauseSeconds());
    EXPECT_EQ(2.5, saved->step());
    EXPECT_EQ(at2020(33.0), saved->jumpToTime());
  }
}

TEST_F(TimeChangeGuiTest, ATargetBeforeTheClocksYearShowsTheClocksStart)
{
  clock_.setTime(at2020(20.0));
  std::unique_ptr<KelTimeChange> shown = event(Ternelo2::BookmarkEvents::TIME_JUMP_TO);
  build(*shown);
  // Before it is populated, the field shows the clock's current time, 20 s.
  EXPECT_EQ(at2020(20.0), target()->timeStamp());
  shown->populateFrame(&page_);
  // The event was given no target, and populating puts the clock's start at 0 s in the field, not
  // the current 20 s.
  EXPECT_EQ(at2020(0.0), target()->timeStamp());
  // The field does not follow the clock.
  clock_.setTime(at2020(25.0));
  EXPECT_EQ(at2020(0.0), target()->timeStamp());
}

TEST_F(TimeChangeGuiTest, NowTakesTheClocksTimeAndSelectsTheJump)
{
  std::unique_ptr<KelTimeChange> shown = event(Ternelo2::BookmarkEvents::TIME_PLAY);
  build(*shown);
  clock_.setTime(at2020(42.0));
  page_.findChild<QPushButton*>("nowButton")->click();
  EXPECT_EQ(at2020(42.0), target()->timeStamp());
  EXPECT_TRUE(button("jumpToButton")->isChecked());
  // Editing the target selects the jump too.
  button("playButton")->click();
  // Emitted by hand in place of a user's edit. Play was selected just before, so the jump button
  // can be checked only because of this signal.
  emit target()->timeEdited(at2020(43.0));
  EXPECT_TRUE(button("jumpToButton")->isChecked());
}
