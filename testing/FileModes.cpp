#include "testing/FileModes.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace kelTest {

namespace {

// The capabilities that let a process pass by a file's mode: overriding it, reading and searching
// whatever it says, and acting on a file as its owner would.
constexpr uint64_t DAC_OVERRIDE = uint64_t{1} << 1;
constexpr uint64_t DAC_READ_SEARCH = uint64_t{1} << 2;
constexpr uint64_t FOWNER = uint64_t{1} << 3;

}

bool overridesFileModes()
{
  // The effective capabilities are the line "CapEff:" of the process's status, in hexadecimal.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
  {
    if (line.rfind("CapEff:", 0) == 0)
      return (std::stoull(line.substr(7), nullptr, 16) & (DAC_OVERRIDE | DAC_READ_SEARCH | FOWNER)) != 0;
  }
  return false;
}

}
