// Damaged 3DB models read to the end: whatever the bytes, the 3DB reader's record check and the
// scene graph's OpenFlight reader behind it end with a model or an error, never a crash, a hang or
// an allocation beyond what the data can hold. A fault found here is a model the record check lets
// through to an OpenFlight reader that cannot read it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <osg/Notify>
#include <osgDB/Registry>
#include "app/modelreaders/ReaderWriter3DB.h"

namespace
{

/// Finds no file: the textures, shaders and models a damaged model names are neither looked for on
/// the disk nor fetched from the network.
class NoFiles : public osgDB::ReadFileCallback
{
  using Result = osgDB::ReaderWriter::ReadResult;
  using Options = osgDB::Options;

public:
  Result openArchive(const std::string&, osgDB::ReaderWriter::ArchiveStatus, unsigned int, const Options*) override
  {
    return Result::FILE_NOT_FOUND;
  }
  Result readObject(const std::string&, const Options*) override { return Result::FILE_NOT_FOUND; }
  Result readImage(const std::string&, const Options*) override { return Result::FILE_NOT_FOUND; }
  Result readHeightField(const std::string&, const Options*) override { return Result::FILE_NOT_FOUND; }
  Result readNode(const std::string&, const Options*) override { return Result::FILE_NOT_FOUND; }
  Result readShader(const std::string&, const Options*) override { return Result::FILE_NOT_FOUND; }
  Result readScript(const std::string&, const Options*) override { return Result::FILE_NOT_FOUND; }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const Builder3db::ReaderWriter3DB* const reader = [] {
    // The readers' warnings on every damaged model would drown the run's own report.
    osg::setNotifyLevel(osg::FATAL);
    osgDB::Registry::instance()->setReadFileCallback(new NoFiles);
    return new Builder3db::ReaderWriter3DB;
  }();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
  reader->readNode(in, nullptr);
  return 0;
}
