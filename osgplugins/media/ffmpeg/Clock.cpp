/*
 * Computes media time from a pair of references, one media and one system time, set together
 * whenever the clock is synchronized, so now() needs no ticking.
 */
#include "osgplugins/media/ffmpeg/Clock.h"

#include <cmath>

#include "core/time/Calendar.h"
#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"

namespace FFmpeg
{

Clock::Clock(QObject* parent)
  : QObject(parent), referenceSystemTime_(kelCore::getSystemTime())
{
}

double Clock::now() const
{
  return referenceMediaTime_ + timeRate_ * (kelCore::getSystemTime() - referenceSystemTime_);
}

void Clock::synchronizeToTime(double timeStamp)
{
  referenceMediaTime_ = timeStamp;
  referenceSystemTime_ = kelCore::getSystemTime();
}

void Clock::synchronizeToFrame(std::shared_ptr<Frame> frame)
{
  if (codecContext_)
    synchronizeToTime(codecContext_->ptsToSeconds(frame->bestEffortTimeStamp()));
}

void Clock::setTimeRate(double multipleOfRealtime)
{
  if (std::fabs(multipleOfRealtime - timeRate_) < 1e-6)
    return;
  // Read at the old rate: after 10 s at rate 1 from 0, switching to 2 without this would jump from
  // 10 to 20.
  const double time = now();
  timeRate_ = multipleOfRealtime;
  synchronizeToTime(time);
}

}
