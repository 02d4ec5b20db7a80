// The clock adapter: while executing, forward advances stop exactly at the
// next time bookmark; other moves and other modes pass unchanged. The mode
// observer keeps the model's valid range open-ended in live modes.

#include <memory>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "extensions/bookmarks/extension/BookmarkClockAdapter.h"
#include "extensions/bookmarks/extension/LatchingTransitionEpm.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "kelVis/NullEyePositionManager.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/HostedEvents.h"

namespace
{

using Adapter = Orvane::BookmarkEvents::BookmarkEventsExtension::BookmarkClockAdapter;
using Ternelo2::BookmarkEvents::test::HostedTime;

kelCore::TimeStamp at(double seconds)
{
  return kelCore::TimeStamp(2020, kelCore::Seconds(seconds));
}

class BookmarkClockAdapterTest : public ::testing::Test
{
protected:
  void addTime(double seconds)
  {
    auto* event = new HostedTime(journal_);
    event->setTimeStamp(at(seconds));
    list_.addEntry(event);
  }

  /// The time the adapter lets an advance from `from` to `to` reach.
  double advance(double from, double to)
  {
    kelCore::TimeStamp next = at(to);
    adapter_.adjustTime(at(from), next);
    return next.secondsSinceRefYear(2020).toDouble();
  }

  // Declared first and so destroyed last: the events that list_ holds are constructed with it, and
  // adapter_ in turn is built over list_, model_ and latch_.
  Ternelo2::BookmarkEvents::test::Journal journal_;
  Ternelo2::BookmarkEvents::TNBookmarks list_;
  Ternelo2::BookmarkEvents::BookmarkItemModel model_{list_};
  Orvane::BookmarkEvents::LatchingTransitionEpm latch_{std::make_shared<kelVis::NullEyePositionManager>(), nullptr};
  Adapter adapter_{list_, model_, latch_};
};

TEST_F(BookmarkClockAdapterTest, AdvancesStopAtEachTimeBookmarkWhileExecuting)
{
  addTime(10.0);
  addTime(20.0);
  // Half a nanosecond after its neighbour, this bookmark must not make a stop of its own: in the
  // table below a move from 20.0 to 25.0 runs through to 25.0.
  addTime(20.0 + 0.5e-9);
  EXPECT_EQ(25.0, advance(5.0, 25.0));
  adapter_.setStoppingTimes(true);
  const struct
  {
    // A move ends at the first bookmark after its start, so 10.0 to 25.0 reaches 20.0 and is not
    // held at 10.0; the backward move from 25.0 to 5.0 passes the bookmarks without stopping.
    double from, to, reached;
  } cases[] = {
    {5.0, 25.0, 10.0},
    {10.0, 25.0, 20.0},
    {20.0, 25.0, 25.0},
    {5.0, 10.0, 10.0},
    {10.000000001, 25.0, 20.0},
    {25.0, 5.0, 5.0},
    {5.0, 8.0, 8.0},
  };
  for (const auto& move : cases)
    EXPECT_DOUBLE_EQ(move.reached, advance(move.from, move.to)) << move.from << " to " << move.to;
  adapter_.setStoppingTimes(false);
  EXPECT_EQ(25.0, advance(5.0, 25.0));
}

TEST_F(BookmarkClockAdapterTest, ATimeBookmarkAddedWhileExecutingCountsFromTheNextSwitch)
{
  adapter_.setStoppingTimes(true);
  // The stops are those found when the switch went on, so this bookmark is passed over until
  // execution is switched off and on again.
  addTime(10.0);
  EXPECT_EQ(25.0, advance(5.0, 25.0));
  adapter_.setStoppingTimes(false);
  adapter_.setStoppingTimes(true);
  EXPECT_EQ(10.0, advance(5.0, 25.0));
}

TEST_F(BookmarkClockAdapterTest, AClockAdvanceIsHeldAtTheBookmark)
{
  kelCore::ClockImpl clock;
  auto adapter = std::make_shared<Adapter>(list_, model_, latch_);
  clock.registerTimeCallback(adapter);
  clock.setStartTime(at(0.0));
  clock.setEndTime(at(100.0));
  clock.setRealTime(false);
  clock.setTimeScale(10.0);
  clock.setTime(at(5.0));
  addTime(10.0);
  adapter->setStoppingTimes(true);
  // Without the bookmark a step at scale 10.0 would go from 5.0 to 15.0; the adapter holds it at
  // 10.0. The next step starts on the bookmark, is no longer held and covers the full ten seconds
  // to 20.0.
  clock.stepForward();
  EXPECT_EQ(at(10.0), clock.currentTime());
  clock.stepForward();
  EXPECT_EQ(at(20.0), clock.currentTime());
  clock.removeTimeCallback(adapter);
}

}
