#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "plugins/filereader/support/FUFileFinder.h"

// A cache file is a user file: any bytes must load or be refused (leaving an empty cache), and
// whatever was loaded must save and read again without fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // In the run's working directory.
  static const std::string path = "fileCacheFuzz." + std::to_string(getpid()) + ".xml";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  FUFileFinder finder("", "", 0);
  if (finder.loadFileCache(path) != 0 && !finder.fileCache().empty())
    __builtin_trap();
  finder.saveFileCache(path, true);
  FUFileFinder reread("", "", 0);
  reread.loadFileCache(path);
  return 0;
}
