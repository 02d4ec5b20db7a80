#pragma once

#include <map>
#include <string>
#include <vector>

class QComboBox;

namespace Orvane { namespace MapEditor {

/// One predefined web map: a tile, map-server or WMS service to add as a map layer.
struct MapLayerInfo
{
  /// The layer kind of the map data model: 0 image, 1 elevation.
  int layerType = 0;
  std::string url;
  /// The layers asked of the service; empty when it needs none.
  std::string layers;
  /// The display name, also the key of the entry within its section.
  std::string name;
  /// Shown in tool tips; may hold HTML.
  std::string description;
  /// The tiles' image format.
  std::string format = "jpg";
};

/// The web-map list file that the installation ships.
extern const std::string WEB_MAPS_FILE_NAME;
extern const std::string ADD_IMAGE_LAYER_KEYWORD;
extern const std::string ADD_ELEV_LAYER_KEYWORD;
extern const std::string ADD_IMAGE_LINE_SEPARATOR_KEYWORD;
extern const std::string ADD_ELEV_LINE_SEPARATOR_KEYWORD;
extern const std::string DRIVER_ARCGIS_NAME;
extern const std::string DRIVER_READYMAP_NAME;
extern const std::string DRIVER_WEATHER_NAME;
extern const std::string DRIVER_USERDEFINED_NAME;

/**
 * The map editor's predefined web maps in four sections (ArcGIS, ReadyMap, Weather, User Defined): for
 * each section the names and separator markers in file order, and the entries by name. The list is read
 * from a text file of commands, one a line:
 *
 *   AddImageLayer|AddElevationLayer <section> <name> <url> <layers or -> <description> [<format>]
 *   AddImageLineSeparator|AddElevationLineSeparator <section>
 *
 * with keywords and section names compared without regard to case, quoted tokens, and "#" or "//"
 * comments. A missing file gives the built-in list instead. Rejected lines are reported as warnings.
 */
class WebMaps
{
public:
  /// Reads WEB_MAPS_FILE_NAME; see the other loadFile.
  int loadFile();
  /// Adds the entries of the file (environment references expanded) to those held; 1 when the file does
  /// not exist and the built-in list was added instead, else 0, rejected lines included.
  int loadFile(const std::string& fileName);
  /// Adds the built-in entries.
  void fillWithDefaults();
  /// Adds the entry's name to the section's list and stores the entry under it, replacing an entry of
  /// that name; 1 for an unknown section, which stores nothing.
  int addMapLayerInfo(const std::string& section, const MapLayerInfo& info);
  /// Adds the item (a separator marker) to the section's list; 1 for an unknown section.
  int addItem(const std::string& section, const std::string& item);
  /// Fills the combo box with the entries of the list of the kind, each with its description as tool tip,
  /// and with the separators that follow an entry.
  void fillComboBox(QComboBox& comboBox, const std::vector<std::string>& items,
    const std::map<std::string, MapLayerInfo>& layers, int layerType) const;

  std::vector<std::string> arcGisItems;
  std::vector<std::string> readyMapItems;
  std::vector<std::string> weatherItems;
  std::vector<std::string> userDefinedItems;
  std::map<std::string, MapLayerInfo> arcGisLayers;
  std::map<std::string, MapLayerInfo> readyMapLayers;
  std::map<std::string, MapLayerInfo> weatherLayers;
  std::map<std::string, MapLayerInfo> userDefinedLayers;

private:
  /// The list and the map of the section named without regard to case; nulls for an unknown name.
  std::pair<std::vector<std::string>*, std::map<std::string, MapLayerInfo>*> section_(const std::string& name);
  /// Reads the lines of the stream, reporting each rejected line with the file name.
  void readLines_(std::istream& in, const std::string& fileName);
};

} }
