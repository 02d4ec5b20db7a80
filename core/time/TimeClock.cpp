/*
 * Runs a stopwatch with three states over wall time. While it runs, the reading is computed on
 * demand from the last start, the scale and the base; stopping stores the reading as the new base,
 * so a later start without an argument resumes from there. Refused calls change only the error
 * text.
 */
#include "core/time/TimeClock.h"
#include "core/time/Calendar.h"

namespace kelCore
{

TimeClock::TimeClock()
  : scale_(1.0),
    startWallTime_(-1.0),
    baseTime_(0.0),
    state_(NOT_STARTED)
{
}

void TimeClock::start()
{
  startWallTime_ = getSystemTime();
  state_ = RUNNING;
}

void TimeClock::start(double baseTime)
{
  baseTime_ = baseTime;
  start();
}

void TimeClock::stop()
{
  if (state_ != RUNNING)
    return;
  // Read before the state changes, because getTime returns the old base once the state is STOPPED.
  baseTime_ = getTime();
  state_ = STOPPED;
}

void TimeClock::reset()
{
  state_ = NOT_STARTED;
  startWallTime_ = -1.0;
  baseTime_ = 0.0;
}

double TimeClock::getTime() const
{
  switch (state_)
  {
  case NOT_STARTED:
    lastError_ = "getTime()  TimeClock has not been started";
    return 0.0;
  case RUNNING:
    return runningTime_(getSystemTime());
  case STOPPED:
    return baseTime_;
  }
  return 0.0;
}

double TimeClock::getDeltaTime() const
{
  if (state_ == NOT_STARTED)
  {
    lastError_ = "getDeltaTime()  TimeClock has not been started";
    return 0.0;
  }
  return getSystemTime() - startWallTime_;
}

void TimeClock::setTime(double time)
{
  if (state_ == RUNNING)
  {
    lastError_ = "setTime()  TimeClock must be stopped in order to set time";
    return;
  }
  baseTime_ = time;
}

void TimeClock::setScale(double scale, bool applyWhileRunning)
{
  if (state_ == RUNNING && scale != scale_)
  {
    if (!applyWhileRunning)
    {
      lastError_ = "setScale()  TimeClock must be stopped in order to set scale";
      return;
    }
    // Carry the reading over at the old scale so that it runs on without a jump.
    const double now = getSystemTime();
    // The base must be computed before startWallTime_ and scale_ change. From base 0, 10 s at
    // scale 1 followed by 3 s at scale 2 read 10 + 6 = 16. getDeltaTime also counts from this
    // moment afterwards.
    baseTime_ = runningTime_(now);
    startWallTime_ = now;
  }
  scale_ = scale;
}

double TimeClock::runningTime_(double now) const
{
  return (now - startWallTime_) * scale_ + baseTime_;
}

double TimeClock::getScale() const
{
  return scale_;
}

bool TimeClock::isStarted() const
{
  return state_ == RUNNING;
}

std::string TimeClock::getLastError() const
{
  return lastError_;
}

void TimeClock::resetLastError()
{
  lastError_.clear();
}

}
