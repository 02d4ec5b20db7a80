/*
 * Builds the lists of predefined web maps from a command file, or from a built-in table when the
 * file cannot be opened. Both ways end in addMapLayerInfo and addItem, which look the section up
 * with section_ and append to its list. The list holds display order, repeats and separator
 * markers; the map beside it holds the details by name. fillComboBox later walks the list and
 * looks each name up in the map. Loading adds to what is held and clears nothing.
 */
#include "extensions/mapeditor/WebMaps.h"

#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace Orvane { namespace MapEditor {

const std::string WEB_MAPS_FILE_NAME = "$(ORVANE_DIR)/data/zxTerrain/webMaps.config";
const std::string ADD_IMAGE_LAYER_KEYWORD = "AddImageLayer";
const std::string ADD_ELEV_LAYER_KEYWORD = "AddElevationLayer";
// Besides naming the command, this text is itself stored in a section's list as the separator
// marker; fillComboBox finds it by the part "LineSeparator".
const std::string ADD_IMAGE_LINE_SEPARATOR_KEYWORD = "AddImageLineSeparator";
const std::string ADD_ELEV_LINE_SEPARATOR_KEYWORD = "AddElevationLineSeparator";
const std::string DRIVER_ARCGIS_NAME = "ArcGIS";
const std::string DRIVER_READYMAP_NAME = "ReadyMap";
const std::string DRIVER_WEATHER_NAME = "Weather";
const std::string DRIVER_USERDEFINED_NAME = "User Defined";

namespace {

/// The layer kinds of the map data model.
constexpr int IMAGE = 0;
// Compared with the kind passed to fillComboBox, so an elevation entry is left out of an image
// list.
constexpr int ELEVATION = 1;

// Folds both sides, so "arcgis" in a file finds the section "ArcGIS".
bool sameText(const std::string& a, const std::string& b)
{
  return kelCore::lowerCase(a) == kelCore::lowerCase(b);
}

/// Streams the warning when warnings are enabled.
template <typename... Parts>
void warn(const Parts&... parts)
{
  // Tested first so that nothing is formatted when warnings are off.
  if (!kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    return;
  std::ostream& out = kelNotify::notify(kelNotify::NOTIFY_WARN);
  (out << ... << parts);
}

// The built-in list's servers.
const std::string ARCGIS_SERVER = "http://services.webmaps.example";
const std::string WEATHER_SERVER = "http://weather.webmaps.example";
const std::string UNIVERSITY_SERVER = "http://mesonet.webmaps.example";
const std::string TILE_SERVER = "http://tiles.webmaps.example";
// Shared by two default entries that ask for different layers of it: 9 for the visible images, 1
// for the infrared ones.
const std::string NOWCOAST_SATELLITE = "/arcgis/services/nowcoast/sat_meteo_imagery_goes_time/MapServer/WmsServer";

}

int WebMaps::loadFile()
{
  return loadFile(WEB_MAPS_FILE_NAME);
}

int WebMaps::loadFile(const std::string& fileName)
{
  const std::string path = kelCore::expandEnv(fileName);
  // For messages only; the file is opened by the expanded path.
  const std::string shown = kelCore::toNativeSeparators(path);
  kelCore::RegularFileStream in(path);
  // A file that cannot be opened is as good as missing: the built-in list keeps the dialogs usable.
  if (!in.is_open())
  {
    warn("Map Editor could not load ", shown, ".  Supplying default web maps.\n");
    fillWithDefaults();
    return 1;
  }
  readLines_(in, shown);
  return 0;
}

// Handles one command a line. A rejected line costs a warning and is skipped, so the lines after
// it still count and the entries before it stay.
void WebMaps::readLines_(std::istream& in, const std::string& fileName)
{
  kelCore::LineReader lines(in);
  std::string line;
  std::vector<std::string> tokens;
  while (lines.nextStripped(line))
  {
    const uint64_t number = lines.lineNumber();
    kelCore::tokenizeLine(line, tokens);
    if (tokens.empty())
      continue;
    // The arguments lose one more layer of quotes.
    for (std::size_t i = 1; i < tokens.size(); ++i)
      tokens[i] = kelCore::removeQuotes(tokens[i]);
    const std::string& keyword = tokens[0];
    const bool image = sameText(keyword, ADD_IMAGE_LAYER_KEYWORD);
    if (image || sameText(keyword, ADD_ELEV_LAYER_KEYWORD))
    {
      // The count includes the keyword: section, name, URL, layers and description must follow it,
      // and the format may.
      if (tokens.size() < 6)
      {
        warn("AddLayer keywords require at least 6 arguments: ", fileName, " line ", number, ".\n");
        continue;
      }
      MapLayerInfo info;
      info.layerType = image ? IMAGE : ELEVATION;
      info.name = tokens[2];
      info.url = tokens[3];
      // Fields go by position, so a dash marks the layers as absent while the description after it
      // keeps its place.
      info.layers = tokens[4] == "-" ? std::string() : tokens[4];
      info.description = tokens[5];
      // Without a seventh token the default "jpg" of MapLayerInfo stays; tokens past it are
      // ignored.
      if (tokens.size() >= 7)
        info.format = tokens[6];
      if (addMapLayerInfo(tokens[1], info) != 0)
        warn("Unknown driver name encountered: ", fileName, " line ", number, ".\n");
    }
    else if (sameText(keyword, ADD_IMAGE_LINE_SEPARATOR_KEYWORD) || sameText(keyword, ADD_ELEV_LINE_SEPARATOR_KEYWORD))
    {
      if (tokens.size() != 2)
      {
        warn("AddLineSeparator keywords require 2 arguments: ", fileName, " line ", number, ".\n");
        continue;
      }
      if (addItem(tokens[1], keyword) != 0)
        warn("Unknown driver name encountered: ", fileName, " line ", number, ".\n");
    }
    else
      warn("Unsupported command \"", line, "\" in ", fileName, "\n");
  }
  // Reading ended early at an overlong line. The entries taken before it stay, and loadFile still
  // returns 0.
  if (lines.tooLong())
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Map Editor stopped reading " << fileName << ": " << lines.error()
                                               << "\n";
}

// The single place that ties a section name to its list and map; a new section needs a branch
// here. The pointers refer to members of this object and own nothing, and both are null together,
// so callers test the list alone.
std::pair<std::vector<std::string>*, std::map<std::string, MapLayerInfo>*> WebMaps::section_(const std::string& name)
{
  if (sameText(name, DRIVER_ARCGIS_NAME))
    return {&arcGisItems, &arcGisLayers};
  if (sameText(name, DRIVER_READYMAP_NAME))
    return {&readyMapItems, &readyMapLayers};
  if (sameText(name, DRIVER_WEATHER_NAME))
    return {&weatherItems, &weatherLayers};
  if (sameText(name, DRIVER_USERDEFINED_NAME))
    return {&userDefinedItems, &userDefinedLayers};
  return {nullptr, nullptr};
}

// Appends the name even when it is known, while the map keeps the last entry. Two entries named
// "Roads" thus give two list items that both show the second one's details.
int WebMaps::addMapLayerInfo(const std::string& section, const MapLayerInfo& info)
{
  const auto [items, layers] = section_(section);
  if (!items)
    return 1;
  items->push_back(info.name);
  (*layers)[info.name] = info;
  return 0;
}

// Touches the list alone. An item that is neither a separator marker nor a key of the section's
// map is passed over by fillComboBox.
int WebMaps::addItem(const std::string& section, const std::string& item)
{
  const auto [items, layers] = section_(section);
  if (!items)
    return 1;
  items->push_back(item);
  return 0;
}

// The order of the calls is the display order within a section, and each separator falls between
// the entries added around it. The User Defined section gets nothing.
void WebMaps::fillWithDefaults()
{
  // Ignores the result of addMapLayerInfo because the calls below pass section constants that
  // section_ knows. The layers and the format are neighbouring strings that the compiler cannot
  // tell apart, so a swap goes unnoticed.
  const auto entry = [this](const std::string& section, const char* name, int kind, const char* layers,
    const char* format, const std::string& url, const char* description) {
    MapLayerInfo info;
    info.layerType = kind;
    info.name = name;
    info.layers = layers;
    info.format = format;
    info.url = url;
    info.description = description;
    addMapLayerInfo(section, info);
  };
  const std::string arcGis = ARCGIS_SERVER + "/arcgis/rest/services/";
  entry(DRIVER_ARCGIS_NAME, "Dark Gray Canvas Base", IMAGE, "", "jpg", arcGis + "Canvas/World_Dark_Gray_Base/MapServer",
    "This dark gray map supports bright colors, creating a visually compelling map graphic which helps the user see the patterns intended.");
  entry(DRIVER_ARCGIS_NAME, "Light Gray Canvas Base", IMAGE, "", "jpg", arcGis + "Canvas/World_Light_Gray_Base/MapServer",
    "This light gray map supports any strong colors, creating a visually compelling map graphic which helps the user see the patterns intended.");
  entry(DRIVER_ARCGIS_NAME, "World Terrain Base", IMAGE, "", "jpg", arcGis + "World_Terrain_Base/MapServer",
    "The base map features shaded relief imagery, bathymetry, and coastal water features designed to provide a neutral background for other data layers.");
  entry(DRIVER_ARCGIS_NAME, "World Topo Base", IMAGE, "", "jpg", arcGis + "World_Topo_Map/MapServer",
    "The map includes administrative boundaries, cities, water features, physiographic features, parks, landmarks, highways, roads, railways, and airports overlaid on land cover and shaded relief imagery for added context.");
  addItem(DRIVER_ARCGIS_NAME, ADD_IMAGE_LINE_SEPARATOR_KEYWORD);
  // Unlike the four base maps above, this one names a layer, "0".
  entry(DRIVER_ARCGIS_NAME, "World Imagery", IMAGE, "0", "jpg", arcGis + "World_Imagery/MapServer",
    "World Imagery provides one meter or better satellite and aerial imagery in many parts of the world and lower resolution satellite imagery worldwide.");

  // The entries pair a script with its layer, such as east_vis.cgi with goes_east_vis, so the two
  // change together.
  const std::string goes = UNIVERSITY_SERVER + "/cgi-bin/wms/goes/";
  entry(DRIVER_WEATHER_NAME, "CONUS Visible", IMAGE, "9", "png", WEATHER_SERVER + NOWCOAST_SATELLITE,
    "Visible satellite cloud imagery mosaic (mainly western hemisphere).<p>The resolutions are approximately 1km and 4km, and the source imagery is acquired via NOAA nowCOAST.<p>NOAA nowCOAST downloads, processes, and displays the latest mosaics twice per hour.");
  entry(DRIVER_WEATHER_NAME, "East Visible", IMAGE, "goes_east_vis", "png", goes + "east_vis.cgi",
    "Visible satellite cloud imagery from GOES13 (mainly Eastern US).<p>The resolution is primarily 4km, and the source imagery is acquired via Iowa State University.");
  entry(DRIVER_WEATHER_NAME, "West Visible", IMAGE, "goes_west_vis", "png", goes + "west_vis.cgi",
    "Visible satellite cloud imagery from GOES15 (mainly Western US).<p>The resolution is primarily 4km, and the source imagery is acquired via Iowa State University.");
  entry(DRIVER_WEATHER_NAME, "Alaska Visible", IMAGE, "alaska_vis", "png", goes + "alaska_vis.cgi",
    "Visible satellite cloud imagery from GOES (mainly Alaska).<p>The resolution is primarily 4km, and the source imagery is acquired via Iowa State University.");
  entry(DRIVER_WEATHER_NAME, "Hawaii Visible", IMAGE, "hawaii_vis", "png", goes + "hawaii_vis.cgi",
    "Visible satellite cloud imagery from GOES (mainly Hawaii).<p>The resolution is primarily 4km, and the source imagery is acquired via Iowa State University.");
  addItem(DRIVER_WEATHER_NAME, ADD_IMAGE_LINE_SEPARATOR_KEYWORD);
  entry(DRIVER_WEATHER_NAME, "CONUS Infrared", IMAGE, "1", "png", WEATHER_SERVER + NOWCOAST_SATELLITE,
    "Gray-scale infrared satellite imagery (mainly western hemisphere).<p>The resolutions are approximately 1km and 4km, and the source imagery is acquired via NOAA nowCOAST.<p>NOAA nowCOAST downloads, processes, and displays the latest mosaics twice per hour.");
  entry(DRIVER_WEATHER_NAME, "Alaska Infrared", IMAGE, "alaska_ir", "png", goes + "alaska_ir.cgi",
    "Alaskan color enhanced infrared satellite imagery.<p>The resolution is primarily 4km, and the source imagery is acquired via Iowa State University.");
  entry(DRIVER_WEATHER_NAME, "Hawaii Infrared", IMAGE, "hawaii_ir", "png", goes + "hawaii_ir.cgi",
    "Hawaiian color enhanced infrared satellite imagery.<p>The resolution is primarily 4km, and the source imagery is acquired via Iowa State University.");
  addItem(DRIVER_WEATHER_NAME, ADD_IMAGE_LINE_SEPARATOR_KEYWORD);
  entry(DRIVER_WEATHER_NAME, "NEXRAD", IMAGE, "1", "png",
    WEATHER_SERVER + "/arcgis/services/nowcoast/radar_meteo_imagery_nexrad_time/MapServer/WMSServer",
    "NEXRAD Radar Mosaic for Contiguous United States (CONUS), Puerto Rico, Hawaii, Alaska and Guam.<p>The resolution is primarily 1km, and the source imagery is acquired via NOAA nowCOAST.<p>NOAA nowCOAST downloads, processes, and displays the latest mosaics every 5 minutes.");
  entry(DRIVER_WEATHER_NAME, "NWS Warnings", IMAGE, "wwa", "png", UNIVERSITY_SERVER + "/cgi-bin/wms/us/wwa.cgi",
    "National Weather Service (NWS) current warnings.<p>The resolution is primarily 4km, and the source imagery is acquired via Iowa State University.");

  // The entries append a numbered folder, so "22/" gives /readymap/tiles/1.0.0/22/ on the tile
  // server.
  const std::string tiles = TILE_SERVER + "/readymap/tiles/1.0.0/";
  entry(DRIVER_READYMAP_NAME, "GLCF Imagery", IMAGE, "", "jpg", tiles + "22/",
    "Worldwide 15m color-corrected Landsat.<p>Derived from The University of Maryland Global Land Cover Facility (GLCF) and NASA BlueMarble-NG.");
  entry(DRIVER_READYMAP_NAME, "Street Maps", IMAGE, "", "jpg", tiles + "35/",
    "Worldwide overlay of street vectors and labels.<p>Derived from OpenStreetMap.");
  // The one built-in elevation entry, and the only one with "tif"; an elevation combo box filled
  // from the built-in lists shows nothing else.
  entry(DRIVER_READYMAP_NAME, "SRTM Elevation", ELEVATION, "", "tif", tiles + "9/",
    "Worldwide 90m Shuttle Radar Topography Mission (SRTM) elevation data.<p>Derived from CGIAR-CSI SRTM.");
}

} }
