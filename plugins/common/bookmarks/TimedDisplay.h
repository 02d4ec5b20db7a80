#pragma once

#include <functional>
#include "core/time/TimeClock.h"
#include "core/time/TimeStamp.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * The run state of an event that shows an item for a duration (a screen text,
 * a highlight): whether the item is shown, the stopwatch of a wall-clock
 * duration and the time of the previous execution. A copy keeps whether the
 * item is shown; its stopwatch is not started and its last time is the
 * default one when it is a Restarting display; a plain copy keeps all of it.
 */
class TimedDisplay
{
public:
  /// What the event does: draw its item, remove it, and cancel (virtually).
  struct Actions
  {
    std::function<void()> display;
    std::function<void()> clear;
    std::function<void()> cancel;
  };

  /// A display whose copy keeps only whether the item is shown.
  class Restarting;

  TimedDisplay() = default;

  /**
   * One execution at the clock time `now` for an item due at `time`. On the
   * scenario clock the item is shown from `time` for `duration` seconds (no
   * end for 0). On the wall clock it is shown when playing reaches `time` or
   * a jump lands on it (or, for 0, lands at or after it), and removed at the
   * first execution after `duration` less half a second of wall-clock time;
   * a jump while it is shown cancels it first.
   */
  void execute(const kelCore::TimeStamp& now, bool isJump, const kelCore::TimeStamp& time, double duration,
    bool wallClock, const Actions& actions);
  /// An execution at `now` that leaves the item as it is.
  void pass(const kelCore::TimeStamp& now) { lastTime_ = now; }
  /// Removes the item and stops the stopwatch.
  void hide(const Actions& actions);
  bool showing() const { return showing_; }
  const kelCore::TimeStamp& lastTime() const { return lastTime_; }

private:
  void show_(bool wallClock, const Actions& actions);

protected:
  kelCore::TimeClock stopwatch_;
  kelCore::TimeStamp lastTime_;
  bool showing_ = false;
};

class TimedDisplay::Restarting : public TimedDisplay
{
public:
  Restarting() = default;
  Restarting(const Restarting& other);
  Restarting& operator=(const Restarting&) = delete;
};

}
}
