#pragma once

#include <memory>
#include <set>
#include <string>
#include <QDialog>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "extensions/mapeditor/WebMaps.h"

class QCompleter;
class QHideEvent;
class QListWidgetItem;
namespace osgEarth {
class CachePolicy;
class ElevationLayer;
class FeatureModelLayer;
class ImageLayer;
class Layer;
class Map;
namespace WMS { class Capabilities; class Layer; }
}

namespace Orvane { namespace MapEditor {

class Ui_LoadLayerDialog;

/**
 * Adds one new layer, or one per file picked with "Load Files", to a map: an image or elevation layer
 * read from a file, a tile service, a WMS server or a predefined web map, or a feature layer read from
 * a shape file. The kind of layer decides which drivers are offered; the driver decides which entries
 * and attributes show. A successful add clears the name and closes the dialog; a failed one says so and
 * leaves it open. Addresses of the WMS servers asked and of the map services added are remembered.
 */
class LoadLayerDialog : public QDialog
{
  Q_OBJECT

public:
  /// The drivers, the user data of the driver list's items.
  enum DriverType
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

  /// Adds to the map (observed, not kept alive); starts on the image kind.
  LoadLayerDialog(osgEarth::Map* map, QWidget* parent);
  ~LoadLayerDialog() override;

  /// Adds to another map (null for none).
  void setMap(osgEarth::Map* map);
  /// Offers the drivers of the layer kind (a MapDataModel::MapChildren value) and names it in the title.
  void setLayerType(int layerType);
  /// The translated name of the layer kind: "Image", "Elevation", "Model", "Other"; empty for others.
  static QString getLayerTypeString(int layerType);

protected:
  /// Forgets the WMS server's layers.
  void hideEvent(QHideEvent* event) override;

private slots:
  /// Asks for several files and adds each with the current driver.
  void addMultipleLayerFiles_();
  /// Shows the entries and attributes of the driver at the index.
  void layerDriverChanged_(int index);
  /// Adds the layer of the file or URL entered.
  void loadLayerPressed_();
  /// Empties the WMS layer list and the advanced choices and shows the instruction.
  void clearWmsCapabilities_();
  /// Asks the WMS server of the URL entry for its capabilities and lists its layers.
  void capabilitiesRequest_();
  /// Enables Ok only on the WMS page with at least one WMS layer selected.
  void wmsOkButtonCheck_();
  /// Adds the selected WMS layers of the server in the URL entry.
  void wmsQuickAdd_();
  /// Moves the rows from the first to the last selected one up, or down, by one.
  void moveUpAll_();
  void moveDownAll_();
  /// Offers the formats, styles and SRS names that the server's capabilities, as last read, give the
  /// selected layers, when the advanced options are shown or when forced.
  void wmsFillAdvanced_(bool force = false);
  /// Rebuilds the driver list and the web-map lists for the layer kind.
  void changeLayerDrivers_(int layerType);
  /// Remembers the driver the user chose for the next dialog.
  void saveLayerTypeToSettings_(const QString& driverName);
  /// Forgets every remembered URL.
  void clearHistory_();
  /// A typed ArcGIS address takes precedence over the predefined maps.
  void updateArcGisComboBoxEnabled_(const QString& url);

private:
  /// Adds a driver item with its user data, refresh default and tool tip.
  void addDriver_(DriverType driver, const QString& description, int refreshDefault);
  /// Shows the URL entry, the file entry and the "Load Files" button as asked.
  void updateFileUrlVisible_(bool url, bool file, bool loadFiles);
  /// The file name when the file entry is chosen, else the URL when that is chosen, else empty.
  QString getFileOrUrl_() const;

  /// The name for a layer of the source when the name field is empty.
  std::string getSuggestedLayerName_(const QString& source);
  std::string getFileBaseName_(const QString& path);
  std::string getFriendlyUrlName_(const QString& url);
  /// The typed name, or else the suggested one.
  std::string layerName_(const QString& source);
  /// Appends the remembered URLs to the URL entry.
  void populateComboBoxWithUrlHistory_();
  /// Remembers the URL, once.
  void addUrlToHistory_(const QString& url);
  /// The cache usage and maximum age chosen.
  void getCachePolicy_(osgEarth::CachePolicy& policy) const;
  /// Adds the layer of the current driver for the source; errors are reported, the dialog goes on.
  void loadLayer_(const QString& source);

  /// The builders of the drivers: each makes its layer and reports a failure in a box with its title.
  void addDBLayer_(const QString& source, int layerType);
  void addTMSLayer_(const QString& source, int layerType);
  void addGDALLayer_(const QString& source, int layerType);
  void addMBLayer_(const QString& source, int layerType);
  void addXYZLayer_(const QString& source, int layerType);
  void addReadyMapLayer_();
  void addArcGisLayer_(const QString& source);
  void addWeatherLayer_();
  void addUserLayer_();
  void addTilePackageLayer_(const QString& source);
  void addShapefileLayer_(const QString& source);
  void addWMSLayer_(const QString& address);
  /// A WMS layer of the predefined map, in png unless the map names another format and format is empty.
  void addPredefinedWmsLayer_(const MapLayerInfo& info, const std::string& format, const QString& failureTitle);

  /// The shared add steps: configure, open and add the layer; 0 when it was added, else 1. A layer that
  /// fails after it was added is taken out of the map again.
  int addImageLayer_(osgEarth::ImageLayer* layer);
  int addElevationLayer_(osgEarth::ElevationLayer* layer);
  int addFeatureLayer_(osgEarth::FeatureModelLayer* layer);
  /// The image or elevation add by the layer's kind; 1 for a null layer or a kind the driver does not build.
  int addTileLayer_(osgEarth::Layer* layer);
  /// Opens and adds the layer, reporting a failure with the kind's text.
  int openAndAdd_(osgEarth::Layer* layer, const char* kindText);

  /// Lists the WMS layer and its children that have a name, a title or an abstract.
  void addNamedLayersToList_(const osgEarth::WMS::Layer& layer);
  void moveUpOne_(QListWidgetItem* item);
  void moveDownOne_(QListWidgetItem* item);
  void removeMissingStyles_(std::vector<std::string>& styles, const osgEarth::WMS::Layer& layer) const;
  void removeMissingSrs_(std::vector<std::string>& srs, const osgEarth::WMS::Layer& layer) const;

  osg::observer_ptr<osgEarth::Map> map_;
  int layerType_ = 0;
  int nameCounter_ = 0;
  std::unique_ptr<Ui_LoadLayerDialog> ui_;
  std::set<std::string> usedLayerNames_;
  QCompleter* urlCompleter_ = nullptr;
  WebMaps webMaps_;
  QString lastDriverName_;
  QString fileFilter_;
  int lastUrlIndex_ = -1;
  /// What the WMS server of the last capabilities request offers, for the advanced choices of every
  /// selection: null until a request succeeds, and again once the list is cleared.
  osg::ref_ptr<osgEarth::WMS::Capabilities> wmsCapabilities_;
};

} }
