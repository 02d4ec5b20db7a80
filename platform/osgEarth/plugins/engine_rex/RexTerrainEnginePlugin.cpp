#include "RexTerrainEngineNode.h"

#include <osgDB/FileNameUtils>
#include <osgDB/ReaderWriter>
#include <osgDB/Registry>

namespace {

/// The scene-graph plug-in of the terrain engine "rex": reading the pseudo file ".osgearth_engine_rex"
/// gives a new engine node, which the map node then attaches to its map.
class RexTerrainEnginePlugin : public osgDB::ReaderWriter
{
public:
  RexTerrainEnginePlugin() { supportsExtension("osgearth_engine_rex", "The terrain engine that draws the globe"); }

  const char* className() const override { return "Terrain engine rex"; }

  ReadResult readObject(const std::string& location, const Options*) const override
  {
    if (!acceptsExtension(osgDB::getLowerCaseFileExtension(location)))
      return ReadResult::FILE_NOT_HANDLED;
    return ReadResult(new osgEarth::Rex::RexTerrainEngineNode);
  }

  ReadResult readNode(const std::string& location, const Options* options) const override
  {
    return readObject(location, options);
  }
};

}

REGISTER_OSGPLUGIN(osgearth_engine_rex, RexTerrainEnginePlugin)
