#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/text/FileUtils.h"

// A few variables so that references expand, one of them to a reference itself.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  setenv("A", "alpha", 1);
  setenv("B", "", 1);
  setenv("REF", "$(A)", 1);
  setenv("CR", "x\r\r", 1);
  return 0;
}

// Expands arbitrary text and runs the other path helpers over the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string expanded = kelCore::expandEnv(text);
  if (!kelCore::hasEnv(text) && expanded != text)
    __builtin_trap();
  kelCore::sanitizeFilename(expanded);
  kelCore::toNativeSeparators(expanded);
  kelCore::hasExtension(expanded, kelCore::getExtension(text, false));
  return 0;
}
