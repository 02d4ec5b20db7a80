#include "app/modelreaders/ReaderWriter3DB.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>
#include <osg/Node>
#include <osg/Notify>
#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include <osgDB/fstream>
#include <osgDB/Registry>
#include "core/text/AtomicFileWriter.h"

namespace Builder3db
{

namespace
{

const char* const IMPORT_OPTION = "Import option";

}

ReaderWriter3DB::ReaderWriter3DB()
{
  supportsExtension("3db", "Builder 3DB format");
  for (const char* option : {"clampToEdge", "keepExternalReferences", "preserveFace", "preserveObject",
         "replaceDoubleSidedPolys", "dofAnimation", "billboardCenter", "noTextureAlphaForTransparancyBinning",
         "readObjectRecordData"})
    supportsOption(option, IMPORT_OPTION);
  supportsOption("preserveNonOsgAttrsAsUserData",
    "Import option: If present in the Options string, following 3DB specific attributes will be stored as "
    "UserValue: surface: <UA:SMC>, feature: <UA:FID>, IRColor: <UA:IRC>");
  for (const char* option : {"noUnitsConversion", "convertToFeet", "convertToInches", "convertToMeters",
         "convertToKilometers", "convertToNauticalMiles"})
    supportsOption(option, IMPORT_OPTION);
  supportsOption("version=<ver>",
    "Export option: Specifies the version of the output 3DB file. Supported values include 15.7, 15.8, and 16.1. "
    "Default is 16.1. Example: \"version=15.8\".");
  supportsOption("units=<units>",
    "Export option: Specifies the contents of the Units field of the 3DB header record. Valid values include "
    "INCHES, FEET, METERS, KILOMETERS, and NAUTICAL_MILES. Default is METERS. Example: \"units=METERS\".");
  supportsOption("validate",
    "Export option: If present in the Options string, the plugin does not write an 3DB file. Instead, it returns "
    "an indication of the scene graph's suitability for 3DB export.");
  supportsOption("tempDir=<dir>",
    "Export option: Specifies the directory to use for creation of temporary files. If not specified, the "
    "directory is taken from the file name. If the file doesn't contain a path, the current working directory is "
    "used. Applications should set this to the name of their app-specific temp directory. If the path contains "
    "spaces, use double quotes to ensure correct parsing. Examples: \"tempDir=/tmp\", \"tempDir=\"C:\\\\My Temp "
    "Dir\".");
  supportsOption("lighting=<ON|OFF>",
    "Export option: Specifies a default enable/disable state for lighting, for Nodes in the exported scene graph "
    "that don't set it explicitly. By default, the exporter assumes lighting is enabled (GL_LIGHTING ON). Set this "
    "to either ON or OFF. Example: \"lighting=OFF\".");
  supportsOption("stripTextureFilePath",
    "Export option: If present in the Options string, the exporter strips the path from texture file names, and "
    "writes only the texture file name to the FLT Texture Palette. By default, the exporter doesn't strip the "
    "path, and the name written to the Texture Palette is taken directly from the osg::Image object referenced by "
    "the osg::Texture2D StateAttribute.");
}

ReaderWriter3DB::~ReaderWriter3DB() = default;

const char* ReaderWriter3DB::className() const
{
  return "3DB Reader/Writer";
}

bool ReaderWriter3DB::acceptsExtension(const std::string& extension) const
{
  return extension.empty() || osgDB::equalCaseInsensitive(extension, "3db");
}

void ReaderWriter3DB::twosComplement(char& byte)
{
  byte = static_cast<char>(-static_cast<unsigned char>(byte));
}

int ReaderWriter3DB::twosComplement(std::istream& in, std::ostream& out)
{
  if (!in.good() || !out.good())
    return 1;
  std::vector<char> buffer(2048);
  while (in.good())
  {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize count = in.gcount();
    for (std::streamsize i = 0; i < count; ++i)
      twosComplement(buffer[static_cast<size_t>(i)]);
    out.write(buffer.data(), count);
    if (out.fail())
      return 1;
  }
  // A read that stops short of the end is a failure, not the end of the file.
  return in.bad() ? 1 : 0;
}

bool ReaderWriter3DB::findFltReader_() const
{
  if (!fltReader_)
    fltReader_ = osgDB::Registry::instance()->getReaderWriterForExtension("flt");
  return fltReader_.valid();
}

osgDB::ReaderWriter::ReadResult ReaderWriter3DB::readObject(const std::string& fileName, const osgDB::Options* options) const
{
  return readNode(fileName, options);
}

osgDB::ReaderWriter::ReadResult ReaderWriter3DB::readObject(std::istream& in, const osgDB::Options* options) const
{
  return readNode(in, options);
}

osgDB::ReaderWriter::WriteResult ReaderWriter3DB::writeObject(
  const osg::Object& object, const std::string& fileName, const osgDB::Options* options) const
{
  const osg::Node* node = dynamic_cast<const osg::Node*>(&object);
  return node ? writeNode(*node, fileName, options) : WriteResult(WriteResult::FILE_NOT_HANDLED);
}

osgDB::ReaderWriter::WriteResult ReaderWriter3DB::writeObject(
  const osg::Object& object, std::ostream& out, const osgDB::Options* options) const
{
  const osg::Node* node = dynamic_cast<const osg::Node*>(&object);
  return node ? writeNode(*node, out, options) : WriteResult(WriteResult::FILE_NOT_HANDLED);
}

osgDB::ReaderWriter::ReadResult ReaderWriter3DB::readNode(std::istream& in, const osgDB::Options* options) const
{
  if (!findFltReader_())
    return ReadResult::FILE_NOT_HANDLED;
  if (in.fail())
    return ReadResult::ERROR_IN_READING_FILE;
  std::stringstream decoded(std::ios::in | std::ios::out | std::ios::binary);
  if (twosComplement(in, decoded) != 0)
    return ReadResult::ERROR_IN_READING_FILE;
  decoded.seekg(0);
  return fltReader_->readNode(decoded, options);
}

osgDB::ReaderWriter::WriteResult ReaderWriter3DB::writeNode(
  const osg::Node& node, std::ostream& out, const osgDB::Options* options) const
{
  if (!findFltReader_() || !out.good())
    return WriteResult::ERROR_IN_WRITING_FILE;
  // The OpenFlight writer keeps its records in files of fixed names, in the working folder unless told
  // otherwise. Each write gets a temporary folder of its own, so that writes side by side (in other
  // threads or processes) never share those files.
  std::string folder = (std::filesystem::temp_directory_path() / "orvane-3db-XXXXXX").string();
  if (!mkdtemp(folder.data()))
    return WriteResult::ERROR_IN_WRITING_FILE;
  osg::ref_ptr<osgDB::Options> local =
    options ? static_cast<osgDB::Options*>(options->clone(osg::CopyOp::SHALLOW_COPY)) : new osgDB::Options;
  if (local->getOptionString().find("tempDir=") == std::string::npos)
    local->setOptionString(local->getOptionString() + " tempDir=\"" + folder + "\"");
  std::stringstream encoded(std::ios::in | std::ios::out | std::ios::binary);
  const WriteResult result = fltReader_->writeNode(node, encoded, local.get());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (result.status() != WriteResult::FILE_SAVED)
    return result;
  encoded.seekg(0);
  if (twosComplement(encoded, out) != 0)
    return WriteResult::ERROR_IN_WRITING_FILE;
  return result;
}

osgDB::ReaderWriter::ReadResult ReaderWriter3DB::readNode(const std::string& fileName, const osgDB::Options* options) const
{
  if (!findFltReader_())
    return ReadResult::FILE_NOT_HANDLED;
  if (!acceptsExtension(osgDB::getLowerCaseFileExtension(fileName)))
    return ReadResult::FILE_NOT_HANDLED;
  const std::string found = osgDB::findDataFile(fileName, options, osgDB::CASE_SENSITIVE);
  if (found.empty())
    return ReadResult::FILE_NOT_FOUND;
  // Textures and external references of the model are looked for beside it first.
  osg::ref_ptr<osgDB::Options> local =
    options ? static_cast<osgDB::Options*>(options->clone(osg::CopyOp::SHALLOW_COPY)) : new osgDB::Options;
  local->getDatabasePathList().push_front(osgDB::getFilePath(found));
  osgDB::ifstream in(found.c_str(), std::ios::in | std::ios::binary);
  if (!in)
    return ReadResult::FILE_NOT_HANDLED;
  in.imbue(std::locale::classic());
  return readNode(in, local.get());
}

osgDB::ReaderWriter::WriteResult ReaderWriter3DB::writeNode(
  const osg::Node& node, const std::string& fileName, const osgDB::Options* options) const
{
  if (fileName.empty() || !acceptsExtension(osgDB::getLowerCaseFileExtension(fileName)))
    return WriteResult::FILE_NOT_HANDLED;
  // The model is made whole first and then replaces the file, so that a failed save leaves the old file.
  std::ostringstream out;
  const WriteResult result = writeNode(node, out, options);
  std::string error;
  if (result.success() && !kelCore::AtomicFileWriter().write(fileName, out.str(), error))
  {
    OSG_FATAL << "3db: " << error << std::endl;
    return WriteResult::ERROR_IN_WRITING_FILE;
  }
  return result;
}

}

/// Referenced by the program's start-up so that the linker keeps the registering proxy.
extern "C" void osgdb_3db() {}

namespace Builder3db
{
static osgDB::RegisterReaderWriterProxy<ReaderWriter3DB> g_proxy_ReaderWriter3DB;
}
