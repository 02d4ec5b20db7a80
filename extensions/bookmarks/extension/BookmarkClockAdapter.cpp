/*
 * Drives the bookmarks from the host clock and keeps the dialog in step with it. The clock first
 * offers a new time to adjustTime, which may pull it back to a stopping time, and onSetTime then
 * runs the bookmarks for the time that was set. The stopping times are a snapshot taken when
 * execution is switched on or off, so later changes to the list do not reach them by themselves.
 * The two extension methods at the end connect the execute state and the transport actions to
 * this.
 */
#include "extensions/bookmarks/extension/BookmarkClockAdapter.h"

#include <vector>
#include "extensions/bookmarks/extension/LatchingTransitionEpm.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/BookmarkWindow.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/TimeEvent.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// The list's time bookmarks, in the list's order.
std::vector<Ternelo2::BookmarkEvents::TimeEvent*> timeEvents(const Ternelo2::BookmarkEvents::TNBookmarks& list)
{
  std::vector<Ternelo2::BookmarkEvents::BMEvent*> all;
  list.getEntries(&all);
  std::vector<Ternelo2::BookmarkEvents::TimeEvent*> times;
  for (Ternelo2::BookmarkEvents::BMEvent* event : all)
  {
    if (auto* time = dynamic_cast<Ternelo2::BookmarkEvents::TimeEvent*>(event))
      times.push_back(time);
  }
  return times;
}

}

BookmarkEventsExtension::BookmarkClockAdapter::BookmarkClockAdapter(Ternelo2::BookmarkEvents::TNBookmarks& list,
  Ternelo2::BookmarkEvents::BookmarkItemModel& model, LatchingTransitionEpm& eyeLatch)
  : list_(list),
    model_(model),
    eyeLatch_(eyeLatch)
{
}

// The commit comes last, so that eye moves latched by the bookmarks just notified take effect
// within the same time update.
void BookmarkEventsExtension::BookmarkClockAdapter::onSetTime(const kelCore::TimeStamp& time, bool isJump)
{
  list_.notifyBookmarks(time, isJump);
  model_.refreshArrow(time);
  eyeLatch_.commit();
}

void BookmarkEventsExtension::BookmarkClockAdapter::onTimeLoop()
{
}

void BookmarkEventsExtension::BookmarkClockAdapter::adjustTime(const kelCore::TimeStamp& oldTime,
  kelCore::TimeStamp& newTime)
{
  // Strictly after the old time, so a clock resting on a stop can leave it. With stops at 10 and
  // 20, a step from 10 to 25 ends at 20, and one from 10 to 15 is unchanged. A backward step is
  // never altered, as the next stop lies beyond both times.
  const auto next = stoppingTimes_.upper_bound(oldTime);
  if (next != stoppingTimes_.end() && *next < newTime)
    newTime = *next;
}

void BookmarkEventsExtension::BookmarkClockAdapter::setStoppingTimes(bool executing)
{
  stoppingTimes_.clear();
  if (!executing)
    return;
  for (const Ternelo2::BookmarkEvents::TimeEvent* event : timeEvents(list_))
    stoppingTimes_.insert(event->timeStamp());
}

BookmarkEventsExtension::BookmarkClockModeObserver::BookmarkClockModeObserver(
  Ternelo2::BookmarkEvents::BookmarkWindow& window, Ternelo2::BookmarkEvents::BookmarkItemModel& model)
  : window_(window),
    model_(model)
{
}

void BookmarkEventsExtension::BookmarkClockModeObserver::onModeChange(kelCore::Clock::Mode mode)
{
  // Kept because onBoundsChange is told the bounds but not the mode.
  lastMode_ = mode;
  window_.enableExecute();
}

void BookmarkEventsExtension::BookmarkClockModeObserver::onDirectionChange(kelCore::TimeDirection) {}
void BookmarkEventsExtension::BookmarkClockModeObserver::onScaleChange(double) {}

void BookmarkEventsExtension::BookmarkClockModeObserver::onBoundsChange(const kelCore::TimeStamp& start,
  const kelCore::TimeStamp& end)
{
  const bool live = lastMode_ == kelCore::Clock::MODE_FREEWHEEL || lastMode_ == kelCore::Clock::MODE_SIMULATION;
  model_.setValidTimeBounds(start, live ? kelCore::INFINITE_TIME_STAMP : end);
}

void BookmarkEventsExtension::BookmarkClockModeObserver::onCanLoopChange(bool) {}
void BookmarkEventsExtension::BookmarkClockModeObserver::onUserEditableChanged(bool) {}

void BookmarkEventsExtension::setPauses_(bool executeState)
{
  clockAdapter_->setStoppingTimes(executeState);
}

// Ends a pause that a time bookmark may have running when the user takes over with Stop or Play
// Forward.
void BookmarkEventsExtension::stopPauseTimers_()
{
  for (Ternelo2::BookmarkEvents::TimeEvent* event : timeEvents(*bookmarks_))
    event->cancel();
}

} }
