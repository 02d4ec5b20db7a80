/*
 * Puts one clock interface in front of two clocks, the external data clock and a local one.
 * Queries and commands go through activeClock_, which picks the clock by lockedToDataClock_;
 * events come back through four relay observers, most of which test the same flag before notifying
 * this clock's own observers. setLockedToDataClock is what switches the flag after construction,
 * called by a user or by the data clock's STOP. The order of its steps decides which relays let
 * the resulting notifications through.
 */
#include "core/time/VisualizationClock.h"

namespace kelCore
{

// The relays pass the watched clocks' events on to the visualization clock's
// own observers. The data clock's time follows the display only while locked,
// the local clock's only while free; the data clock's mode events always reach
// the display, since a live data clock keeps changing while the display is free.

/// Relays the data clock's time events.
class VisualizationClock::DataTimeObserver : public Clock::TimeObserver
{
public:
  explicit DataTimeObserver(VisualizationClock& clock) : clock_(clock) {}

  void onSetTime(const TimeStamp& time, bool isJump) override
  {
    // While free, the data clock keeps moving with the live data, and passing its time on would
    // pull the display away from the time the user chose.
    if (clock_.lockedToDataClock_)
      clock_.notifySetTime_(time, isJump);
  }

  void onTimeLoop() override
  {
    clock_.notifyTimeLoop_();
  }

  void adjustTime(const TimeStamp& oldTime, TimeStamp& newTime) override
  {
    // Observers may alter newTime, which belongs to the clock that is about to change. The test
    // keeps observers of a free display from altering the data clock's time.
    if (clock_.lockedToDataClock_)
      clock_.notifyAdjustTime_(oldTime, newTime);
  }

private:
  VisualizationClock& clock_;
};

/// Relays the local clock's time events while free.
class VisualizationClock::LocalTimeObserver : public Clock::TimeObserver
{
public:
  explicit LocalTimeObserver(VisualizationClock& clock) : clock_(clock) {}

  void onSetTime(const TimeStamp& time, bool isJump) override
  {
    if (!clock_.lockedToDataClock_)
      clock_.notifySetTime_(time, isJump);
  }

  void onTimeLoop() override
  {
    if (!clock_.lockedToDataClock_)
      clock_.notifyTimeLoop_();
  }

  void adjustTime(const TimeStamp& oldTime, TimeStamp& newTime) override
  {
    // The counterpart of the data relay's test: the two conditions exclude each other, so a time
    // is adjusted for the active clock only.
    if (!clock_.lockedToDataClock_)
      clock_.notifyAdjustTime_(oldTime, newTime);
  }

private:
  VisualizationClock& clock_;
};

/// Relays the data clock's mode events; a STOP while free locks the display
/// again, and bounds while free are copied into the local clock.
class VisualizationClock::DataModeObserver : public Clock::ModeChangeObserver
{
public:
  explicit DataModeObserver(VisualizationClock& clock) : clock_(clock) {}

  void onModeChange(Mode mode) override
  {
    clock_.notifyModeChange_(mode);
  }

  void onDirectionChange(TimeDirection direction) override
  {
    // Locks before passing the STOP on, so observers of the direction change that query this clock
    // already read the data clock. They hear of the lock switch before they hear of the STOP.
    if (direction == STOP && !clock_.lockedToDataClock_)
      clock_.setLockedToDataClock(true);
    clock_.notifyDirectionChange_(direction);
  }

  void onScaleChange(double scale) override
  {
    clock_.notifyScaleChange_(scale);
  }

  void onBoundsChange(const TimeStamp& start, const TimeStamp& end) override
  {
    // While locked, the local clock is left alone; it catches up with the bounds when the lock is
    // released.
    if (clock_.lockedToDataClock_)
    {
      clock_.notifyBoundsChange_(start, end);
      return;
    }
    // The local clock's own bounds notifications reach the display through its relay.
    clock_.localClock_->setStartTime(start);
    clock_.localClock_->setEndTime(end);
  }

  void onCanLoopChange(bool canLoop) override
  {
    clock_.notifyCanLoopChange_(canLoop);
  }

  void onUserEditableChanged(bool userEditable) override
  {
    clock_.notifyUserEditable_(userEditable);
  }

private:
  VisualizationClock& clock_;
};

/// Relays the local clock's mode events while free.
class VisualizationClock::LocalModeObserver : public Clock::ModeChangeObserver
{
public:
  explicit LocalModeObserver(VisualizationClock& clock) : clock_(clock) {}

  void onModeChange(Mode mode) override
  {
    // These tests also silence the local clock once it is locked away, so its state can no longer
    // show up as the display's.
    if (!clock_.lockedToDataClock_)
      clock_.notifyModeChange_(mode);
  }

  void onDirectionChange(TimeDirection direction) override
  {
    if (!clock_.lockedToDataClock_)
      clock_.notifyDirectionChange_(direction);
  }

  void onScaleChange(double scale) override
  {
    if (!clock_.lockedToDataClock_)
      clock_.notifyScaleChange_(scale);
  }

  void onBoundsChange(const TimeStamp& start, const TimeStamp& end) override
  {
    if (!clock_.lockedToDataClock_)
      clock_.notifyBoundsChange_(start, end);
  }

  void onCanLoopChange(bool canLoop) override
  {
    if (!clock_.lockedToDataClock_)
      clock_.notifyCanLoopChange_(canLoop);
  }

  void onUserEditableChanged(bool userEditable) override
  {
    if (!clock_.lockedToDataClock_)
      clock_.notifyUserEditable_(userEditable);
  }

private:
  VisualizationClock& clock_;
};

// Starts locked, whatever mode the data clock is in. The relays of the data clock are kept as
// members because the destructor needs them to unregister; those of the local clock are not, since
// they go with it.
VisualizationClock::VisualizationClock(Clock& dataClock)
  : dataClock_(dataClock),
    localClock_(new ClockImpl),
    lockedToDataClock_(true)
{
  dataTimeObserver_ = std::make_shared<DataTimeObserver>(*this);
  dataClock_.registerTimeCallback(dataTimeObserver_);
  dataModeObserver_ = std::make_shared<DataModeObserver>(*this);
  dataClock_.registerModeChangeCallback(dataModeObserver_);
  localClock_->registerTimeCallback(std::make_shared<LocalTimeObserver>(*this));
  localClock_->registerModeChangeCallback(std::make_shared<LocalModeObserver>(*this));
}

VisualizationClock::~VisualizationClock()
{
  // The data clock lives on after this object, and its relays hold a reference to this object, so
  // they must be unregistered before the members go.
  dataClock_.removeTimeCallback(dataTimeObserver_);
  dataClock_.removeModeChangeCallback(dataModeObserver_);
  // The local clock goes first, releasing its relays; the lists follow with the members.
  localClock_.reset();
}

void VisualizationClock::setLockedToDataClock(bool locked)
{
  // A repeated request ends here, so lock observers hear only of real switches.
  if (locked == lockedToDataClock_)
    return;
  if (locked)
  {
    // The state switches last, so the local clock's notifications from these steps are still relayed.
    localClock_->stop();
    localClock_->setControlsDisabled(true);
    lockedToDataClock_ = true;
  }
  else
  {
    // The request is refused silently: the state stays locked and no observer is told. A caller
    // that must know the outcome has to ask isLockedToDataClock afterwards.
    if (!dataClock_.isLiveMode())
      return;
    // Switches first here, the reverse of locking, so that what the local clock reports during the
    // copying below reaches the display.
    lockedToDataClock_ = false;
    // The bounds are copied before the time, so the local clock already has the data clock's range
    // when it receives the current time.
    localClock_->setStartTime(dataClock_.startTime());
    localClock_->setEndTime(dataClock_.endTime());
    localClock_->setTime(dataClock_.currentTime());
    localClock_->setControlsDisabled(false);
  }
  // Comes after all other steps, so an observer that queries the clock finds the new state
  // complete.
  lockObservers_.forEach([locked](VisualizationClockObserver& observer) { observer.onLockedToDataClockChange(locked); });
}

bool VisualizationClock::isLockedToDataClock() const
{
  return lockedToDataClock_;
}

void VisualizationClock::idle()
{
  // The local clock is advanced from here only, so a free display plays on only if the owner keeps
  // calling this.
  if (!lockedToDataClock_)
    localClock_->idle();
}

Clock& VisualizationClock::activeClock_()
{
  return lockedToDataClock_ ? dataClock_ : *localClock_;
}

const Clock& VisualizationClock::activeClock_() const
{
  return lockedToDataClock_ ? dataClock_ : *localClock_;
}

Clock::Mode VisualizationClock::mode() const
{
  return activeClock_().mode();
}

bool VisualizationClock::isLiveMode() const
{
  // The local clock's own mode is not consulted, so while free this can be true although mode()
  // returns a mode that is not live.
  return !lockedToDataClock_ || dataClock_.isLiveMode();
}

TimeStamp VisualizationClock::currentTime() const
{
  return activeClock_().currentTime();
}

TimeDirection VisualizationClock::timeDirection() const
{
  return activeClock_().timeDirection();
}

double VisualizationClock::timeScale() const
{
  return activeClock_().timeScale();
}

bool VisualizationClock::realTime() const
{
  return activeClock_().realTime();
}

TimeStamp VisualizationClock::startTime() const
{
  return activeClock_().startTime();
}

TimeStamp VisualizationClock::endTime() const
{
  return activeClock_().endTime();
}

bool VisualizationClock::canLoop() const
{
  return activeClock_().canLoop();
}

bool VisualizationClock::isPlaying() const
{
  return activeClock_().isPlaying();
}

bool VisualizationClock::controlsDisabled() const
{
  return activeClock_().controlsDisabled();
}

bool VisualizationClock::isUserEditable() const
{
  return activeClock_().isUserEditable();
}

void VisualizationClock::setMode(Mode mode, const TimeStamp& liveStartTime)
{
  activeClock_().setMode(mode, liveStartTime);
}

void VisualizationClock::setMode(Mode mode)
{
  activeClock_().setMode(mode);
}

void VisualizationClock::setTime(const TimeStamp& time)
{
  // Asks the local clock directly, because isLiveMode() of this class is always true while free
  // and would block every call. The local clock becomes live only if it is given such a mode.
  if (!lockedToDataClock_ && localClock_->isLiveMode())
    return;
  activeClock_().setTime(time);
}

void VisualizationClock::setTimeScale(double scale)
{
  activeClock_().setTimeScale(scale);
}

void VisualizationClock::setRealTime(bool realTime)
{
  activeClock_().setRealTime(realTime);
}

void VisualizationClock::setStartTime(const TimeStamp& time)
{
  // While free this changes the local clock alone, and the next bounds change of the data clock
  // overwrites it.
  activeClock_().setStartTime(time);
}

void VisualizationClock::setEndTime(const TimeStamp& time)
{
  activeClock_().setEndTime(time);
}

void VisualizationClock::setCanLoop(bool canLoop)
{
  activeClock_().setCanLoop(canLoop);
}

void VisualizationClock::setControlsDisabled(bool disabled)
{
  // While locked this acts on the data clock itself, and so on everyone else who uses it.
  activeClock_().setControlsDisabled(disabled);
}

void VisualizationClock::decreaseScale()
{
  activeClock_().decreaseScale();
}

void VisualizationClock::stepBackward()
{
  activeClock_().stepBackward();
}

void VisualizationClock::playReverse()
{
  activeClock_().playReverse();
}

void VisualizationClock::stop()
{
  // While free this stops only the local clock and does not lock the display again; that follows
  // from a STOP of the data clock.
  activeClock_().stop();
}

void VisualizationClock::playForward()
{
  activeClock_().playForward();
}

void VisualizationClock::stepForward()
{
  activeClock_().stepForward();
}

void VisualizationClock::increaseScale()
{
  activeClock_().increaseScale();
}

void VisualizationClock::registerModeChangeCallback(ModeChangeObserverPtr observer)
{
  ClockWithObservers::registerModeChangeCallback(observer);
  // The cast yields null for an observer that is not a VisualizationClockObserver; such an
  // observer hears mode changes through the base class only.
  lockObservers_.add(std::dynamic_pointer_cast<VisualizationClockObserver>(observer));
}

void VisualizationClock::removeModeChangeCallback(ModeChangeObserverPtr observer)
{
  ClockWithObservers::removeModeChangeCallback(observer);
  // An observer of lock switches sits in two lists, so it has to leave both, or it would still be
  // told of switches.
  lockObservers_.remove(std::dynamic_pointer_cast<VisualizationClockObserver>(observer));
}

}
