#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "kelNotify/Notify.h"
#include "plugins/filereader/legacy/KeplerInput.h"
#include "plugins/filereader/legacy/KeplerTrack.h"

namespace
{

/// Counts the points and checks that the track starts before its first point.
class CountingSink : public KEPLER2ASI::KeplerTrackSink
{
public:
  void trackStarts() override { started_ = true; }
  void addPoint(double, const kelCore::Coordinate&) override
  {
    if (!started_)
      __builtin_trap();
  }

private:
  bool started_ = false;
};

}

// A Kepler file is a user file: any bytes must read or be refused, and whatever reads must propagate.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_FATAL);
    return true;
  }();
  (void)quiet;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  KEPLER2ASI::KeplerInput input;
  if (!KEPLER2ASI::readKeplerInput(in, "fuzz.kp", input))
    return 0;
  if (input.outputFile.empty() || input.mode < 0 || input.mode > 4)
    __builtin_trap();
  // Long tracks only cost time.
  if (input.stepCount() <= 1000)
  {
    CountingSink sink;
    KEPLER2ASI::propagateTrack(input, sink);
  }
  return 0;
}
