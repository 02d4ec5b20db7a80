#include "app/modelreaders/ReaderWriter3DB.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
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

/// The opcodes of the OpenFlight records the record check reads; a pop-level record written
/// little-endian is read as one.
constexpr unsigned int HEADER = 1, FACE = 5, PUSH_LEVEL = 10, POP_LEVEL = 11, PUSH_EXTENSION = 21, POP_EXTENSION = 22,
                       CONTINUATION = 23, COLOUR_PALETTE = 32, VERTEX_PALETTE = 67, MESH = 84, LOCAL_VERTEX_POOL = 85,
                       MESH_PRIMITIVE = 86, LITTLE_ENDIAN_POP_LEVEL = 0x0B00;

/// The big-endian 16-bit number at the offset.
unsigned int bigEndian16(const std::string& bytes, size_t at)
{
  return static_cast<unsigned int>(static_cast<unsigned char>(bytes[at])) << 8 |
         static_cast<unsigned char>(bytes[at + 1]);
}

/// The big-endian 32-bit number at the offset.
size_t bigEndian32(const std::string& bytes, size_t at)
{
  return static_cast<size_t>(bigEndian16(bytes, at)) << 16 | bigEndian16(bytes, at + 2);
}

/**
 * Whether the OpenFlight reader looks the record's colour up in the colour palette: a face or a
 * mesh unless its flags mark its colour as packed into the record (its no-colour flag does not
 * spare the look-up), and a local vertex pool, whole in the file, of vertices that carry colour
 * indices. That reader takes what a face's or mesh's record holds of its flags, within the record
 * and the file, and zero for the rest.
 */
bool looksUpAColour(const std::string& records, size_t at, unsigned int opcode, size_t length)
{
  constexpr unsigned char PACKED_COLOUR = 0x10, COLOUR_INDICES = 0x40;
  if (opcode == FACE || opcode == MESH)
  {
    const size_t flags = at + (opcode == FACE ? 44 : 48);
    return flags >= at + length || flags >= records.size() ||
           (static_cast<unsigned char>(records[flags]) & PACKED_COLOUR) == 0;
  }
  return opcode == LOCAL_VERTEX_POOL && length >= 12 && at + length <= records.size() &&
         bigEndian32(records, at + 4) != 0 && (static_cast<unsigned char>(records[at + 8]) & COLOUR_INDICES) != 0;
}

/**
 * The bytes the OpenFlight reader reads as the record at the offset: the record and the payloads of
 * the continuation records right after it; empty for a record cut off by the end of the file, which
 * that reader does not read.
 */
std::string continuedRecord(const std::string& records, size_t at, size_t length)
{
  if (at + length > records.size())
    return {};
  std::string record = records.substr(at, length);
  for (size_t next = at + length; next + 4 <= records.size() && bigEndian16(records, next) == CONTINUATION;)
  {
    const size_t more = bigEndian16(records, next + 2);
    if (more < 4 || next + more > records.size())
      break;
    record.append(records, next + 4, more - 4);
    next += more;
  }
  return record;
}

/// The bytes of each vertex of a local vertex pool of the attribute mask: the fields its bits name.
size_t poolVertexSize(size_t mask)
{
  // Position, colour index, packed colour and normal; then the base and seven more texture layers.
  constexpr size_t FIELDS[][2] = {{0x80000000, 24}, {0x40000000, 4}, {0x20000000, 4}, {0x10000000, 12}};
  size_t size = 0;
  for (const auto& [bit, bytes] : FIELDS)
    size += (mask & bit) != 0 ? bytes : 0;
  for (size_t layer = 0x08000000; layer >= 0x00100000; layer >>= 1)
    size += (mask & layer) != 0 ? 8 : 0;
  return size;
}

/**
 * What a local vertex pool or a mesh primitive states it holds beyond its record, continuations and
 * all; empty when it holds what it states. The OpenFlight reader takes a pool's count of vertices
 * and attribute mask and a primitive's index size and count of indices from the record's first 12
 * bytes, and allocates memory for every vertex and index they count, whatever their fields and
 * size, before or while it reads them, so a damaged count would exhaust the memory. Each vertex or
 * index is taken to fill at least a byte, so that vertices of no fields and indices of no size are
 * bounded too.
 */
std::string countBeyondRecord(const std::string& records, size_t at, unsigned int opcode, size_t length)
{
  constexpr size_t FIELDS_END = 12;
  if (opcode != LOCAL_VERTEX_POOL && opcode != MESH_PRIMITIVE)
    return {};
  const std::string record = continuedRecord(records, at, length);
  const size_t countAt = opcode == LOCAL_VERTEX_POOL ? 4 : 8;
  if (record.size() < countAt + 4)
    return {};
  size_t each = 0;
  if (record.size() >= FIELDS_END)
    each = opcode == LOCAL_VERTEX_POOL ? poolVertexSize(bigEndian32(record, 8)) : bigEndian16(record, 6);
  const size_t room = record.size() > FIELDS_END ? record.size() - FIELDS_END : 0;
  if (bigEndian32(record, countAt) * std::max<size_t>(each, 1) <= room)
    return {};
  return opcode == LOCAL_VERTEX_POOL ? "a local vertex pool of more vertices than its record holds"
                                     : "a mesh primitive of more indices than its record holds";
}

/**
 * What keeps the OpenFlight records from being framed and nested as the OpenFlight reader needs
 * them, up to the pop that closes the outermost level, where that reader stops; empty when
 * nothing does. The header record comes first, every record is at least its 4-byte head long (a
 * shorter one leaves the records' framing, the file is damaged), every pop of a level or an
 * extension closes a push of its kind, a vertex palette, read whole with the vertex records it
 * holds, is no longer than the bytes from its record on, and no record looks up a colour before a
 * colour palette record has given the colours, unless the model referring to this one has handed
 * its colours down, and no local vertex pool or mesh primitive counts more than its record holds.
 * That reader takes the palettes from the header, follows a pop without its push into memory it
 * does not own, allocates what a vertex palette, a local vertex pool or a mesh primitive says it
 * holds and looks colours up in a palette that is not there, so a damaged file would crash it.
 */
std::string damageInRecords(const std::string& records, bool coloursHandedDown)
{
  if (records.size() < 4 || bigEndian16(records, 0) != HEADER)
    return "no header record first";
  int levels = 0, extensions = 0;
  bool colours = coloursHandedDown;
  size_t at = 0;
  while (at + 4 <= records.size())
  {
    unsigned int opcode = bigEndian16(records, at);
    const unsigned int length = opcode == LITTLE_ENDIAN_POP_LEVEL ? 4 : bigEndian16(records, at + 2);
    if (opcode == LITTLE_ENDIAN_POP_LEVEL)
      opcode = POP_LEVEL;
    if (length < 4)
      return "a record shorter than its head";
    if (opcode == COLOUR_PALETTE)
      colours = true;
    else if (!colours && looksUpAColour(records, at, opcode, length))
      return "a colour index before the colour palette";
    if (const std::string beyond = countBeyondRecord(records, at, opcode, length); !beyond.empty())
      return beyond;
    if (opcode == PUSH_LEVEL)
      ++levels;
    else if (opcode == PUSH_EXTENSION)
      ++extensions;
    else if (opcode == POP_EXTENSION && extensions-- == 0)
      return "a pop of an extension never pushed";
    else if (opcode == VERTEX_PALETTE)
    {
      // The palette holds the vertex records after it; the next record follows the whole palette.
      if (at + 8 > records.size() || bigEndian32(records, at + 4) > records.size() - at)
        return "a vertex palette longer than the file";
      at += std::max<size_t>(bigEndian32(records, at + 4), 8);
      continue;
    }
    else if (opcode == POP_LEVEL)
    {
      if (levels == 0)
        return "a pop of a level never pushed";
      if (--levels == 0)
        return {};
    }
    at += length;
  }
  return {};
}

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
  // The OpenFlight reader reads the model of an external reference with the palettes of the model
  // referring to it in the options' user data, for the records that take their colours from there.
  const std::string damage = damageInRecords(decoded.str(), options && options->getUserData());
  if (!damage.empty())
  {
    OSG_WARN << "3db: damaged model: " << damage << std::endl;
    return ReadResult::ERROR_IN_READING_FILE;
  }
  decoded.seekg(0);
  // The OpenFlight reader throws on some damaged records; such a file is not read.
  try
  {
    return fltReader_->readNode(decoded, options);
  }
  catch (const std::exception& error)
  {
    OSG_WARN << "3db: damaged model: " << error.what() << std::endl;
    return ReadResult::ERROR_IN_READING_FILE;
  }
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
