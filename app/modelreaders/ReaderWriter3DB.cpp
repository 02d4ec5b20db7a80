#include "app/modelreaders/ReaderWriter3DB.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>
#include <osg/Geometry>
#include <osg/Node>
#include <osg/NodeVisitor>
#include <osg/Notify>
#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include <osgDB/Registry>
#include "app/modelreaders/ModelFileWrite.h"
#include "core/text/RegularFile.h"

namespace Builder3db
{

namespace
{

const char* const IMPORT_OPTION = "Import option";

/// The opcodes of the OpenFlight records the record check reads; a pop-level record written
/// little-endian is read as one.
constexpr unsigned int HEADER = 1, FACE = 5, PUSH_LEVEL = 10, POP_LEVEL = 11, PUSH_EXTENSION = 21, POP_EXTENSION = 22,
                       CONTINUATION = 23, COLOUR_PALETTE = 32, VERTEX_PALETTE = 67,
                       VERTEX_WITH_COLOUR = 68, VERTEX_WITH_COLOUR_AND_UV = 71, VERTEX_LIST = 72, MESH = 84,
                       LOCAL_VERTEX_POOL = 85, MESH_PRIMITIVE = 86, MORPH_VERTEX_LIST = 89, SWITCH = 96,
                       EXTENSION = 100, NAME_TABLE = 114, LIGHT_POINT_ANIMATION_PALETTE = 129, INDEXED_STRING = 132,
                       SHADER_PALETTE = 133, LITTLE_ENDIAN_POP_LEVEL = 0x0B00;

/// The records of variable length, which the OpenFlight reader holds back with the continuation
/// records that follow them and reads only later.
constexpr unsigned int HELD_RECORDS[] = {EXTENSION, NAME_TABLE, LOCAL_VERTEX_POOL, MESH_PRIMITIVE};

/// The records the OpenFlight reader adds as children to the record of the level above them: groups,
/// objects, faces, meshes, levels of detail, degrees of freedom, switches, references, lights and
/// roads where they stand, and extensions when it reads them (they are held back).
constexpr unsigned int CHILD_RECORDS[] = {2, 3, 4, 5, 14, 61, 63, 73, 84, 87, 92, 96, 101, 111, 127, 130, 131};

/// The records the OpenFlight reader makes its current record, the one a push of a level opens a
/// level on: the header and the records that take children, instance definitions, vertex lists, morph
/// vertex lists and mesh primitives.
constexpr unsigned int PRIMARY_RECORDS[] = {HEADER, 2, 3, 4, FACE, 14, 61, 62, 63, VERTEX_LIST, 73, MESH, MESH_PRIMITIVE, 87,
  MORPH_VERTEX_LIST, 92, SWITCH, EXTENSION, 101, 111, 127, 130, 131};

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
 * spare the look-up), and a local vertex pool, as that reader holds it, of vertices that carry
 * colour indices. That reader takes what a face's or mesh's record holds of its flags, within the
 * record and the file, and zero for the rest.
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
  return opcode == LOCAL_VERTEX_POOL && length >= 12 && bigEndian32(records, at + 4) != 0 &&
         (static_cast<unsigned char>(records[at + 8]) & COLOUR_INDICES) != 0;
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
 * What a local vertex pool or a mesh primitive, as the OpenFlight reader holds it, states it holds
 * beyond that record; empty when it holds what it states. That reader takes a pool's count of
 * vertices and attribute mask and a primitive's index size and count of indices from the record's
 * first 12 bytes, and allocates memory for every vertex and index they count, whatever their fields
 * and size, before or while it reads them, so a damaged count would exhaust the memory. Each vertex
 * or index is taken to fill at least a byte, so that vertices of no fields and indices of no size
 * are bounded too.
 */
std::string countBeyondRecord(const std::string& record, unsigned int opcode)
{
  constexpr size_t FIELDS_END = 12;
  if (opcode != LOCAL_VERTEX_POOL && opcode != MESH_PRIMITIVE)
    return {};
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
 * The bytes of the record at the offset as the OpenFlight reader reads them: zeros beyond the end
 * of the file, and 4 bytes of zeros after the record. That reader holds a record's bytes after its
 * head in a buffer of the record's length, so it reads a field that ends up to 4 bytes past the
 * record, and takes zeros for the bytes past it.
 */
std::string heldRecord(const std::string& records, size_t at, size_t length)
{
  std::string record = records.substr(at, length);
  record.resize(length + 4, '\0');
  return record;
}

/// The format revision of the header record at the offset (such as 1610 for 16.1); zero where the record is
/// too short for the OpenFlight reader to read it.
size_t headerFormat(const std::string& records, size_t at, size_t length)
{
  const std::string record = heldRecord(records, at, length);
  return record.size() >= 16 ? bigEndian32(record, 12) : 0;
}

/**
 * What a light point animation palette or a shader palette of the model's format (its header's
 * revision) states it holds beyond its record; empty when it holds what it
 * states. The OpenFlight reader reads a palette's count of flashing pulses (12 bytes each), and in
 * formats from 16.1 a GLSL shader's counts of vertex and fragment program files (a 1024-byte name
 * each), and reads that many whatever the record holds, taking what lies beyond it for zeros: a
 * damaged count would have it allocate gigabytes of pulses, or look a file up billions of times.
 * A negative count reads none.
 */
std::string countBeyondPalette(const std::string& records, size_t at, unsigned int opcode, size_t length, size_t format)
{
  constexpr size_t PULSES_AT = 1336, PULSE_SIZE = 12, GLSL = 2, FILE_COUNTS_AT = 1036, NAME_SIZE = 1024;
  constexpr size_t FORMAT_16_1 = 1610;
  if (opcode != LIGHT_POINT_ANIMATION_PALETTE && opcode != SHADER_PALETTE)
    return {};
  const std::string record = heldRecord(records, at, length);
  const auto count = [&record](size_t offset) -> size_t {
    if (offset + 4 > record.size())
      return 0;
    const size_t value = bigEndian32(record, offset);
    return value >= 0x80000000u ? 0 : value;
  };
  const auto room = [length](size_t from, size_t each) { return length > from ? (length - from) / each : 0; };
  if (opcode == LIGHT_POINT_ANIMATION_PALETTE)
  {
    if (count(PULSES_AT) > room(PULSES_AT + 4, PULSE_SIZE))
      return "a light point animation palette of more pulses than its record holds";
    return {};
  }
  if (format >= FORMAT_16_1 && record.size() >= 12 && bigEndian32(record, 8) == GLSL &&
      count(FILE_COUNTS_AT) + count(FILE_COUNTS_AT + 4) > room(FILE_COUNTS_AT + 8, NAME_SIZE))
    return "a shader palette of more program files than its record holds";
  return {};
}

/**
 * What keeps a vertex palette from holding only the vertex records the OpenFlight reader reads
 * from it; empty when nothing does. That reader reads the record at every offset a vertex list
 * names as whatever record stands there, so a face in the palette would be read as a face, out of
 * its place, and looks its colour up in a palette that may not be there. The offsets of the
 * vertex records, counted from the palette's record, are kept for the vertex lists.
 */
std::string damageInVertexPalette(const std::string& records, size_t at, size_t paletteEnd, std::set<size_t>& vertices)
{
  vertices.clear();
  for (size_t inside = at + 8; inside < paletteEnd;)
  {
    if (inside + 4 > paletteEnd)
      return "a vertex palette ending inside a record";
    const unsigned int opcode = bigEndian16(records, inside);
    const size_t length = bigEndian16(records, inside + 2);
    if (opcode < VERTEX_WITH_COLOUR || opcode > VERTEX_WITH_COLOUR_AND_UV)
      return "a record other than a vertex in the vertex palette";
    if (length < 4 || inside + length > paletteEnd)
      return "a vertex record running past the end of the vertex palette";
    vertices.insert(inside - at);
    inside += length;
  }
  return {};
}

/**
 * What keeps a vertex list or a morph vertex list from naming vertex records of the vertex palette
 * only; empty when nothing does. That reader reads the record at each offset the list names, in the
 * palette it last read, and skips the list when there is none; it reads a list cut off by the end
 * of the file too, taking offsets it cannot read for 0, where no vertex stands.
 */
std::string damageInVertexList(const std::string& records, size_t at, size_t length, const std::set<size_t>& vertices)
{
  if (at + length > records.size())
    return "a vertex list cut off by the end of the file";
  const std::string record = continuedRecord(records, at, length);
  for (size_t offset = 4; offset + 4 <= record.size(); offset += 4)
  {
    if (vertices.count(bigEndian32(record, offset)) == 0)
      return "a vertex list naming a place of the vertex palette where no vertex record starts";
  }
  return {};
}

/// What a record that takes children allows: how many children, and how many masks an indexed
/// string may name (a record other than a Switch passes names over).
struct ChildBounds
{
  static constexpr size_t UNBOUNDED = std::numeric_limits<size_t>::max();
  size_t children = UNBOUNDED;
  size_t names = UNBOUNDED;
};

/**
 * What a Switch record's masks allow, or what keeps its masks from fitting its record. That reader
 * reads as many mask words as the record's count of masks times its words in a mask say, one by
 * one and from beyond the record if they say more than it holds, looks every child up in its masks
 * and makes room for every mask an indexed string names, without a bound: a Switch takes a child
 * for each bit of a mask, and a name for each mask it holds words for.
 */
std::pair<ChildBounds, std::string> switchBounds(const std::string& records, size_t at, size_t length)
{
  constexpr size_t MASKS_AT = 28;
  if (at + length > records.size())
    return {{}, "a Switch record cut off by the end of the file"};
  const std::string record = continuedRecord(records, at, length);
  if (record.size() < MASKS_AT)
    return {{}, "a Switch record too short for its counts of masks"};
  const size_t masks = bigEndian32(record, 20), words = bigEndian32(record, 24);
  if (masks * words > (record.size() - MASKS_AT) / 4)
    return {{}, "a Switch record of more mask words than it holds"};
  ChildBounds bounds;
  if (masks > 0)
    bounds.children = words * 32;
  bounds.names = words > 0 ? masks : 0;
  return {bounds, {}};
}

/**
 * What keeps the OpenFlight records from being framed and nested as the OpenFlight reader needs
 * them, up to the pop that closes the outermost level, where that reader stops; empty when
 * nothing does. The header record comes first, every record is at least its 4-byte head long (a
 * shorter one leaves the records' framing, the file is damaged), every pop of a level or an
 * extension closes a push of its kind, a vertex palette, read whole with the vertex records it
 * holds, is no longer than the bytes from its record on and holds only vertex records, every
 * vertex list names vertex records of the palette, and no record looks up a colour before a
 * colour palette record has given the colours, unless the model referring to this one has handed
 * its colours down, and no local vertex pool, mesh primitive, light point animation palette,
 * shader palette or Switch counts more than its record holds, no Switch has more children than its
 * masks, no indexed string is shorter than its index or names a mask its Switch does not hold,
 * and no level is pushed on a record whose level is open (right after a push or a pop of a level,
 * that reader's current record is the one whose level is open: it would dispose of that record
 * again at the second pop, adding it or its children to its parent once more each time, so that
 * a few such levels nested would make a scene of more paths than can be walked).
 * A record of variable length is checked where that reader reads it, with the continuations it
 * has gathered by then, and with the colours and levels of that place.
 * That reader takes the palettes from the header, follows a pop without its push into memory it
 * does not own, allocates or reads what a vertex palette, a local vertex pool, a mesh primitive, a
 * palette or a Switch says it holds, reads the records a vertex list names wherever they stand, looks
 * colours up in a palette that is not there and children up in masks that do not hold them, and
 * reads an indexed string of its record's length less 8 and makes room for the mask it names, so a
 * damaged file would crash it.
 */
std::string damageInRecords(const std::string& records, bool coloursHandedDown)
{
  if (records.size() < 4 || bigEndian16(records, 0) != HEADER)
    return "no header record first";
  // The records that take children, the header first: how many children each takes and has. A
  // level adds its children to the record it was pushed after.
  struct Parent
  {
    ChildBounds bounds;
    size_t children;
  };
  std::vector<Parent> parents{{{}, 0}};
  std::vector<size_t> levels;
  // The format revision of the header record read last: that reader takes each header record it
  // meets for the model's, zeros beyond the end of the file.
  size_t format = 0;
  size_t last = 0;
  int extensions = 0;
  bool colours = coloursHandedDown;
  bool vertexPalette = false;
  std::set<size_t> vertices;
  // The record of variable length the OpenFlight reader holds back, of a head of zeros and the
  // payloads it has gathered. That reader gathers the payload of every continuation record into
  // the record of variable length it met last, whatever records stand between, and reads it at the
  // head of the next record other than a continuation, where it has gathered a payload; a record
  // it has read gathers no more. It reads nothing of a record the end of the file cuts off.
  unsigned int heldOpcode = 0;
  std::string held(4, '\0');
  // Whether the OpenFlight reader's current record is one whose level is open, until it reads a
  // record it makes its current one.
  bool levelOpen = false;
  const auto readPrimary = [&levelOpen](unsigned int opcode) {
    levelOpen = levelOpen && std::find(std::begin(PRIMARY_RECORDS), std::end(PRIMARY_RECORDS), opcode) == std::end(PRIMARY_RECORDS);
  };
  // Adds a record of children of the bounds given to the level open: what keeps the level from taking it.
  const auto addChild = [&](const ChildBounds& bounds) -> std::string {
    if (!levels.empty() && ++parents[levels.back()].children > parents[levels.back()].bounds.children)
      return "a Switch of more children than its masks hold";
    parents.push_back({bounds, 0});
    last = parents.size() - 1;
    return {};
  };
  // Reads the record held back, where it has gathered a payload: what keeps it from being read.
  const auto readHeld = [&]() -> std::string {
    if (held.size() <= 4)
      return {};
    const unsigned int opcode = std::exchange(heldOpcode, 0);
    const std::string record = std::exchange(held, std::string(4, '\0'));
    readPrimary(opcode);
    if (opcode == EXTENSION)
      return addChild({});
    if (std::string beyond = countBeyondRecord(record, opcode); !beyond.empty())
      return beyond;
    if (!colours && looksUpAColour(record, 0, opcode, record.size()))
      return "a colour index before the colour palette";
    return {};
  };
  size_t at = 0;
  while (at + 4 <= records.size())
  {
    // A pop written little-endian is read as a pop, but the OpenFlight reader passes over the bytes
    // its size field counts, read big-endian as of any record, before it reads the next record.
    unsigned int opcode = bigEndian16(records, at);
    const unsigned int length = bigEndian16(records, at + 2);
    if (opcode == LITTLE_ENDIAN_POP_LEVEL)
      opcode = POP_LEVEL;
    if (length < 4)
      return "a record shorter than its head";
    const bool whole = at + length <= records.size();
    if (opcode == CONTINUATION)
    {
      if (whole)
        held.append(records, at + 4, length - 4);
      at += length;
      continue;
    }
    if (std::string damage = readHeld(); !damage.empty())
      return damage;
    if (std::find(std::begin(HELD_RECORDS), std::end(HELD_RECORDS), opcode) != std::end(HELD_RECORDS))
    {
      heldOpcode = opcode;
      held.assign(4, '\0');
      if (whole)
        held.append(records, at + 4, length - 4);
      at += length;
      continue;
    }
    readPrimary(opcode);
    if (opcode == HEADER)
      format = headerFormat(records, at, length);
    if (opcode == COLOUR_PALETTE)
      colours = true;
    else if (!colours && looksUpAColour(records, at, opcode, length))
      return "a colour index before the colour palette";
    if (std::string beyond = countBeyondPalette(records, at, opcode, length, format); !beyond.empty())
      return beyond;
    ChildBounds bounds;
    if (opcode == SWITCH)
    {
      std::string damage;
      std::tie(bounds, damage) = switchBounds(records, at, length);
      if (!damage.empty())
        return damage;
    }
    if (std::find(std::begin(CHILD_RECORDS), std::end(CHILD_RECORDS), opcode) != std::end(CHILD_RECORDS))
    {
      if (std::string damage = addChild(bounds); !damage.empty())
        return damage;
    }
    if (opcode == INDEXED_STRING)
    {
      // The string names a mask of the record that takes children last read, where that is a Switch.
      if (length < 8)
        return "an indexed string of negative length";
      const size_t names = parents[last].bounds.names;
      if (names != ChildBounds::UNBOUNDED && (at + 8 > records.size() || bigEndian32(records, at + 4) >= names))
        return "an indexed string naming a mask the Switch does not hold";
    }
    if ((opcode == VERTEX_LIST || opcode == MORPH_VERTEX_LIST) && vertexPalette)
    {
      if (std::string damage = damageInVertexList(records, at, length, vertices); !damage.empty())
        return damage;
    }
    if (opcode == PUSH_LEVEL)
    {
      if (levelOpen)
        return "a level pushed on a record whose level is open";
      levels.push_back(last);
      levelOpen = true;
    }
    else if (opcode == PUSH_EXTENSION)
      ++extensions;
    else if (opcode == POP_EXTENSION && extensions-- == 0)
      return "a pop of an extension never pushed";
    else if (opcode == VERTEX_PALETTE)
    {
      // The palette holds the vertex records after it; the next record follows the whole palette.
      if (at + 8 > records.size() || bigEndian32(records, at + 4) > records.size() - at)
        return "a vertex palette longer than the file";
      const size_t paletteEnd = at + std::max<size_t>(bigEndian32(records, at + 4), 8);
      if (std::string damage = damageInVertexPalette(records, at, paletteEnd, vertices); !damage.empty())
        return damage;
      vertexPalette = true;
      at = paletteEnd;
      continue;
    }
    else if (opcode == POP_LEVEL)
    {
      if (levels.empty())
        return "a pop of a level never pushed";
      last = levels.back();
      levels.pop_back();
      levelOpen = true;
      if (levels.empty())
        return {};
    }
    at += length;
  }
  // A record still held at the end of the records is checked as though read: the model was cut short there.
  return readHeld();
}

/// Finds the colour of the first geometry of a scene that has one.
class FirstColour : public osg::NodeVisitor
{
public:
  FirstColour() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}

  void apply(osg::Geometry& geometry) override
  {
    const auto* colours = dynamic_cast<const osg::Vec4Array*>(geometry.getColorArray());
    if (!colour && colours && !colours->empty())
      colour = colours->front();
  }

  std::optional<osg::Vec4> colour;
};

/**
 * A model of one triangle whose face takes colour 0 of the model's colour palette, in which that
 * colour is the one given, as (red, green, blue) bytes.
 */
std::string colourProbe(const unsigned char (&rgb)[3])
{
  auto record = [](unsigned int opcode, size_t length) {
    std::string bytes(length, '\0');
    bytes[0] = static_cast<char>(opcode >> 8);
    bytes[1] = static_cast<char>(opcode);
    bytes[2] = static_cast<char>(length >> 8);
    bytes[3] = static_cast<char>(length);
    return bytes;
  };
  // A header of format 16.1; colours are stored as alpha, blue, green, red.
  std::string header = record(HEADER, 324);
  header[14] = 0x06;
  header[15] = 0x4A;
  std::string palette = record(COLOUR_PALETTE, 4 + 128 + 1024 * 4);
  palette[132] = '\xFF';
  palette[133] = static_cast<char>(rgb[2]);
  palette[134] = static_cast<char>(rgb[1]);
  palette[135] = static_cast<char>(rgb[0]);
  // Three vertices of no colour at (0, 0, 0), (1, 0, 0) and (0, 1, 0): a double's 1 is 0x3FF0....
  constexpr size_t VERTEX_SIZE = 40;
  std::string vertices = record(VERTEX_PALETTE, 8);
  vertices[7] = static_cast<char>(8 + 3 * VERTEX_SIZE);
  for (size_t corner = 0; corner < 3; ++corner)
  {
    std::string vertex = record(VERTEX_WITH_COLOUR, VERTEX_SIZE);
    vertex[6] = 0x20;
    if (corner > 0)
    {
      vertex[8 * corner] = 0x3F;
      vertex[8 * corner + 1] = '\xF0';
    }
    vertices += vertex;
  }
  // The face's colour index 127 is colour 0 at full intensity.
  std::string face = record(FACE, 80);
  face[71] = 127;
  std::string list = record(VERTEX_LIST, 16);
  for (size_t corner = 0; corner < 3; ++corner)
    list[4 + 4 * corner + 3] = static_cast<char>(8 + VERTEX_SIZE * corner);
  const std::string push = record(PUSH_LEVEL, 4), pop = record(POP_LEVEL, 4);
  return header + palette + vertices + push + face + push + list + pop + pop;
}

}

bool ReaderWriter3DB::coloursHandedDown_(const osgDB::Options* options) const
{
  // A model's own colour palette is passed over when colours are handed down to it: the probe's
  // face takes its own colour exactly when none are.
  if (!options || !options->getUserData())
    return false;
  constexpr unsigned char PROBE[3] = {1, 2, 3};
  std::istringstream probe(colourProbe(PROBE), std::ios::binary);
  const osg::ref_ptr<osg::Node> node = fltReader_->readNode(probe, options).getNode();
  FirstColour found;
  if (node)
    node->accept(found);
  const osg::Vec4 own(PROBE[0] / 255.0f, PROBE[1] / 255.0f, PROBE[2] / 255.0f, 1.0f);
  return !found.colour || (osg::Vec3(found.colour->r(), found.colour->g(), found.colour->b()) -
                            osg::Vec3(own.r(), own.g(), own.b())).length() > 0.5f / 255.0f;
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
    "spaces, use double quotes to ensure correct parsing. Examples: \"tempDir=/tmp\", \"tempDir=\"C:\\My Temp "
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
  std::call_once(fltReaderFound_, [this] { fltReader_ = osgDB::Registry::instance()->getReaderWriterForExtension("flt"); });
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
  // referring to it in the options' user data, for the records that take their colours from there;
  // that model may have had none to hand down.
  const std::string damage = damageInRecords(decoded.str(), coloursHandedDown_(options));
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
  // A model that a scenario or the user names: what is no regular file is refused without waiting on it.
  kelCore::RegularFileStream in(found);
  if (!in.is_open())
    return ReadResult(kelCore::cannotRead(found, in.error()));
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
  if (!result.success())
    return result;
  std::string error;
  const ModelReaders::ModelFileWrite written = ModelReaders::writeModelFile(fileName, out.str(), error);
  if (written == ModelReaders::ModelFileWrite::WRITTEN)
    return result;
  OSG_FATAL << (written == ModelReaders::ModelFileWrite::NOT_OPENED ? std::string("3db: Failed to open output stream.")
                                                                    : "3db: " + error)
            << std::endl;
  return WriteResult::ERROR_IN_WRITING_FILE;
}

}

/// Referenced by the program's start-up so that the linker keeps the registering proxy.
extern "C" void osgdb_3db() {}

namespace Builder3db
{
static osgDB::RegisterReaderWriterProxy<ReaderWriter3DB> g_proxy_ReaderWriter3DB;
}
