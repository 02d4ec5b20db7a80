#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/wam/ParseWAMFile.h"

// A WAM file is outside input: any bytes must load into a scenario, or be refused, without fault,
// with and without a speed limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    std::cout.setstate(std::ios::badbit);
    std::cerr.setstate(std::ios::badbit);
    return true;
  }();
  (void)quiet;
  // In the run's working directory.
  static const std::string path = "wamLoadFuzz." + std::to_string(getpid()) + ".wam";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  ScenarioUD scenario;
  std::vector<std::string> messages;
  ParseWAMFile(path, &scenario, &messages, size % 2 == 0, size % 3 == 0 ? 600.0 : -1.0);
  return 0;
}
