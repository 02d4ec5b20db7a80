#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "plugins/filereader/legacy/LoadOTGFile.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

// An OTG file is a user file: any bytes must read or be refused, and every platform read must keep its states.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::string path = "/tmp/OtgFileFuzz." + std::to_string(getpid()) + ".otg";
  static const bool quiet = [] {
    unsetenv("ORVANE_USER_DIR");
    unsetenv("ORVANE_HOME");
    unsetenv("ORVANE_DIR");
    std::cout.setstate(std::ios::badbit);
    std::cerr.setstate(std::ios::badbit);
    return true;
  }();
  (void)quiet;
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ScenarioUD scenario;
  const int result = LoadOTGFile(path, &scenario);
  if (result != 0 && result != 2)
    __builtin_trap();
  if (result != 0 && !scenario.platforms.empty())
    __builtin_trap();
  std::remove(path.c_str());
  return 0;
}
