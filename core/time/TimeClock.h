#pragma once

#include <cstdint>
#include <string>

namespace kelCore
{

/// A scaled stopwatch: the wall-clock time elapsed since it was started,
/// times a scale, plus a base value. Wall time is read through
/// kelCore::getSystemTime. Refused calls never throw: they leave a text that
/// the caller reads with getLastError and clears with resetLastError.
class TimeClock
{
public:
  /// A stopwatch that is not started, with scale 1.0 and base 0.0.
  TimeClock();

  /// Starts counting now from the present base.
  void start();
  /// Starts counting now from the given base.
  void start(double baseTime);
  /// While running, freezes the reading; otherwise does nothing.
  void stop();
  /// Returns to not started with base 0.0; the scale and the last error stay.
  void reset();

  /// The reading: base plus scaled elapsed wall time while running, the frozen base while stopped; 0.0 (refused) before a start.
  double getTime() const;
  /// Unscaled wall time since the last start, also while stopped; 0.0 (refused) before a start.
  double getDeltaTime() const;
  /// Sets the base; refused while running.
  void setTime(double time);
  /// Sets the scale. While running a different scale is refused unless `applyWhileRunning`, which keeps the reading continuous.
  void setScale(double scale, bool applyWhileRunning);
  /// The scale.
  double getScale() const;
  /// Whether the stopwatch is running.
  bool isStarted() const;

  /// Text of the last refused call; empty when none since the last resetLastError.
  std::string getLastError() const;
  /// Empties the last error.
  void resetLastError();

private:
  enum State : int32_t
  {
    NOT_STARTED = 0,
    RUNNING = 1,
    STOPPED = 2
  };

  /// The reading while running, at wall time `now`.
  double runningTime_(double now) const;

  double scale_;
  double startWallTime_;
  double baseTime_;
  State state_;
  mutable std::string lastError_;
};

}
