// Damaged 3DB models read to the end: whatever the bytes, the 3DB reader's record check and the
// scene graph's OpenFlight reader behind it end with a model or an error, never a crash, a hang or
// an allocation beyond what the data can hold. A fault found here is a model the record check lets
// through to an OpenFlight reader that cannot read it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <osg/Notify>
#include "app/modelreaders/ReaderWriter3DB.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const Builder3db::ReaderWriter3DB* const reader = [] {
    // The readers' warnings on every damaged model would drown the run's own report.
    osg::setNotifyLevel(osg::FATAL);
    return new Builder3db::ReaderWriter3DB;
  }();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
  reader->readNode(in, nullptr);
  return 0;
}
