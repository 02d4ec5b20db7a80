/*
 * Serves elevation tiles cut from a GDAL raster. Opening the layer puts a shared source in
 * source_, which is then read and replaced only by atomic operations. A tile call holds its own
 * reference, so closing the layer during a read does not destroy the dataset under it.
 */
#include <osgEarth/GDAL>

#include <cstring>
#include "src/GDALSource.h"

namespace osgEarth {

namespace {

// The comma discards what registerDriver returns; the constant exists so that registration runs
// during static initialisation.
const bool registeredGdalElevation = (Layer::registerDriver("elevation", "gdal",
                                                            [](const Config& conf) {
                                                              return new GDALElevationLayer(GDALElevationLayer::Options(conf));
                                                            }),
                                      true);

}

GDALElevationLayer::Options::Options(const Config& conf) : ElevationLayer::Options(conf)
{
  // The base constructor runs before source exists, so the source's keys are read here.
  Options::readConfig(conf_);
}

void GDALElevationLayer::Options::readConfig(const Config& conf)
{
  ElevationLayer::Options::readConfig(conf);
  source.readConfig(conf);
}

Config GDALElevationLayer::Options::getConfig() const
{
  Config conf = ElevationLayer::Options::getConfig();
  // Matches the registered name, so that a written configuration selects this driver again.
  conf.set("driver", std::string("gdal"));
  source.writeConfig(conf);
  return conf;
}

GDALElevationLayer::GDALElevationLayer(const Options& options) : ElevationLayer(new Options(options)) {}

GDALElevationLayer::~GDALElevationLayer() = default;

Status GDALElevationLayer::openImplementation()
{
  return GDAL::Source::openForLayer(*this, options().source, source_);
}

std::string GDALElevationLayer::getDriverName() const
{
  // The name is empty before opening, after closing and after a failed open.
  const std::shared_ptr<GDAL::Source> source = std::atomic_load(&source_);
  return source ? source->driverName() : std::string();
}

void GDALElevationLayer::closeImplementation()
{
  std::atomic_store(&source_, std::shared_ptr<GDAL::Source>());
}

osg::ref_ptr<osg::HeightField> GDALElevationLayer::createHeightFieldImplementation(const TileKey& key) const
{
  // Samples lie on the tile's edges: each is the centre of a pixel of the warped window, which reaches
  // half a sample beyond the tile on every side.
  const unsigned size = getTileSize();
  const GeoExtent extent = key.getExtent();
  // The samples span size - 1 intervals: a tile from 0 to 10 degrees with size 11 has dx 1 and a
  // window from -0.5 to 10.5, whose 11 pixel centres fall on 0, 1 and so on to 10.
  const double dx = extent.width() / (size - 1);
  const double dy = extent.height() / (size - 1);
  const GeoExtent window(extent.getSRS(), extent.west() - dx / 2, extent.south() - dy / 2, extent.east() + dx / 2,
                         extent.north() + dy / 2);
  std::vector<unsigned char> buffer;
  const std::shared_ptr<GDAL::Source> source = std::atomic_load(&source_);
  if (!source || !source->read(window, size, size, GDT_Float32, buffer))
    return nullptr;

  const std::size_t plane = std::size_t(size) * size;
  std::vector<float> samples(plane * 2);
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  osg::ref_ptr<osg::HeightField> field = new osg::HeightField;
  field->allocate(size, size);
  field->setOrigin(osg::Vec3(static_cast<float>(extent.west()), static_cast<float>(extent.south()), 0.0f));
  field->setXInterval(static_cast<float>(dx));
  field->setYInterval(static_cast<float>(dy));
  for (unsigned row = 0; row < size; ++row)
    for (unsigned col = 0; col < size; ++col)
    {
      // The buffer's rows run from the north and the field's from the south: with size 11, row 0
      // takes buffer row 10.
      const std::size_t i = std::size_t(size - 1 - row) * size + col;
      const float height = samples[i];
      field->setHeight(col, row, samples[plane + i] > 0.0f && isValidValue(height) ? height : getNoDataValue());
    }
  return field;
}

}
