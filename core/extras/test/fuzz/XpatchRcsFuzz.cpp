#include "core/extras/test/fuzz/RcsFuzzSupport.h"

// Radar cross-section files are user files: any bytes must load or be refused without fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  loadAndLookUp("#\n", data, size);
  return 0;
}
