/*
 * Moves a current time between two bounds and tells the observers what changed. Two sources drive
 * it: fixed steps added to currentTime_, and the stopwatch realTimeClock_, whose reading counts
 * seconds from the start of the start bound's year. Jumps and backward moves go through setTime_,
 * which restarts the stopwatch and clamps the time; forward steps leave the stopwatch alone, and
 * forward real-time play in idle takes its time from it. Whatever changes the scale or the year of
 * the start bound must therefore restart the stopwatch from currentTime_.
 */
#include "core/time/ClockImpl.h"

#include <cmath>
#include "core/time/Calendar.h"

namespace kelCore
{

ClockImpl::ScopedUserEditableWatch::ScopedUserEditableWatch(ClockImpl& clock)
  : clock_(clock),
    wasEditable_(clock.isUserEditable())
{
}

ClockImpl::ScopedUserEditableWatch::~ScopedUserEditableWatch()
{
  // Runs when the method that declared the watch returns, early returns included, so observers
  // hear the settled state and a change undone on the way raises nothing.
  const bool isEditable = clock_.isUserEditable();
  if (isEditable != wasEditable_)
    clock_.notifyUserEditable_(isEditable);
}

ClockImpl::ClockImpl()
  : currentTime_(MIN_TIME_STAMP),
    startTime_(MIN_TIME_STAMP),
    endTime_(INFINITE_TIME_STAMP),
    canLoop_(true),
    mode_(MODE_STEP),
    direction_(FORWARD),
    isPlaying_(false),
    controlsDisabled_(false),
    realScale_(1.0),
    stepScale_(0.1)
{
}

Clock::Mode ClockImpl::mode() const
{
  return mode_;
}

bool ClockImpl::isLiveMode() const
{
  return isLiveMode_(mode_);
}

TimeStamp ClockImpl::currentTime() const
{
  return currentTime_;
}

TimeDirection ClockImpl::timeDirection() const
{
  return isPlaying_ ? direction_ : STOP;
}

double ClockImpl::timeScale() const
{
  return realTime() ? realScale_ : stepScale_;
}

bool ClockImpl::realTime() const
{
  return mode_ != MODE_STEP;
}

TimeStamp ClockImpl::startTime() const
{
  return startTime_;
}

TimeStamp ClockImpl::endTime() const
{
  return endTime_;
}

bool ClockImpl::canLoop() const
{
  return mode_ != MODE_FREEWHEEL && canLoop_;
}

bool ClockImpl::isPlaying() const
{
  return isPlaying_;
}

bool ClockImpl::controlsDisabled() const
{
  return controlsDisabled_;
}

bool ClockImpl::isUserEditable() const
{
  if (controlsDisabled_ || endTime_ == INFINITE_TIME_STAMP)
    return false;
  return !isLiveMode();
}

void ClockImpl::setMode(Mode mode, const TimeStamp& liveStartTime)
{
  if (mode == mode_ && mode != MODE_FREEWHEEL)
    return;
  // A copy: the argument may be the current time, which the steps below change.
  const TimeStamp time = liveStartTime;
  const double oldScale = timeScale();
  const Mode oldMode = mode_;
  ScopedUserEditableWatch watch(*this);

  // The new mode is stored before the steps below because they read it: stop() does nothing in
  // MODE_FREEWHEEL, and the bound setters replace their argument with the open bounds in
  // MODE_SIMULATION.
  mode_ = mode;
  if (isLiveMode_(oldMode) && !isLiveMode_(mode))
  {
    // Leaving a live mode always stops with a STOP notification.
    setCanLoop(true);
    direction_ = FORWARD;
    stop();
  }
  if (mode == MODE_FREEWHEEL)
  {
    setStartTime(time);
    setEndTime(time);
    setTime(time);
    playForward();
  }
  else if (mode == MODE_SIMULATION)
  {
    setStartTime(MIN_TIME_STAMP);
    setEndTime(INFINITE_TIME_STAMP);
    setTime(time);
    realScale_ = 0.0;
    playForward();
  }
  if (oldMode == MODE_SIMULATION)
    realScale_ = 1.0;

  notifyModeChange_(mode);
  // The scale in effect can change without a setter: with the default values, going from MODE_STEP
  // to MODE_REALTIME turns 0.1 into 1.0.
  if (timeScale() != oldScale)
    notifyScaleChange_(timeScale());
  // Forward steps in MODE_STEP do not touch the stopwatch, so without this restart the next idle
  // would play on from an old reading.
  if (mode == MODE_REALTIME)
    restartRTClock_(currentTime_);
}

void ClockImpl::setMode(Mode mode)
{
  setMode(mode, currentTime_);
}

void ClockImpl::setTime(const TimeStamp& time)
{
  setTime_(time, true);
}

void ClockImpl::setTimeScale(double scale)
{
  // A negative or non-finite scale is refused; 0 is accepted.
  if (!std::isfinite(scale) || scale < 0.0 || scale == timeScale())
    return;
  if (realTime())
    realScale_ = scale;
  else
    stepScale_ = scale;
  restartRTClock_(currentTime_);
  notifyScaleChange_(scale);
}

void ClockImpl::setRealTime(bool realTime)
{
  setMode(realTime ? MODE_REALTIME : MODE_STEP);
}

void ClockImpl::setStartTime(const TimeStamp& time)
{
  if (time == startTime_)
    return;
  const int oldReferenceYear = startTime_.referenceYear();
  startTime_ = (mode_ == MODE_SIMULATION) ? MIN_TIME_STAMP : time;
  // The stopwatch counts from the start of the start bound's year: a new year
  // restarts it, or the played time would shift by the difference.
  if (realTime() && startTime_.referenceYear() != oldReferenceYear)
    restartRTClock_(currentTime_);
  notifyBoundsChange_(startTime_, endTime_);
  const TimeStamp clamped = clamp_(currentTime_);
  if (clamped != currentTime_)
    setTime(clamped);
}

void ClockImpl::setEndTime(const TimeStamp& time)
{
  ScopedUserEditableWatch watch(*this);
  if (time == endTime_)
    return;
  endTime_ = (mode_ == MODE_SIMULATION) ? INFINITE_TIME_STAMP : time;
  notifyBoundsChange_(startTime_, endTime_);
  const TimeStamp clamped = clamp_(currentTime_);
  if (clamped != currentTime_)
    setTime(clamped);
}

void ClockImpl::setCanLoop(bool canLoop)
{
  if (canLoop == canLoop_)
    return;
  canLoop_ = canLoop;
  notifyCanLoopChange_(canLoop);
}

void ClockImpl::setControlsDisabled(bool disabled)
{
  ScopedUserEditableWatch watch(*this);
  controlsDisabled_ = disabled;
}

void ClockImpl::decreaseScale()
{
  setTimeScale(getNextTimeStep(false, timeScale()));
}

void ClockImpl::stepBackward()
{
  if (isLiveMode())
    return;
  stop();
  // The step is the scale in effect, so a new clock moves back by 0.1 s, but one in MODE_REALTIME
  // at scale 1.0 by a whole second.
  subtractFromTime_(timeScale());
}

void ClockImpl::playReverse()
{
  if (mode_ == MODE_FREEWHEEL || (isPlaying_ && direction_ == REVERSE))
    return;
  isPlaying_ = true;
  direction_ = REVERSE;
  restartRTClock_(currentTime_);
  notifyDirectionChange_(REVERSE);
}

void ClockImpl::stop()
{
  // Both parts must hold to skip the notification: a new clock is not playing but holds FORWARD,
  // so its first stop is still heard, and setMode sets FORWARD beforehand for the same effect.
  if (mode_ == MODE_FREEWHEEL || (!isPlaying_ && direction_ == STOP))
    return;
  isPlaying_ = false;
  direction_ = STOP;
  notifyDirectionChange_(STOP);
}

void ClockImpl::playForward()
{
  if (isPlaying_ && direction_ == FORWARD)
    return;
  isPlaying_ = true;
  direction_ = FORWARD;
  restartRTClock_(currentTime_);
  notifyDirectionChange_(FORWARD);
}

void ClockImpl::stepForward()
{
  if (isLiveMode())
    return;
  stop();
  addToTime_(timeScale());
}

void ClockImpl::increaseScale()
{
  setTimeScale(getNextTimeStep(true, timeScale()));
}

void ClockImpl::idle()
{
  if (!isPlaying_)
    return;
  if (direction_ == REVERSE)
  {
    // Each reverse advance restarts the stopwatch, so its delta is the wall time since the last one.
    subtractFromTime_(mode_ == MODE_STEP ? stepScale_ : realScale_ * realTimeClock_.getDeltaTime());
    return;
  }
  if (mode_ == MODE_STEP)
  {
    addToTime_(stepScale_);
    return;
  }

  // The stopwatch is not restarted here, so an observer that holds the proposal back does so for
  // this call only; the next one proposes the full reading again.
  TimeStamp proposal(startTime_.referenceYear(), Seconds(realTimeClock_.getTime()));
  notifyAdjustTime_(currentTime_, proposal);
  currentTime_ = proposal;
  bool isJump = false;
  if (currentTime_ > endTime_)
  {
    if (mode_ == MODE_FREEWHEEL)
    {
      setEndTime(proposal);
    }
    else if (canLoop())
    {
      // The part of the reading beyond the end bound is dropped: playback resumes exactly at the
      // start bound.
      currentTime_ = startTime_;
      restartRTClock_(currentTime_);
      isJump = true;
    }
    else
    {
      currentTime_ = endTime_;
      stop();
    }
  }
  notifySetTime_(currentTime_, isJump);
}

TimeStamp ClockImpl::clamp_(const TimeStamp& time) const
{
  if (time < startTime_)
    return startTime_;
  if (time > endTime_ && mode_ != MODE_FREEWHEEL)
    return endTime_;
  return time;
}

void ClockImpl::setTimeNoThresholdCheck_(const TimeStamp& time, bool isJump)
{
  const TimeStamp clamped = clamp_(time);
  if (clamped == currentTime_)
    return;
  currentTime_ = clamped;
  notifySetTime_(currentTime_, isJump);
}

void ClockImpl::restartRTClock_(const TimeStamp& time)
{
  realTimeClock_.stop();
  realTimeClock_.reset();
  realTimeClock_.setScale(timeScale(), false);
  // With a start bound in 2024, a time 10 s into 2025 starts the stopwatch at 366 * 86400 + 10 =
  // 31622410 s, the same base from which idle rebuilds the time stamp.
  realTimeClock_.start(time.secondsSinceRefYear(startTime_.referenceYear()).toDouble());
}

void ClockImpl::setTime_(const TimeStamp& time, bool isJump)
{
  if (mode_ == MODE_FREEWHEEL && std::fabs((time - currentTime_).toDouble()) < 0.1)
    return;
  restartRTClock_(time);
  setTimeNoThresholdCheck_(time, isJump);
}

void ClockImpl::addToTime_(double seconds)
{
  if (mode_ == MODE_FREEWHEEL || seconds <= 0.0)
    return;
  // A step that would pass the end lands on it, and only the next one loops or stops: with the end
  // at 10.0 s and steps of 0.1 s, 9.95 s goes to 10.0 s, then to the start bound if looping is
  // allowed.
  if (currentTime_ < endTime_)
  {
    TimeStamp proposal = currentTime_ + Seconds(seconds);
    if (proposal > endTime_)
      proposal = endTime_;
    notifyAdjustTime_(currentTime_, proposal);
    setTimeNoThresholdCheck_(proposal, false);
  }
  else if (canLoop())
  {
    setTimeNoThresholdCheck_(startTime_, true);
  }
  else
  {
    stop();
  }
}

void ClockImpl::subtractFromTime_(double seconds)
{
  if (currentTime_ > startTime_)
  {
    TimeStamp proposal = currentTime_ - Seconds(seconds);
    if (proposal < startTime_)
      proposal = startTime_;
    // Goes through setTime_ so that the stopwatch restarts, which idle relies on for its next
    // delta; observers are not asked to adjust a backward move.
    setTime_(proposal, false);
  }
  else if (canLoop())
  {
    setTime_(endTime_, true);
  }
  else
  {
    stop();
  }
}

bool ClockImpl::isLiveMode_(Mode mode)
{
  return mode == MODE_FREEWHEEL || mode == MODE_SIMULATION;
}

}
