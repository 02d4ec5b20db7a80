#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "plugins/filereader/legacy/ParseGPXFile.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

// A GPX file is a user file: any bytes must read or be refused without reading outside what was parsed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::string path = "/tmp/GpxFileFuzz." + std::to_string(getpid()) + ".gpx";
  static const bool quiet = [] {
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
  const int result = ParseGPXFile(path.c_str(), &scenario, size % 2 == 1);
  if (result != 0 && result != -1)
    __builtin_trap();
  if (result != 0 && !scenario.platforms.empty())
    __builtin_trap();
  std::remove(path.c_str());
  return 0;
}
