#pragma once

#include "kelVis/StatsTimer.h"

namespace kelVis {

/// Times its own lifetime with a timer kept elsewhere: starts it when made, stops it when gone.
class ScopedStatsTimer
{
public:
  explicit ScopedStatsTimer(StatsTimer& timer) : timer_(timer) { timer_.start(); }
  ~ScopedStatsTimer() { timer_.stop(); }
  ScopedStatsTimer(const ScopedStatsTimer&) = delete;
  ScopedStatsTimer& operator=(const ScopedStatsTimer&) = delete;

private:
  StatsTimer& timer_;
};

}
