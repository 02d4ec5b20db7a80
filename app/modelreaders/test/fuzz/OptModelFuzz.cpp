// Damaged OPT models: whatever the bytes, reading ends with or without an error, never reads
// outside the data and never allocates beyond what the data can hold, and a model read whole
// builds into a scene.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include "app/modelreaders/OptData.h"
#include "app/modelreaders/OsgBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
  OPT::OPTData model;
  if (model.read(in))
    OPT::OSGBuilder::readFromOPT(model, nullptr);
  return 0;
}
