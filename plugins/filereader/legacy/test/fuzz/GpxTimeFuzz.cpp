#include <cstddef>
#include <cstdint>
#include <string>

#include "plugins/filereader/legacy/GpxTime.h"

// Any text reads as a time without reading outside the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  int year = 0;
  processTime_(std::string(reinterpret_cast<const char*>(data), size), &year);
  return 0;
}
