#pragma once

#include <memory>
#include "core/time/ClockImpl.h"
#include "core/time/ClockWithObservers.h"
#include "core/time/ObserverList.h"
#include "core/time/VisualizationClockObserver.h"

namespace kelCore
{

/// The clock that the display follows. It is either locked to the data clock
/// given at construction, mirroring its values and passing every command to
/// it, or free, running a local data clock of its own so that a user can move
/// the displayed time while live data keeps arriving. The lock can be released
/// only while the data clock is in a live mode; a STOP of the data clock locks
/// it again. The data clock must outlive the visualization clock.
class VisualizationClock : public ClockWithObservers
{
public:
  /// A visualization clock locked to the given data clock.
  explicit VisualizationClock(Clock& dataClock);
  ~VisualizationClock() override;

  VisualizationClock(const VisualizationClock&) = delete;
  VisualizationClock& operator=(const VisualizationClock&) = delete;

  /// Locks to the data clock (true) or releases the lock (false, only while the data clock is live).
  void setLockedToDataClock(bool locked);
  /// Whether the clock mirrors the data clock.
  bool isLockedToDataClock() const;
  /// While free, advances the local clock; while locked, does nothing (the data clock's owner idles it).
  void idle();

  Mode mode() const override;
  /// The data clock's value while locked; always true while free.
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
  /// While free and the local clock is in a live mode, ignored.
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

  /// Adds a mode-change observer; a VisualizationClockObserver also hears of lock switches.
  void registerModeChangeCallback(ModeChangeObserverPtr observer) override;
  /// Removes a mode-change observer, from the lock switch observers too.
  void removeModeChangeCallback(ModeChangeObserverPtr observer) override;

private:
  class DataTimeObserver;
  class LocalTimeObserver;
  class DataModeObserver;
  class LocalModeObserver;

  /// The data clock while locked, the local clock while free.
  Clock& activeClock_();
  const Clock& activeClock_() const;

  Clock& dataClock_;
  std::unique_ptr<ClockImpl> localClock_;
  bool lockedToDataClock_;
  std::shared_ptr<DataTimeObserver> dataTimeObserver_;
  std::shared_ptr<DataModeObserver> dataModeObserver_;
  ObserverList<VisualizationClockObserver> lockObservers_;
};

}
