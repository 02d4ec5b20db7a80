#pragma once

#include <cstdint>
#include <vector>
#include "core/time/Clock.h"
#include "core/time/TimeStamp.h"

namespace Ternelo2
{

/**
 * A snapshot of the scenario clock as the playlists take it: the time, the
 * direction, whether the clock runs in real time, and the multiple of real
 * time it runs at. Its serial form is 16 bytes, every field big-endian: the
 * reference year (16 bits), the whole seconds since its start and the
 * nanoseconds (32 bits each), the direction and the real-time flag (one byte
 * each) and the scale as a single-precision float.
 */
class ClockState
{
public:
  /// The start of 1970, stopped, in real time at scale 1.
  ClockState() = default;
  ClockState(const kelCore::TimeStamp& timeStamp, kelCore::TimeDirection direction, int realTimeMode,
             double scaleOfRealTime);
  /// The clock's current time, direction, real-time flag (1 or 0) and scale.
  explicit ClockState(const kelCore::Clock& clock);

  const kelCore::TimeStamp& timeStamp() const { return timeStamp_; }
  kelCore::TimeDirection direction() const { return direction_; }
  /// 1 when the clock runs in real time, 0 when it steps.
  int realTimeMode() const { return realTimeMode_; }
  double scaleOfRealTime() const { return scaleOfRealTime_; }

  void setTimeStamp(const kelCore::TimeStamp& timeStamp) { timeStamp_ = timeStamp; }
  void setDirection(kelCore::TimeDirection direction) { direction_ = direction; }
  void setRealTimeMode(int realTimeMode) { realTimeMode_ = realTimeMode; }
  void setScaleOfRealTime(double scale) { scaleOfRealTime_ = scale; }

  /// Equal times (within a nanosecond), directions, real-time flags and scales (a NaN scale equals nothing).
  bool operator==(const ClockState& other) const;
  bool operator!=(const ClockState& other) const { return !(*this == other); }

  /// Makes `out` exactly the 16 bytes of the serial form.
  void serialize(std::vector<unsigned char>& out) const;
  /**
   * Takes the state from its serial form: 0. Refuses, leaving the state as
   * it was, anything but 16 bytes, a year outside 1970 to 2200, a time
   * before the start of 1970 or after the end of 2200 (which a time stamp
   * cannot hold, the infinite time included), a direction above 2, a
   * real-time flag above 1, and a scale that is not a positive finite
   * number: 1.
   */
  int deserialize(const std::vector<unsigned char>& in);

  /// The size of the serial form.
  static constexpr size_t SERIAL_SIZE = 16;

private:
  kelCore::TimeStamp timeStamp_ = kelCore::MIN_TIME_STAMP;
  kelCore::TimeDirection direction_ = kelCore::STOP;
  int realTimeMode_ = 1;
  double scaleOfRealTime_ = 1.0;
};

}
