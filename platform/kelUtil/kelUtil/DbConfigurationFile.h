#pragma once

#include <istream>
#include <string>
#include <osg/Node>
#include <osg/ref_ptr>
#include <osgEarth/Map>
#include <osgEarth/MapNode>

namespace kelUtil
{

/**
 * Map configuration files: earth files (read through the scene graph's "earth" reader, which
 * opens their layers), and the older text form whose first word is "sphere", which describes a
 * globe without layers. Failures are reported at error severity with the file's name.
 */
class DbConfigurationFile
{
public:
  /// The settings key under which the program keeps its current map configuration file.
  inline static const std::string TERRAIN_CONFIG_FILE_SETTING{"Imagery/Terrain Configuration File"};

  /// Finds the file: "$(NAME)" parts are replaced by environment variables; a file that opens is
  /// taken as it is, else a relative name is looked for in the directory ORVANE_TERRAIN names.
  /// 0 with the found path in fileName; 1 (fileName unchanged) when there is none.
  static int resolveFilePath(std::string& fileName);

  /// Loads the configuration file. With newMapNode, mapNode becomes a new map node of the file's
  /// map; otherwise the layers of mapNode's map are replaced by the file's (a new map node when
  /// there is none). Files ending in ".txt" are of the text form. 0 on success; 1 on failure,
  /// with mapNode unchanged.
  static int load(osg::ref_ptr<osgEarth::MapNode>& mapNode, const std::string& fileName, bool newMapNode);

  /// The scene read from an earth file in the stream (a map node), relative paths resolved
  /// against relativeTo (the file's path, or a directory); null when it cannot be read.
  static osg::ref_ptr<osg::Node> readEarthFile(std::istream& in, const std::string& relativeTo);

  /// Reads an earth file from the stream (relative paths against its path) and adds its layers,
  /// in order, to the end of the map in one batch. 0 on success; 1 when nothing could be added.
  static int appendEarthFile(std::istream& in, const std::string& path, osgEarth::Map* map);
};

}
