// Feeds arbitrary bytes to the clock state's reader of its serial form, and
// checks that it never crashes, that a refused input leaves the state as it
// was, and that a state it takes lies in the years a time stamp holds (its
// last year runs to its end, past MAX_TIME_STAMP's nanoseconds), has a
// known direction and real-time flag and a positive finite scale, and writes
// back to a form that reads as the same state.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "osgplugins/media/ClockState.h"

namespace
{

[[noreturn]] void fail(const char* what)
{
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::vector<unsigned char> bytes(data, data + size);
  const Ternelo2::ClockState before(kelCore::TimeStamp(2019, kelCore::Seconds(7, 0)), kelCore::REVERSE, 0, 3.0);
  Ternelo2::ClockState state = before;
  const int result = state.deserialize(bytes);
  if (result != 0)
  {
    if (result != 1)
      fail("an answer other than 0 or 1");
    if (state != before)
      fail("a refused input changed the state");
    return 0;
  }
  if (size != Ternelo2::ClockState::SERIAL_SIZE)
    fail("took a form of the wrong size");
  if (state.timeStamp() < kelCore::MIN_TIME_STAMP ||
      state.timeStamp().referenceYear() > kelCore::MAX_TIME_STAMP.referenceYear())
    fail("took a time outside the years a time stamp holds");
  if (state.direction() > kelCore::STOP || (state.realTimeMode() != 0 && state.realTimeMode() != 1))
    fail("took an unknown direction or real-time flag");
  if (!std::isfinite(state.scaleOfRealTime()) || state.scaleOfRealTime() <= 0.0)
    fail("took a scale that is not a positive finite number");
  std::vector<unsigned char> written;
  state.serialize(written);
  Ternelo2::ClockState again;
  if (again.deserialize(written) != 0 || again != state)
    fail("the written form does not read as the same state");
  return 0;
}
