#pragma once

#include "core/time/Calendar.h"

namespace kelTest
{

/// Pins the wall-clock time read by kelCore::getSystemTime for its lifetime
/// and restores the system clock afterwards. Tests move it by hand.
class ScopedSystemTime
{
public:
  explicit ScopedSystemTime(double now = 1700000000.0) : now_(now)
  {
    kelCore::setSystemTimeSource([this]() { return now_; });
  }
  ~ScopedSystemTime() { kelCore::setSystemTimeSource(kelCore::SystemTimeSource()); }

  ScopedSystemTime(const ScopedSystemTime&) = delete;
  ScopedSystemTime& operator=(const ScopedSystemTime&) = delete;

  /// Moves the wall-clock time on by the given seconds.
  void advance(double seconds) { now_ += seconds; }
  /// The wall-clock time it reads now.
  double now() const { return now_; }

private:
  double now_;
};

}
