/*
 * Decides when a recording is cut: with 60 minutes begun at time 1000, CUT is answered from 4600
 * on.
 */
#include "plugins/videorecorder/IntervalSaving.h"

void IntervalSaving::setMinutes(int minutes)
{
  if (minutes >= MINIMUM_MINUTES)
    minutes_ = minutes;
}

IntervalSaving::Check IntervalSaving::check(bool enabled, bool recording, double now) const
{
  if (recording && !enabled)
    return IDLE;
  if (recording && now >= intervalStart_ + 60.0 * minutes_)
    return CUT;
  return enabled ? WAIT : IDLE;
}
