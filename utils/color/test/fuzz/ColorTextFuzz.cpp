#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "utils/color/ColorHelpers.h"

// Reads arbitrary colour texts as scenario files and generic-data commands give
// them. The first byte chooses the translucent flag; the rest is the text, cut at
// its first NUL as the C text the function takes.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  // Unusable texts are reported on std::cerr; libFuzzer reports through stdio, not through it.
  std::cerr.setstate(std::ios::badbit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  const bool translucent = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const uint32_t color = UTILS::colorGetColorInt(text.c_str(), translucent);
  // A text with a '-' is never a number and never a name: it always gives the default.
  if (text.find('-') != std::string::npos && text.find('\0') == std::string::npos &&
      color != (translucent ? 0x800080FFu : 0xFF0080FFu))
    __builtin_trap();
  return 0;
}
