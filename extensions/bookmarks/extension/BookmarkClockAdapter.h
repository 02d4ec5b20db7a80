#pragma once

#include <set>
#include "core/time/Clock.h"
#include "core/time/TimeStamp.h"
#include "extensions/bookmarks/extension/BookmarkEventsExtension.h"

namespace Orvane { namespace BookmarkEvents {

/**
 * Ties the bookmark list to the host clock: every new time executes what is due, moves the
 * model's current-bookmark marker and commits the latched eye moves. While executing, a forward
 * advance of the clock stops exactly at the next time bookmark instead of passing it.
 */
class BookmarkEventsExtension::BookmarkClockAdapter : public kelCore::Clock::TimeObserver
{
public:
  BookmarkClockAdapter(Ternelo2::BookmarkEvents::TNBookmarks& list, Ternelo2::BookmarkEvents::BookmarkItemModel& model,
    LatchingTransitionEpm& eyeLatch);

  void onSetTime(const kelCore::TimeStamp& time, bool isJump) override;
  void onTimeLoop() override;
  /// Lowers `newTime` to the first stopping time after `oldTime` when that lies before it.
  void adjustTime(const kelCore::TimeStamp& oldTime, kelCore::TimeStamp& newTime) override;

  /// Replaces the stopping times by the times of the list's time bookmarks; empty when not executing.
  void setStoppingTimes(bool executing);

private:
  Ternelo2::BookmarkEvents::TNBookmarks& list_;
  Ternelo2::BookmarkEvents::BookmarkItemModel& model_;
  LatchingTransitionEpm& eyeLatch_;
  /// Times within a nanosecond of each other count as one.
  std::set<kelCore::TimeStamp> stoppingTimes_;
};

/// Keeps the model's valid time range on the clock's bounds (open-ended in live modes) and lets
/// the window re-check its execute control on every mode change.
class BookmarkEventsExtension::BookmarkClockModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  BookmarkClockModeObserver(Ternelo2::BookmarkEvents::BookmarkWindow& window,
    Ternelo2::BookmarkEvents::BookmarkItemModel& model);

  void onModeChange(kelCore::Clock::Mode mode) override;
  void onDirectionChange(kelCore::TimeDirection direction) override;
  void onScaleChange(double scale) override;
  void onBoundsChange(const kelCore::TimeStamp& start, const kelCore::TimeStamp& end) override;
  void onCanLoopChange(bool canLoop) override;
  void onUserEditableChanged(bool userEditable) override;

private:
  Ternelo2::BookmarkEvents::BookmarkWindow& window_;
  Ternelo2::BookmarkEvents::BookmarkItemModel& model_;
  int lastMode_ = 0;
};

} }
