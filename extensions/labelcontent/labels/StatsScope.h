#pragma once

#include "kelVis/StatsTimer.h"

namespace Orvane { namespace LabelContent {

/// Measures the time until the scope ends on a statistics timer.
class StatsScope
{
public:
  explicit StatsScope(kelVis::StatsTimer& timer) : timer_(timer) { timer_.start(); }
  ~StatsScope() { timer_.stop(); }
  StatsScope(const StatsScope&) = delete;
  StatsScope& operator=(const StatsScope&) = delete;

private:
  kelVis::StatsTimer& timer_;
};

} }
