#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

#include "plugins/filereader/pet/PETFile.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

// A PET file is outside input: any bytes must read into a scenario, or be refused, without fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    std::cout.setstate(std::ios::badbit);
    return true;
  }();
  (void)quiet;
  // In the run's working directory.
  static const std::string path = "petFileFuzz." + std::to_string(getpid()) + ".pet";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  ScenarioUD scenario;
  PETFile reader;
  reader.ParsePETFile(path, &scenario, 0.0, size % 2 == 0, true);
  return 0;
}
