#pragma once

#include <string>
#include "kelVis/StatsTimer.h"

namespace kelVis {

/// Times its own lifetime under a name on a view, recorded in the view's statistics: for spans
/// that need no timer kept between them.
class ScopedStatsTimerToken
{
public:
  ScopedStatsTimerToken(osgViewer::View* view, const std::string& name) : timer_(view, name) { timer_.start(); }
  ~ScopedStatsTimerToken() { timer_.stop(); }
  ScopedStatsTimerToken(const ScopedStatsTimerToken&) = delete;
  ScopedStatsTimerToken& operator=(const ScopedStatsTimerToken&) = delete;

private:
  StatsTimer timer_;
};

}
