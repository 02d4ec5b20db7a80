#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "core/time/Exception.h"
#include "plugins/filereader/wam/WAMLibrary.h"

// A WAM file is outside input: any bytes must read, or stop at a date that is no calendar date,
// without fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // In the run's working directory.
  static const std::string path = "wamFileFuzz." + std::to_string(getpid()) + ".wam";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  WAMLib::WAMLibrary library;
  try
  {
    library.parseFile(path, size % 2 == 0);
  }
  catch (const kelCore::TimeException&)
  {
  }
  return 0;
}
