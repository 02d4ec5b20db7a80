// Damaged 3DB models: whatever the bytes, the 3DB reader's own layer (the byte transform and the
// checks of the records' framing and nesting before they are handed on) ends with a model or an
// error, never a crash or a hang. The scene graph's OpenFlight reader, which reads what is handed
// on, is replaced by a stand-in, so that a run meets the 3DB reader's faults only.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <osg/Group>
#include <osgDB/Registry>
#include "app/modelreaders/ReaderWriter3DB.h"

namespace
{

/// Takes every byte it is handed and answers an empty model.
class OpenFlightStandIn : public osgDB::ReaderWriter
{
public:
  OpenFlightStandIn() { supportsExtension("flt", "OpenFlight stand-in"); }

  ReadResult readNode(std::istream& in, const osgDB::Options*) const override
  {
    in.ignore(std::numeric_limits<std::streamsize>::max());
    return new osg::Group;
  }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const Builder3db::ReaderWriter3DB* const reader = [] {
    osgDB::Registry::instance()->addReaderWriter(new OpenFlightStandIn);
    return new Builder3db::ReaderWriter3DB;
  }();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
  reader->readNode(in, nullptr);
  return 0;
}
