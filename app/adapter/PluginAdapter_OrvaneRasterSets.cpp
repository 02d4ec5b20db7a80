// The raster sets that plug-ins register for layers to be made of: terrain database, MBTiles and other
// raster files found through the file search, and in-memory images of the plug-ins' textures over
// geographic bounds; and the raster set and layer calls that this program refuses.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <algorithm>
#include <cmath>
#include "app/adapter/Support.h"
#include "app/maplayers/FileRasterSet.h"
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/TerrainManager.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"

namespace Orvane::Plugin {

namespace {

/// The file extension of a name from its last "." on, lower-cased; "" without one.
std::string lowerExtension(const std::string& name)
{
  // The dot is part of the result: "World.v2.MBTiles" gives ".mbtiles".
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : kelCore::lowerCase(name.substr(dot));
}

}

// Common path of the file-based raster sets: check the output pointer, find the file, let make
// build the set from the found path, and register it. The texts passed in only fill the messages,
// which name the file as the caller wrote it.
template <typename MakeRasterSet>
int PluginAdapter_Orvane::addFileRasterSet_(const char* operation, const char* notFound, const char* notAdded,
  const char* context, const std::string& fileName, int* rasterSetId, MakeRasterSet&& make) const
{
  if (!rasterSetId)
  {
    errorMsg_(std::string(operation) + "(): raster set argument is NULL.\n");
    return 1;
  }
  const std::string path = foundOrWarn_(fileName, kelCore::FileSearch::FILE_TERRAIN,
    std::string(operation) + "(): " + notFound + kelCore::toNativeSeparators(fileName) + "\n");
  // No message here, since foundOrWarn_() was given the text for a file that is not found.
  if (path.empty())
    return 1;
  return guardedLabel_(context, 1, [&] {
    // The reference is held here, so a set that the terrain manager refuses is released when the
    // lambda ends.
    osg::ref_ptr<AbstractRasterSet> rasterSet = make(path);
    if (terrainManager_().registerRasterSet(rasterSet.get(), *rasterSetId) != 0)
    {
      errorMsg_(std::string(operation) + "(): " + notAdded + kelCore::toNativeSeparators(fileName) + "\n");
      return 1;
    }
    return 0;
  });
}

int PluginAdapter_Orvane::loadTerrainConfiguration(const std::string& fileName, bool store)
{
  if (!support_)
  {
    errorMsg_("loadTerrainConfiguration(): cannot access NULL support.\n");
    return 1;
  }
  if (fileName.empty())
  {
    errorMsg_("loadTerrainConfiguration(): Terrain filename is empty.\n");
    return 1;
  }
  // Starts at 1 so that a file that is not found fails even though the guarded block ran to its
  // end.
  int result = 1;
  const bool ran = kelQt::runGuarded("PluginAdapter_Orvane::loadTerrainConfiguration()", [&] {
    const std::string found = foundOrWarn_(fileName, kelCore::FileSearch::FILE_TERRAIN,
      "loadTerrainConfiguration(): cannot find terrain configuration file: " + kelCore::toNativeSeparators(fileName));
    if (!found.empty())
      result = support_->loadTerrainConfiguration(found, store);
  });
  // Covers a block that did not complete. A code returned by the loader itself is passed on below
  // without this message.
  if (!ran)
  {
    errorMsg_("loadTerrainConfiguration(): cannot access terrain loader.\n");
    return 1;
  }
  return result;
}

int PluginAdapter_Orvane::addSqliteDbFileRasterSet(const std::string& fileName, int* rasterSetId, const std::string&)
{
  // Decided from the caller's name before the file search, without regard to case: "World.MBTILES"
  // makes an MBTiles set, and any other extension a terrain database set.
  const bool mbTiles = lowerExtension(fileName) == ".mbtiles";
  return addFileRasterSet_("addSqliteDbFileRasterSet", "cannot find raster file: ", "cannot add raster file: ",
    "adding SQLite database raster set", fileName, rasterSetId, [mbTiles](const std::string& path) {
      // Both branches spell out the base reference type because the conditional operator needs a
      // common type, which pointers to two sibling classes do not have.
      return mbTiles ? osg::ref_ptr<AbstractRasterSet>(new MbTilesFileRasterSet(path))
                     : osg::ref_ptr<AbstractRasterSet>(new DbFileRasterSet(path));
    });
}

// Only the file name and the output id are used; the two flags and the other string have no
// effect.
int PluginAdapter_Orvane::addGeoreferencedFileRasterSet(const std::string& fileName, bool, bool, const std::string&,
  int* rasterSetId)
{
  return addFileRasterSet_("addGeoreferencedFileRasterSet", "cannot find file: ", "cannot add file: ",
    "adding Georeferenced file raster set", fileName, rasterSetId,
    [](const std::string& path) { return osg::ref_ptr<AbstractRasterSet>(new GdalFileRasterSet(path)); });
}

int PluginAdapter_Orvane::addInMemoryGeographicRasterSet(long textureId, double minLat, double maxLat, double minLon,
  double maxLon, bool spansLon180, int* rasterSetId)
{
  if (!rasterSetId)
  {
    errorMsg_("addInMemoryGeographicRasterSet(): Raster Set ID must not be NULL.\n");
    return 1;
  }
  // The image is looked up before the guarded part, so an unknown texture is reported on its own
  // and no raster set is made.
  osg::Image* image = imageForTextureId(textureId);
  if (!image)
  {
    errorMsg_("addInMemoryGeographicRasterSet(): Invalid texture.\n");
    return 1;
  }
  // For a box across the 180th meridian the larger longitude is the western edge. With -170 and
  // 170 degrees and the flag set, west becomes 170 and east -170.
  const double west = spansLon180 ? maxLon : minLon;
  const double east = spansLon180 ? minLon : maxLon;
  // Plug-ins pass radians and the bounds take degrees, in the order west, south, east, north.
  const osgEarth::Bounds bounds(west * kelCore::RAD2DEG, minLat * kelCore::RAD2DEG, east * kelCore::RAD2DEG,
    maxLat * kelCore::RAD2DEG);
  return guardedLabel_("adding in-memory geographic raster set", 1, [&] {
    osg::ref_ptr<ImageRasterSet> rasterSet = new ImageRasterSet(image, bounds);
    if (terrainManager_().registerRasterSet(rasterSet.get(), *rasterSetId) != 0)
    {
      errorMsg_("addInMemoryGeographicRasterSet(): cannot register raster set.\n");
      return 1;
    }
    return 0;
  });
}

// Works only on sets made from in-memory images, as file sets bring their own extents. The unnamed
// last flag is not used: whether the set crosses the 180th meridian is worked out from the
// longitudes.
int PluginAdapter_Orvane::setRasterSetExtents(int rasterSetId, double minLat, double maxLat, double minLon,
  double maxLon, bool)
{
  AbstractRasterSet* rasterSet = terrainManager_().rasterSet(rasterSetId);
  if (!rasterSet)
  {
    errorMsg_("setRasterSetExtents(): Invalid raster set ID.\n");
    return 1;
  }
  auto* imageSet = dynamic_cast<ImageRasterSet*>(rasterSet);
  if (!imageSet)
  {
    errorMsg_("setRasterSetExtents(): Raster set does not represent layer from addInMemoryGeographicRasterSet(), "
      "unable to set extents.\n");
    return 1;
  }
  // Both longitudes are first brought into -180 to 180 degrees, so 190 becomes -170. The smaller
  // is then taken as west, which makes the order of the two arguments irrelevant.
  const double first = kelCore::angFix(minLon, kelCore::EXTENTS_MINUS_PI_TO_PI);
  const double second = kelCore::angFix(maxLon, kelCore::EXTENTS_MINUS_PI_TO_PI);
  double west = std::min(first, second);
  double east = std::max(first, second);
  // Wider than half the earth: the set crosses the 180th meridian instead.
  if (east - west > kelCore::PI)
  {
    // For 170 and -170 degrees the width is 340, so west becomes 170 and east -170 + 360 = 190, a
    // strip 20 degrees wide. The full turn keeps east greater than west. As a result no set comes
    // out wider than 180 degrees: -100 and 100 give 100 to 260.
    const double smaller = west;
    west = east;
    east = smaller + kelCore::TWO_PI;
  }
  imageSet->setBounds(osgEarth::Bounds(west * kelCore::RAD2DEG, minLat * kelCore::RAD2DEG, east * kelCore::RAD2DEG,
    maxLat * kelCore::RAD2DEG));
  return 0;
}

// The terrain manager's code goes back to the caller unchanged; the message is added for any code
// other than 0.
int PluginAdapter_Orvane::removeRasterSet(int rasterSetId)
{
  const int result = terrainManager_().removeRasterSet(rasterSetId);
  if (result != 0)
    errorMsg_("removeRasterSet(): Invalid raster set ID.\n");
  return result;
}

// Refuses a call with an error in its name and the result 1. Callers pass on none of their
// arguments, so output ids keep the value they had.
int PluginAdapter_Orvane::notImplemented_(const char* operation) const
{
  errorMsg_(std::string(operation) + "(): not implemented.\n");
  return 1;
}

int PluginAdapter_Orvane::setTextureLayerWaterMask(int, int, bool)
{
  return notImplemented_("setTextureLayerWaterMask");
}

int PluginAdapter_Orvane::addSqliteDbFileRasterSetCache(const std::string&, int*, int)
{
  return notSupported_("addSqliteDbFileRasterSetCache");
}

int PluginAdapter_Orvane::addOgcWmsRasterSet(const std::string&, double, double, double, double, int*)
{
  return notImplemented_("addOgcWmsRasterSet");
}

int PluginAdapter_Orvane::addProjectedTextureRasterSet(const std::string&, int*)
{
  // Only a warning, unlike the refusals around it, but the result is still 1 and no raster set id
  // is written.
  warningMsg_("addProjectedTextureRasterSet(): not required in ORVANE 10.\n");
  return 1;
}

int PluginAdapter_Orvane::addTimedGroupRasterSet(const std::string&, int*)
{
  return notSupported_("addTimedGroupRasterSet");
}

int PluginAdapter_Orvane::addSimpleWaveRasterSet(double, double, double, double, int*)
{
  return notSupported_("addSimpleWaveRasterSet");
}

int PluginAdapter_Orvane::addPluginRasterSet(const std::string&, const std::string&, int*)
{
  return notSupported_("addPluginRasterSet");
}

// Refused as a whole: neither the id nor the raster data behind the pointers is read or written.
int PluginAdapter_Orvane::addOrUpdateGeographicRaster(long*, const std::string&, double*, bool, void*, int, int, int,
  unsigned int, unsigned int)
{
  return notSupported_("addOrUpdateGeographicRaster");
}

}
