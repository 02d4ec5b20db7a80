/*
 * Controls terrain spheres, texture and altitude layers, raster sets and layer options through a
 * single function code, with a selector for each operation. Nearly all calls go through one of
 * three helpers: status for commands, text for string answers and number for numeric ones. The
 * helpers differ in where arguments begin, because only status calls keep a preset status in
 * ints[1]. New ids are written through caller pointers while the return value stays the status.
 * The usual path is to add a raster set, then pass its id to a layer call, and use the resulting
 * layer id for everything that follows.
 */
#include "pluginapi/PIORVANETerrain.h"

#include <utility>
#include "pluginapi/PIORVANECallFrame.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// Selector 21 is not used.
enum TerrainSelector : int32_t
{
  TERRAIN_LOAD_CONFIGURATION = 1,
  TERRAIN_CREATE_SPHERE = 2,
  TERRAIN_DELETE_SPHERE = 3,
  TERRAIN_DELETE_ALL_SPHERES = 4,
  TERRAIN_SET_SPHERE_RADIUS = 5,
  TERRAIN_SET_SPHERE_HORIZON_CULLING_RADIUS = 6,
  TERRAIN_SET_SPHERE_FACING_MODE = 7,
  TERRAIN_SET_SPHERE_SEMI_TRANSPARENT = 8,
  TERRAIN_ADD_SPHERE_TO_VIEWPORT = 9,
  TERRAIN_REMOVE_SPHERE_FROM_VIEWPORT = 10,
  TERRAIN_ADD_TEXTURE_LAYER = 11,
  TERRAIN_REMOVE_TEXTURE_LAYER = 12,
  TERRAIN_SET_TEXTURE_LAYER_ACTIVE = 13,
  // Serves the setters named after transparency as well as the one named after opacity.
  TERRAIN_SET_TEXTURE_LAYER_OPACITY = 14,
  TERRAIN_SET_TEXTURE_LAYER_CLOUD_TRANSPARENCY = 15,
  TERRAIN_SET_TEXTURE_LAYER_WATER_MASK = 16,
  TERRAIN_ADD_ALTITUDE_LAYER = 17,
  TERRAIN_REMOVE_ALTITUDE_LAYER = 18,
  TERRAIN_SET_ALTITUDE_LAYER_ACTIVE = 19,
  TERRAIN_ADD_SQLITE_DB_FILE_RASTER_SET = 20,
  TERRAIN_ADD_OGC_WMS_RASTER_SET = 22,
  TERRAIN_ADD_PROJECTED_TEXTURE_RASTER_SET = 23,
  TERRAIN_ADD_GEOREFERENCED_FILE_RASTER_SET = 24,
  TERRAIN_ADD_TIMED_GROUP_RASTER_SET = 25,
  TERRAIN_ADD_SIMPLE_WAVE_RASTER_SET = 26,
  TERRAIN_ADD_SQLITE_DB_FILE_RASTER_SET_CACHE = 27,
  TERRAIN_FIND_SPHERE = 28,
  TERRAIN_ADD_PLUGIN_RASTER_SET = 29,
  TERRAIN_ADD_IN_MEMORY_GEOGRAPHIC_RASTER_SET = 30,
  TERRAIN_ADD_OR_UPDATE_GEOGRAPHIC_RASTER = 31,
  TERRAIN_SET_TEXTURE_LAYER_ALTITUDE = 32,
  TERRAIN_GET_TERRAIN_LAYERS = 33,
  TERRAIN_GET_LAYER_NAME = 34,
  TERRAIN_GET_TEXTURE_LAYER_ACTIVE = 35,
  TERRAIN_GET_TEXTURE_LAYER_OPACITY = 36,
  TERRAIN_GET_TEXTURE_LAYER_ALTITUDE = 37,
  TERRAIN_GET_TEXTURE_LAYER_FILENAME_OR_URL = 38,
  TERRAIN_SET_RASTER_SET_EXTENTS = 39,
  TERRAIN_REMOVE_RASTER_SET = 40,
  TERRAIN_GET_LAYER_OPTION = 41,
  TERRAIN_SET_LAYER_OPTION = 42,
  TERRAIN_GET_LAYER_OPTION_STRING = 43,
  TERRAIN_SET_LAYER_OPTION_STRING = 44
};

/**
 * A status call: ints [selector, preset 1, args...] with the other lists as
 * given; the host's status comes back in ints[1].
 */
int status(TerrainSelector selector, std::vector<int32_t> args, std::vector<double> doubles = {},
           std::vector<std::string> strings = {}, std::vector<void*> pointers = {})
{
  // Arguments start at ints[2], after the selector and the preset. setSphereRadius(3, r) sends
  // ints {5, 1, 3} and doubles {r}, and returns ints[1], which is still 1 if nothing answered.
  return statusRequest(PI_SERVERFUNC_ORVANE_TERRAIN, selector, std::move(args), std::move(doubles), std::move(strings),
                       std::move(pointers));
}

/// A text getter: ints [selector, args...], strings [preset ""], answered in strings[0].
std::string text(TerrainSelector selector, std::vector<int32_t> args)
{
  // There is no status slot in a getter, so arguments start at ints[1]: getLayerName(4) sends {34,
  // 4}. Adding a preset here would shift every argument by one.
  args.insert(args.begin(), selector);
  // The single preset string provides the slot that strings[0] reads, so the index is valid even
  // when nothing answers.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_TERRAIN).ints(std::move(args)).strings({std::string()}).send().strings[0];
}

/// A number getter: ints [selector, args...], doubles [preset], answered in doubles[0].
double number(TerrainSelector selector, std::vector<int32_t> args, double preset)
{
  // Same layout as text. The caller chooses the preset, which is also the result of an unanswered
  // call and cannot be told apart from a real answer of that value.
  args.insert(args.begin(), selector);
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_TERRAIN).ints(std::move(args)).doubles({preset}).send().doubles[0];
}

}

int loadTerrainConfiguration(const std::string& filename)
{
  return status(TERRAIN_LOAD_CONFIGURATION, {}, {}, {filename});
}

int createSphere(const std::string& name, int* sphereId)
{
  // The new id comes through the pointer; the return value is only the status. An unanswered call
  // leaves the caller's variable as it was.
  return status(TERRAIN_CREATE_SPHERE, {}, {}, {name}, {sphereId});
}

int deleteSphere(int sphereId)
{
  return status(TERRAIN_DELETE_SPHERE, {sphereId});
}

int deleteAllSpheres()
{
  // With no arguments the request is just {4, 1}.
  return status(TERRAIN_DELETE_ALL_SPHERES, {});
}

int setSphereRadius(int sphereId, double radius)
{
  return status(TERRAIN_SET_SPHERE_RADIUS, {sphereId}, {radius});
}

int setSphereHorizonCullingRadius(int sphereId, double radius)
{
  return status(TERRAIN_SET_SPHERE_HORIZON_CULLING_RADIUS, {sphereId}, {radius});
}

int setSphereFacingMode(int sphereId, PISphereFacingMode_t mode)
{
  return status(TERRAIN_SET_SPHERE_FACING_MODE, {sphereId, mode});
}

int setSphereSemiTransparent(int sphereId, bool on)
{
  return status(TERRAIN_SET_SPHERE_SEMI_TRANSPARENT, {sphereId, on ? 1 : 0});
}

int addSphereToViewport(const std::string& viewport, int sphereId)
{
  // The parameters are split by type, so their order here does not matter to the host: the sphere
  // id is ints[2] and the viewport name strings[0].
  return status(TERRAIN_ADD_SPHERE_TO_VIEWPORT, {sphereId}, {}, {viewport});
}

int removeSphereFromViewport(const std::string& viewport, int sphereId)
{
  return status(TERRAIN_REMOVE_SPHERE_FROM_VIEWPORT, {sphereId}, {}, {viewport});
}

int findSphere(const std::string& name, int* sphereId)
{
  // The request looks just like createSphere's; only the selector makes it a lookup.
  return status(TERRAIN_FIND_SPHERE, {}, {}, {name}, {sphereId});
}

int addTextureLayer(int lead, int rasterSetId, const std::string& layerName, int* layerId)
{
  // lead fills ints[2] and pushes the raster set id to ints[3]. The overloads without it send 0,
  // so the host meets one layout either way.
  return status(TERRAIN_ADD_TEXTURE_LAYER, {lead, rasterSetId}, {}, {layerName}, {layerId});
}

int addTextureLayer(RasterSetId_t rasterSetId, const std::string& layerName, int* layerId)
{
  // The extra argument picks the four-parameter overload, so this is not recursion. The remove,
  // active, cloud and altitude layer pairs below follow the same pattern.
  return addTextureLayer(0, rasterSetId, layerName, layerId);
}

int removeTextureLayer(int lead, int layerId)
{
  return status(TERRAIN_REMOVE_TEXTURE_LAYER, {lead, layerId});
}

int removeTextureLayer(LayerId_t layerId)
{
  return removeTextureLayer(0, layerId);
}

int setTextureLayerActive(int lead, int layerId, bool active)
{
  return status(TERRAIN_SET_TEXTURE_LAYER_ACTIVE, {lead, layerId, active ? 1 : 0});
}

int setTextureLayerActive(LayerId_t layerId, bool active)
{
  return setTextureLayerActive(0, layerId, active);
}

int setTextureLayerTransparency(int lead, int layerId, double value)
{
  // The value goes out unchanged under the opacity selector, with no conversion between
  // transparency and opacity: 0.25 is sent as 0.25.
  return status(TERRAIN_SET_TEXTURE_LAYER_OPACITY, {lead, layerId}, {value});
}

int setTextureLayerOpacity(LayerId_t layerId, double scalar)
{
  return setTextureLayerTransparency(0, layerId, scalar);
}

int setTextureLayerCloudTransparency(int lead, int layerId, bool useCloudTransparency, int opaqueThreshold,
                                     int clearThreshold)
{
  // Both thresholds are sent even when the flag is off, and neither their range nor their order is
  // checked. The ints are {15, 1, lead, layerId, flag, opaqueThreshold, clearThreshold}.
  return status(TERRAIN_SET_TEXTURE_LAYER_CLOUD_TRANSPARENCY,
                {lead, layerId, useCloudTransparency ? 1 : 0, opaqueThreshold, clearThreshold});
}

int setTextureLayerCloudTransparency(LayerId_t layerId, bool useCloudTransparency, int opaqueThreshold,
                                     int clearThreshold)
{
  return setTextureLayerCloudTransparency(0, layerId, useCloudTransparency, opaqueThreshold, clearThreshold);
}

int setTextureLayerWaterMask(int lead, int layerId, bool on)
{
  return status(TERRAIN_SET_TEXTURE_LAYER_WATER_MASK, {lead, layerId, on ? 1 : 0});
}

int addAltitudeLayer(int lead, int rasterSetId, const std::string& layerName, int* layerId)
{
  // The layout matches addTextureLayer, with the selector deciding which kind of layer the raster
  // set becomes.
  return status(TERRAIN_ADD_ALTITUDE_LAYER, {lead, rasterSetId}, {}, {layerName}, {layerId});
}

int addAltitudeLayer(RasterSetId_t rasterSetId, const std::string& layerName, int* layerId)
{
  return addAltitudeLayer(0, rasterSetId, layerName, layerId);
}

int removeAltitudeLayer(int lead, int layerId)
{
  return status(TERRAIN_REMOVE_ALTITUDE_LAYER, {lead, layerId});
}

int removeAltitudeLayer(LayerId_t layerId)
{
  return removeAltitudeLayer(0, layerId);
}

int setAltitudeLayerActive(int lead, int layerId, bool active)
{
  return status(TERRAIN_SET_ALTITUDE_LAYER_ACTIVE, {lead, layerId, active ? 1 : 0});
}

int setAltitudeLayerActive(LayerId_t layerId, bool active)
{
  return setAltitudeLayerActive(0, layerId, active);
}

int setTextureLayerAltitude(LayerId_t layerId, double altitude)
{
  // This selector takes no lead, so the layer id sits in ints[2] and not in ints[3] as for the
  // other texture layer setters. Adding a leading 0 for symmetry would make the host read 0 as the
  // layer.
  return status(TERRAIN_SET_TEXTURE_LAYER_ALTITUDE, {layerId}, {altitude});
}

int getTerrainLayers(std::vector<int>& layerIds)
{
  // The host fills the caller's vector during the call through an untyped pointer, so the element
  // type must stay int to match what it writes.
  return status(TERRAIN_GET_TERRAIN_LAYERS, {}, {}, {}, {&layerIds});
}

std::string getLayerName(LayerId_t layerId)
{
  return text(TERRAIN_GET_LAYER_NAME, {layerId});
}

bool getTextureLayerActive(LayerId_t layerId)
{
  // The answer shares the slot that status presets to 1, so an unanswered call reads as active.
  // Values other than 1 count as inactive.
  return status(TERRAIN_GET_TEXTURE_LAYER_ACTIVE, {layerId}) == 1;
}

double getTextureLayerOpacity(LayerId_t layerId)
{
  // Unanswered, the opacity reads as 1.0.
  return number(TERRAIN_GET_TEXTURE_LAYER_OPACITY, {layerId}, 1.0);
}

double getTextureLayerAltitude(LayerId_t layerId)
{
  // The fallback is 1.0 here too, so a result of 1.0 does not prove that the layer has that
  // altitude.
  return number(TERRAIN_GET_TEXTURE_LAYER_ALTITUDE, {layerId}, 1.0);
}

std::string getTextureLayerFilenameOrUrl(LayerId_t layerId)
{
  return text(TERRAIN_GET_TEXTURE_LAYER_FILENAME_OR_URL, {layerId});
}

int setTextureLayerTransparency(int layerId, double value)
{
  // Three functions form a chain: this one calls setTextureLayerOpacity, which calls the
  // three-parameter setTextureLayerTransparency with lead 0. The argument count keeps the two
  // overloads apart and the chain from looping, and the value passes through unchanged.
  return setTextureLayerOpacity(layerId, value);
}

double getTextureLayerTransparency(int layerId)
{
  // Returns the opacity as it is, matching the setter above, so a value that was set and kept by
  // the host reads back the same.
  return getTextureLayerOpacity(layerId);
}

int addSqliteDbFileRasterSet(const std::string& dbFileName, int* rasterSetId, const std::string& tableName)
{
  // The file name must come first and the table name second, since the host sees two plain
  // strings.
  return status(TERRAIN_ADD_SQLITE_DB_FILE_RASTER_SET, {}, {}, {dbFileName, tableName}, {rasterSetId});
}

int addOgcWmsRasterSet(const std::string& source, double value1, double value2, double value3, double value4,
                       int* rasterSetId)
{
  // The four values keep their parameter order in doubles[0] to doubles[3].
  return status(TERRAIN_ADD_OGC_WMS_RASTER_SET, {}, {value1, value2, value3, value4}, {source}, {rasterSetId});
}

int addProjectedTextureRasterSet(const std::string& source, int* rasterSetId)
{
  return status(TERRAIN_ADD_PROJECTED_TEXTURE_RASTER_SET, {}, {}, {source}, {rasterSetId});
}

int addGeoreferencedFileRasterSet(const std::string& fileName, bool srcAlpha, bool dstAlpha, const std::string& srcSrs,
                                  int* rasterSetId)
{
  // The alpha flags take ints[2] and ints[3], source before destination; the strings carry the
  // file name and then the reference system.
  return status(TERRAIN_ADD_GEOREFERENCED_FILE_RASTER_SET, {srcAlpha ? 1 : 0, dstAlpha ? 1 : 0}, {}, {fileName, srcSrs},
                {rasterSetId});
}

int addTimedGroupRasterSet(const std::string& source, int* rasterSetId)
{
  return status(TERRAIN_ADD_TIMED_GROUP_RASTER_SET, {}, {}, {source}, {rasterSetId});
}

int addSimpleWaveRasterSet(double value1, double value2, double value3, double value4, int* rasterSetId)
{
  return status(TERRAIN_ADD_SIMPLE_WAVE_RASTER_SET, {}, {value1, value2, value3, value4}, {}, {rasterSetId});
}

int addSqliteDbFileRasterSetCache(const std::string& dbFileName, int* rasterSetId, int cacheArg)
{
  // cacheArg goes to ints[2] although it is the last parameter. No table name is sent, unlike in
  // addSqliteDbFileRasterSet.
  return status(TERRAIN_ADD_SQLITE_DB_FILE_RASTER_SET_CACHE, {cacheArg}, {}, {dbFileName}, {rasterSetId});
}

int addPluginRasterSet(const std::string& first, const std::string& second, int* rasterSetId)
{
  return status(TERRAIN_ADD_PLUGIN_RASTER_SET, {}, {}, {first, second}, {rasterSetId});
}

// The pointer list mixes directions: pointers[0] is the input texture id, the address of this
// call's own copy, and pointers[1] is where the new raster set id is written.
int addInMemoryGeographicRasterSet(TextureId_t textureId, double minLat, double maxLat, double minLon, double maxLon,
                                   bool spansLon180, int* rasterSetId)
{
  // The 64-bit texture id travels by address, as entity identifiers do.
  return status(TERRAIN_ADD_IN_MEMORY_GEOGRAPHIC_RASTER_SET, {spansLon180 ? 1 : 0}, {minLat, maxLat, minLon, maxLon}, {},
                {&textureId, rasterSetId});
}

int addOrUpdateGeographicRaster(long* textureId, const std::string& name, double* bounds, bool flag, void* pixels,
                                int a, int b, int c, unsigned int d, unsigned int e)
{
  // The bounds travel as a raw pointer, not in the doubles list, and no length is sent for them as
  // such. Both bounds and pixels must therefore stay valid and large enough for the whole call.
  // The ints are {31, 1, flag, a, b, c, d, e}, with the unsigned pair converted by toInt.
  return status(TERRAIN_ADD_OR_UPDATE_GEOGRAPHIC_RASTER, {flag ? 1 : 0, a, b, c, toInt(d), toInt(e)}, {}, {name},
                {textureId, bounds, pixels});
}

int setRasterSetExtents(RasterSetId_t rasterSetId, double minLat, double maxLat, double minLon, double maxLon,
                        bool spansLon180)
{
  // The bounds use the same order as addInMemoryGeographicRasterSet, both latitudes before both
  // longitudes. The flag follows the id, giving ints {39, 1, rasterSetId, flag}.
  return status(TERRAIN_SET_RASTER_SET_EXTENTS, {rasterSetId, spansLon180 ? 1 : 0}, {minLat, maxLat, minLon, maxLon});
}

int removeRasterSet(RasterSetId_t rasterSetId)
{
  return status(TERRAIN_REMOVE_RASTER_SET, {rasterSetId});
}

double getLayerOption(LayerId_t layerId, LayerOptionName opt)
{
  // The request is {41, layerId, opt}. The fallback is 0.0, unlike the 1.0 of the opacity and
  // altitude getters.
  return number(TERRAIN_GET_LAYER_OPTION, {layerId, opt}, 0.0);
}

int setLayerOption(LayerId_t layerId, LayerOptionName opt, double value)
{
  // As a status call this has the preset in ints[1], so the option sits in ints[3], one place
  // later than in getLayerOption.
  return status(TERRAIN_SET_LAYER_OPTION, {layerId, opt}, {value});
}

std::string getLayerOptionString(LayerId_t layerId, LayerOptionName opt)
{
  return text(TERRAIN_GET_LAYER_OPTION_STRING, {layerId, opt});
}

int setLayerOptionString(LayerId_t layerId, LayerOptionName opt, const std::string& value)
{
  // The text variants have selectors of their own and carry the value in strings[0], so an option
  // is read and written by the pair that fits its type.
  return status(TERRAIN_SET_LAYER_OPTION_STRING, {layerId, opt}, {}, {value});
}

int setLayerOptionBool(LayerId_t layerId, LayerOptionName opt, bool value)
{
  // Bool options have no selector; they are stored as the numbers 1.0 and 0.0 through the numeric
  // setter, whose status is returned.
  return setLayerOption(layerId, opt, value ? 1.0 : 0.0);
}

bool getLayerOptionBool(LayerId_t layerId, LayerOptionName opt)
{
  // Any nonzero number counts as true, so an option set to 0.5 through setLayerOption reads as
  // true. An unanswered call gives the preset 0.0 and therefore false.
  return getLayerOption(layerId, opt) != 0.0;
}

}
