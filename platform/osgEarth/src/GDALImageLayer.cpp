/*
 * Serves RGBA image tiles cut from a GDAL raster. The source delivers separate byte planes, which
 * tile creation interleaves into pixels according to the raster's kind, with the last plane as
 * coverage. Opening, closing and reading share source_ through atomic operations, so a tile under
 * way keeps its source alive.
 */
#include <osgEarth/GDAL>

#include "src/GDALSource.h"

namespace osgEarth {

namespace {

const bool registeredGdalImage = (Layer::registerDriver("image", "gdal",
                                                        [](const Config& conf) {
                                                          return new GDALImageLayer(GDALImageLayer::Options(conf));
                                                        }),
                                  true);

}

GDALImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  // Runs after the base constructor, once source exists to receive its keys.
  Options::readConfig(conf_);
}

void GDALImageLayer::Options::readConfig(const Config& conf)
{
  ImageLayer::Options::readConfig(conf);
  source.readConfig(conf);
}

Config GDALImageLayer::Options::getConfig() const
{
  Config conf = ImageLayer::Options::getConfig();
  conf.set("driver", std::string("gdal"));
  source.writeConfig(conf);
  return conf;
}

GDALImageLayer::GDALImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

GDALImageLayer::~GDALImageLayer() = default;

Status GDALImageLayer::openImplementation()
{
  return GDAL::Source::openForLayer(*this, options().source, source_);
}

std::string GDALImageLayer::getDriverName() const
{
  const std::shared_ptr<GDAL::Source> source = std::atomic_load(&source_);
  return source ? source->driverName() : std::string();
}

void GDALImageLayer::closeImplementation()
{
  std::atomic_store(&source_, std::shared_ptr<GDAL::Source>());
}

osg::ref_ptr<osg::Image> GDALImageLayer::createImageImplementation(const TileKey& key) const
{
  const unsigned size = getTileSize();
  std::vector<unsigned char> buffer;
  const std::shared_ptr<GDAL::Source> source = std::atomic_load(&source_);
  // The window is the tile's extent itself, because image pixels fill areas; elevation samples lie
  // on the edges and need a wider window.
  if (!source || !source->read(key.getExtent(), size, size, GDT_Byte, buffer))
    return nullptr;

  const std::size_t plane = std::size_t(size) * size;
  const int dataBands = source->dataBandCount();
  // Alpha follows the data planes: an RGB tile of size 256 has planes of 65536 bytes, so its alpha
  // starts at 196608.
  const unsigned char* alpha = buffer.data() + plane * dataBands;
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(static_cast<int>(size), static_cast<int>(size), 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (unsigned row = 0; row < size; ++row)
  {
    // GDAL's rows run from the north, the image's from the south.
    const std::size_t from = std::size_t(size - 1 - row) * size;
    unsigned char* to = image->data(0, static_cast<int>(row));
    for (unsigned col = 0; col < size; ++col, to += 4)
    {
      const std::size_t i = from + col;
      // Grey is the starting case. For RGB the first plane is already the red value, so only green
      // and blue are replaced below.
      unsigned char rgba[4] = {buffer[i], buffer[i], buffer[i], 255};
      if (source->kind() == GDAL::Source::RGB)
      {
        rgba[1] = buffer[plane + i];
        rgba[2] = buffer[2 * plane + i];
      }
      else if (source->kind() == GDAL::Source::PALETTE)
      {
        static const std::array<unsigned char, 4> none{0, 0, 0, 0};
        const auto& palette = source->palette();
        // An index beyond the colour table gives a fully transparent pixel instead of reading past
        // the palette.
        const std::array<unsigned char, 4>& entry = buffer[i] < palette.size() ? palette[buffer[i]] : none;
        std::copy(entry.begin(), entry.end(), rgba);
      }
      to[0] = rgba[0];
      to[1] = rgba[1];
      to[2] = rgba[2];
      // The colour's own alpha is scaled by coverage: 128 with coverage 255 stays 128, and with
      // coverage 0 the pixel vanishes.
      to[3] = static_cast<unsigned char>(rgba[3] * alpha[i] / 255);
    }
  }
  return image;
}

}
