#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "utils/qt/FileFinder.h"

// Reads arbitrary bytes as the file finder's cache file, as a start-up reads a
// cache file that another program, a crash or a full disk may have damaged. A
// file that is refused leaves an empty cache; what is taken holds only entries
// with a name and a path, and the finder goes on answering lookups with it. A
// name or path may start or end with a quote: a field loses only the one pair
// of quotes that encloses it.
namespace
{
std::string cachePath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  char pattern[] = "/tmp/orvaneCacheFuzzXXXXXX";
  const int fd = mkstemp(pattern);
  if (fd < 0)
    std::abort();
  close(fd);
  cachePath = pattern;
  std::atexit([] { std::remove(cachePath.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::ofstream(cachePath, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  UTILS::FileFinder finder("", "*.png", 6);
  const int result = finder.loadFileCache(cachePath);
  if (result != 0 && result != 1)
    __builtin_trap();
  if (result == 1 && !finder.fileCache().empty())
    __builtin_trap();
  for (const auto& entry : finder.fileCache())
  {
    if (entry.first.empty() || entry.second.empty())
      __builtin_trap();
  }
  if (!finder.fileCache().empty())
    finder.find(finder.fileCache().begin()->first, "", false);
  return 0;
}
