#pragma once

#include <memory>
#include <set>
#include <string>
#include <QDialog>
#include <osg/observer_ptr>
#include "extensions/mapeditor/WebMaps.h"

class QComboBox;
namespace osgEarth { class ElevationLayer; class FeatureModelLayer; class ImageLayer; class Layer; class Map; }

namespace Orvane { namespace MapEditor {

class Ui_LoadLayerDialog;

/**
 * Adds one new layer, or one per file picked with "Load Files", to a map: an image or elevation layer
 * read from a file or from a predefined web map, or a feature layer read from a shape file. The kind of
 * layer decides which drivers are offered; the driver decides which entries and attributes show. A
 * successful add clears the name and closes the dialog; a failed one says so and leaves it open.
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

private slots:
  /// Asks for several files and adds each with the current driver.
  void addMultipleLayerFiles_();
  /// Shows the entries and attributes of the driver at the index.
  void layerDriverChanged_(int index);
  /// Adds the layer of the file or URL entered.
  void loadLayerPressed_();
  /// Remembers the driver the user chose for the next dialog.
  void saveLayerTypeToSettings_(const QString& driverName);

private:
  /// Rebuilds the driver list and the web-map lists for the layer kind.
  void changeLayerDrivers_(int layerType);
  /// Adds a driver item with its user data, refresh default and tool tip.
  void addDriver_(DriverType driver, const QString& description, int refreshDefault);
  /// Shows the URL entry, the file entry and the "Load Files" button as asked.
  void updateFileUrlVisible_(bool url, bool file, bool loadFiles);
  /// The file name when the file entry is chosen, else the URL when that is chosen, else empty.
  QString getFileOrUrl_() const;
  /// The typed name, or else the file's base name made unique among the names this dialog gave.
  std::string layerName_(const QString& source);
  /// Adds the layer of the current driver for the source; errors are reported, the dialog goes on.
  void loadLayer_(const QString& source);

  /// The builders of the drivers: each makes its layer and reports a failure in a box with its title.
  void addFileLayer_(DriverType driver, const QString& source);
  void addShapefileLayer_(const QString& source);
  void addWebMapLayer_(const QComboBox& choice, const std::map<std::string, MapLayerInfo>& layers,
    bool userDefined, const QString& failureTitle);

  /// Configures, opens and adds the layer of the dialog's kind; 0 when it was added, else 1. A layer
  /// that fails after it was added is taken out of the map again.
  int addLayer_(osgEarth::Layer* layer, const char* kindText);

  osg::observer_ptr<osgEarth::Map> map_;
  int layerType_ = 0;
  int nameCounter_ = 0;
  std::unique_ptr<Ui_LoadLayerDialog> ui_;
  std::set<std::string> usedLayerNames_;
  WebMaps webMaps_;
  QString lastDriverName_;
  QString fileFilter_;
};

} }
