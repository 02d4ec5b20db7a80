/*
 * Carries out time bookmarks on the scenario clock and runs their pauses on a single-shot
 * wall-clock timer. A pause stops the clock, moves it to the bookmark's time and starts the timer;
 * the timeout reaches unpause_, which plays forward, unless cancel stopped the timer first. The
 * clock is shared by an event and its copies, while the timer belongs to one event.
 */
#include "extensions/bookmarks/events/KelTimeChange.h"

#include <algorithm>
#include <limits>
#include "core/time/Clock.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/TimeChangeGui.h"

namespace Orvane { namespace BookmarkEvents {

KelTimeChange::KelTimeChange(kelCore::Clock& clock, kelData::DataStore& dataStore)
  : clock_(clock),
    dataStore_(dataStore)
{
  connectTimer_();
}

// QObject cannot be copied, so its base starts fresh, and the timer connection has to be made
// again for this object.
KelTimeChange::KelTimeChange(const KelTimeChange& other)
  : QObject(),
    TimeEvent(other),
    clock_(other.clock_),
    dataStore_(other.dataStore_)
{
  connectTimer_();
}

KelTimeChange::~KelTimeChange() = default;

void KelTimeChange::connectTimer_()
{
  // Single shot, or the timer would restart playback again after each further interval.
  pauseTimer_.setSingleShot(true);
  connect(&pauseTimer_, &QTimer::timeout, this, &KelTimeChange::unpause_);
}

Ternelo2::BookmarkEvents::BMEvent* KelTimeChange::clone() const
{
  return new KelTimeChange(*this);
}

bool KelTimeChange::isEventValid() const
{
  return !clock_.isLiveMode();
}

bool KelTimeChange::cancel()
{
  // False means there was no pause to stop: the event is of another type or its timer is not
  // running.
  if (type() != Ternelo2::BookmarkEvents::TIME_PAUSE || !pauseTimer_.isActive())
    return false;
  pauseTimer_.stop();
  return true;
}

void KelTimeChange::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new TimeChangeGui(parent, clock_, dataStore_, provider);
}

void KelTimeChange::populateFrame(QWidget* parent) const
{
  if (TimeChangeGui* frame = frameOf<TimeChangeGui>(parent))
    frame->loadFrom(*this);
}

void KelTimeChange::updateFromFrame(QWidget* parent)
{
  if (const TimeChangeGui* frame = frameOf<TimeChangeGui>(parent))
    frame->saveTo(*this);
}

// Like the other methods that change the clock, it returns false in live mode before touching the
// clock.
bool KelTimeChange::play()
{
  if (clock_.isLiveMode())
    return false;
  clock_.playForward();
  return true;
}

bool KelTimeChange::stop()
{
  if (clock_.isLiveMode())
    return false;
  clock_.stop();
  return true;
}

bool KelTimeChange::setRealTimeFlag(bool realTime)
{
  if (clock_.isLiveMode())
    return false;
  clock_.setRealTime(realTime);
  return true;
}

bool KelTimeChange::setStep(double step)
{
  if (clock_.isLiveMode())
    return false;
  clock_.setTimeScale(step);
  return true;
}

bool KelTimeChange::setScenarioTime(const kelCore::TimeStamp& time)
{
  if (clock_.isLiveMode())
    return false;
  clock_.setTime(time);
  return true;
}

kelCore::TimeStamp KelTimeChange::getScenarioTime()
{
  return clock_.currentTime();
}

bool KelTimeChange::isPauseActive()
{
  return pauseTimer_.isActive();
}

bool KelTimeChange::setPause(double seconds)
{
  if (clock_.isLiveMode())
    return false;
  // Stopped before the time is corrected, so the clock does not play on from the bookmark's time
  // during the pause.
  clock_.stop();
  // Playback may have run past the bookmark by the time it fires; the clock is set only when it is
  // off the mark.
  if (clock_.currentTime() != timeStamp())
    clock_.setTime(timeStamp());
  // Limited before the conversion: an old file's long pause would overflow the timer's int.
  const double maximum = std::numeric_limits<int>::max();
  // Seconds become milliseconds: 2.5 gives 2500, a negative value gives 0, and anything above
  // 2147483647 ms, about 24.8 days, is held at that.
  pauseTimer_.start(static_cast<int>(std::clamp(seconds * 1000.0, 0.0, maximum)));
  return true;
}

void KelTimeChange::unpause_()
{
  // Checked again because the clock may have entered live mode while the timer was running.
  if (!clock_.isLiveMode())
    clock_.playForward();
}

} }
