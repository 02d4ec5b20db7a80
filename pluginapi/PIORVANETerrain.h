#pragma once

#include <cstdint>
#include <string>
#include <vector>

/**
 * The main program's map: its terrain configuration, the raster sets
 * (image and elevation sources), the texture (imagery) and altitude
 * (elevation) layers built on them, their options, and the spheres on which
 * the layers lie. Status calls answer 0 on success and a non-zero value on
 * failure, and 1 when no host answers; an identifier out-parameter is written
 * by the host on success only. Most layer calls come as a long overload,
 * whose leading int the host ignores, and a short one that sends 0 there.
 */
namespace PIORVANE
{

/// A registered raster set.
typedef int32_t RasterSetId_t;
/// A texture or altitude layer.
typedef int32_t LayerId_t;
/// An in-memory texture used as a raster source.
typedef int64_t TextureId_t;

/// Which faces of a sphere are drawn.
enum PISphereFacingMode_t : int
{
  PI_SPHEREFACE_FRONT = 0,
  PI_SPHEREFACE_BACK = 1,
  PI_SPHEREFACE_FRONTANDBACK = 2
};

/// The per-layer options; numeric ones travel as a double, text ones as a string.
enum LayerOptionName : int
{
  LAYEROPT_NAME = 0,
  LAYEROPT_AUTORELOAD = 1,
  LAYEROPT_VISIBLE = 2,
  LAYEROPT_OPACITY = 3,
  LAYEROPT_ALTITUDE = 4,
  LAYEROPT_SUPPORT_LAYERMANAGER = 5,
  LAYEROPT_LAYERMANAGER_SET_VISIBILITY = 6,
  LAYEROPT_LAYERMANAGER_SET_OPACITY = 7,
  LAYEROPT_LAYERMANAGER_TOOLTIP = 8
};

// Terrain configuration and spheres.

/// Loads a terrain configuration file.
int loadTerrainConfiguration(const std::string& filename);
/// Creates a named sphere; its id goes to sphereId.
int createSphere(const std::string& name, int* sphereId);
/// Deletes a sphere.
int deleteSphere(int sphereId);
/// Deletes every sphere.
int deleteAllSpheres();
/// Sets a sphere's radius.
int setSphereRadius(int sphereId, double radius);
/// Sets the radius with which a sphere culls behind the horizon.
int setSphereHorizonCullingRadius(int sphereId, double radius);
/// Sets which faces of a sphere are drawn.
int setSphereFacingMode(int sphereId, PISphereFacingMode_t mode);
/// Draws a sphere semi-transparent or opaque.
int setSphereSemiTransparent(int sphereId, bool on);
/// Shows a sphere in the named viewport.
int addSphereToViewport(const std::string& viewport, int sphereId);
/// Hides a sphere from the named viewport.
int removeSphereFromViewport(const std::string& viewport, int sphereId);
/// Finds a sphere by name; its id goes to sphereId.
int findSphere(const std::string& name, int* sphereId);

// Texture and altitude layers.

/// Adds a texture layer on a raster set; its id goes to layerId.
int addTextureLayer(int lead, int rasterSetId, const std::string& layerName, int* layerId);
/// Adds a texture layer on a raster set; its id goes to layerId.
int addTextureLayer(RasterSetId_t rasterSetId, const std::string& layerName, int* layerId);
/// Removes a texture layer.
int removeTextureLayer(int lead, int layerId);
/// Removes a texture layer.
int removeTextureLayer(LayerId_t layerId);
/// Shows or hides a texture layer.
int setTextureLayerActive(int lead, int layerId, bool active);
/// Shows or hides a texture layer.
int setTextureLayerActive(LayerId_t layerId, bool active);
/// Sets a texture layer's opacity (the value passes unchanged, it is not inverted).
int setTextureLayerTransparency(int lead, int layerId, double value);
/// Sets a texture layer's opacity.
int setTextureLayerOpacity(LayerId_t layerId, double scalar);
/// Makes a texture layer's clouds transparent between the thresholds.
int setTextureLayerCloudTransparency(int lead, int layerId, bool useCloudTransparency, int opaqueThreshold,
                                     int clearThreshold);
/// Makes a texture layer's clouds transparent between the thresholds.
int setTextureLayerCloudTransparency(LayerId_t layerId, bool useCloudTransparency, int opaqueThreshold,
                                     int clearThreshold);
/// Switches a texture layer's water mask.
int setTextureLayerWaterMask(int lead, int layerId, bool on);
/// Adds an altitude layer on a raster set; its id goes to layerId.
int addAltitudeLayer(int lead, int rasterSetId, const std::string& layerName, int* layerId);
/// Adds an altitude layer on a raster set; its id goes to layerId.
int addAltitudeLayer(RasterSetId_t rasterSetId, const std::string& layerName, int* layerId);
/// Removes an altitude layer.
int removeAltitudeLayer(int lead, int layerId);
/// Removes an altitude layer.
int removeAltitudeLayer(LayerId_t layerId);
/// Uses or ignores an altitude layer.
int setAltitudeLayerActive(int lead, int layerId, bool active);
/// Uses or ignores an altitude layer.
int setAltitudeLayerActive(LayerId_t layerId, bool active);
/// Sets the altitude at which a texture layer is drawn.
int setTextureLayerAltitude(LayerId_t layerId, double altitude);
/// Fills layerIds with the ids of every layer.
int getTerrainLayers(std::vector<int>& layerIds);
/// A layer's name; empty when unanswered.
std::string getLayerName(LayerId_t layerId);
/// Whether a texture layer is shown: only a host answer of exactly 1 is true; true when unanswered.
bool getTextureLayerActive(LayerId_t layerId);
/// A texture layer's opacity; 1.0 when unanswered.
double getTextureLayerOpacity(LayerId_t layerId);
/// The altitude at which a texture layer is drawn; 1.0 when unanswered.
double getTextureLayerAltitude(LayerId_t layerId);
/// The file or address a texture layer reads; empty when unanswered.
std::string getTextureLayerFilenameOrUrl(LayerId_t layerId);
/// Sets a texture layer's opacity, as setTextureLayerOpacity.
int setTextureLayerTransparency(int layerId, double value);
/// A texture layer's opacity, as getTextureLayerOpacity.
double getTextureLayerTransparency(int layerId);

// Raster sets; each add call writes the new raster set's id to rasterSetId.

/// Registers a raster set read from a table of a database file.
int addSqliteDbFileRasterSet(const std::string& dbFileName, int* rasterSetId, const std::string& tableName = "default");
/// Registers a raster set served over the network.
int addOgcWmsRasterSet(const std::string& source, double value1, double value2, double value3, double value4,
                       int* rasterSetId);
/// Registers a projected texture raster set.
int addProjectedTextureRasterSet(const std::string& source, int* rasterSetId);
/// Registers a raster set read from a georeferenced file.
int addGeoreferencedFileRasterSet(const std::string& fileName, bool srcAlpha, bool dstAlpha, const std::string& srcSrs,
                                  int* rasterSetId);
/// Registers a raster set of images grouped by time.
int addTimedGroupRasterSet(const std::string& source, int* rasterSetId);
/// Registers a generated wave raster set.
int addSimpleWaveRasterSet(double value1, double value2, double value3, double value4, int* rasterSetId);
/// Registers a database raster set with a cache argument.
int addSqliteDbFileRasterSetCache(const std::string& dbFileName, int* rasterSetId, int cacheArg);
/// Registers a raster set served by a plug-in.
int addPluginRasterSet(const std::string& first, const std::string& second, int* rasterSetId);
/// Registers an in-memory texture as a geographic raster set within the bounds (radians).
int addInMemoryGeographicRasterSet(TextureId_t textureId, double minLat, double maxLat, double minLon, double maxLon,
                                   bool spansLon180, int* rasterSetId);
/// Adds or updates a geographic raster from the caller's pixels.
int addOrUpdateGeographicRaster(long* textureId, const std::string& name, double* bounds, bool flag, void* pixels,
                                int a, int b, int c, unsigned int d, unsigned int e);
/// Sets the bounds (radians) of a raster set.
int setRasterSetExtents(RasterSetId_t rasterSetId, double minLat, double maxLat, double minLon, double maxLon,
                        bool spansLon180);
/// Removes a raster set.
int removeRasterSet(RasterSetId_t rasterSetId);

// Layer options.

/// A numeric layer option; 0.0 when unanswered.
double getLayerOption(LayerId_t layerId, LayerOptionName opt);
/// Sets a numeric layer option.
int setLayerOption(LayerId_t layerId, LayerOptionName opt, double value);
/// A text layer option; empty when unanswered.
std::string getLayerOptionString(LayerId_t layerId, LayerOptionName opt);
/// Sets a text layer option.
int setLayerOptionString(LayerId_t layerId, LayerOptionName opt, const std::string& value);
/// Sets a numeric layer option to 1.0 (true) or 0.0 (false).
int setLayerOptionBool(LayerId_t layerId, LayerOptionName opt, bool value);
/// True when the numeric layer option is not 0.0 (a NaN counts as true); false when unanswered.
bool getLayerOptionBool(LayerId_t layerId, LayerOptionName opt);

}
