/*
 * Passes the changes of a clock on to its registered observers, with one list for the time and one
 * for everything else. The notifications only report, except notifyAdjustTime_, which also brings
 * an answer back to the clock through its reference argument.
 */
#include "core/time/ClockWithObservers.h"

namespace kelCore
{

void ClockWithObservers::registerTimeCallback(TimeObserverPtr observer)
{
  timeObservers_.add(observer);
}

void ClockWithObservers::removeTimeCallback(TimeObserverPtr observer)
{
  timeObservers_.remove(observer);
}

void ClockWithObservers::registerModeChangeCallback(ModeChangeObserverPtr observer)
{
  modeObservers_.add(observer);
}

void ClockWithObservers::removeModeChangeCallback(ModeChangeObserverPtr observer)
{
  modeObservers_.remove(observer);
}

void ClockWithObservers::notifySetTime_(TimeStamp time, bool isJump)
{
  timeObservers_.forEach([&](TimeObserver& observer) { observer.onSetTime(time, isJump); });
}

void ClockWithObservers::notifyTimeLoop_()
{
  timeObservers_.forEach([](TimeObserver& observer) { observer.onTimeLoop(); });
}

void ClockWithObservers::notifyAdjustTime_(TimeStamp oldTime, TimeStamp& newTime)
{
  // An observer may only hold the advance back: a candidate counts only when
  // it lies strictly between the old time and the proposal so far.
  timeObservers_.forEach([&](TimeObserver& observer) {
    // The observer works on a copy, so a refused answer leaves the proposal as it was. With an old
    // time of 10.0 s and a proposal of 11.0 s, an answer of 10.5 s is taken and becomes the limit
    // for the next observer, whose 10.7 s or 10.0 s would then be ignored.
    TimeStamp candidate = newTime;
    observer.adjustTime(oldTime, candidate);
    if (candidate > oldTime && candidate < newTime)
      newTime = candidate;
  });
}

void ClockWithObservers::notifyModeChange_(Mode mode)
{
  modeObservers_.forEach([&](ModeChangeObserver& observer) { observer.onModeChange(mode); });
}

void ClockWithObservers::notifyDirectionChange_(TimeDirection direction)
{
  modeObservers_.forEach([&](ModeChangeObserver& observer) { observer.onDirectionChange(direction); });
}

void ClockWithObservers::notifyScaleChange_(double scale)
{
  modeObservers_.forEach([&](ModeChangeObserver& observer) { observer.onScaleChange(scale); });
}

void ClockWithObservers::notifyBoundsChange_(TimeStamp start, TimeStamp end)
{
  // The setters change one bound at a time, so entering MODE_FREEWHEEL can raise this twice, first
  // with the new start beside the old end.
  modeObservers_.forEach([&](ModeChangeObserver& observer) { observer.onBoundsChange(start, end); });
}

void ClockWithObservers::notifyCanLoopChange_(bool canLoop)
{
  modeObservers_.forEach([&](ModeChangeObserver& observer) { observer.onCanLoopChange(canLoop); });
}

void ClockWithObservers::notifyUserEditable_(bool userEditable)
{
  modeObservers_.forEach([&](ModeChangeObserver& observer) { observer.onUserEditableChanged(userEditable); });
}

}
