#pragma once

#include "core/time/Clock.h"
#include "core/time/ObserverList.h"

namespace kelCore
{

/// Base of the clocks: keeps the time and mode-change observer lists and
/// raises the notifications. Observers are called in the order in which they
/// were added; the clock holds one share of each and calls none of them when
/// it is destroyed.
class ClockWithObservers : public Clock
{
public:
  void registerTimeCallback(TimeObserverPtr observer) override;
  void removeTimeCallback(TimeObserverPtr observer) override;
  void registerModeChangeCallback(ModeChangeObserverPtr observer) override;
  void removeModeChangeCallback(ModeChangeObserverPtr observer) override;

protected:
  // Each notification hands its observers copies of the arguments, so an
  // observer that changes the clock does not change what later observers hear.

  /// Tells the time observers that the current time became `time`.
  void notifySetTime_(TimeStamp time, bool isJump);
  /// Tells the time observers that the time looped.
  void notifyTimeLoop_();
  /// Lets each time observer in turn lower `newTime`, keeping it strictly after `oldTime`.
  void notifyAdjustTime_(TimeStamp oldTime, TimeStamp& newTime);
  /// Tells the mode-change observers of a new mode.
  void notifyModeChange_(Mode mode);
  /// Tells the mode-change observers of a new direction of play.
  void notifyDirectionChange_(TimeDirection direction);
  /// Tells the mode-change observers of a new scale.
  void notifyScaleChange_(double scale);
  /// Tells the mode-change observers of the bounds as they now are.
  void notifyBoundsChange_(TimeStamp start, TimeStamp end);
  /// Tells the mode-change observers that looping was allowed or forbidden.
  void notifyCanLoopChange_(bool canLoop);
  /// Tells the mode-change observers of the new user-editable state.
  void notifyUserEditable_(bool userEditable);

private:
  ObserverList<TimeObserver> timeObservers_;
  ObserverList<ModeChangeObserver> modeObservers_;
};

}
