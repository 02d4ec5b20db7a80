/*
 * Checks the byte layout of OPT model records by writing them to string streams and comparing the
 * result with bytes spelled out by hand, then reading bytes back. Small helpers turn a record into
 * a byte vector and a byte vector into a stream, and an operator joins vectors, so an expected
 * layout reads as a sum of its parts. One group of tests takes the records singly: layout,
 * strings, versions and equality. The other takes whole models, with early ends and damaged
 * counts. Round trips compare a second write with the first, which also covers fields not compared
 * by name.
 */
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "app/modelreaders/OptData.h"

namespace
{

using Bytes = std::vector<unsigned char>;

// Works for a type with a write() member that takes an output stream. The stream's state is not
// looked at here, so a write that stops early shows up as missing bytes in the comparison.
template <typename Record>
Bytes bytesOf(const Record& record)
{
  std::ostringstream out(std::ios::binary);
  record.write(out);
  const std::string text = out.str();
  return Bytes(text.begin(), text.end());
}

std::istringstream streamOf(const Bytes& bytes)
{
  return std::istringstream(std::string(bytes.begin(), bytes.end()), std::ios::binary);
}

// The left side is a copy that grows, so the caller's operands stay as they were. Bytes is an
// alias of a standard library type, so argument-dependent lookup searches std for its operators;
// the tests find this one because they stand in the same unnamed namespace.
Bytes operator+(Bytes a, const Bytes& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Zero times gives an empty vector; repeat(ONE, 3) gives the 12 bytes of three reals.
Bytes repeat(const Bytes& bytes, size_t times)
{
  Bytes result;
  for (size_t i = 0; i < times; ++i)
    result = result + bytes;
  return result;
}

// 1.f as an IEEE 754 single has sign 0, a stored exponent of 127 and no fraction: 0x3F800000, top
// byte first. -1.f differs in the sign bit alone, which turns 0x3F into 0xBF.
const Bytes ONE = {0x3F, 0x80, 0x00, 0x00};
const Bytes MINUS_ONE = {0xBF, 0x80, 0x00, 0x00};
const Bytes ZERO4 = {0, 0, 0, 0};

OPT::Material whiteMaterial()
{
  OPT::Material material;
  for (float* colour : {material.ambient, material.diffuse, material.specular, material.emission})
    std::fill(colour, colour + 4, 1.f);
  material.shininess = 10.f;
  return material;
}

// The write is held as a function and runs in the loop over the cases. Lambdas with [&] refer to
// records that are locals of the test, so those records must outlive the loop.
struct LayoutCase
{
  const char* name;
  std::function<Bytes()> write;
  Bytes expected;
};

TEST(OptRecordLayout, RecordsAreWrittenBigEndianWithoutGaps)
{
  OPT::FileHeader fileHeader;
  // 9001 is 0x2329, so the record starts 0x23, 0x29. The name follows as a four-byte length of 2
  // and its characters, without a terminator.
  fileHeader.code = 9001;
  fileHeader.name = "ab";
  OPT::BoundingBox box;
  std::fill(box.upper, box.upper + 3, 1.f);
  std::fill(box.lower, box.lower + 3, -1.f);
  box.word1 = 3;
  box.word2 = 2;
  OPT::ModelHeader modelHeader;
  modelHeader.word1 = 4;
  modelHeader.version = 2;
  modelHeader.shading = 2;
  OPT::LineStyle lineStyle;
  lineStyle.word1 = 1;
  lineStyle.value = 2;
  OPT::Texture texture;
  texture.path = "dir/";
  texture.file = "a.rgb";
  texture.borderWidth = 1;
  // 9729 is 8192 + 1537: the exponent 13 is stored as 140, and 1537 (0x601) moves up ten bits into
  // the fraction, which gives 0x46180400.
  texture.minFilter = 9729.f;
  OPT::Vert red;
  // The literal lies beyond the range of int32_t, and the cast is there for its bit pattern. The
  // colour takes the last four of a vertex's 40 bytes, written from the top byte down: FF 00 00
  // FF.
  red.color = static_cast<int32_t>(0xFF0000FFu);
  OPT::Vert blue;
  blue.color = static_cast<int32_t>(0xFFFF0000u);
  // The explicit length is needed: from a plain character pointer the string would end before the
  // zero byte. The write keeps all three characters, although a read of the same bytes gives just
  // "a".
  OPT::BStr withZero(std::string("a\0b", 3));

  // The sizes add up from parts. An empty LOD list is 16 bytes of head, fourteen bin counts, an
  // external count and a matrix count of four bytes each: 16 + 56 + 8 = 80. An empty model is a
  // 6-byte file header, 30 of bounding box, 10 of model header, 44 of options and four list
  // counts, 106 in all. The texture's path appears as an empty string although it is set to
  // "dir/".
  const std::vector<LayoutCase> cases = {
    {"empty string", [] { return bytesOf(OPT::BStr()); }, ZERO4},
    {"string with a zero byte", [&] { return bytesOf(withZero); }, {0, 0, 0, 3, 'a', 0, 'b'}},
    {"file header", [&] { return bytesOf(fileHeader); }, {0x23, 0x29, 0, 0, 0, 2, 0x61, 0x62}},
    {"bounding box", [&] { return bytesOf(box); },
      repeat(ONE, 3) + repeat(MINUS_ONE, 3) + Bytes{0, 3, 0, 2, 0, 0}},
    {"model header", [&] { return bytesOf(modelHeader); }, {0, 4, 0, 0, 0, 0, 0, 2, 0, 2}},
    {"model option", [] { return bytesOf(OPT::ModelOption()); }, Bytes(44, 0)},
    {"empty matrix", [] { return bytesOf(OPT::Matrix()); }, ZERO4},
    {"line style", [&] { return bytesOf(lineStyle); }, {0, 1, 0, 0, 0, 2}},
    {"white material", [] { return bytesOf(whiteMaterial()); }, repeat(ONE, 16) + Bytes{0x41, 0x20, 0, 0}},
    {"texture without its path", [&] { return bytesOf(texture); },
      ZERO4 + Bytes{0, 0, 0, 5, 'a', '.', 'r', 'g', 'b'} + Bytes{0, 0, 0, 1} + Bytes(8, 0) +
        Bytes{0x46, 0x18, 0x04, 0x00} + Bytes(16, 0)},
    {"red vertex", [&] { return bytesOf(red); }, Bytes(36, 0) + Bytes{0xFF, 0x00, 0x00, 0xFF}},
    {"blue vertex", [&] { return bytesOf(blue); }, Bytes(36, 0) + Bytes{0xFF, 0xFF, 0x00, 0x00}},
    {"empty face", [] { return bytesOf(OPT::Face()); }, Bytes(80, 0)},
    {"empty LOD list", [] { return bytesOf(OPT::LODList()); }, Bytes(80, 0)},
    {"empty model", [] { return bytesOf(OPT::OPTData()); }, Bytes(6 + 30 + 10 + 44 + 16, 0)},
  };
  for (const LayoutCase& c : cases)
    EXPECT_EQ(c.expected, c.write()) << c.name;
}

TEST(OptRecordLayout, StringsEndAtTheirFirstZeroByteAndSkipTheirWholeBody)
{
  struct Case
  {
    Bytes bytes;
    std::string text;
    std::streamoff consumed;
  };
  // Each input has one byte more than the string takes, so reading too far would show. A length of
  // 3 takes 4 + 3 = 7 bytes even though the text ends after one character. The length 0xFFFFFFFF
  // is -1 as a signed number and counts as no characters, so just the four length bytes are taken.
  const std::vector<Case> cases = {
    {ZERO4 + Bytes{'x'}, "", 4},
    {{0, 0, 0, 3, 'a', 0, 'b', 'x'}, "a", 7},
    {{0xFF, 0xFF, 0xFF, 0xFF, 'x'}, "", 4},
  };
  for (const Case& c : cases)
  {
    std::istringstream in = streamOf(c.bytes);
    OPT::BStr text;
    text.read(in);
    EXPECT_EQ(c.text, text);
    // tellg() gives -1 on a failed stream, so a match also shows that the read left the stream
    // usable.
    EXPECT_EQ(c.consumed, in.tellg());
  }
}

TEST(OptRecordLayout, FacesCarryTheirExtraRealFromVersionTwo)
{
  OPT::Face face;
  face.word1 = 1;
  face.real0 = 2.f;
  face.vertices.resize(3);
  face.vertices[1].position[0] = 1.f;
  face.textureIndex = -1;
  face.materialIndex = 4;
  face.transparent = 1;
  face.normal[2] = 1.f;
  face.int2 = 7;
  const Bytes written = bytesOf(face);
  // A face is 80 bytes and 40 for each vertex, here 200. The first two bytes are the vertex count
  // of 3, and real0 stands at offsets 10 to 13 as 0x40000000, which is 2.f.
  ASSERT_EQ(80u + 3 * 40, written.size());
  EXPECT_EQ((Bytes{0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0x40, 0, 0, 0}), Bytes(written.begin(), written.begin() + 14));

  // Version 2 reads the written bytes back whole and writes the same bytes again.
  std::istringstream in = streamOf(written);
  OPT::Face version2;
  version2.read(in, 2);
  EXPECT_EQ(written, bytesOf(version2));

  // The same face stored without real0 is four bytes shorter; it reads the same fields.
  for (int16_t version : {1, 0, -3})
  {
    // Cutting offsets 10 to 13 removes exactly real0. If a read of an older version still took
    // those four bytes, the fields behind it would be read from shifted places and the stream
    // would run out.
    Bytes shorter = written;
    shorter.erase(shorter.begin() + 10, shorter.begin() + 14);
    std::istringstream oldIn = streamOf(shorter);
    OPT::Face old;
    old.read(oldIn, version);
    // Reading exactly up to the last byte does not set the end-of-file flag, so good() shows that
    // nothing beyond the face was asked for.
    EXPECT_TRUE(oldIn.good()) << version;
    EXPECT_EQ(shorter.size(), static_cast<size_t>(oldIn.tellg())) << version;
    EXPECT_EQ(0.f, old.real0);
    EXPECT_EQ(3u, old.vertices.size());
    EXPECT_EQ(1.f, old.vertices[1].position[0]);
    EXPECT_EQ(4, old.materialIndex);
    EXPECT_EQ(7, old.int2);
  }
}

TEST(OptRecordLayout, LodListsHoldFourteenBinsInFileOrder)
{
  OPT::LODList list;
  list.lodFlag = 1;
  list.maxRange = 500.f;
  list.minRange = -10.f;
  // The bins hold 0, 1, 2, 0, 1, 2 and so on faces, and each face carries its bin's number. Bins 1
  // and 4 both hold one face, so sizes alone would not tell them apart if they were swapped; int1
  // does.
  for (int bin = 0; bin < OPT::LODList::BIN_COUNT; ++bin)
  {
    list.bins[bin].resize(bin % 3);
    for (OPT::Face& face : list.bins[bin])
      face.int1 = bin;
  }
  list.externals.resize(1);
  list.externals[0].name = "e";
  list.externals[0].matrix.assign(16, 0.5f);
  list.matrix.assign(3, 2.f);
  const Bytes written = bytesOf(list);
  // The 16 bytes ahead of the bins end with the two ranges: 500 is 0x43FA0000 and -10 is
  // 0xC1200000.
  EXPECT_EQ((Bytes{0, 1, 0, 0, 0, 0, 0, 0, 0x43, 0xFA, 0, 0, 0xC1, 0x20, 0, 0}),
    Bytes(written.begin(), written.begin() + 16));
  // The first two bins: no face, then one face of 80 bytes.
  const Bytes firstCounts(written.begin() + 16, written.begin() + 24);
  EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0, 0, 1}), firstCounts);

  std::istringstream in = streamOf(written);
  OPT::LODList read;
  read.read(in, 2);
  ASSERT_TRUE(in.good());
  for (int bin = 0; bin < OPT::LODList::BIN_COUNT; ++bin)
  {
    ASSERT_EQ(static_cast<size_t>(bin % 3), read.bins[bin].size()) << OPT::LODList::BIN_NAMES[bin];
    for (const OPT::Face& face : read.bins[bin])
      EXPECT_EQ(bin, face.int1);
  }
  ASSERT_EQ(1u, read.externals.size());
  EXPECT_EQ("e", read.externals[0].name);
  EXPECT_EQ(16u, read.externals[0].matrix.size());
  EXPECT_EQ(list.matrix, read.matrix);
  EXPECT_EQ(written, bytesOf(read));

  // A copy shares nothing with its source.
  OPT::LODList copy = list;
  // Bin 1 is the first with a face in it, so the index 0 is valid here.
  copy.bins[1][0].vertices.resize(1);
  EXPECT_TRUE(list.bins[1][0].vertices.empty());
}

TEST(OptRecordLayout, EqualityIsExact)
{
  OPT::Material a = whiteMaterial();
  OPT::Material b = whiteMaterial();
  // Zero and minus zero have different bits but compare equal, and a NaN differs from itself. Both
  // results hold for a comparison of the reals one by one; a comparison of the raw bytes would
  // give the opposite answer in each case.
  a.ambient[0] = 0.f;
  b.ambient[0] = -0.f;
  EXPECT_TRUE(a == b);
  a.diffuse[1] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(a == a);

  OPT::Texture t;
  t.file = "a.rgb";
  OPT::Texture u = t;
  EXPECT_TRUE(t == u);
  u.path = "dir/";
  EXPECT_FALSE(t == u);
  // Both write the same bytes: the path is never written, and reads back empty.
  EXPECT_EQ(bytesOf(t), bytesOf(u));
}

TEST(OptRecordLayout, RecordsDifferingInOneFieldAloneAreUnequal)
{
  // The model writer keeps one record per distinct material and texture: records that compared
  // equal while one field differs would be drawn with the other's look.
  const std::pair<const char*, std::function<void(OPT::Material&)>> materials[] = {
    {"ambient", [](OPT::Material& m) { m.ambient[3] = 0.5f; }},
    {"diffuse", [](OPT::Material& m) { m.diffuse[3] = 0.5f; }},
    {"specular", [](OPT::Material& m) { m.specular[3] = 0.5f; }},
    {"emission", [](OPT::Material& m) { m.emission[3] = 0.5f; }},
    {"emission red", [](OPT::Material& m) { m.emission[0] = 0.5f; }},
    {"shininess", [](OPT::Material& m) { m.shininess = 20.f; }},
  };
  // The changes to the fourth colour component catch a comparison that stops after red, green and
  // blue. Each change starts from a fresh white material, so no earlier change carries over, and
  // both orders of the operands are tried.
  for (const auto& change : materials)
  {
    OPT::Material changed = whiteMaterial();
    change.second(changed);
    EXPECT_FALSE(whiteMaterial() == changed) << change.first;
    EXPECT_FALSE(changed == whiteMaterial()) << change.first;
  }

  OPT::Texture texture;
  texture.file = "a.rgb";
  const std::pair<const char*, std::function<void(OPT::Texture&)>> textures[] = {
    {"path", [](OPT::Texture& t) { t.path = "dir/"; }},
    {"file", [](OPT::Texture& t) { t.file = "b.rgb"; }},
    {"border width", [](OPT::Texture& t) { t.borderWidth = 1; }},
    {"mipmap", [](OPT::Texture& t) { t.mipmap = 1; }},
    {"reserved", [](OPT::Texture& t) { t.reserved = 1; }},
    {"minifying filter", [](OPT::Texture& t) { t.minFilter = 1.f; }},
    {"magnifying filter", [](OPT::Texture& t) { t.magFilter = 1.f; }},
    {"environment mode", [](OPT::Texture& t) { t.envMode = 1.f; }},
    {"wrap s", [](OPT::Texture& t) { t.wrapS = 1.f; }},
    {"wrap t", [](OPT::Texture& t) { t.wrapT = 1.f; }},
  };
  for (const auto& change : textures)
  {
    OPT::Texture changed = texture;
    change.second(changed);
    EXPECT_FALSE(texture == changed) << change.first;
  }
}

// The lists differ from their defaults in their last elements, so a read that mixes up the order
// or drops an entry is noticed. The faces stand in the last LOD list, close to the end of the
// written bytes, which the tests of cut-off models rely on.
OPT::OPTData sampleModel()
{
  OPT::OPTData model;
  model.fileHeader.code = 9001;
  model.fileHeader.name = "plane";
  model.modelHeader.version = 2;
  model.lineStyles.resize(2);
  model.lineStyles[1].value = 5;
  model.materials = {whiteMaterial(), OPT::Material()};
  model.textures.resize(3);
  model.textures[2].file = "c.rgb";
  model.lodLists.resize(2);
  model.lodLists[1].bins[OPT::LODList::TRANS_TRIS].resize(2);
  for (OPT::Face& face : model.lodLists[1].bins[OPT::LODList::TRANS_TRIS])
  {
    face.vertices.resize(3);
    face.materialIndex = 1;
    face.textureIndex = 2;
  }
  return model;
}

TEST(OptFileLayout, ModelsReadBackWithTheirListsInOrder)
{
  const OPT::OPTData model = sampleModel();
  const Bytes written = bytesOf(model);
  std::istringstream in = streamOf(written + Bytes{1, 2, 3});
  OPT::OPTData read;
  ASSERT_TRUE(read.read(in));
  EXPECT_EQ("plane", read.fileHeader.name);
  EXPECT_EQ(2u, read.lineStyles.size());
  EXPECT_EQ(5, read.lineStyles[1].value);
  ASSERT_EQ(2u, read.materials.size());
  EXPECT_TRUE(read.materials[0] == whiteMaterial());
  ASSERT_EQ(3u, read.textures.size());
  EXPECT_EQ("c.rgb", read.textures[2].file);
  ASSERT_EQ(2u, read.lodLists.size());
  EXPECT_EQ(2u, read.lodLists[1].bins[OPT::LODList::TRANS_TRIS].size());
  EXPECT_EQ(written, bytesOf(read));
  // The bytes after the model are not read.
  EXPECT_EQ(static_cast<std::streamoff>(written.size()), in.tellg());
}

TEST(OptFileLayout, AnEmptyStreamIsAnEmptyModel)
{
  std::istringstream in;
  OPT::OPTData model;
  EXPECT_TRUE(model.read(in));
  EXPECT_TRUE(model.fileHeader.name.empty());
  EXPECT_TRUE(model.lineStyles.empty() && model.materials.empty() && model.textures.empty() && model.lodLists.empty());

  std::istringstream failed;
  // This stream has no bytes either; the flag set beforehand is all that tells it from the empty
  // stream above, which reads as an empty model.
  failed.setstate(std::ios::failbit);
  EXPECT_FALSE(OPT::OPTData().read(failed)) << "a stream that failed before the read";
}

TEST(OptFileLayout, NegativeCountsAreEmptyLists)
{
  OPT::OPTData empty;
  Bytes bytes = bytesOf(empty);
  // The four list counts are the last 16 bytes of an empty model: line styles, materials,
  // textures, LOD lists. Filling the first with 0xFF makes it -1. Offset 7 from there is the low
  // byte of the material count, which becomes 1, and the 68 bytes put in at offset 8 are the body
  // of that one material. The insertion comes last because it moves the two counts behind it.
  const size_t lineStyleCount = bytes.size() - 16;
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(lineStyleCount),
    bytes.begin() + static_cast<std::ptrdiff_t>(lineStyleCount + 4), 0xFF);
  // The next count is read as the material count: one white material.
  bytes[lineStyleCount + 7] = 1;
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(lineStyleCount + 8), 68, 0);
  std::istringstream in = streamOf(bytes);
  OPT::OPTData model;
  ASSERT_TRUE(model.read(in));
  EXPECT_TRUE(model.lineStyles.empty());
  EXPECT_EQ(1u, model.materials.size());
}

TEST(OptFileLayout, DamagedModelsFailWithoutTrustingTheirCounts)
{
  const Bytes whole = bytesOf(sampleModel());
  const Bytes header = bytesOf(OPT::OPTData());
  // The headers without the four counts, 90 bytes, to which each case adds counts of its own.
  const Bytes headers(header.begin(), header.end() - 16);
  // The largest signed 32-bit number, 2147483647. It passes a check for negative counts, so the
  // read has to fail because the bytes behind it run out. In the matrix case the 60 zero bytes
  // ahead of it are fourteen bin counts and the external count.
  const Bytes huge = {0x7F, 0xFF, 0xFF, 0xFF};
  const std::vector<std::pair<const char*, Bytes>> cases = {
    {"cut inside the file header", Bytes(whole.begin(), whole.begin() + 3)},
    {"cut inside a face", Bytes(whole.begin(), whole.end() - 100)},
    {"cut before the last matrix", Bytes(whole.begin(), whole.end() - 2)},
    {"huge name length", Bytes{0, 0} + huge},
    {"huge material count", headers + ZERO4 + huge},
    {"huge LOD list count", headers + ZERO4 + ZERO4 + ZERO4 + huge + Bytes(16, 0)},
    {"huge face count", headers + ZERO4 + ZERO4 + ZERO4 + Bytes{0, 0, 0, 1} + Bytes(16, 0) + huge},
    {"huge matrix count", headers + ZERO4 + ZERO4 + ZERO4 + Bytes{0, 0, 0, 1} + Bytes(16, 0) + Bytes(60, 0) + huge},
  };
  for (const auto& c : cases)
  {
    std::istringstream in = streamOf(c.second);
    OPT::OPTData model;
    EXPECT_FALSE(model.read(in)) << c.first;
  }
}

TEST(OptFileLayout, MatricesKeepOneFourByFourMatrix)
{
  // The count of 20 exceeds the 16 values that are kept. All 20 must still be consumed: the next
  // number then starts at offset 84 and the position ends at 88. A read that stopped after 16
  // values would end at 72.
  Bytes bytes = {0, 0, 0, 20};
  for (int i = 0; i < 20; ++i)
    bytes = bytes + ONE;
  std::istringstream in = streamOf(bytes + Bytes{0, 0, 0, 9});
  OPT::Matrix matrix;
  matrix.read(in);
  EXPECT_EQ(16u, matrix.size());
  int32_t next = 0;
  in.read(reinterpret_cast<char*>(&next), 4);
  EXPECT_EQ(static_cast<std::streamoff>(bytes.size() + 4), in.tellg());
}

TEST(OptFileLayout, OversizedFacesFailTheWrite)
{
  OPT::Face face;
  // One vertex over the limit. The stream must fail with nothing in it, so the count has to be
  // checked before the first byte goes out.
  face.vertices.resize(OPT::Face::MAX_VERTICES + 1);
  std::ostringstream out;
  face.write(out);
  EXPECT_TRUE(out.fail());
  EXPECT_TRUE(out.str().empty());
}

}
