/*
 * Checks the 3DB reader-writer, which passes OpenFlight data through a byte transform that is its
 * own inverse. The early tests compare it with the OpenFlight plugin on the same scene, through
 * streams, files and the registry, and check how saves and refusals behave. The later ones build
 * models record by record from small string constants and functions, encode them and read them:
 * damaged ones must be refused with a warning, and close neighbours of them must still load. Reads
 * that could take gigabytes run in child processes of limited memory. The last test starts two
 * first reads at once.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Image>
#include <osg/Notify>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include "app/modelreaders/ReaderWriter3DB.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Result = osgDB::ReaderWriter::ReadResult;
using WriteResult = osgDB::ReaderWriter::WriteResult;

// One square of four corners with a single colour for the whole geometry: small, but with
// positions, a colour and a primitive for a written file to carry.
osg::ref_ptr<osg::Node> makeScene()
{
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->setName("body");
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
  for (const osg::Vec3& p : {osg::Vec3(0, 0, 0), osg::Vec3(1, 0, 0), osg::Vec3(1, 1, 0), osg::Vec3(0, 1, 0)})
    positions->push_back(p);
  geometry->setVertexArray(positions.get());
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_OVERALL);
  colors->push_back(osg::Vec4(1, 0.5f, 0, 1));
  geometry->setColorArray(colors.get());
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
  geode->addDrawable(geometry.get());
  return geode;
}

// Applies the byte transform to each byte of a copy. Since the transform undoes itself, the tests
// use this function both to encode OpenFlight bytes and to decode written 3DB bytes.
std::string encode(std::string bytes)
{
  for (char& byte : bytes)
    Builder3db::ReaderWriter3DB::twosComplement(byte);
  return bytes;
}

/// The scene in the scene graph's own text format, for comparing two scenes.
std::string dump(const osg::Node& node)
{
  osgDB::ReaderWriter* text = osgDB::Registry::instance()->getReaderWriterForExtension("osgt");
  std::ostringstream out;
  osg::ref_ptr<osgDB::Options> options = new osgDB::Options;
  // Asks the plugin for its text form, as a stream has no file name from which to choose a form.
  options->setPluginStringData("fileType", "Ascii");
  EXPECT_TRUE(text->writeNode(node, out, options.get()).success());
  return out.str();
}

std::string fltBytes(const osg::Node& node)
{
  // The OpenFlight writer keeps its records in files of fixed names: a folder of this write's own,
  // since the tests run side by side.
  const kelTest::ScratchDirectory temporary;
  // The quotes keep a folder name that contains spaces in one piece when the option string is
  // parsed. The scratch folder must live until the write is done, so it is declared first.
  osg::ref_ptr<osgDB::Options> options = new osgDB::Options("tempDir=\"" + temporary.path() + "\"");
  osgDB::ReaderWriter* flt = osgDB::Registry::instance()->getReaderWriterForExtension("flt");
  std::ostringstream out(std::ios::binary);
  EXPECT_TRUE(flt->writeNode(node, out, options.get()).success());
  return out.str();
}

TEST(ReaderWriter3db, AdvertisesItsExtensionAndTheOpenFlightOptions)
{
  const Builder3db::ReaderWriter3DB readerWriter;
  EXPECT_STREQ("3DB Reader/Writer", readerWriter.className());
  EXPECT_EQ((osgDB::ReaderWriter::FormatDescriptionMap{{"3db", "Builder 3DB format"}}),
    readerWriter.supportedExtensions());
  const osgDB::ReaderWriter::FormatDescriptionMap options = {
    {"clampToEdge", "Import option"},
    {"keepExternalReferences", "Import option"},
    {"preserveFace", "Import option"},
    {"preserveObject", "Import option"},
    {"replaceDoubleSidedPolys", "Import option"},
    {"dofAnimation", "Import option"},
    {"billboardCenter", "Import option"},
    {"noTextureAlphaForTransparancyBinning", "Import option"},
    {"readObjectRecordData", "Import option"},
    {"preserveNonOsgAttrsAsUserData",
      "Import option: If present in the Options string, following 3DB specific attributes will be stored "
      "as UserValue: surface: <UA:SMC>, feature: <UA:FID>, IRColor: <UA:IRC>"},
    {"noUnitsConversion", "Import option"},
    {"convertToFeet", "Import option"},
    {"convertToInches", "Import option"},
    {"convertToMeters", "Import option"},
    {"convertToKilometers", "Import option"},
    {"convertToNauticalMiles", "Import option"},
    {"version=<ver>",
      "Export option: Specifies the version of the output 3DB file. Supported values include 15.7, 15.8, "
      "and 16.1. Default is 16.1. Example: \"version=15.8\"."},
    {"units=<units>",
      "Export option: Specifies the contents of the Units field of the 3DB header record. Valid values "
      "include INCHES, FEET, METERS, KILOMETERS, and NAUTICAL_MILES. Default is METERS. Example: "
      "\"units=METERS\"."},
    {"validate",
      "Export option: If present in the Options string, the plugin does not write an 3DB file. Instead, it "
      "returns an indication of the scene graph's suitability for 3DB export."},
    {"tempDir=<dir>",
      "Export option: Specifies the directory to use for creation of temporary files. If not specified, "
      "the directory is taken from the file name. If the file doesn't contain a path, the current working "
      "directory is used. Applications should set this to the name of their app-specific temp directory. "
      "If the path contains spaces, use double quotes to ensure correct parsing. Examples: "
      "\"tempDir=/tmp\", \"tempDir=\"C:\\My Temp Dir\"."},
    {"stripTextureFilePath",
      "Export option: If present in the Options string, the exporter strips the path from texture file "
      "names, and writes only the texture file name to the FLT Texture Palette. By default, the exporter "
      "doesn't strip the path, and the name written to the Texture Palette is taken directly from the "
      "osg::Image object referenced by the osg::Texture2D StateAttribute."},
    {"lighting=<ON|OFF>",
      "Export option: Specifies a default enable/disable state for lighting, for Nodes in the exported "
      "scene graph that don't set it explicitly. By default, the exporter assumes lighting is enabled "
      "(GL_LIGHTING ON). Set this to either ON or OFF. Example: \"lighting=OFF\"."},
  };
  // Comparing the whole maps fails on an option too many as well as on a missing one or a changed
  // text.
  EXPECT_EQ(options, readerWriter.supportedOptions());
}

TEST(ReaderWriter3db, TheByteTransformIsItsOwnInverse)
{
  struct Case
  {
    unsigned char in;
    unsigned char out;
  };
  // The transform is negation modulo 256. 0x01 becomes 0x100 - 0x01 = 0xFF and 0x7F becomes 0x81,
  // while 0x00 and 0x80 are their own negatives.
  for (const Case& c : std::vector<Case>{{0x00, 0x00}, {0x80, 0x80}, {0x01, 0xFF}, {0xFF, 0x01}, {0x7F, 0x81}})
  {
    char byte = static_cast<char>(c.in);
    Builder3db::ReaderWriter3DB::twosComplement(byte);
    EXPECT_EQ(c.out, static_cast<unsigned char>(byte)) << int(c.in);
  }
  // The sizes include an empty stream and both sides of 2048, where an error in handling the data
  // piece by piece would show. Since 7 has no factor in common with 256, the longer inputs contain
  // all 256 byte values.
  for (size_t size : {0u, 1u, 2048u, 2049u, 5000u})
  {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<char>(i * 7);
    std::istringstream in(bytes);
    std::ostringstream out;
    EXPECT_EQ(0, Builder3db::ReaderWriter3DB::twosComplement(in, out)) << size;
    EXPECT_EQ(encode(bytes), out.str()) << size;
  }
}

TEST(ReaderWriter3db, ReadsAndWritesOpenFlightBytesThroughTheTransform)
{
  Builder3db::ReaderWriter3DB readerWriter;
  EXPECT_STREQ("3DB Reader/Writer", readerWriter.className());
  // The extension matches in upper, lower and mixed case, and an empty extension is accepted too.
  for (const char* extension : {"3db", "3DB", "3Db", ""})
    EXPECT_TRUE(readerWriter.acceptsExtension(extension)) << extension;
  EXPECT_FALSE(readerWriter.acceptsExtension("flt"));
  EXPECT_TRUE(dynamic_cast<Builder3db::ReaderWriter3DB*>(osgDB::Registry::instance()->getReaderWriterForExtension("3db")));

  const osg::ref_ptr<osg::Node> scene = makeScene();
  const std::string flt = fltBytes(*scene);
  ASSERT_FALSE(flt.empty());

  // The same bytes go once directly to the OpenFlight plugin and once, encoded, to the 3DB reader.
  // Equal dumps show that the transform is the one difference between the two formats when
  // reading.
  std::istringstream fltIn(flt, std::ios::binary);
  Result fromFlt = osgDB::Registry::instance()->getReaderWriterForExtension("flt")->readNode(fltIn, nullptr);
  ASSERT_TRUE(fromFlt.getNode());
  std::istringstream encoded(encode(flt), std::ios::binary);
  Result from3db = readerWriter.readNode(encoded, nullptr);
  ASSERT_TRUE(from3db.getNode());
  EXPECT_EQ(dump(*fromFlt.getNode()), dump(*from3db.getNode()));

  std::ostringstream written(std::ios::binary);
  EXPECT_EQ(WriteResult::FILE_SAVED, readerWriter.writeNode(*scene, written, nullptr).status());
  // Decoding the 3DB output must give the OpenFlight writer's bytes exactly, not merely a scene
  // that looks the same.
  EXPECT_EQ(flt, encode(written.str()));
}

TEST(ReaderWriter3db, FilesWriteAndReadThroughTheRegistry)
{
  // mkdtemp() replaces the X characters in place, so the template has to be a writable array and
  // not a string literal.
  char folder[] = "/tmp/model3dbXXXXXX";
  ASSERT_TRUE(mkdtemp(folder));
  // The upper-case extension makes the registry find the reader-writer whatever the case of the
  // name.
  const std::string fileName = std::string(folder) + "/body.3DB";
  const osg::ref_ptr<osg::Node> scene = makeScene();
  ASSERT_TRUE(osgDB::writeNodeFile(*scene, fileName));
  std::ifstream in(fileName, std::ios::binary);
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(fltBytes(*scene), encode(stored));
  osg::ref_ptr<osg::Node> read = osgDB::readNodeFile(fileName);
  ASSERT_TRUE(read);
  std::istringstream fltIn(fltBytes(*scene), std::ios::binary);
  Result fromFlt = osgDB::Registry::instance()->getReaderWriterForExtension("flt")->readNode(fltIn, nullptr);
  ASSERT_TRUE(fromFlt.getNode());
  EXPECT_EQ(dump(*fromFlt.getNode()), dump(*read));
  // The file goes first, because rmdir() removes only an empty folder.
  std::remove(fileName.c_str());
  rmdir(folder);
}

namespace
{

// Has the form the shared save checks call with a path: saves the sample scene and tells whether
// that succeeded.
bool save3db(const std::string& path)
{
  return Builder3db::ReaderWriter3DB().writeNode(*makeScene(), path, nullptr).success();
}

}

TEST(ReaderWriter3db, ANewFileTakesTheCreationMaskAndAReplacedOneKeepsItsPermissions)
{
  kelTest::expectSavedFilePermissions("body.3db", save3db);
}

TEST(ReaderWriter3db, AWriteFailingPartWayLeavesTheOldFile)
{
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("body.3db", save3db);
}

TEST(ReaderWriter3db, AFolderThatTakesNoNewFileLeavesTheOldFile)
{
  // Permission bits do not hold back a process that overrides them, so the folder could not be
  // closed to it and the check would have nothing to show.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("body.3db", save3db);
}

TEST(ReaderWriter3db, RefusesWhatItCannotHandle)
{
  Builder3db::ReaderWriter3DB readerWriter;
  // A foreign extension is declined, which lets another plugin take the file, while a missing file
  // of the right extension is reported as not found.
  EXPECT_EQ(Result::FILE_NOT_HANDLED, readerWriter.readNode(std::string("model.flt"), nullptr).status());
  EXPECT_EQ(Result::FILE_NOT_FOUND, readerWriter.readNode(std::string("/none/model.3db"), nullptr).status());
  // A FIFO named as a model is refused at once, its writer held so that a reader that opened it would not wait.
  kelTest::ScratchDirectory scratch;
  const kelTest::HeldFifo fifo(scratch.file("pipe.3db"));
  const Result piped = readerWriter.readNode(scratch.file("pipe.3db"), nullptr);
  EXPECT_EQ(Result::ERROR_IN_READING_FILE, piped.status());
  EXPECT_EQ(scratch.file("pipe.3db") + " is not a regular file.", piped.message());
  EXPECT_FALSE(fifo.deadlinePassed());
  osg::ref_ptr<osg::Image> image = new osg::Image;
  std::ostringstream out;
  EXPECT_EQ(WriteResult::FILE_NOT_HANDLED, readerWriter.writeObject(*image, out, nullptr).status());
  EXPECT_TRUE(out.str().empty());
  // acceptsExtension() takes an empty extension, yet a write to an empty file name is declined as
  // not handled.
  EXPECT_EQ(WriteResult::FILE_NOT_HANDLED, readerWriter.writeNode(*makeScene(), std::string(), nullptr).status());
  EXPECT_EQ(WriteResult::ERROR_IN_WRITING_FILE, readerWriter.writeNode(*makeScene(), std::string("/none/a.3db"), nullptr).status());
  // The stream is empty and has already failed before the read, which counts as a read error and
  // not as an empty model.
  std::istringstream failed;
  failed.setstate(std::ios::failbit);
  EXPECT_EQ(Result::ERROR_IN_READING_FILE, readerWriter.readNode(failed, nullptr).status());

  // A damaged file gives the OpenFlight reader's failure, never a crash.
  std::string damaged = encode(fltBytes(*makeScene()));
  // The bytes are already encoded, so 0x33 decodes to 0x100 - 0x33 = 0xCD. Offset 5 lies just
  // behind the four bytes of the first record's opcode and length, so the head stays intact while
  // its content changes. The check below accepts both a failure and a node without children.
  damaged.resize(damaged.size() / 3);
  damaged[5] = 0x33;
  std::istringstream in(damaged, std::ios::binary);
  Result result = readerWriter.readNode(in, nullptr);
  EXPECT_FALSE(result.getNode() && result.getNode()->asGroup() && result.getNode()->asGroup()->getNumChildren() > 0);
}

}

namespace
{

/// An OpenFlight record of the opcode and length: zero but for the bytes given at their offsets.
std::string record(unsigned int opcode, unsigned int length, const std::vector<std::pair<size_t, char>>& bytes = {})
{
  // The length counts the four bytes of the head, so it must be at least 4, and the offsets in the
  // list count from the start of the record. Opcode and length are big-endian: a length of 324
  // becomes 0x01, 0x44. The listed bytes are put in last and must lie within the length, which is
  // why larger numbers in the constants below are given byte by byte.
  std::string result(length, '\0');
  result[0] = static_cast<char>(opcode >> 8);
  result[1] = static_cast<char>(opcode);
  result[2] = static_cast<char>(length >> 8);
  result[3] = static_cast<char>(length);
  for (const auto& [at, byte] : bytes)
    result[at] = byte;
  return result;
}

// A header of format 16.1, and it with a push, for the records of a model's first level.
const std::string HEADER = record(1, 324, {{14, 0x06}, {15, 0x4A}});
// A push is a bare head. It opens a level below the record before it, and a pop closes that level.
const std::string PUSH = record(10, 4);
// These strings are built in the order of their definitions, so a constant must stand below the
// ones it is made from.
const std::string OPEN = HEADER + PUSH;
const std::string POP = record(11, 4);
// The length is the 4-byte head, 128 bytes, and 1024 colours of four bytes: 4228 in all.
const std::string PALETTE = record(32, 4 + 128 + 1024 * 4);
// Faces and meshes of indexed colour, of colour packed into the record (their first flags byte 0x10)
// and of no colour (0x40); local vertex pools of one vertex with or without a colour index.
const std::string FACE = record(5, 80);
// Offset 44 is the first flags byte of a face; in a mesh that byte stands at offset 48.
const std::string PACKED_FACE = record(5, 80, {{44, 0x10}});
const std::string MESH = record(84, 84);
const std::string PACKED_MESH = record(84, 84, {{48, 0x10}});
// In a pool the vertex count ends at offset 7 and the field mask starts at offset 8. The bit 0x80
// stands for a position of 24 bytes and 0x40 for a colour index of 4. So 0xC0 needs 12 + 24 + 4 =
// 40 bytes, and the pool without a colour needs 36.
const std::string COLOUR_INDEXED_POOL = record(85, 40, {{7, 1}, {8, '\xC0'}});
const std::string POOL = record(85, 36, {{7, 1}, {8, '\x80'}});
// A local vertex pool of two vertices of every field (108 bytes each), a mesh primitive of three
// indices of two bytes each, and a continuation record of the payload's length.
const std::string FULL_POOL = record(85, 12 + 2 * 108, {{7, 2}, {8, '\xFF'}, {9, '\xF0'}});
// Offset 7 holds the size of an index and offset 11 the count, so the indices fill 3 * 2 = 6 bytes
// behind the first 12.
const std::string PRIMITIVE = record(86, 12 + 3 * 2, {{5, 2}, {7, 2}, {11, 3}});
// A payload of 0 is allowed and gives a bare head, which tests that a chain of continuations goes
// on past an empty one.
std::string continuation(unsigned int payload)
{
  return record(23, 4 + payload);
}

/// A vertex palette of the records given, and the vertices of colour index at palette offsets 8, 48
/// and 88 for it.
std::string vertexPalette(const std::string& vertices)
{
  // The record itself is 8 bytes long, and the vertices follow it as records of their own. This
  // second length covers both, counted from the start of the palette, so the first vertex is at
  // offset 8. Three vertices of 40 bytes give 128. Two bytes of the length are filled in, which
  // suffices for the sizes used here.
  const size_t length = 8 + vertices.size();
  return record(67, 8, {{6, static_cast<char>(length >> 8)}, {7, static_cast<char>(length)}}) + vertices;
}
const std::string VERTEX = record(68, 40);
const std::string VERTICES = VERTEX + VERTEX + VERTEX;

/// A vertex list of the palette offsets given.
std::string vertexList(const std::vector<unsigned char>& offsets)
{
  // Each offset takes four big-endian bytes, of which the last is set, so offsets up to 255 can be
  // named.
  std::string list = record(72, static_cast<unsigned int>(4 + 4 * offsets.size()));
  for (size_t i = 0; i < offsets.size(); ++i)
    list[4 + 4 * i + 3] = static_cast<char>(offsets[i]);
  return list;
}

/// A model of a face of packed colour whose vertices are the list's, after the palette.
std::string faceOf(const std::string& palette, const std::string& list)
{
  // The packed colour keeps the colour palette out of the matter: a model made here can be refused
  // for its vertex palette or its list, not for a missing colour.
  return HEADER + palette + PUSH + PACKED_FACE + PUSH + list + POP + POP;
}

/// A Switch record of the counts of masks and words in a mask, holding the mask words given.
std::string switchOf(char masks, char words, unsigned int held)
{
  // The words really present are given apart from the two counts, so a record can promise more
  // than it holds. The mask words start at offset 28.
  return record(96, 28 + 4 * held, {{23, masks}, {27, words}});
}

/// A model of a Switch of one mask of a word (32 children) and the children given under it.
std::string switchOver(const std::string& children)
{
  // Each bit of the mask word stands for one child, so 32 children are the most that fit.
  return OPEN + switchOf(1, 1, 1) + PUSH + children + POP + POP;
}

std::string times(const std::string& records, size_t count)
{
  std::string result;
  for (size_t i = 0; i < count; ++i)
    result += records;
  return result;
}

// The plainest record that counts as a child and can have a level of its own, used to fill
// Switches and to nest levels.
const std::string GROUP = record(2, 44);

/// A light point animation palette holding two flashing pulses, whose count of pulses is the one given.
std::string animationPalette(char pulses)
{
  // The count of pulses is the four bytes at offsets 1336 to 1339, and the pulses of 12 bytes each
  // start at 1340. There is room for two, whatever the count says.
  return record(129, 1340 + 2 * 12, {{1339, pulses}});
}

/// A GLSL shader palette holding two program file names, whose counts of vertex and fragment
/// program files are the ones given.
std::string shaderPalette(char vertexFiles, char fragmentFiles)
{
  // The two counts end at offsets 1039 and 1043, and the names of 1024 bytes each start at 1044.
  // The names of both kinds share that space, so the sum of the counts is what must not exceed
  // two.
  return record(133, 1044 + 2 * 1024, {{11, 2}, {1039, vertexFiles}, {1043, fragmentFiles}});
}

/// A comment record of a face of indexed colour, after 8 bytes of the comment's own.
std::string faceInAComment()
{
  // The face is hidden at offset 8 of the comment. A reader that goes from record to record sees
  // just a comment; one that arrives 8 bytes further on sees a face.
  std::string comment = record(31, 8 + 80);
  comment.replace(8, 80, FACE);
  return comment;
}

/// A model of a mesh of packed colour whose vertices are the one of POOL, of the primitives given.
std::string meshOf(const std::string& primitives)
{
  // The pool supplies a vertex for the mesh, so the primitives under test are what decides whether
  // the model is read.
  return OPEN + PACKED_MESH + PUSH + POOL + primitives + POP + POP;
}

// A level of detail, and a continuation record holding a local vertex pool's count and mask of one
// vertex of a colour index, and the index.
const std::string LEVEL_OF_DETAIL = record(73, 80);
// The payload of the continuation has the layout of a pool's own: count at offset 7, mask at
// offset 8. It can therefore give a count and a mask to a pool that has no payload itself. Its
// mask asks for a colour index alone, which fills the last four of the 16 bytes.
const std::string COLOUR_INDEXED_VERTEX = record(23, 16, {{7, 1}, {8, 0x40}});


}

// Each model must come back as a read error. Many cases sit one step beyond a limit, such as a
// byte, a child or a mask, and the list of readable models further down holds the neighbour that
// just fits. A change to the checks should keep both lists passing.
TEST(ReaderWriter3db, RecordsTheOpenFlightReaderWouldCrashOnAreRefusedBeforeIt)
{
  Builder3db::ReaderWriter3DB readerWriter;
  // The level cases turn on the order of records. With a palette length of 17 just 12 bytes are
  // left in the file; with a length of 12 the push lies inside the palette, so the pop after it
  // has no level to close. The pop written 0x0B, 0x00 has a size of 12: its own 4 bytes and 8 of
  // the comment behind it, which is exactly where the face in that comment begins.
  const struct
  {
    // The offsets of the vertex cases follow from the record sizes. Palette vertices start at 8,
    // 48 and 88; 52 falls inside the second one, and 128 is the end of the palette. With a face of
    // 80 bytes in the middle, the third record starts at 8 + 40 + 80 = 128. That list names true
    // record starts, and the model is still refused because one of them is no vertex.
    const char* what;
    // Short models are written as lists of bytes, which keep their zero bytes, where a string
    // literal would end at the first one. Counts cut by the end of their record take zeros for
    // what is missing: in a shader palette of 1043 bytes the byte 1 at offset 1042 makes the count
    // 0x00000100, or 256. The header of 14 bytes with a 1 at offset 13 has the format 0x00010000
    // in the same way, far above 16.1, so the shader counts apply.
    std::string records;
  } cases[] = {
    {"no header first", {0, 5, 0, 4, 0, 10, 0, 4, 0, 11, 0, 4}},
    {"a pop of a level never pushed", {0, 1, 0, 4, 0, 11, 0, 4}},
    {"a pop of a level never pushed, written little-endian", {0, 1, 0, 4, 0x0B, 0x00, 0, 4}},
    {"a pop of an extension never pushed", {0, 1, 0, 4, 0, 10, 0, 4, 0, 22, 0, 4}},
    {"a face of indexed colour after a little-endian pop, at the end of the bytes its size field counts",
      OPEN + GROUP + PUSH + std::string{0x0B, 0x00, 0, 12} + faceInAComment() + POP},
    {"a record shorter than its head", {0, 1, 0, 4, 0, 10, 0, 4, 0, 2, 0, 0}},
    {"a vertex palette longer than the file", {0, 1, 0, 4, 0, 67, 0, 8, 0, 0, 0, 17, 0, 10, 0, 4}},
    {"a pop of a level never pushed after a vertex palette holding a push",
      {0, 1, 0, 4, 0, 67, 0, 8, 0, 0, 0, 12, 0, 10, 0, 4, 0, 11, 0, 4}},
    {"a face of indexed colour without a colour palette", OPEN + FACE + POP},
    {"a face of no colour without a colour palette", OPEN + record(5, 80, {{44, 0x40}}) + POP},
    {"a face of indexed colour before the colour palette", OPEN + FACE + PALETTE + POP},
    {"a face too short for its flags, before a record whose first byte has the packed colour bit",
      OPEN + record(5, 44) + record(0x1000, 4) + POP},
    {"a face cut off by the end of the file before its flags", OPEN + FACE.substr(0, 30)},
    {"a mesh of indexed colour without a colour palette", OPEN + MESH + POP},
    {"a local vertex pool of colour indices without a colour palette", OPEN + COLOUR_INDEXED_POOL + POP},
    {"a local vertex pool a byte shorter than its vertices",
      HEADER + PALETTE + PUSH + record(85, 12 + 2 * 108 - 1, {{7, 2}, {8, '\xFF'}, {9, '\xF0'}}) + POP},
    {"a local vertex pool a byte shorter than its vertices, ending the file",
      HEADER + PALETTE + PUSH + record(85, 12 + 2 * 108 - 1, {{7, 2}, {8, '\xFF'}, {9, '\xF0'}})},
    {"a local vertex pool of one vertex of no fields in its 12 bytes", OPEN + record(85, 12, {{7, 1}}) + POP},
    {"a local vertex pool whose continuation is not the next record",
      OPEN + record(85, 24, {{7, 1}, {8, '\x80'}}) + PUSH + continuation(12) + POP + POP},
    {"a local vertex pool of no payload, of colour indices in a continuation after a level of detail",
      OPEN + record(85, 4) + LEVEL_OF_DETAIL + COLOUR_INDEXED_VERTEX + POP},
    {"an extension of no payload before a Switch of 32 children, read as its 33rd at the continuation after them",
      OPEN + record(100, 4) + switchOf(1, 1, 1) + PUSH + times(GROUP, 32) + continuation(20) + POP + POP},
    {"an extension of no payload, which is never read, between a Switch and the level of its 33 children",
      OPEN + switchOf(1, 1, 1) + record(100, 4) + PUSH + times(GROUP, 33) + POP + POP},
    {"a mesh primitive a byte shorter than its indices", meshOf(record(86, 17, {{5, 2}, {7, 2}, {11, 3}}))},
    {"a mesh primitive of indices of a size it cannot read, more than its bytes",
      meshOf(record(86, 16, {{5, 2}, {7, 3}, {11, 2}}))},
    {"a face inside the vertex palette, named by a vertex list",
      faceOf(vertexPalette(VERTEX + FACE + VERTEX), vertexList({8, 48, 128}))},
    {"a record of another kind after the vertices of the vertex palette", faceOf(vertexPalette(VERTICES + GROUP), vertexList({8}))},
    {"a vertex palette holding a record of the kind before the first vertex kind",
      faceOf(vertexPalette(VERTEX + record(67, 8)), vertexList({8}))},
    {"a vertex palette holding a record of the kind after the last vertex kind",
      faceOf(vertexPalette(VERTEX + record(72, 8)), vertexList({8}))},
    {"a vertex palette ending inside its last vertex", faceOf(vertexPalette(VERTICES.substr(0, 119)), vertexList({8}))},
    {"a vertex list naming a place inside a vertex record", faceOf(vertexPalette(VERTICES), vertexList({8, 52, 88}))},
    {"a vertex list naming a place beyond the vertex palette", faceOf(vertexPalette(VERTICES), vertexList({8, 48, 128}))},
    {"a vertex list naming the vertex palette's own record", faceOf(vertexPalette(VERTICES), vertexList({0, 48, 88}))},
    // The OpenFlight reader keeps the vertices of the palette it read last.
    {"a vertex list naming a vertex of an earlier vertex palette that the one after it does not hold",
      faceOf(vertexPalette(VERTICES) + vertexPalette(VERTEX), vertexList({8, 48}))},
    {"a morph vertex list naming a place inside a vertex record",
      faceOf(vertexPalette(VERTICES), record(89, 12, {{7, 8}, {11, 52}}))},
    {"a vertex list naming a place inside a vertex record in its second continuation",
      faceOf(vertexPalette(VERTICES), vertexList({8}) + record(23, 8, {{7, 48}}) + record(23, 8, {{7, 52}}))},
    {"a vertex list cut off by the end of the file", HEADER + vertexPalette(VERTICES) + PUSH + PACKED_FACE + PUSH + vertexList({8, 48}).substr(0, 10)},
    {"a Switch of one mask of no words and a child", OPEN + switchOf(1, 0, 0) + PUSH + PACKED_FACE + POP + POP},
    {"a Switch of 33 children for the 32 its mask holds", switchOver(times(GROUP, 33))},
    {"a level pushed again after a Switch's level closed, on the record of the level around the Switch",
      OPEN + switchOf(1, 1, 1) + PUSH + times(GROUP, 32) + POP + PUSH + GROUP + POP + POP},
    {"a level pushed right after a push, on the record whose level that push opened",
      OPEN + GROUP + PUSH + PUSH + GROUP + POP + POP + POP},
    {"a level pushed right after a pop, on the group whose level is still open",
      OPEN + GROUP + PUSH + GROUP + POP + PUSH + GROUP + POP + POP},
    {"a Switch of two masks of a word holding one mask word", OPEN + switchOf(2, 1, 1) + POP},
    {"a Switch too short for its counts", OPEN + record(96, 27) + POP},
    {"a Switch cut off by the end of the file", OPEN + switchOf(1, 1, 1).substr(0, 30)},
    {"an indexed string a byte shorter than its index", OPEN + GROUP + record(132, 7) + POP},
    {"an indexed string naming a mask beyond the Switch's one", OPEN + switchOf(1, 1, 1) + record(132, 12, {{7, 1}}) + POP},
    {"an indexed string naming a mask of a Switch whose masks have no words",
      OPEN + switchOf(2, 0, 0) + record(132, 12) + POP},
    {"an indexed string naming a mask of the Switch whose level it opens",
      OPEN + switchOf(1, 1, 1) + PUSH + record(132, 12, {{7, 1}}) + GROUP + POP + POP},
    {"a light point animation palette of a pulse more than it holds", OPEN + animationPalette(3) + POP},
    {"a shader palette of a program file more than it holds", OPEN + shaderPalette(1, 2) + POP},
    {"a shader palette of a program file more than it holds, after a header of format 16.0 and one of 16.1",
      record(1, 324, {{14, 0x06}, {15, 0x40}}) + OPEN + shaderPalette(1, 2) + POP},
    // The OpenFlight reader reads a field ending up to 4 bytes past its record, taking zeros for those bytes.
    {"a shader palette of a program file more than it holds, after a header whose format ends 2 bytes past it",
      record(1, 14, {{13, 1}}) + PUSH + shaderPalette(1, 2) + POP},
    {"a shader palette whose count of fragment program files ends a byte past it", OPEN + record(133, 1043, {{11, 2}, {1042, 1}}) + POP},
    {"a light point animation palette whose count of pulses ends 2 bytes past it", OPEN + record(129, 1338, {{1337, 1}}) + POP},
    {"a shader palette whose count of fragment program files ends 3 bytes past it, its first byte in the record",
      OPEN + record(133, 1041, {{11, 2}, {1040, 1}}) + POP},
    {"a light point animation palette whose count of pulses ends 3 bytes past it, its first byte in the record",
      OPEN + record(129, 1337, {{1336, 1}}) + POP},
  };
  for (const auto& c : cases)
  {
    // The tables hold plain OpenFlight bytes. They are encoded here, because the reader applies
    // the transform before it looks at records.
    std::istringstream in(encode(c.records), std::ios::binary);
    EXPECT_EQ(Result::ERROR_IN_READING_FILE, readerWriter.readNode(in, nullptr).status()) << c.what;
  }

  // What the OpenFlight reader reads without a colour palette, and a colour palette anywhere before
  // the records that look colours up in it.
  const struct
  {
    // These are the counterparts of the refused cases. An indexed string needs 8 bytes for its
    // head and index, so 8 is accepted where 7 was not. The vertex kinds 68 to 71 may stand in a
    // palette: with a record of 48 bytes in the middle, the third starts at 8 + 40 + 48 = 96. A
    // Switch of no masks sets no limit on its children.
    const char* what;
    // Negative counts of pulses are accepted, both 0xFFFFFFFF (-1) and 0x80000000, the lowest
    // number there is. A check that multiplies the count by the pulse size before looking at its
    // sign must take care with the second. In a pool, the low 20 bits of the mask add no bytes, so
    // a position alone still needs 12 + 24.
    std::string records;
  } readable[] = {
    {"a face of packed colour", OPEN + PACKED_FACE + POP},
    {"a face of packed and no colour", OPEN + record(5, 80, {{44, 0x50}}) + POP},
    {"a face whose record holds only the first byte of its flags", OPEN + PACKED_FACE.substr(0, 45) + POP},
    {"a mesh of packed colour", OPEN + PACKED_MESH + POP},
    {"a local vertex pool without colour indices", OPEN + POOL + POP},
    {"a local vertex pool of colour indices but no vertices", OPEN + record(85, 12, {{8, '\xC0'}}) + POP},
    {"a local vertex pool of colour indices cut off by the end of the file", OPEN + COLOUR_INDEXED_POOL.substr(0, 12)},
    {"a face and a mesh of indexed colour after the colour palette", HEADER + PALETTE + PUSH + FACE + MESH + POP},
    {"a local vertex pool of colour indices after the colour palette in the first level",
      OPEN + PALETTE + COLOUR_INDEXED_POOL + POP},
    {"a face of indexed colour after the pop that closes the outermost level", OPEN + POP + FACE},
    {"a local vertex pool of vertices of every field filling its record", HEADER + PALETTE + PUSH + FULL_POOL + POP},
    {"a local vertex pool whose mask has the bits after the last texture layer, which take no bytes",
      OPEN + record(85, 12 + 24, {{7, 1}, {8, '\x80'}, {9, 0x0F}, {10, '\xFF'}, {11, '\xFF'}}) + POP},
    {"a local vertex pool of no payload, of colour indices in a continuation after the colour palette",
      OPEN + record(85, 4) + PALETTE + COLOUR_INDEXED_VERTEX + POP},
    {"an extension read at the push after it, whose level takes 33 children under a Switch",
      OPEN + switchOf(1, 1, 1) + record(100, 24) + PUSH + times(GROUP, 33) + POP + POP},
    {"a mesh primitive whose indices fill its record", meshOf(PRIMITIVE)},
    {"a local vertex pool and a mesh primitive whose continuations hold the rest of their fields",
      OPEN + PACKED_MESH + PUSH + record(85, 24, {{7, 1}, {8, '\x80'}}) + continuation(0) + continuation(12) +
        record(86, 16, {{5, 2}, {7, 2}, {11, 3}}) + continuation(2) + POP + POP},
    {"a mesh primitive of indices of a size it cannot read, filling its record",
      meshOf(record(86, 18, {{5, 2}, {7, 3}, {11, 2}}))},
    {"a vertex list naming the vertex records of the vertex palette, whose vertices have colour indices",
      faceOf(vertexPalette(VERTICES), vertexList({8, 48, 88}))},
    {"a vertex palette of vertices of the first and the last vertex kinds",
      faceOf(vertexPalette(VERTEX + record(71, 48) + VERTEX), vertexList({8, 48, 96}))},
    {"a morph vertex list naming vertex records of the vertex palette", faceOf(vertexPalette(VERTICES), record(89, 12, {{7, 8}, {11, 48}}))},
    {"a vertex list before any vertex palette, which is not read", OPEN + PACKED_FACE + PUSH + vertexList({12}) + POP + POP},
    {"a vertex list naming the vertices of the later of two vertex palettes",
      faceOf(vertexPalette(VERTEX) + vertexPalette(VERTICES), vertexList({8, 48, 88}))},
    {"a Switch of 32 children for the 32 its mask holds", switchOver(times(GROUP, 32))},
    {"a Switch whose mask word stands in its second continuation",
      OPEN + switchOf(1, 1, 0) + continuation(0) + continuation(4) + PUSH + times(GROUP, 32) + POP + POP},
    {"a vertex list naming vertex records in its continuations",
      faceOf(vertexPalette(VERTICES), vertexList({8}) + record(23, 8, {{7, 48}}) + record(23, 8, {{7, 88}}))},
    {"a Switch whose children have children and records that are no children",
      switchOver(times(GROUP + PUSH + times(GROUP, 40) + POP + record(31, 8) + record(33, 8), 32))},
    {"a level pushed on a record after the pop of a level", OPEN + GROUP + PUSH + GROUP + POP + GROUP + PUSH + GROUP + POP + POP},
    {"a level pushed after a record that is not made the current one", OPEN + GROUP + record(31, 8) + PUSH + GROUP + POP + POP},
    {"a Switch of no masks and 33 children", OPEN + switchOf(0, 1, 0) + PUSH + times(GROUP, 33) + POP + POP},
    {"an indexed string of no characters", OPEN + GROUP + record(132, 8) + POP},
    {"an indexed string naming the last of the Switch's masks", OPEN + switchOf(2, 1, 2) + record(132, 12, {{7, 1}}) + POP},
    {"an indexed string of any index after a record other than a Switch",
      OPEN + GROUP + record(132, 12, {{4, '\xFF'}, {5, '\xFF'}, {6, '\xFF'}, {7, '\xFF'}}) + POP},
    {"a light point animation palette of the pulses it holds", OPEN + animationPalette(2) + POP},
    {"a light point animation palette of a negative count of pulses",
      OPEN + record(129, 1340, {{1336, '\xFF'}, {1337, '\xFF'}, {1338, '\xFF'}, {1339, '\xFF'}}) + POP},
    {"a light point animation palette of the most negative count of pulses", OPEN + record(129, 1340, {{1336, '\x80'}}) + POP},
    {"a shader palette of the program files it holds", OPEN + shaderPalette(1, 1) + POP},
    {"a shader palette of format 16.0, which holds one file of each program and no counts",
      record(1, 324, {{14, 0x06}, {15, 0x40}}) + PUSH + shaderPalette(1, 2) + POP},
  };
  for (const auto& c : readable)
  {
    std::istringstream in(encode(c.records), std::ios::binary);
    // A node is all that is asked for; what the records turn into is not compared.
    EXPECT_NE(nullptr, readerWriter.readNode(in, nullptr).getNode()) << c.what;
  }

  // A colour palette shorter than its colours, which the OpenFlight reader throws on: after a
  // header of 324 bytes of format 16.1.
  std::string palette{0, 1, 0x01, 0x44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x4A};
  palette.resize(324, '\0');
  // A palette record that claims 63 bytes, where a whole one has 4228. Its length agrees with the
  // bytes present, so it is not cut off by the end of the file. The exception must not leave
  // readNode() but become a read error.
  palette += std::string{0, 32, 0, 63};
  palette.resize(324 + 63, '\0');
  std::istringstream shortPalette(encode(palette), std::ios::binary);
  EXPECT_EQ(Result::ERROR_IN_READING_FILE, readerWriter.readNode(shortPalette, nullptr).status());

  // What follows the pop that closes the outermost level is not read.
  std::string model = fltBytes(*makeScene()) + std::string{0, 11, 0, 4};
  std::istringstream in(encode(model), std::ios::binary);
  EXPECT_NE(nullptr, readerWriter.readNode(in, nullptr).getNode());
}

TEST(ReaderWriter3db, AnExternallyReferencedModelTakesItsColoursFromTheModelReferringToIt)
{
  // An OpenFlight model of a colour palette and an external reference, of no flags, to a 3DB model
  // whose face takes its colour from the referring model's palette.
  const kelTest::ScratchDirectory folder;
  // The file name starts at offset 4 and is ended by the zeros that fill the rest of the record.
  std::string reference = record(63, 216);
  const std::string child = "child.3db";
  std::copy(child.begin(), child.end(), reference.begin() + 4);
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // model is read. The parent is stored as plain OpenFlight and the child is encoded, each as its
  // extension requires.
  std::ofstream(folder.path() + "/parent.flt", std::ios::binary) << HEADER + PALETTE + PUSH + reference + POP;
  std::ofstream(folder.path() + "/child.3db", std::ios::binary) << encode(OPEN + FACE + POP);
  const osg::ref_ptr<osg::Node> read = osgDB::readNodeFile(folder.path() + "/parent.flt");
  ASSERT_TRUE(read && read->asGroup() && read->asGroup()->getNumChildren() == 1);
  // The reference becomes a group in the parent's scene. A child under it shows that the
  // referenced model was loaded, face and all, although that model has no colour palette of its
  // own.
  const osg::Group* proxy = read->asGroup()->getChild(0)->asGroup();
  ASSERT_TRUE(proxy);
  EXPECT_EQ(1u, proxy->getNumChildren());
}

namespace
{

/// Reads the records with an address space of a gigabyte; exits 0 when the read is refused.
[[noreturn]] void readInLittleAddressSpace(const std::string& records)
{
  // One gibibyte, as both the soft and the hard limit. The limit holds for the whole process and
  // the function ends in exit(), so it must run in the child of a death test and not in the test
  // process.
  const rlimit addressSpace{1ul << 30, 1ul << 30};
  setrlimit(RLIMIT_AS, &addressSpace);
  Builder3db::ReaderWriter3DB readerWriter;
  std::istringstream in(encode(records), std::ios::binary);
  std::exit(readerWriter.readNode(in, nullptr).status() == Result::ERROR_IN_READING_FILE ? 0 : 1);
}

}

TEST(ReaderWriter3dbDeathTest, ACountOfGigabytesIsRefusedBeforeTheOpenFlightReaderTakesTheMemory)
{
  // The OpenFlight reader would allocate what these counts say (a pool's 2^32 - 1 vertices, tens
  // of gigabytes; a primitive's as many indices, taken one by one). The read runs in a child of
  // little address space, so that such an allocation fails at once instead of taking the memory.
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so a child's cannot be limited";
#endif
  // The counts are built from single bytes. The Switch has 0x8000 masks of 0x10000 words, together
  // 2 to the power 31 words or 8 gibibytes, more than a signed 32-bit product can hold; its 32
  // bytes have room for one word. The index 0x7F000000 of the string is just as far from the one
  // mask held.
  const struct
  {
    const char* what;
    std::string records;
    // Matched as a regular expression against what the child writes to its error stream. The exit
    // code says that the read was refused; the text says that the intended check refused it, and
    // not a failed allocation.
    const char* warning;
  } cases[] = {
    {"a local vertex pool",
      OPEN + record(85, 36, {{4, '\xFF'}, {5, '\xFF'}, {6, '\xFF'}, {7, '\xFF'}, {8, '\x80'}}) + POP,
      "3db: damaged model: a local vertex pool of more vertices than its record holds"},
    {"a mesh primitive",
      meshOf(record(86, 16, {{5, 2}, {7, 4}, {8, '\xFF'}, {9, '\xFF'}, {10, '\xFF'}, {11, '\xFF'}})),
      "3db: damaged model: a mesh primitive of more indices than its record holds"},
    {"a Switch", OPEN + record(96, 32, {{22, '\x80'}, {25, 1}}) + POP,
      "3db: damaged model: a Switch record of more mask words than it holds"},
    {"an indexed string naming a Switch's mask", OPEN + switchOf(1, 1, 1) + record(132, 12, {{4, '\x7F'}}) + POP,
      "3db: damaged model: an indexed string naming a mask the Switch does not hold"},
    {"a local vertex pool of no payload counted by a continuation after a level of detail",
      OPEN + record(85, 4) + LEVEL_OF_DETAIL + record(23, 12, {{4, '\xFF'}, {5, '\xFF'}, {6, '\xFF'}, {7, '\xFF'}, {8, '\x80'}}) + POP,
      "3db: damaged model: a local vertex pool of more vertices than its record holds"},
    {"a mesh primitive of no payload counted by a continuation after a group",
      meshOf(record(86, 4) + GROUP + record(23, 12, {{7, 2}, {8, '\xFF'}, {9, '\xFF'}, {10, '\xFF'}, {11, '\xFF'}})),
      "3db: damaged model: a mesh primitive of more indices than its record holds"},
    {"a light point animation palette of the largest count of pulses",
      OPEN + record(129, 1340, {{1336, 0x7F}, {1337, '\xFF'}, {1338, '\xFF'}, {1339, '\xFF'}}) + POP,
      "3db: damaged model: a light point animation palette of more pulses than its record holds"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EXIT(readInLittleAddressSpace(c.records), testing::ExitedWithCode(0), c.warning) << c.what;
  }
}

TEST(ReaderWriter3dbDeathTest, TheFuzzRunsModelsAreRefusedBeforeTheOpenFlightReaderCrashesOnThem)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so a child's cannot be limited";
#endif
  const struct
  {
    // Stored as 3DB files, that is, already encoded, unlike the records in the tables above.
    const char* file;
    const char* warning;
  } cases[] = {
    {"3db-face-in-vertex-palette.3db", "3db: damaged model: a record other than a vertex in the vertex palette"},
    {"3db-switch-mask-count.3db", "3db: damaged model: a Switch record cut off by the end of the file"},
    {"3db-negative-string-length.3db", "3db: damaged model: an indexed string of negative length"},
    {"3db-indexed-string-naming-a-mask-beyond-the-switch.3db",
      "3db: damaged model: an indexed string naming a mask the Switch does not hold"},
    {"3db-face-after-the-bytes-of-a-little-endian-pop.3db", "3db: damaged model: a level pushed on a record whose level is open"},
    {"3db-light-point-animation-pulse-count.3db",
      "3db: damaged model: a light point animation palette of more pulses than its record holds"},
    {"3db-shader-file-counts-after-a-second-header.3db",
      "3db: damaged model: a shader palette of more program files than its record holds"},
    {"3db-continuation-read-as-pool-count.3db",
      "3db: damaged model: a local vertex pool of more vertices than its record holds"},
    {"3db-local-vertex-pool-counted-by-a-later-continuation.3db",
      "3db: damaged model: a local vertex pool of more vertices than its record holds"},
    {"3db-continuation-colour-mask-without-palette.3db",
      "3db: damaged model: a local vertex pool of more vertices than its record holds"},
    {"3db-local-vertex-pool-mask-in-the-continuation-after-it.3db",
      "3db: damaged model: a colour index before the colour palette"},
    {"3db-shader-file-count-ending-past-its-record.3db",
      "3db: damaged model: a shader palette of more program files than its record holds"},
    {"3db-levels-pushed-again-on-records-whose-levels-are-open.3db",
      "3db: damaged model: a level pushed on a record whose level is open"},
  };
  for (const auto& c : cases)
  {
    std::ifstream in(std::string(FUZZ_CORPUS_DIR "/") + c.file, std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also gives an empty string, so this catches a wrong corpus
    // folder before a case runs on no bytes.
    ASSERT_FALSE(stored.empty()) << c.file;
    // The helper encodes what it is given. Encoding the stored bytes here first makes the two
    // transforms cancel out, so the reader receives the file exactly as stored.
    EXPECT_EXIT(readInLittleAddressSpace(encode(stored)), testing::ExitedWithCode(0), c.warning) << c.file;
  }
}

namespace
{

/// Collects the scene graph's warnings while it lives.
class WarningCapture
{
public:
  // Members are set up in the order they are declared, so the collector exists before this body
  // installs it. The old handler is held by a counted pointer, which keeps it alive until the
  // destructor puts it back.
  WarningCapture() : previous_(osg::getNotifyHandler()) { osg::setNotifyHandler(collector_.get()); }
  ~WarningCapture() { osg::setNotifyHandler(previous_.get()); }
  // A copy would restore the handler a second time when it dies, so copying is ruled out.
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  /// The warnings so far.
  const std::string& text() const { return collector_->text; }

private:
  struct Collector : osg::NotifyHandler
  {
    // Takes the messages whatever their severity, as long as the notify level lets them through.
    void notify(osg::NotifySeverity, const char* message) override { text += message; }
    std::string text;
  };

  osg::ref_ptr<osg::NotifyHandler> previous_;
  osg::ref_ptr<Collector> collector_ = new Collector;
};

/// An external reference to the file, of the flags' first byte.
std::string externalReference(const std::string& file, char flags)
{
  // The first byte of the flags is at offset 208. The name is copied in at offset 4 and has to end
  // well before that byte.
  std::string reference = record(63, 216, {{208, flags}});
  std::copy(file.begin(), file.end(), reference.begin() + 4);
  return reference;
}

}

TEST(ReaderWriter3db, AnOutputFileThatCannotBeOpenedIsReportedAtFatal)
{
  const WarningCapture messages;
  const WriteResult result = Builder3db::ReaderWriter3DB().writeNode(*makeScene(), std::string("/none/a.3db"), nullptr);
  EXPECT_EQ(WriteResult::ERROR_IN_WRITING_FILE, result.status());
  // The status is one part of the report; the text lets the user see why the save failed.
  EXPECT_NE(std::string::npos, messages.text().find("3db: Failed to open output stream.\n")) << messages.text();
}

TEST(ReaderWriter3db, AReferencedModelIsCheckedWithoutColoursWhereTheReferringModelHandsNoneDown)
{
  // An OpenFlight model referring to a 3DB model whose face takes its colour from the referring
  // model, and to one whose face is of packed colour.
  const struct
  {
    const char* what;
    // Whether the parent has a colour palette. The flag bit 0x80 of the next field stops a palette
    // that is there from being handed to the referenced model, so the last case must behave like
    // the one without a palette.
    bool palette;
    char flags;
    bool read;
  } cases[] = {
    {"a palette handed down", true, 0, true},
    {"no palette in the referring model", false, 0, false},
    {"a palette the reference's flags keep back", true, '\x80', false},
  };
  for (const auto& c : cases)
  {
    const kelTest::ScratchDirectory folder;
    // The packed model is the control: it needs no palette and must load in all three cases. When
    // the other one is refused, its colours are the reason and not the reference or the folder.
    std::ofstream(folder.path() + "/parent.flt", std::ios::binary)
      << HEADER + (c.palette ? PALETTE : "") + PUSH + externalReference("child.3db", c.flags) +
           externalReference("packed.3db", c.flags) + POP;
    std::ofstream(folder.path() + "/child.3db", std::ios::binary) << encode(OPEN + FACE + POP);
    std::ofstream(folder.path() + "/packed.3db", std::ios::binary) << encode(OPEN + PACKED_FACE + POP);
    const WarningCapture warnings;
    const osg::ref_ptr<osg::Node> read = osgDB::readNodeFile(folder.path() + "/parent.flt");
    // Both references keep their group in the scene even if the model behind one is refused. The
    // refusal shows as a group without children, and the parent itself still loads.
    ASSERT_TRUE(read && read->asGroup() && read->asGroup()->getNumChildren() == 2) << c.what;
    const osg::Group* child = read->asGroup()->getChild(0)->asGroup();
    const osg::Group* packed = read->asGroup()->getChild(1)->asGroup();
    ASSERT_TRUE(child && packed) << c.what << ": " << warnings.text();
    EXPECT_EQ(c.read ? 1u : 0u, child->getNumChildren()) << c.what;
    EXPECT_EQ(1u, packed->getNumChildren()) << c.what;
    // Compares two truth values, so the warning must appear when the child is refused and must be
    // absent when it is read.
    EXPECT_EQ(!c.read, warnings.text().find("3db: damaged model: a colour index before the colour palette") != std::string::npos)
      << c.what << ": " << warnings.text();
  }
}

TEST(ReaderWriter3db, CountsAndContinuationsAreCheckedUpToTheLastByteOfTheirRecordAndFile)
{
  // Local vertex pools of one vertex of a position (24 bytes), whose 12 bytes in the record are
  // continued by the 13 bytes of a continuation record ending at the end of the file, and by one
  // cut a byte short by it; pools and mesh primitives whose count of one ends at their record's end
  // (and so holds more than the record), and whose count would end a byte past it, where the
  // OpenFlight reader takes it as 0.
  const std::string continuedPool = OPEN + PACKED_MESH + PUSH + record(85, 24, {{7, 1}, {8, '\x80'}}) + continuation(13);
  const struct
  {
    const char* what;
    std::string records;
    // A null pointer means that the model must be read. Otherwise the text must be among the
    // warnings and the status must be an error.
    const char* warning;
  } cases[] = {
    {"a continuation ending at the end of the file", continuedPool, nullptr},
    {"a continuation a byte longer than the file", continuedPool.substr(0, continuedPool.size() - 1),
      "3db: damaged model: a local vertex pool of more vertices than its record holds"},
    {"a local vertex pool whose count of one ends at its record's end", OPEN + record(85, 8, {{7, 1}}) + POP,
      "3db: damaged model: a local vertex pool of more vertices than its record holds"},
    {"a local vertex pool whose count of none ends at its record's end", OPEN + record(85, 8) + POP, nullptr},
    {"a local vertex pool whose count would end a byte past its record", OPEN + record(85, 7, {{6, 1}}) + POP, nullptr},
    {"a mesh primitive whose count of one ends at its record's end", meshOf(record(86, 12, {{11, 1}})),
      "3db: damaged model: a mesh primitive of more indices than its record holds"},
    {"a mesh primitive whose count of none ends at its record's end", meshOf(record(86, 12)), nullptr},
    {"a mesh primitive whose count would end a byte past its record", meshOf(record(86, 11, {{10, 1}})), nullptr},
  };
  Builder3db::ReaderWriter3DB readerWriter;
  for (const auto& c : cases)
  {
    // A new capture for each case, so that a warning of an earlier model cannot satisfy a later
    // check.
    const WarningCapture warnings;
    std::istringstream in(encode(c.records), std::ios::binary);
    Result result = readerWriter.readNode(in, nullptr);
    if (c.warning)
    {
      EXPECT_EQ(Result::ERROR_IN_READING_FILE, result.status()) << c.what;
      EXPECT_NE(std::string::npos, warnings.text().find(c.warning)) << c.what << ": " << warnings.text();
    }
    else
      EXPECT_NE(nullptr, result.getNode()) << c.what << ": " << warnings.text();
  }
}

TEST(ReaderWriter3dbThreads, TwoThreadsFirstReadsAtOnceBothReadTheModel)
{
  // A reader-writer of its own, whose OpenFlight reader no read has looked up yet: two threads start
  // their first reads at one signal, as the database pager's threads may.
  const Builder3db::ReaderWriter3DB readerWriter;
  const std::string model = encode(OPEN + PACKED_FACE + POP);
  // Both threads wait on the same future, of which each holds its own copy. Setting the promise
  // releases them together, which makes their first look-ups of the OpenFlight reader likely to
  // overlap.
  std::promise<void> go;
  const std::shared_future<void> started = go.get_future().share();
  osg::ref_ptr<osg::Node> read[2];
  std::vector<std::thread> threads;
  for (osg::ref_ptr<osg::Node>& node : read)
  {
    // The reader-writer and the encoded model are shared, while the stream is local to each
    // thread, since its read position changes. Each thread writes a different element of the
    // array, so the results need no lock.
    threads.emplace_back([&readerWriter, &model, &node, started] {
      started.wait();
      std::istringstream in(model, std::ios::binary);
      // The counted pointer takes the node over before the temporary read result goes away.
      node = readerWriter.readNode(in, nullptr).getNode();
    });
  }
  // Comes after both threads have been created; set earlier, it would let the first one finish its
  // read before the second one starts.
  go.set_value();
  // The results may be looked at only after both joins, which also keep the locals the threads
  // refer to alive long enough.
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_TRUE(read[0] && read[1]);
}
