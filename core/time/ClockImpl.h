#pragma once

#include "core/time/ClockWithObservers.h"
#include "core/time/TimeClock.h"

namespace kelCore
{

/// The data clock: plays time-tagged data by advancing its current time,
/// inside start and end bounds, each time its owner calls idle. In MODE_STEP
/// each idle call moves the time by the step size; in the real-time modes the
/// time follows a stopwatch of wall-clock time times the real-time scale.
/// A new clock is in MODE_STEP, stopped, at MIN_TIME_STAMP, with bounds
/// MIN_TIME_STAMP to INFINITE_TIME_STAMP, looping allowed, real-time scale 1.0
/// and step size 0.1 s.
class ClockImpl : public ClockWithObservers
{
public:
  ClockImpl();

  Mode mode() const override;
  bool isLiveMode() const override;
  TimeStamp currentTime() const override;
  TimeDirection timeDirection() const override;
  double timeScale() const override;
  bool realTime() const override;
  TimeStamp startTime() const override;
  TimeStamp endTime() const override;
  bool canLoop() const override;
  bool isPlaying() const override;
  bool controlsDisabled() const override;
  bool isUserEditable() const override;

  void setMode(Mode mode, const TimeStamp& liveStartTime) override;
  void setMode(Mode mode) override;
  void setTime(const TimeStamp& time) override;
  void setTimeScale(double scale) override;
  void setRealTime(bool realTime) override;
  void setStartTime(const TimeStamp& time) override;
  void setEndTime(const TimeStamp& time) override;
  void setCanLoop(bool canLoop) override;
  void setControlsDisabled(bool disabled) override;
  void decreaseScale() override;
  void stepBackward() override;
  void playReverse() override;
  void stop() override;
  void playForward() override;
  void stepForward() override;
  void increaseScale() override;

  /// Advances the clock once; the owner calls it from its update loop, once per frame.
  void idle();

private:
  /// Raises the user-editable notification, when its end finds isUserEditable changed since its start.
  class ScopedUserEditableWatch
  {
  public:
    explicit ScopedUserEditableWatch(ClockImpl& clock);
    virtual ~ScopedUserEditableWatch();

  private:
    ClockImpl& clock_;
    bool wasEditable_;
  };

  /// The time kept inside the bounds (the end bound does not hold in MODE_FREEWHEEL).
  TimeStamp clamp_(const TimeStamp& time) const;
  /// Stores the clamped time and notifies it, unless it equals the current time.
  void setTimeNoThresholdCheck_(const TimeStamp& time, bool isJump);
  /// Restarts the stopwatch at the given time, counted from the start of the start bound's year, at the scale in effect.
  void restartRTClock_(const TimeStamp& time);
  /// Jumps to a time; in MODE_FREEWHEEL a jump of less than 0.1 s is ignored.
  void setTime_(const TimeStamp& time, bool isJump);
  /// Moves forward by a positive amount, held back by the observers; at the end bound loops or stops.
  void addToTime_(double seconds);
  /// Moves backward by an amount; at the start bound loops or stops.
  void subtractFromTime_(double seconds);
  /// Whether the mode is a live one (freewheel or simulation).
  static bool isLiveMode_(Mode mode);

  TimeStamp currentTime_;
  TimeStamp startTime_;
  TimeStamp endTime_;
  bool canLoop_;
  Mode mode_;
  TimeDirection direction_;
  bool isPlaying_;
  bool controlsDisabled_;
  double realScale_;
  double stepScale_;
  TimeClock realTimeClock_;
};

}
