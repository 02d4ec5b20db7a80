#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

#include "plugins/filereader/wam/WAMMappingFile.h"

// The model-mapping file is the user's: any bytes must apply to the settings and the model map
// without fault, with and without the caller's speed limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    std::cout.setstate(std::ios::badbit);
    return true;
  }();
  (void)quiet;
  // In the run's working directory.
  static const std::string path = "wamMappingFileFuzz." + std::to_string(getpid()) + ".map";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  WAMPrefs prefs;
  WAMModelMap modelMap;
  readWAMMappingFile(path, size % 2 == 0 ? 300.0 : -1.0, prefs, modelMap);
  return 0;
}
