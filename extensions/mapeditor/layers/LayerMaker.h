#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>
#include <QCoreApplication>
#include <QString>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include <osgEarth/CachePolicy>

namespace osgEarth { class Layer; class Map; }

namespace Orvane::MapEditor
{

class WebMaps;

/// One WMS layer asked of a server: its name and its title.
struct WmsLayerChoice
{
  QString name;
  QString title;
};

/**
 * What the user asked of one new layer, as the load-layer dialog collects it: the source, the name and
 * the choices of every driver's page. Each driver reads the fields it needs and leaves the others.
 */
struct LayerRequest
{
  /// The layer kind of the map data model (kelQt::MapDataModel::MapChildren).
  int layerType = 0;
  /// The file or URL entered; empty for none.
  QString source;
  /// Whether the source was entered as a URL, for the name suggested when none is typed.
  bool sourceIsUrl = false;
  /// The name typed; empty to have one suggested.
  QString name;
  /// The entry chosen in the driver's list of predefined web maps.
  QString predefinedMap;
  /// Image layers: whether they get an alpha colour filter.
  bool alphaColorFilter = false;
  /// Image and elevation layers: whether, and every how many minutes, their data are fetched again.
  bool refresh = false;
  int refreshMinutes = 0;
  /// Feature layers: their cache use.
  osgEarth::CachePolicy cachePolicy;
  /// GDAL: the interpolation (an osgEarth::GDAL::RasterInterpolation) and the highest level of data, 0
  /// for the file's own.
  int gdalInterpolation = 0;
  unsigned gdalMaxDataLevel = 0;
  /// The tile formats that override the services' own; empty for theirs.
  std::string mbTilesFormat;
  std::string tmsFormat;
  std::string xyzFormat;
  /// TMS: the service type; empty for the default.
  std::string tmsType;
  /// XYZ: the profile the tiles are laid out in, and whether their rows count from the bottom.
  std::string xyzProfile;
  bool xyzInvertY = false;
  /// Shape files: the stroke of their lines.
  osg::Vec4f lineColor{1.0f, 1.0f, 1.0f, 1.0f};
  float lineWidth = 1.0f;
  unsigned short lineStipple = 0xFFFF;
  /// WMS: the layers chosen, in the order asked, and the format ("png" or "image/png"), style and SRS
  /// chosen among the server's; empty for the server's default.
  std::vector<WmsLayerChoice> wmsLayers;
  QString wmsFormat;
  QString wmsStyle;
  QString wmsSrs;
};

/**
 * Makes the layers of the load-layer dialog's drivers and adds them to a map. Each driver is one row of
 * a table: its name, what a request must hold for it, and how it builds its layer; one mechanism then
 * finishes every layer by its kind (the alpha colour filter of an image layer, the refresh interval of a
 * tile layer, the cache policy of a feature layer), opens it and adds it, taking it out of the map again
 * when it fails there. Failures are reported on the console in two lines (what failed, then the kind of
 * failure and why). The names of the layers added are remembered, so that a name suggested for a source
 * without one typed is not given twice.
 */
class LayerMaker
{
  Q_DECLARE_TR_FUNCTIONS(LayerMaker)

public:
  /// The drivers, in the order of their rows.
  enum Driver
  {
    DRIVER_DB = 0,
    DRIVER_WMS,
    DRIVER_TMS,
    DRIVER_GDAL,
    DRIVER_MBTILES,
    DRIVER_READYMAP,
    DRIVER_ARCGIS,
    DRIVER_WEATHER,
    DRIVER_XYZ,
    DRIVER_TILE_PACKAGE,
    DRIVER_SHP,
    DRIVER_USER
  };

  /// What an add came to.
  enum class Outcome
  {
    /// The layer is on the map.
    ADDED,
    /// The layer could not be made, opened or added; the console says why.
    FAILED,
    /// The request lacks what the driver needs: nothing was tried.
    SKIPPED
  };

  /// Takes the predefined web maps from the list, which outlives the maker.
  explicit LayerMaker(const WebMaps& webMaps);

  /// The driver's translated name, as the driver list shows it.
  static QString driverName(Driver driver);
  /// The translated title of the box that tells of a failed add.
  static QString failureTitle(Driver driver);
  /// The translated name of the layer kind: "Image", "Elevation", "Model", "Other"; empty for others.
  static QString layerTypeName(int layerType);

  /// The driver's layer for the request, named and configured but neither finished nor opened: none when
  /// the request lacks what the driver needs, a null layer when the driver builds no layer of the kind.
  std::optional<osg::ref_ptr<osgEarth::Layer>> make(Driver driver, const LayerRequest& request);
  /// Makes the driver's layer for the request, finishes and opens it and adds it to the map (null for
  /// none, which fails the add).
  Outcome add(Driver driver, const LayerRequest& request, osgEarth::Map* map);

  /// The name for a layer of the request's source when none is typed: the host of a URL (the path of
  /// one without a host, the kind's name for text that is no URL) or the base name of a file, made
  /// distinct from the names of the layers added.
  std::string suggestedName(const LayerRequest& request);
  /// The name typed, or else the suggested one.
  std::string layerName(const LayerRequest& request);
  /// The name typed, or else the fallback.
  static std::string layerName(const LayerRequest& request, const std::string& fallback);
  /// The predefined web maps.
  const WebMaps& webMaps() const;

private:
  /// Opens the layer and adds it to the map, reporting a failure with the kind's text.
  Outcome openAndAdd_(osgEarth::Layer& layer, osgEarth::Map& map, const char* kindText);

  const WebMaps& webMaps_;
  std::set<std::string> usedNames_;
  int nameCounter_ = 0;
};

}
