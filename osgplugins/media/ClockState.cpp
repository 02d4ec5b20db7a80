/*
 * Copies a clock's state and converts it to and from a fixed 16-byte form. Two helpers move
 * big-endian integers of up to 32 bits, and the float scale travels through them as its bit
 * pattern. The reading side checks each field before it stores the first one, which is how a
 * refused input leaves the object unchanged.
 */
#include "osgplugins/media/ClockState.h"

#include <cmath>
#include <cstring>

namespace Ternelo2
{
namespace
{

/// Writes the low `size` bytes of the value, most significant first.
void putBigEndian(unsigned char* out, uint32_t value, int size)
{
  // Fills from the last byte back: 1970 is 0x07B2, so with size 2 out[1] gets 0xB2, the shift
  // leaves 0x07, and out[0] gets that.
  for (int i = size - 1; i >= 0; --i, value >>= 8)
    out[i] = static_cast<unsigned char>(value & 0xFF);
}

uint32_t getBigEndian(const unsigned char* in, int size)
{
  uint32_t value = 0;
  for (int i = 0; i < size; ++i)
    value = (value << 8) | in[i];
  return value;
}

}

ClockState::ClockState(const kelCore::TimeStamp& timeStamp, kelCore::TimeDirection direction, int realTimeMode,
                       double scaleOfRealTime)
  : timeStamp_(timeStamp), direction_(direction), realTimeMode_(realTimeMode), scaleOfRealTime_(scaleOfRealTime)
{
}

ClockState::ClockState(const kelCore::Clock& clock)
  : ClockState(clock.currentTime(), clock.timeDirection(), clock.realTime() ? 1 : 0, clock.timeScale())
{
}

bool ClockState::operator==(const ClockState& other) const
{
  return timeStamp_ == other.timeStamp_ && direction_ == other.direction_ && realTimeMode_ == other.realTimeMode_ &&
         scaleOfRealTime_ == other.scaleOfRealTime_;
}

void ClockState::serialize(std::vector<unsigned char>& out) const
{
  out.assign(SERIAL_SIZE, 0);
  const kelCore::Seconds seconds = timeStamp_.secondsSinceRefYear();
  putBigEndian(&out[0], static_cast<uint16_t>(timeStamp_.referenceYear()), 2);
  putBigEndian(&out[2], static_cast<uint32_t>(seconds.getSeconds()), 4);
  putBigEndian(&out[6], static_cast<uint32_t>(seconds.getNanoseconds()), 4);
  out[10] = static_cast<unsigned char>(direction_);
  out[11] = static_cast<unsigned char>(realTimeMode_);
  // Narrowing to float rounds a scale such as 0.1, which then comes back as the nearest float; 1.0
  // is written as 3F 80 00 00 and comes back exactly.
  const float scale = static_cast<float>(scaleOfRealTime_);
  uint32_t bits;
  std::memcpy(&bits, &scale, sizeof bits);
  putBigEndian(&out[12], bits, 4);
}

int ClockState::deserialize(const std::vector<unsigned char>& in)
{
  if (in.size() != SERIAL_SIZE)
    return 1;
  const int year = static_cast<int16_t>(getBigEndian(&in[0], 2));
  if (year < kelCore::MIN_TIME_STAMP.referenceYear() || year > kelCore::MAX_TIME_STAMP.referenceYear())
    return 1;
  const kelCore::Seconds seconds(static_cast<int32_t>(getBigEndian(&in[2], 4)),
                                 static_cast<int32_t>(getBigEndian(&in[6], 4)));
  // A time stamp holds no time before 1970 or after 2200 and moves such a time to its bounds:
  // a time it could not hold as it is is refused rather than taken as another one.
  const kelCore::TimeStamp timeStamp(year, seconds);
  // For 1970 and -1 seconds the stamp is moved to the start of the year, the difference is 0
  // rather than -1, and the input is refused.
  if (timeStamp - kelCore::TimeStamp(year, kelCore::ZERO_SECONDS) != seconds)
    return 1;
  if (in[10] > kelCore::STOP || in[11] > 1)
    return 1;
  const uint32_t bits = getBigEndian(&in[12], 4);
  float scale;
  std::memcpy(&scale, &bits, sizeof scale);
  if (!std::isfinite(scale) || !(scale > 0.0f))
    return 1;
  timeStamp_ = timeStamp;
  direction_ = static_cast<kelCore::TimeDirection>(in[10]);
  realTimeMode_ = in[11];
  scaleOfRealTime_ = scale;
  return 0;
}

}
