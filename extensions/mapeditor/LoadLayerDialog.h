#pragma once

#include <memory>
#include <QDialog>
#include <osg/observer_ptr>
#include "extensions/mapeditor/UrlHistory.h"
#include "extensions/mapeditor/WebMaps.h"
#include "extensions/mapeditor/layers/LayerMaker.h"

class QCompleter;
class QHideEvent;
class QListWidgetItem;
namespace osgEarth { class Map; }

namespace Orvane { namespace MapEditor {

class Ui_LoadLayerDialog;
class WmsCapabilitiesQuery;

/**
 * Adds one new layer, or one per file picked with "Load Files", to a map: an image or elevation layer
 * read from a file, a tile service, a WMS server or a predefined web map, or a feature layer read from
 * a shape file. The kind of layer decides which drivers are offered; the driver decides which entries
 * and attributes show. A successful add clears the name and closes the dialog; a failed one says so and
 * leaves it open. Addresses of the WMS servers asked and of the map services added are remembered. The
 * dialog collects what the user asks; the layer maker makes and adds the layers, the capabilities query
 * asks a WMS server for its layers, and the URL history remembers the addresses.
 */
class LoadLayerDialog : public QDialog
{
  Q_OBJECT

public:
  /// Adds to the map (observed, not kept alive); starts on the image kind.
  LoadLayerDialog(osgEarth::Map* map, QWidget* parent);
  ~LoadLayerDialog() override;

  /// Adds to another map (null for none).
  void setMap(osgEarth::Map* map);
  /// Offers the drivers of the layer kind (a MapDataModel::MapChildren value) and names it in the title.
  void setLayerType(int layerType);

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
  void addDriver_(LayerMaker::Driver driver, const QString& description, int refreshDefault);
  /// Shows the URL entry, the file entry and the "Load Files" button as asked.
  void updateFileUrlVisible_(bool url, bool file, bool loadFiles);
  /// The file name when the file entry is chosen, else the URL when that is chosen, else empty.
  QString getFileOrUrl_() const;
  /// Remembers the URL, once, and offers it in the URL entry.
  void addUrlToHistory_(const QString& url);
  /// What the form asks of the driver's layer of the source.
  LayerRequest request_(LayerMaker::Driver driver, const QString& source) const;
  /// Adds the layer of the current driver for the source, unless there is no map; errors are reported,
  /// the dialog goes on.
  void loadLayer_(const QString& source);
  /// Adds the layer of the driver for the source: a success clears the name and closes the dialog, a
  /// failure says so in a box.
  void addLayer_(LayerMaker::Driver driver, const QString& source);
  /// Lists the WMS layers the server answered.
  void listWmsLayers_();
  void moveUpOne_(QListWidgetItem* item);
  void moveDownOne_(QListWidgetItem* item);

  osg::observer_ptr<osgEarth::Map> map_;
  int layerType_ = 0;
  std::unique_ptr<Ui_LoadLayerDialog> ui_;
  WebMaps webMaps_;
  LayerMaker maker_{webMaps_};
  UrlHistory urlHistory_{this};
  QCompleter* urlCompleter_ = nullptr;
  QString lastDriverName_;
  QString fileFilter_;
  int lastUrlIndex_ = -1;
  /// The WMS server's answer the list was made from, for the advanced choices of every selection: null
  /// until a request succeeds, and again once the list is cleared.
  std::unique_ptr<WmsCapabilitiesQuery> wmsQuery_;
};

} }
