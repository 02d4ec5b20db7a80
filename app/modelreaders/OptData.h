#ifndef APP_MODELREADERS_OPTDATA_H
#define APP_MODELREADERS_OPTDATA_H

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

/// Records of an OPT model file. Every number is stored big-endian, without gaps. Readers trust
/// no stored count: lists grow as their elements actually arrive, and a stream that ends inside
/// a record leaves the stream failed, which OPTData::read reports.
namespace OPT
{

/// Name of the boolean user value that marks a billboard model.
extern const char* const IS_BILLBOARD;

/// Ordered sequence of records with value semantics.
template <typename T>
using OPTSet = std::vector<T>;

/// Counted byte string: a 32-bit length, then the bytes.
class BStr : public std::string
{
public:
  using std::string::string;
  BStr() = default;
  BStr(const std::string& text) : std::string(text) {}

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

bool operator==(const BStr& a, const BStr& b);

struct UserRec
{
  int32_t userInt[2] = {0, 0};
  float userFloat[2] = {0.f, 0.f};

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct FileHeader
{
  int16_t code = 0;
  BStr name;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct BoundingBox
{
  float upper[3] = {0.f, 0.f, 0.f};
  float lower[3] = {0.f, 0.f, 0.f};
  int16_t word1 = 0;
  int16_t word2 = 0;
  int16_t word3 = 0;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct ModelHeader
{
  int16_t word1 = 0;
  float value = 0.f;
  int16_t version = 0; ///< format version: faces carry real0 when it is greater than 1
  int16_t shading = 0;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct ModelOption
{
  int32_t depthTest = 0;
  int32_t faceCulling = 0;
  int32_t option3 = 0;
  int32_t blending = 0;
  int32_t option5 = 0;
  int32_t billboard = 0;
  float optionValue = 0.f;
  UserRec user;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

/// List of float values, one 4 x 4 matrix at most.
class Matrix : public std::vector<float>
{
public:
  static constexpr int32_t MAX_VALUES = 16;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct External
{
  BStr name;
  Matrix matrix;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct LineStyle
{
  int16_t word1 = 0;
  int32_t value = 0;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct Material
{
  float ambient[4] = {0.f, 0.f, 0.f, 0.f};
  float diffuse[4] = {0.f, 0.f, 0.f, 0.f};
  float specular[4] = {0.f, 0.f, 0.f, 0.f};
  float emission[4] = {0.f, 0.f, 0.f, 0.f};
  float shininess = 0.f;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

bool operator==(const Material& a, const Material& b);

/// One texture image with its sampling settings; the float fields hold OpenGL enumerants.
struct Texture
{
  BStr path; ///< held and compared, always written empty
  BStr file;
  int32_t borderWidth = 0;
  int32_t mipmap = 0;
  int32_t reserved = 0;
  float minFilter = 0.f;
  float magFilter = 0.f;
  float envMode = 0.f;
  float wrapS = 0.f;
  float wrapT = 0.f;

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

bool operator==(const Texture& a, const Texture& b);

struct Vert
{
  float position[3] = {0.f, 0.f, 0.f};
  float normal[3] = {0.f, 0.f, 0.f};
  float texCoord[3] = {0.f, 0.f, 0.f};
  int32_t color = 0; ///< red in bits 0-7, green 8-15, blue 16-23, alpha 24-31

  void read(std::istream& in);
  void write(std::ostream& out) const;
};

struct Face
{
  /// The vertex count is a signed 16-bit field.
  static constexpr size_t MAX_VERTICES = 32767;

  int16_t word0 = 0;
  int16_t word1 = 0;
  int16_t word2 = 0;
  int16_t word3 = 0;
  float real0 = 0.f;
  UserRec userRec;
  int32_t color = 0;
  OPTSet<Vert> vertices;
  int16_t word4 = 0;
  int16_t textureIndex = 0;
  int16_t word5 = 0;
  int16_t materialIndex = 0;
  float real1 = 0.f;
  int16_t transparent = 0;
  int32_t faceCulling = 0;
  int32_t int0 = 0;
  float normal[3] = {0.f, 0.f, 0.f};
  float real2 = 0.f;
  int32_t int1 = 0;
  int32_t int2 = 0;

  /// Reads one face record; real0 is present when the version is greater than 1.
  void read(std::istream& in, const int16_t& version);
  /// Writes the face with real0, whatever version the file carries. A face must hold at most
  /// MAX_VERTICES vertices; the writer sets the stream's fail bit for a larger one.
  void write(std::ostream& out) const;
  void computeNormal();
};

/// One level of detail, or a plain group, with its faces sorted into fourteen bins.
struct LODList
{
  enum Bin
  {
    DECAL_BASES, DECALS, MISC, TEX, TRIS, QUADS, POLYS,
    TRANS_DECAL_BASES, TRANS_DECALS, TRANS_MISC, TRANS_TEX, TRANS_TRIS, TRANS_QUADS, TRANS_POLYS,
    BIN_COUNT
  };
  /// The names of the bins, in file order.
  static const char* const BIN_NAMES[BIN_COUNT];

  int16_t lodFlag = 0;
  int16_t word1 = 0;
  int16_t word2 = 0;
  int16_t word3 = 0;
  float maxRange = 0.f;
  float minRange = 0.f;
  /// The face bins, in file order: seven opaque, then their seven transparent twins.
  std::array<OPTSet<Face>, BIN_COUNT> bins;
  OPTSet<External> externals;
  Matrix matrix;

  /// True when the six header fields match; ranges compare as floats.
  bool sameHeader(const LODList& other) const;
  bool hasFaces() const;

  void read(std::istream& in, const int16_t& version);
  void write(std::ostream& out) const;
};

/// The in-memory image of one OPT file.
struct OPTData
{
  FileHeader fileHeader;
  BoundingBox boundingBox;
  ModelHeader modelHeader;
  ModelOption modelOption;
  OPTSet<LineStyle> lineStyles;
  OPTSet<Material> materials;
  OPTSet<Texture> textures;
  OPTSet<LODList> lodLists;

  /// Fills this new object from the stream in file order. Returns false, with what arrived so
  /// far kept, when the stream ends or fails inside a record. An empty stream is an empty model.
  bool read(std::istream& in);
  void write(std::ostream& out) const;
};

}

#endif
