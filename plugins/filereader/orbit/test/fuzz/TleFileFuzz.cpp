#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <unistd.h>

#include "kelNotify/Notify.h"
#include "plugins/filereader/orbit/ParseTLE.h"
#include "plugins/filereader/orbit/PropagatorAIAA.h"

namespace
{
/// Swallows the notification text so that the run is not slowed by it.
class SilentHandler : public kelNotify::NotifyHandler
{
public:
  void notifyPrefix() override {}
  void notify(const std::string&) override {}
};

/// Swallows the help text on the standard output.
class NullBuffer : public std::streambuf
{
protected:
  int overflow(int c) override { return c; }
};
}

// An element-set file is a user file: any bytes must parse or be refused, and every set that the
// parser accepts must read and propagate through the orbit model without fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    kelNotify::setNotifyHandlers(std::make_shared<SilentHandler>());
    static NullBuffer discarded;
    std::cout.rdbuf(&discarded);
    return true;
  }();
  (void)quiet;

  // In the run's working directory.
  static const std::string path = "tleFileFuzz." + std::to_string(getpid()) + ".tle";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  ParseTLE::TwoLineElementMap sets;
  const int32_t result = ParseTLE::parseTLEFile(path, &sets);
  if (result != 0 && result != -2)
    __builtin_trap();
  if (result == 0 && sets.empty())
    __builtin_trap();
  for (const auto& entry : sets)
  {
    const ParseTLE::TwoLineElement& set = entry.second;
    if (set.line1.size() != 69 || set.line2.size() != 69)
      __builtin_trap();
    const PropagatorAIAA propagator(set.name, set.line1, set.line2);
    propagator.epochYear();
    propagator.epochTime();
    propagator.launchYear();
    propagator.idNumber();
    propagator.epochGmst();
    double position[3], orientation[3], velocity[3];
    for (double seconds : {0.0, -3600.0, 86400.0})
      propagator.propagate(seconds, position, orientation, velocity);
  }
  return 0;
}
