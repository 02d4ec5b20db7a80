/*
 * Shows and removes a timed item through the caller's actions, deciding at each execution from the
 * previous time, the shown flag and, for wall-clock durations, a stopwatch.
 */
#include "plugins/common/bookmarks/TimedDisplay.h"

namespace Ternelo2 {
namespace BookmarkEvents {

TimedDisplay::Restarting::Restarting(const Restarting& other)
{
  showing_ = other.showing_;
}

void TimedDisplay::execute(const kelCore::TimeStamp& now, bool isJump, const kelCore::TimeStamp& time, double duration,
  bool wallClock, const Actions& actions)
{
  if (!wallClock)
  {
    const bool inWindow = now >= time && (duration == 0 || now < time + kelCore::Seconds(duration));
    if (!showing_ && inWindow)
      show_(false, actions);
    else if (showing_ && !inWindow)
      hide(actions);
  }
  else
  {
    if (showing_ && isJump)
      actions.cancel();
    // Tested again because the cancel action may have hidden the item; the same jump can then show
    // it anew.
    if (showing_)
    {
      // A duration of 5 ends at the first execution past 4.5 elapsed seconds; 0 has no end here.
      if (duration != 0 && stopwatch_.getDeltaTime() > duration - 0.5)
        hide(actions);
    }
    else if (isJump ? (now == time || (duration == 0 && now >= time)) : (now >= time && lastTime_ <= time))
      show_(true, actions);
  }
  lastTime_ = now;
}

void TimedDisplay::hide(const Actions& actions)
{
  stopwatch_.reset();
  actions.clear();
  showing_ = false;
}

void TimedDisplay::show_(bool wallClock, const Actions& actions)
{
  if (wallClock)
    stopwatch_.start();
  actions.display();
  showing_ = true;
}

}
}
