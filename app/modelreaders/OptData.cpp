/*
 * Converts the records of an OPT model between memory and a byte stream of big-endian numbers. The
 * number helpers at the top do the byte work, the counted-list helpers build on them, and each
 * record's read and write pass its fields through them in one fixed order. That order is the file
 * layout, so a change in a read needs the same change in its write. Errors travel in the stream's
 * state alone: after a short read the later reads deliver nothing and leave their fields as they
 * were, and OPTData::read turns that state into its result.
 */
#include "app/modelreaders/OptData.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

namespace OPT
{

const char* const IS_BILLBOARD = "IsBillboard";

// Indexed by LODList::Bin, so the order must follow the enum. A transparent bin lies seven places
// after its opaque twin: "tex" is 3, "transTex" is 10.
const char* const LODList::BIN_NAMES[LODList::BIN_COUNT] = {"decalBases", "decals", "misc", "tex",
  "tris", "quads", "polys", "transDecalBases", "transDecals", "transMisc", "transTex", "transTris",
  "transQuads", "transPolys"};

namespace
{

// Maps a stored type to the unsigned integer of its size. Shifting is done on that integer, and
// memcpy carries the bits over, so that signs and float patterns pass unchanged.
template <typename T>
struct Bits;
template <>
struct Bits<int16_t> { using type = uint16_t; };
template <>
struct Bits<int32_t> { using type = uint32_t; };
template <>
struct Bits<float> { using type = uint32_t; };

/// Reads a run of like values with one stream read. Each value whose bytes all arrived is
/// converted from big-endian; the others keep their contents.
template <typename T>
void readNumbers(std::istream& in, T* values, size_t count)
{
  // Sixteen values at a time bound the stack buffer whatever the count.
  unsigned char bytes[sizeof(T) * 16];
  while (count > 0)
  {
    const size_t chunk = std::min<size_t>(count, 16);
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(chunk * sizeof(T)));
    // A value cut off by the end of the stream is not counted: 10 bytes of 4-byte values give 2
    // complete ones.
    const size_t complete = static_cast<size_t>(in.gcount()) / sizeof(T);
    for (size_t i = 0; i < complete; ++i)
    {
      // The first byte ends up highest: the bytes 01 02 become 0x0102, which is 258, on a host of
      // either byte order.
      typename Bits<T>::type bits = 0;
      for (size_t b = 0; b < sizeof(T); ++b)
        bits = static_cast<typename Bits<T>::type>((bits << 8) | bytes[i * sizeof(T) + b]);
      std::memcpy(&values[i], &bits, sizeof(T));
    }
    // The short read has already set the stream's fail bit, so the caller needs no other signal.
    if (complete < chunk)
      return;
    values += chunk;
    count -= chunk;
  }
}

template <typename T>
void readNumber(std::istream& in, T& value)
{
  readNumbers(in, &value, 1);
}

/// Writes a run of values big-endian; the run stops at a hard failure of the stream.
template <typename T>
void writeNumbers(std::ostream& out, const T* values, size_t count)
{
  for (size_t i = 0; i < count && !out.bad(); ++i)
  {
    typename Bits<T>::type bits;
    std::memcpy(&bits, &values[i], sizeof(T));
    char bytes[sizeof(T)];
    // The mirror of the reading loop: for a 16-bit 258 the shifts are 8 and 0, which gives the
    // bytes 01 02.
    for (size_t b = 0; b < sizeof(T); ++b)
      bytes[b] = static_cast<char>((bits >> (8 * (sizeof(T) - 1 - b))) & 0xFF);
    out.write(bytes, sizeof(T));
  }
}

template <typename T>
void writeNumber(std::ostream& out, const T& value)
{
  writeNumbers(out, &value, 1);
}

/// Reads a 32-bit count, then up to that many elements while the stream delivers them. A count of
/// 0 or less leaves the list as it was; otherwise the list becomes the elements read, so a damaged
/// count costs no more memory than the stream holds.
template <typename T, typename ReadOne>
void readCountedList(std::istream& in, OPTSet<T>& list, ReadOne readOne)
{
  // Starts at 0 so that a count which cannot be read counts as an empty list.
  int32_t count = 0;
  readNumber(in, count);
  if (count <= 0)
    return;
  OPTSet<T> arrived;
  // The stream is tested before an element, not after it, so the element in which the stream ends
  // is still kept, partly filled. With a count of 5 and an end inside the third element, the list
  // gets three.
  for (int32_t i = 0; i < count && in; ++i)
  {
    T element;
    readOne(element);
    arrived.push_back(std::move(element));
  }
  list = std::move(arrived);
}

template <typename T>
void readCountedList(std::istream& in, OPTSet<T>& list)
{
  readCountedList(in, list, [&in](T& element) { element.read(in); });
}

template <typename T>
void writeCountedList(std::ostream& out, const OPTSet<T>& list)
{
  // The count is a signed 32-bit field, so a list must not hold more than 2147483647 elements.
  writeNumber(out, static_cast<int32_t>(list.size()));
  for (const T& element : list)
    element.write(out);
}

}

void BStr::read(std::istream& in)
{
  // A length of 0 or less, or one that cannot be read, leaves the string as it was.
  int32_t length = 0;
  readNumber(in, length);
  if (length <= 0)
    return;
  // The body is read in pieces, so that a stored length never allocates more than arrives.
  std::string body;
  char piece[4096];
  size_t left = static_cast<size_t>(length);
  while (left > 0)
  {
    const size_t want = std::min(left, sizeof(piece));
    in.read(piece, static_cast<std::streamsize>(want));
    body.append(piece, static_cast<size_t>(in.gcount()));
    if (static_cast<size_t>(in.gcount()) < want)
      break;
    left -= want;
  }
  // Going through c_str() cuts the text at its first zero byte, so padding is dropped: a stored
  // length of 8 holding "abc" and five zero bytes gives "abc". All 8 bytes are consumed all the
  // same, which keeps the next field in place.
  assign(body.c_str());
}

void BStr::write(std::ostream& out) const
{
  writeNumber(out, static_cast<int32_t>(size()));
  out.write(data(), static_cast<std::streamsize>(size()));
}

bool operator==(const BStr& a, const BStr& b)
{
  // The casts select the comparison of std::string; comparing a and b directly would call this
  // operator again without end.
  return static_cast<const std::string&>(a) == static_cast<const std::string&>(b);
}

void UserRec::read(std::istream& in)
{
  readNumbers(in, userInt, 2);
  readNumbers(in, userFloat, 2);
}

void UserRec::write(std::ostream& out) const
{
  writeNumbers(out, userInt, 2);
  writeNumbers(out, userFloat, 2);
}

void FileHeader::read(std::istream& in)
{
  readNumber(in, code);
  name.read(in);
}

void FileHeader::write(std::ostream& out) const
{
  writeNumber(out, code);
  name.write(out);
}

void BoundingBox::read(std::istream& in)
{
  // Filled with the present values first, so that corners which do not arrive keep them after the
  // copy back. The upper corner is stored before the lower one.
  float corners[6] = {upper[0], upper[1], upper[2], lower[0], lower[1], lower[2]};
  readNumbers(in, corners, 6);
  std::copy(corners, corners + 3, upper);
  std::copy(corners + 3, corners + 6, lower);
  readNumber(in, word1);
  readNumber(in, word2);
  readNumber(in, word3);
}

void BoundingBox::write(std::ostream& out) const
{
  const float corners[6] = {upper[0], upper[1], upper[2], lower[0], lower[1], lower[2]};
  writeNumbers(out, corners, 6);
  writeNumber(out, word1);
  writeNumber(out, word2);
  writeNumber(out, word3);
}

void ModelHeader::read(std::istream& in)
{
  readNumber(in, word1);
  readNumber(in, value);
  readNumber(in, version);
  readNumber(in, shading);
}

void ModelHeader::write(std::ostream& out) const
{
  writeNumber(out, word1);
  writeNumber(out, value);
  writeNumber(out, version);
  writeNumber(out, shading);
}

void ModelOption::read(std::istream& in)
{
  // The list gives the file order of the six words, and write must name them in the same order.
  for (int32_t* field : {&depthTest, &faceCulling, &option3, &blending, &option5, &billboard})
    readNumber(in, *field);
  readNumber(in, optionValue);
  user.read(in);
}

void ModelOption::write(std::ostream& out) const
{
  for (const int32_t* field : {&depthTest, &faceCulling, &option3, &blending, &option5, &billboard})
    writeNumber(out, *field);
  writeNumber(out, optionValue);
  user.write(out);
}

void Matrix::read(std::istream& in)
{
  int32_t count = 0;
  readNumber(in, count);
  if (count <= 0)
    return;
  // A matrix holds one 4 x 4 matrix at most: values stored beyond it are passed over.
  float values[MAX_VALUES] = {};
  // A count of 20 keeps 16 values and passes over 4, which is 16 bytes.
  const int32_t kept = std::min(count, MAX_VALUES);
  readNumbers(in, values, static_cast<size_t>(kept));
  // Nothing is assigned after a short read: the matrix keeps its old values instead of a mixture.
  if (!in)
    return;
  assign(values, values + kept);
  const std::streamsize skipped = static_cast<std::streamsize>(count - kept) * 4;
  if (skipped > 0)
  {
    in.ignore(skipped);
    // Reaching the end in ignore sets only the end-of-file bit. The fail bit is added by hand
    // because the callers look at that one.
    if (in.gcount() < skipped)
      in.setstate(std::ios::failbit);
  }
}

void Matrix::write(std::ostream& out) const
{
  writeNumber(out, static_cast<int32_t>(size()));
  writeNumbers(out, data(), size());
}

void External::read(std::istream& in)
{
  name.read(in);
  matrix.read(in);
}

void External::write(std::ostream& out) const
{
  name.write(out);
  matrix.write(out);
}

void LineStyle::read(std::istream& in)
{
  readNumber(in, word1);
  readNumber(in, value);
}

void LineStyle::write(std::ostream& out) const
{
  writeNumber(out, word1);
  writeNumber(out, value);
}

void Material::read(std::istream& in)
{
  for (float* colour : {ambient, diffuse, specular, emission})
    readNumbers(in, colour, 4);
  readNumber(in, shininess);
}

void Material::write(std::ostream& out) const
{
  for (const float* colour : {ambient, diffuse, specular, emission})
    writeNumbers(out, colour, 4);
  writeNumber(out, shininess);
}

bool operator==(const Material& a, const Material& b)
{
  // The floats must match exactly, without a tolerance; a material holding a NaN does not even
  // equal itself.
  return std::equal(a.ambient, a.ambient + 4, b.ambient) && std::equal(a.diffuse, a.diffuse + 4, b.diffuse) &&
    std::equal(a.specular, a.specular + 4, b.specular) && std::equal(a.emission, a.emission + 4, b.emission) &&
    a.shininess == b.shininess;
}

void Texture::read(std::istream& in)
{
  path.read(in);
  file.read(in);
  readNumber(in, borderWidth);
  readNumber(in, mipmap);
  readNumber(in, reserved);
  for (float* field : {&minFilter, &magFilter, &envMode, &wrapS, &wrapT})
    readNumber(in, *field);
}

void Texture::write(std::ostream& out) const
{
  // An empty string still takes its four length bytes, so the file name after it stays where read
  // expects it.
  BStr().write(out);
  file.write(out);
  writeNumber(out, borderWidth);
  writeNumber(out, mipmap);
  writeNumber(out, reserved);
  for (const float* field : {&minFilter, &magFilter, &envMode, &wrapS, &wrapT})
    writeNumber(out, *field);
}

bool operator==(const Texture& a, const Texture& b)
{
  return a.path == b.path && a.file == b.file && a.borderWidth == b.borderWidth && a.mipmap == b.mipmap &&
    a.reserved == b.reserved && a.minFilter == b.minFilter && a.magFilter == b.magFilter &&
    a.envMode == b.envMode && a.wrapS == b.wrapS && a.wrapT == b.wrapT;
}

void Vert::read(std::istream& in)
{
  readNumbers(in, position, 3);
  readNumbers(in, normal, 3);
  readNumbers(in, texCoord, 3);
  readNumber(in, color);
}

void Vert::write(std::ostream& out) const
{
  writeNumbers(out, position, 3);
  writeNumbers(out, normal, 3);
  writeNumbers(out, texCoord, 3);
  writeNumber(out, color);
}

void Face::read(std::istream& in, const int16_t& version)
{
  // The vertex count opens the record, but the vertices come only after the colour, so it is held
  // until then.
  int16_t count = 0;
  readNumber(in, count);
  for (int16_t* word : {&word0, &word1, &word2, &word3})
    readNumber(in, *word);
  // Older versions have no bytes for real0. Reading it regardless would shift every field that
  // follows by four bytes.
  if (version > 1)
    readNumber(in, real0);
  userRec.read(in);
  readNumber(in, color);
  if (count > 0)
  {
    OPTSet<Vert> arrived;
    // As in the counted lists, the vertex in which the stream ends is kept, and a count of 0 or
    // less leaves the old vertices.
    for (int16_t i = 0; i < count && in; ++i)
    {
      arrived.emplace_back();
      arrived.back().read(in);
    }
    vertices = std::move(arrived);
  }
  for (int16_t* word : {&word4, &textureIndex, &word5, &materialIndex})
    readNumber(in, *word);
  readNumber(in, real1);
  readNumber(in, transparent);
  readNumber(in, faceCulling);
  readNumber(in, int0);
  readNumbers(in, normal, 3);
  readNumber(in, real2);
  readNumber(in, int1);
  readNumber(in, int2);
}

void Face::write(std::ostream& out) const
{
  // Checked before the first byte, so no part of an oversized face is written. With the fail bit
  // set, the stream ignores all later writes as well.
  if (vertices.size() > MAX_VERTICES)
  {
    out.setstate(std::ios::failbit);
    return;
  }
  writeNumber(out, static_cast<int16_t>(vertices.size()));
  for (const int16_t* word : {&word0, &word1, &word2, &word3})
    writeNumber(out, *word);
  // Since real0 is written every time, the model header must carry a version greater than 1 for
  // read to find the fields again.
  writeNumber(out, real0);
  userRec.write(out);
  writeNumber(out, color);
  for (const Vert& vertex : vertices)
    vertex.write(out);
  for (const int16_t* word : {&word4, &textureIndex, &word5, &materialIndex})
    writeNumber(out, *word);
  writeNumber(out, real1);
  writeNumber(out, transparent);
  writeNumber(out, faceCulling);
  writeNumber(out, int0);
  writeNumbers(out, normal, 3);
  writeNumber(out, real2);
  writeNumber(out, int1);
  writeNumber(out, int2);
}

void Face::computeNormal()
{
  std::fill(normal, normal + 3, 0.f);
}

bool LODList::sameHeader(const LODList& other) const
{
  // Bins, externals and matrix are left out, so lists with different contents can match.
  return lodFlag == other.lodFlag && word1 == other.word1 && word2 == other.word2 && word3 == other.word3 &&
    maxRange == other.maxRange && minRange == other.minRange;
}

bool LODList::hasFaces() const
{
  // Externals do not count: a list that holds only those has no faces.
  return std::any_of(bins.begin(), bins.end(), [](const OPTSet<Face>& bin) { return !bin.empty(); });
}

void LODList::read(std::istream& in, const int16_t& version)
{
  for (int16_t* word : {&lodFlag, &word1, &word2, &word3})
    readNumber(in, *word);
  readNumber(in, maxRange);
  readNumber(in, minRange);
  // The bins carry no names or numbers in the file; position alone tells them apart, and an empty
  // bin still stores its count.
  for (OPTSet<Face>& bin : bins)
    readCountedList(in, bin, [&in, &version](Face& face) { face.read(in, version); });
  readCountedList(in, externals);
  matrix.read(in);
}

void LODList::write(std::ostream& out) const
{
  for (const int16_t* word : {&lodFlag, &word1, &word2, &word3})
    writeNumber(out, *word);
  writeNumber(out, maxRange);
  writeNumber(out, minRange);
  for (const OPTSet<Face>& bin : bins)
    writeCountedList(out, bin);
  writeCountedList(out, externals);
  matrix.write(out);
}

bool OPTData::read(std::istream& in)
{
  // An empty file is an empty model; a stream that had failed before it was read is none.
  if (in.peek() == std::istream::traits_type::eof())
    return !in.fail();
  fileHeader.read(in);
  boundingBox.read(in);
  modelHeader.read(in);
  modelOption.read(in);
  readCountedList(in, lineStyles);
  readCountedList(in, materials);
  readCountedList(in, textures);
  // The version must come from the header just read, since it decides the size of each face record
  // in the lists below.
  const int16_t version = modelHeader.version;
  readCountedList(in, lodLists, [&in, &version](LODList& list) { list.read(in, version); });
  // Reading exactly up to the last byte does not fail the stream, and bytes after the last list
  // are not looked at.
  return !in.fail();
}

void OPTData::write(std::ostream& out) const
{
  // The same order as in read. There is no result: the caller learns of a failure from the stream.
  fileHeader.write(out);
  boundingBox.write(out);
  modelHeader.write(out);
  modelOption.write(out);
  writeCountedList(out, lineStyles);
  writeCountedList(out, materials);
  writeCountedList(out, textures);
  writeCountedList(out, lodLists);
}

}
