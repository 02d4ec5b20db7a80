/*
 * Builds images and height fields for tile keys out of another tile set. image() and heights()
 * prepare an output and hand a callback to sample_(), which picks a source level, maps each sample
 * point to a source tile and pixel, and fetches and decodes a tile when it is first needed.
 * Decoded tiles live only as long as that call. When built from addresses, fetching goes through
 * fetchLocation(); decoding uses GDAL on an in-memory file.
 */
#include "RemoteTiles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <gdal.h>
#include <cpl_vsi.h>
#include <osgEarth/HTTPClient>
#include <osgEarth/URI>
#include "core/text/RegularFile.h"

namespace osgEarth {

bool fetchLocation(const std::string& location, std::size_t maxBytes, std::string& bytes, std::string& error)
{
  if (URI::isRemote(location))
  {
    Util::HTTPResponse response = Util::HTTPClient::get(location, maxBytes);
    if (!response.isOK())
    {
      // A failure without a text of its own still gets a reason, such as "HTTP status 404".
      error = response.error.empty() ? "HTTP status " + std::to_string(response.code) : response.error;
      return false;
    }
    bytes = std::move(response.body);
    return true;
  }
  const std::string path = location.compare(0, 7, "file://") == 0 ? location.substr(7) : location;
  // A local file is read only when it is a regular file within the bound: a FIFO would hold the map's loading.
  if (kelCore::readRegularFile(path, maxBytes, bytes, error))
    return true;
  error = path + ": " + error;
  return false;
}

DecodedTile decodeTile(const std::string& bytes)
{
  DecodedTile tile;
  if (bytes.empty())
    return tile;
  GDALAllRegister();
  // The /vsimem/ names are shared by the whole process, so each decode takes a number of its own;
  // otherwise tiles decoded at the same time could replace each other.
  static std::atomic<unsigned long> counter{0};
  const std::string name = "/vsimem/osgEarth-tile-" + std::to_string(++counter);
  // FALSE leaves the buffer's ownership with bytes: GDAL reads it in place, so it must outlive the
  // dataset and the unlink at the end.
  VSILFILE* file = VSIFileFromMemBuffer(name.c_str(), reinterpret_cast<GByte*>(const_cast<char*>(bytes.data())),
                                        static_cast<vsi_l_offset>(bytes.size()), FALSE);
  if (!file)
    return tile;
  // Closing the handle leaves the in-memory file in place, to be opened by name below.
  VSIFCloseL(file);
  // Only picture drivers: a tile is never read as some other kind of file.
  const char* const drivers[] = {"PNG", "JPEG", "GIF", "WEBP", "GTiff", nullptr};
  GDALDatasetH dataset = GDALOpenEx(name.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr);
  if (dataset)
  {
    const int width = GDALGetRasterXSize(dataset);
    const int height = GDALGetRasterYSize(dataset);
    const int bands = std::min(4, GDALGetRasterCount(dataset));
    std::vector<float> values(std::size_t(width) * height * std::max(bands, 0));
    bool read = width > 0 && height > 0 && bands > 0;
    // GDAL counts bands from 1, the buffer from 0. Planes follow one another: in a 256 x 256 tile
    // the second band starts at value 65536.
    for (int b = 0; read && b < bands; ++b)
      read = GDALRasterIO(GDALGetRasterBand(dataset, b + 1), GF_Read, 0, 0, width, height,
                          values.data() + std::size_t(b) * width * height, width, height, GDT_Float32, 0, 0) == CE_None;
    // With a colour table the single band holds indices, not colours, and is expanded into four
    // planes below.
    GDALColorTableH table = read && bands == 1 ? GDALGetRasterColorTable(GDALGetRasterBand(dataset, 1)) : nullptr;
    if (read && table)
    {
      const std::size_t plane = std::size_t(width) * height;
      std::vector<float> colours(plane * 4, 0.0f);
      for (std::size_t i = 0; i < plane; ++i)
      {
        const GDALColorEntry* entry = GDALGetColorEntry(table, static_cast<int>(values[i]));
        // An index the table lacks keeps its zeros and so comes out as transparent black.
        if (!entry)
          continue;
        colours[i] = entry->c1;
        colours[plane + i] = entry->c2;
        colours[2 * plane + i] = entry->c3;
        colours[3 * plane + i] = entry->c4;
      }
      values.swap(colours);
    }
    // The tile is filled only when every band was read, so a failed decode returns with zero sizes
    // and valid() is false.
    if (read)
    {
      tile.width = width;
      tile.height = height;
      tile.bands = table ? 4 : bands;
      tile.values.swap(values);
    }
    GDALClose(dataset);
  }
  VSIUnlink(name.c_str());
  return tile;
}

RemoteTiles::RemoteTiles(const Profile* profile, unsigned maxLevel, Fetch fetch)
  : profile_(profile), maxLevel_(maxLevel), fetch_(std::move(fetch))
{
}

// The address function is copied into the fetcher, so the caller's own need not outlive this
// object. The reason for a failure is dropped here: a tile that cannot be fetched counts as
// absent.
RemoteTiles::RemoteTiles(const Profile* profile, unsigned maxLevel, const Address& address)
  : RemoteTiles(profile, maxLevel, [address](unsigned lod, unsigned x, unsigned y, std::string& bytes) {
      std::string error;
      return fetchLocation(address(lod, x, y), MAX_TILE_BYTES, bytes, error);
    })
{
}

unsigned RemoteTiles::levelFor(const TileKey& key) const
{
  double width = 0.0, height = 0.0;
  profile_->getTileDimensions(0, width, height);
  const double keyWidth = key.getExtent().width();
  // Each level halves the tile width, so the level is the log of the ratio: with 360 degree tiles
  // at level 0, a key 45 degrees wide gives log2(8) = 3. Keys wider than a level 0 tile give a
  // negative number, which the clamp raises to 0 before the unsigned cast; the limit of 30 bounds
  // the shift in getNumTiles().
  const double level = keyWidth > 0.0 ? std::round(std::log2(width / keyWidth)) : 0.0;
  return static_cast<unsigned>(std::clamp(level, 0.0, static_cast<double>(std::min(maxLevel_, 30u))));
}

bool RemoteTiles::sample_(const TileKey& key, unsigned size, bool edges,
                          const std::function<void(std::size_t, const DecodedTile&, int, int)>& sample) const
{
  const GeoExtent extent = key.getExtent();
  if (!extent.isValid() || size == 0)
    return false;
  const unsigned lod = levelFor(key);
  unsigned wide = 0, high = 0;
  profile_->getNumTiles(lod, wide, high);
  std::map<std::pair<unsigned, unsigned>, DecodedTile> tiles;
  bool any = false;
  // Centres start half a step in, while edge samples spread over size - 1 gaps: across 10 degrees
  // with size 5 the centres lie at 1, 3, 5, 7, 9 and the edges at 0, 2.5, 5, 7.5, 10. The max
  // keeps a size of 1 from dividing by zero.
  const double steps = edges ? std::max(1u, size - 1) : size;
  const double offset = edges ? 0.0 : 0.5;
  for (unsigned row = 0; row < size; ++row)
  {
    const double lat = extent.south() + (row + offset) * extent.height() / steps;
    for (unsigned col = 0; col < size; ++col)
    {
      const double lon = extent.west() + (col + offset) * extent.width() / steps;
      double x = 0.0, y = 0.0;
      if (!profile_->tileCoordinates(lod, lon, lat, x, y))
        continue;
      // A point on the east or south border gives x == wide or y == high; it is moved into the
      // last tile, where the pixel clamp below picks the last column or row.
      const unsigned tx = std::min(wide - 1, static_cast<unsigned>(x));
      const unsigned ty = std::min(high - 1, static_cast<unsigned>(y));
      auto found = tiles.find({tx, ty});
      if (found == tiles.end())
      {
        std::string bytes;
        DecodedTile tile;
        if (fetch_(lod, tx, ty, bytes))
          tile = decodeTile(bytes);
        // Failed tiles are stored too, as invalid entries, so a missing one is not requested again
        // for its remaining samples.
        found = tiles.emplace(std::make_pair(tx, ty), std::move(tile)).first;
      }
      const DecodedTile& tile = found->second;
      if (!tile.valid())
        continue;
      any = true;
      // The fraction within the tile selects the nearest stored pixel without blending: x = 5.25
      // in a tile 256 wide reads column 64 of tile 5.
      const int px = std::min(tile.width - 1, static_cast<int>((x - tx) * tile.width));
      const int py = std::min(tile.height - 1, static_cast<int>((y - ty) * tile.height));
      sample(std::size_t(row) * size + col, tile, px, py);
    }
  }
  return any;
}

osg::ref_ptr<osg::Image> RemoteTiles::image(const TileKey& key, unsigned size) const
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(static_cast<int>(size), static_cast<int>(size), 1, GL_RGBA, GL_UNSIGNED_BYTE);
  // Samples without a source tile are skipped by sample_(), so they stay transparent black.
  std::fill(image->data(), image->data() + std::size_t(size) * size * 4, 0);
  unsigned char* pixels = image->data();
  const auto byte = [](float value) { return static_cast<unsigned char>(std::clamp(value, 0.0f, 255.0f)); };
  const bool drawn = sample_(key, size, false, [&](std::size_t i, const DecodedTile& tile, int col, int row) {
    unsigned char* to = pixels + 4 * i;
    const float grey = tile.at(0, col, row);
    // One band is grey, two are grey and alpha, three are colour, four are colour and alpha;
    // without an alpha band the pixel is opaque.
    const bool colour = tile.bands >= 3;
    to[0] = byte(grey);
    to[1] = byte(colour ? tile.at(1, col, row) : grey);
    to[2] = byte(colour ? tile.at(2, col, row) : grey);
    to[3] = tile.bands == 2 || tile.bands == 4 ? byte(tile.at(tile.bands - 1, col, row)) : 255;
  });
  return drawn ? image : nullptr;
}

osg::ref_ptr<osg::HeightField> RemoteTiles::heights(const TileKey& key, unsigned size, float noData,
                                                    const std::function<bool(float)>& valid) const
{
  const GeoExtent extent = key.getExtent();
  osg::ref_ptr<osg::HeightField> field = new osg::HeightField;
  field->allocate(size, size);
  field->setOrigin(osg::Vec3(static_cast<float>(extent.west()), static_cast<float>(extent.south()), 0.0f));
  field->setXInterval(static_cast<float>(extent.width() / std::max(1u, size - 1)));
  field->setYInterval(static_cast<float>(extent.height() / std::max(1u, size - 1)));
  // Filled beforehand because sample_() passes over points that have no tile.
  std::fill(field->getFloatArray()->begin(), field->getFloatArray()->end(), noData);
  const bool read = sample_(key, size, true, [&](std::size_t i, const DecodedTile& tile, int col, int row) {
    const float height = tile.at(0, col, row);
    field->setHeight(static_cast<unsigned>(i % size), static_cast<unsigned>(i / size), valid(height) ? height : noData);
  });
  return read ? field : nullptr;
}

}
