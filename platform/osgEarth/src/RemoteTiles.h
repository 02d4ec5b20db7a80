#pragma once

#include <functional>
#include <string>
#include <vector>
#include <osg/Image>
#include <osg/Shape>
#include <osgEarth/Profile>
#include <osgEarth/TileKey>

namespace osgEarth {

/// The most bytes one tile or tile-set document may have.
constexpr std::size_t MAX_TILE_BYTES = 32u << 20;

/// Reads a location: network addresses through the library's HTTP client, "file://" addresses and
/// local paths from disk. False with the reason in error when it cannot be read.
bool fetchLocation(const std::string& location, std::size_t maxBytes, std::string& bytes, std::string& error);

/// One tile picture decoded: bands of values, each row by row from the north.
struct DecodedTile
{
  int width = 0;
  int height = 0;
  int bands = 0;
  /// Band after band.
  std::vector<float> values;

  bool valid() const { return width > 0 && height > 0 && bands > 0; }
  float at(int band, int col, int row) const
  {
    return values[(std::size_t(band) * height + row) * width + col];
  }
};

/// Decodes a tile picture (PNG, JPEG, GIF, WebP or TIFF) through GDAL; a colour table becomes four
/// bands of red, green, blue and alpha. Invalid when the bytes are no such picture.
DecodedTile decodeTile(const std::string& bytes);

/**
 * Tiles of a server or folder laid out in a profile's tiling, served for any key: each sample of a
 * key's image or heights is looked up in the source tile that holds it, at the source level whose tiles
 * are about as wide as the key, no deeper than the source's last level. Each source tile is fetched
 * once per key. Thread-safe.
 */
class RemoteTiles
{
public:
  /// The location of the source tile at the level, column and row (counted from the north).
  typedef std::function<std::string(unsigned lod, unsigned x, unsigned y)> Address;
  /// Reads the bytes of the source tile at the level, column and row (counted from the north); false
  /// when there is none.
  typedef std::function<bool(unsigned lod, unsigned x, unsigned y, std::string& bytes)> Fetch;

  RemoteTiles(const Profile* profile, unsigned maxLevel, Fetch fetch);
  /// Fetches each tile from its location.
  RemoteTiles(const Profile* profile, unsigned maxLevel, const Address& address);

  /// The key's RGBA image, size pixels square, row 0 south; null when no source tile could be read.
  osg::ref_ptr<osg::Image> image(const TileKey& key, unsigned size) const;
  /// The key's heights from the first band, size samples square from edge to edge, row 0 south;
  /// samples the valid test refuses, or without a tile, hold noData. Null when no tile could be read.
  osg::ref_ptr<osg::HeightField> heights(const TileKey& key, unsigned size, float noData,
                                         const std::function<bool(float)>& valid) const;

  /// The source level used for the key.
  unsigned levelFor(const TileKey& key) const;

private:
  /// Calls sample(i, tile, col, row) for every sample i of the size x size grid over the extent whose
  /// point has a source tile; samples lie at pixel centres, or on the edges when edges is set. False when
  /// no source tile could be read.
  bool sample_(const TileKey& key, unsigned size, bool edges,
               const std::function<void(std::size_t, const DecodedTile&, int, int)>& sample) const;

  osg::ref_ptr<const Profile> profile_;
  unsigned maxLevel_;
  Fetch fetch_;
};

}
