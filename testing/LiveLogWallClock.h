#pragma once
// The wall clock of a live log's test running as the main program runs it: the host's periodic call comes to the log
// as the clock runs, whether or not anything arrives. Header-only; the program links fileWriterLiveLogging.

#include <algorithm>
#include <functional>
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "testing/ScopedSystemTime.h"

namespace kelTest
{

/// The seconds from one of the host's periodic calls to the next, as a fresh home sets them.
constexpr double HOST_CALL_INTERVAL = 0.1;

/// Runs the wall clock on by the seconds, the host's periodic call coming to the log (LiveLoggingAdapter::flushWhenDue)
/// every HOST_CALL_INTERVAL and at the end, each after `ran` was told the seconds run so far (where a live scenario's
/// clock runs with the wall clock, it sets that clock); a clock set back comes to it once.
inline void runWallClock(ScopedSystemTime& clock, FileWriterLib::LiveLoggingAdapter& log, double seconds,
  const std::function<void(double ran)>& ran = {})
{
  const double from = clock.now();
  const double until = from + seconds;
  do
  {
    clock.advance(std::min(until - clock.now(), HOST_CALL_INTERVAL));
    if (ran)
      ran(clock.now() - from);
    log.flushWhenDue();
  } while (clock.now() < until);
}

}
