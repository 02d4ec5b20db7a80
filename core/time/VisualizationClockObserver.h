#pragma once

#include "core/time/Clock.h"

namespace kelCore
{

/// A mode-change observer of a visualization clock that also hears when the
/// clock locks to or is released from its data clock.
class VisualizationClockObserver : public Clock::ModeChangeObserver
{
public:
  /// The lock was switched; `locked` is the new state.
  virtual void onLockedToDataClockChange(bool locked) = 0;
};

}
