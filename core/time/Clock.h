#pragma once

#include <cstdint>
#include <memory>
#include "core/time/TimeStamp.h"

namespace kelCore
{

/// Direction of play of a clock.
enum TimeDirection : int32_t
{
  FORWARD = 0,
  REVERSE = 1,
  STOP = 2
};

/// A playback clock: a current time inside start and end bounds, a mode, a
/// direction of play, a time scale and a looping flag, played, stopped and
/// stepped through one interface. Observers hear of changes synchronously on
/// the caller's thread, in the order in which they were added. A clock and its
/// observers are used from one thread at a time.
class Clock
{
public:
  /// How the clock advances.
  enum Mode : int32_t
  {
    MODE_STEP = 0,       ///< each idle call moves the time by a fixed step
    MODE_REALTIME = 1,   ///< the time follows wall-clock time times the scale, inside the bounds
    MODE_FREEWHEEL = 2,  ///< live: follows wall-clock time, the end bound grows with it
    MODE_SIMULATION = 3  ///< live: open bounds, real-time scale 0 on entry
  };

  /// Hears of changes of the current time.
  class TimeObserver
  {
  public:
    virtual ~TimeObserver() {}
    /// The current time became `time`; `isJump` is true for an explicit set or a loop to a bound.
    virtual void onSetTime(const TimeStamp& time, bool isJump) = 0;
    /// The time looped.
    virtual void onTimeLoop() = 0;
    /// Called before an advance from `oldTime`; lowering `newTime` holds the advance back.
    virtual void adjustTime(const TimeStamp& oldTime, TimeStamp& newTime) = 0;
  };

  /// Hears of every change other than the current time.
  class ModeChangeObserver
  {
  public:
    virtual ~ModeChangeObserver() {}
    /// The mode changed.
    virtual void onModeChange(Mode mode) = 0;
    /// The direction of play changed.
    virtual void onDirectionChange(TimeDirection direction) = 0;
    /// The scale in effect changed.
    virtual void onScaleChange(double scale) = 0;
    /// A bound changed; both bounds as they now are.
    virtual void onBoundsChange(const TimeStamp& start, const TimeStamp& end) = 0;
    /// Looping was allowed or forbidden.
    virtual void onCanLoopChange(bool canLoop) = 0;
    /// Whether a user may edit the time changed; carries the new value.
    virtual void onUserEditableChanged(bool userEditable) = 0;
  };

  typedef std::shared_ptr<TimeObserver> TimeObserverPtr;
  typedef std::shared_ptr<ModeChangeObserver> ModeChangeObserverPtr;

  virtual ~Clock() {}

  /// Current mode.
  virtual Mode mode() const = 0;
  /// Whether the clock is in a live mode (freewheel or simulation).
  virtual bool isLiveMode() const = 0;
  /// Current time.
  virtual TimeStamp currentTime() const = 0;
  /// Direction of play; STOP whenever the clock is not playing.
  virtual TimeDirection timeDirection() const = 0;
  /// The scale in effect: the real-time scale in the real-time modes, the step size in MODE_STEP.
  virtual double timeScale() const = 0;
  /// Whether the mode is one of the real-time modes (realtime, freewheel, simulation).
  virtual bool realTime() const = 0;
  /// Start bound.
  virtual TimeStamp startTime() const = 0;
  /// End bound.
  virtual TimeStamp endTime() const = 0;
  /// Whether reaching a bound loops to the other.
  virtual bool canLoop() const = 0;
  /// Whether the clock is playing.
  virtual bool isPlaying() const = 0;
  /// Whether user controls are disabled.
  virtual bool controlsDisabled() const = 0;
  /// Whether a user may edit the time now.
  virtual bool isUserEditable() const = 0;

  /// Changes the mode; `liveStartTime` is the start time of a live mode.
  virtual void setMode(Mode mode, const TimeStamp& liveStartTime) = 0;
  /// Changes the mode, using the current time as the start time of a live mode.
  virtual void setMode(Mode mode) = 0;
  /// Jumps to a time.
  virtual void setTime(const TimeStamp& time) = 0;
  /// Sets the scale in effect.
  virtual void setTimeScale(double scale) = 0;
  /// Switches to MODE_REALTIME (true) or MODE_STEP (false).
  virtual void setRealTime(bool realTime) = 0;
  /// Sets the start bound.
  virtual void setStartTime(const TimeStamp& time) = 0;
  /// Sets the end bound.
  virtual void setEndTime(const TimeStamp& time) = 0;
  /// Allows or forbids looping.
  virtual void setCanLoop(bool canLoop) = 0;
  /// Disables or enables user controls.
  virtual void setControlsDisabled(bool disabled) = 0;
  /// Moves the scale one rung down the time-step ladder.
  virtual void decreaseScale() = 0;
  /// Stops and steps back once.
  virtual void stepBackward() = 0;
  /// Plays backwards.
  virtual void playReverse() = 0;
  /// Stops playing.
  virtual void stop() = 0;
  /// Plays forwards.
  virtual void playForward() = 0;
  /// Stops and steps forward once.
  virtual void stepForward() = 0;
  /// Moves the scale one rung up the time-step ladder.
  virtual void increaseScale() = 0;

  /// Adds a time observer; one already registered is not added again.
  virtual void registerTimeCallback(TimeObserverPtr observer) = 0;
  /// Removes a time observer; one not registered is ignored.
  virtual void removeTimeCallback(TimeObserverPtr observer) = 0;
  /// Adds a mode-change observer; one already registered is not added again.
  virtual void registerModeChangeCallback(ModeChangeObserverPtr observer) = 0;
  /// Removes a mode-change observer; one not registered is ignored.
  virtual void removeModeChangeCallback(ModeChangeObserverPtr observer) = 0;
};

}
