/*
 * Turns a tile layer's settings into readable text for a details panel. getDriverSettings writes
 * "label = value" lines under section titles into one string stream, using the small writers for
 * the recurring forms, and has the whole text formatted as an HTML table at the end. Which driver
 * lines appear depends on the layer's dynamic type. getFileOrUrlString is independent of this and
 * reads the location from the options' configuration.
 */
#include "extensions/mapeditor/LayerDriverSettings.h"

#include <cmath>
#include <sstream>
#include <QDir>
#include <osgDB/FileNameUtils>
#include <osgEarth/ElevationLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>
#include <osgEarth/Profile>
#include <osgEarth/TMS>
#include <osgEarth/WMSImageLayer>
#include "utils/qt/QtUtils.h"

namespace Orvane { namespace MapEditor {

namespace {

/// The ground resolution (metres per pixel) of a 256-pixel tile at level 0 at the equator.
constexpr double LEVEL_ZERO_RESOLUTION = 156543.033928;

/// Writes the level and the resolution it gives.
void writeLevel(std::ostream& out, const char* lod, const char* resolution, unsigned level)
{
  // Each level halves the resolution: level 0 prints 156543 and level 1 prints 78271.5, in the
  // stream's default six significant digits.
  out << lod << " = " << level << "\n" << resolution << " = " << LEVEL_ZERO_RESOLUTION * std::pow(0.5, level) << "\n";
}

/// The WMS layer's request parameters.
void writeWms(std::ostream& out, const osgEarth::TileLayer::Options& options)
{
  // The caller has only the general options, so the WMS ones are rebuilt from their configuration.
  const osgEarth::WMS::WMSImageLayerOptions wms = osgEarth::WMS::WMSImageLayerOptions::fromConfig(options.getConfig());
  writeOptionalOrNa(out, "Layers", wms.layers);
  writeOptionalOrNa(out, "Style", wms.style);
  writeOptionalOrNa(out, "Format", wms.format);
  writeOptionalOrNa(out, "WMS Format", wms.wmsFormat);
  writeOptionalOrNa(out, "WMS Version", wms.wmsVersion);
  writeOptionalOrNa(out, "SRS", wms.srs);
  writeOptionalOrNa(out, "CRS", wms.crs);
  writeOptionalBool(out, "Transparent", wms.transparent);
  writeOptionalOrNa(out, "Times", wms.times);
  writeOptionalOrNa(out, "Seconds per Frame", wms.secondsPerFrame);
}

/// The source options of a layer whose raster GDAL's MBTiles driver reads (MBTiles files are GDAL
/// layers here); null for any other layer.
const osgEarth::GDAL::SourceOptions* mbTilesSource(const osgEarth::TileLayer* layer)
{
  // The pointer refers into the layer's own options and is valid only as long as the layer is.
  if (const auto* image = dynamic_cast<const osgEarth::GDALImageLayer*>(layer))
    return image->getDriverName() == "MBTiles" ? &image->options().source : nullptr;
  if (const auto* elevation = dynamic_cast<const osgEarth::GDALElevationLayer*>(layer))
    return elevation->getDriverName() == "MBTiles" ? &elevation->options().source : nullptr;
  return nullptr;
}

}

void writeOptionalBool(std::ostream& out, const std::string& label, const osgEarth::optional<bool>& value)
{
  out << label << " = " << (value.get() ? "true" : "false") << "\n";
}

QString getDriverSettings(const osgEarth::TileLayer* layer)
{
  if (!layer)
    return QString();
  // A reference to the base options; the dynamic casts further down find the driver's own type
  // behind it.
  const osgEarth::TileLayer::Options& options = layer->options();
  std::ostringstream out;
  out << "Cache Settings:\n";
  const osgEarth::CachePolicy& cache = options.cachePolicy.get();
  out << "Cache Policy = " << cache.usageString() << "\n";
  out << "Max Age = ";
  // Nothing is kept without a cache, whatever age the policy names.
  if (cache.usage() == osgEarth::CachePolicy::USAGE_NO_CACHE || !cache.maxAge().isSet())
    out << "N/A\n";
  else
    out << static_cast<long long>(cache.maxAge().get()) << " s\n";

  out << "\nProfile Settings:\n";
  writeOptionalOrNa(out, "Tile Size", options.tileSize);
  writeOptionalOrNa(out, "No Data Value", options.noDataValue);
  writeOptionalOrNa(out, "Min Valid Value", options.minValidValue);
  writeOptionalOrNa(out, "Max Valid Value", options.maxValidValue);
  // Null unless the options object itself has the TMS part, which is why the TMS branch tests this
  // pointer as well as the layer's type.
  const auto* tms = dynamic_cast<const osgEarth::TMS::Options*>(&options);
  if (dynamic_cast<const osgEarth::WMSImageLayer*>(layer))
    writeWms(out, options);
  else if ((dynamic_cast<const osgEarth::TMSImageLayer*>(layer) || dynamic_cast<const osgEarth::TMSElevationLayer*>(layer)) && tms)
  {
    writeOptionalOrNa(out, "TMS Type", tms->tmsType);
    writeOptionalOrNa(out, "Format", tms->format);
  }
  else if (const osgEarth::GDAL::SourceOptions* mbTiles = mbTilesSource(layer))
  {
    // GDAL's MBTiles driver reads uncompressed tiles only.
    writeOptionalBool(out, "Compressed", osgEarth::optional<bool>(false));
    writeOptionalOrNa(out, "Format", mbTiles->format);
  }
  const osgEarth::Profile* profile = layer->getProfile();
  // The profile and its spatial reference may each be missing; either case prints N/A.
  out << "SRS = " << (profile && profile->getSRS() ? profile->getSRS()->getName() : std::string("N/A")) << "\n";

  out << "\nTerrain Settings:\n";
  if (const auto* elevation = dynamic_cast<const osgEarth::ElevationLayer::Options*>(&options))
    writeOptionalOrNa(out, "Vertical Datum", elevation->verticalDatum);
  // Collects the widest level range over the valid extents: 2 to 10 and 0 to 14 give 0 to 14. The
  // minimum is optional because 0 is a real level there, while a maximum of 0 stands for none
  // found.
  osgEarth::optional<unsigned> minLevel;
  unsigned maxLevel = 0;
  for (const osgEarth::DataExtent& extent : layer->getDataExtents())
  {
    if (!extent.isValid())
      continue;
    if (extent.minLevel().isSet() && (!minLevel.isSet() || extent.minLevel().get() < minLevel.get()))
      minLevel = extent.minLevel().get();
    if (extent.maxLevel().isSet() && extent.maxLevel().get() > maxLevel)
      maxLevel = extent.maxLevel().get();
  }
  // Levels found in the data win over the configured ones. Only this case computes a resolution;
  // the fallback prints the options as they are set, or N/A.
  if (minLevel.isSet())
    writeLevel(out, "Min LOD Level", "Min Resolution", minLevel.get());
  else
  {
    writeOptionalOrNa(out, "Min LOD Level", options.minLevel);
    writeOptionalOrNa(out, "Min Resolution", options.minResolution);
  }
  // A data maximum of 0 also takes the fallback to the configured level.
  if (maxLevel != 0)
    writeLevel(out, "Max LOD Level", "Max Resolution", maxLevel);
  else
  {
    writeOptionalOrNa(out, "Max LOD Level", options.maxLevel);
    writeOptionalOrNa(out, "Max Resolution", options.maxResolution);
  }
  // Coverage belongs to the image options, so these are rebuilt from the configuration; other
  // layers get no such line.
  if (dynamic_cast<const osgEarth::ImageLayer*>(layer))
    writeOptionalBool(out, "Coverage", osgEarth::ImageLayer::Options(options.getConfig()).coverage);
  writeOptionalOrNa(out, "L2 Cache Size", layer->getHints().L2CacheSize());
  out << "Driver Name = " << layer->getConfigKey() << "\n";
  return UTILS::QtUtils::formatHtmlTable(QString::fromStdString(out.str()));
}

std::string getFileOrUrlString(const osgEarth::TileLayer::Options& options)
{
  const osgEarth::Config conf = options.getConfig();
  // The url wins when both keys are set; with neither, the result is an empty string.
  std::string location = conf.value("url");
  if (location.empty())
    location = conf.value("filename");
  // Only file paths are converted, since a URL must keep its forward slashes. On Windows,
  // C:/maps/a.tif gets backslashes.
  if (!osgDB::containsServerAddress(location))
    location = QDir::toNativeSeparators(QString::fromStdString(location)).toStdString();
  return location;
}

} }
