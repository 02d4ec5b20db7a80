#include "extensions/mapeditor/LoadLayerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <osgEarth/ArcGISServer>
#include <osgEarth/ArcGISTilePackage>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/TMS>
#include <osgEarth/WMS>
#include <osgEarth/WMSImageLayer>
#include <osgEarth/XYZ>
#include "core/text/FilePatterns.h"
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"
#include "kelUtil/LayerFactory.h"
#include "kelUtil/ShapeFileLayerFactory.h"
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/GOG/Utils.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/ScopedOverrideCursor.h"
#include "ui_LoadLayerDialog.h"

namespace Orvane { namespace MapEditor {

namespace {

const QString URL_HISTORY_SETTING = QStringLiteral("Private/Load Layer Dialog/Url History");
const QString DRIVER_HISTORY_SETTING = QStringLiteral("Private/Load Layer Dialog/Last Driver Name");
const QString LAST_FILE_SETTING_NAME = QStringLiteral("Private/LastTerrainConfigDir");
const QString LAST_FILE_SETTING_VALUE = QStringLiteral("$(ORVANE_TERRAIN)");
const char* const SHP_FILE_PATTERN = "ESRI Shapefile (*.shp)\nAll Files (*)";
const char* const TILE_PACKAGE_FILE_PATTERN = "Tile Package Configuration (Conf.xml,conf.xml)\nAll Files (*)";
/// The WMS formats offered for image and for elevation layers; the entries at 0 and 4 are preferred.
const char* const IMAGE_FORMATS[] = {"png", "jpeg", "geotiff", "tiff", "image/png", "image/jpeg", "image/geotiff",
  "image/tiff"};
const char* const ELEVATION_FORMATS[] = {"tiff", "bil", "image/tiff", "image/bil"};
/// The roles of a WMS list item's layer name and title.
constexpr int WMS_NAME_ROLE = Qt::UserRole;
constexpr int WMS_TITLE_ROLE = Qt::UserRole + 1;
/// The role of a driver item's refresh default in minutes.
constexpr int REFRESH_ROLE = Qt::UserRole + 1;

/// The text of every failure box, translated when shown.
QString failedText()
{
  return LoadLayerDialog::tr("Loading of the layer failed.  Please see the console for more details.");
}

/// The layer kinds of the map data model.
constexpr int IMAGE = 0;
constexpr int ELEVATION = 1;
constexpr int MODEL = 2;

QString driverName(LoadLayerDialog::DriverType driver)
{
  switch (driver)
  {
  case LoadLayerDialog::DRIVER_DB: return QObject::tr("DB");
  case LoadLayerDialog::DRIVER_WMS: return QObject::tr("WMS");
  case LoadLayerDialog::DRIVER_TMS: return QObject::tr("TMS");
  case LoadLayerDialog::DRIVER_GDAL: return QObject::tr("GDAL");
  case LoadLayerDialog::DRIVER_MBTILES: return QObject::tr("MBTiles");
  case LoadLayerDialog::DRIVER_READYMAP: return QObject::tr("ReadyMap");
  case LoadLayerDialog::DRIVER_ARCGIS: return QObject::tr("ArcGIS");
  case LoadLayerDialog::DRIVER_WEATHER: return QObject::tr("Weather");
  case LoadLayerDialog::DRIVER_XYZ: return QObject::tr("XYZ");
  case LoadLayerDialog::DRIVER_TILE_PACKAGE: return QObject::tr("Tile Package");
  case LoadLayerDialog::DRIVER_SHP: return QObject::tr("SHP");
  case LoadLayerDialog::DRIVER_USER: return QObject::tr("User Defined");
  }
  return QString();
}

/// The interpolations offered, with the map library's value of each.
const std::pair<const char*, osgEarth::GDAL::RasterInterpolation> INTERPOLATIONS[] = {
  {QT_TR_NOOP("Average"), osgEarth::GDAL::INTERP_AVERAGE},
  {QT_TR_NOOP("Nearest"), osgEarth::GDAL::INTERP_NEAREST},
  {QT_TR_NOOP("Bilinear"), osgEarth::GDAL::INTERP_BILINEAR},
  {QT_TR_NOOP("Triangulate"), osgEarth::GDAL::INTERP_TRIANGULATE},
  {QT_TR_NOOP("Cubic"), osgEarth::GDAL::INTERP_CUBIC},
  {QT_TR_NOOP("Cubic Spline"), osgEarth::GDAL::INTERP_CUBICSPLINE},
};

/// Sets the tile format of an MBTiles layer, which GDAL's MBTiles driver reads.
void setMbTilesFormat(osgEarth::Layer& layer, const std::string& format)
{
  if (auto* image = dynamic_cast<osgEarth::GDALImageLayer*>(&layer))
    image->setFormat(format);
  else if (auto* elevation = dynamic_cast<osgEarth::GDALElevationLayer*>(&layer))
    elevation->setFormat(format);
}

/// Reports a layer that failed in the two lines of the console: what failed, then the kind of failure and why.
void reportFailure(const char* kindText, const osgEarth::Layer& layer, const char* what)
{
  const osgEarth::Status& status = layer.getStatus();
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << kindText << " layer \"" << layer.getName() << "\" could not be " << what
    << ".\n";
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Source: " << status.codeName() << " | Message: " << status.message() << "\n";
}

/// The capabilities request of the server typed in the URL entry, which is left showing the server's
/// address without any query of its own.
QByteArray getCapabilitiesRequest(QComboBox& urlEntry)
{
  QUrl url(urlEntry.currentText(), QUrl::TolerantMode);
  if (url.hasQuery())
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Load Layer Dialog: Parameters \"" << url.query().toStdString()
      << "\" not allowed in WMS URL.\n";
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("REQUEST"), QStringLiteral("GetCapabilities"));
  query.addQueryItem(QStringLiteral("SERVICE"), QStringLiteral("WMS"));
  url.setQuery(query);
  const QByteArray request = url.toString().toUtf8();
  urlEntry.setEditText(QString::fromUtf8(request.left(request.lastIndexOf('?'))));
  return request;
}

/// The capabilities of the request; null when the server or the document failed.
osg::ref_ptr<osgEarth::WMS::Capabilities> readCapabilities(const QByteArray& request)
{
  return osgEarth::WMS::CapabilitiesReader::read(osgEarth::URI(request.toStdString()), nullptr);
}

}

LoadLayerDialog::LoadLayerDialog(osgEarth::Map* map, QWidget* parent)
  : QDialog(parent),
    map_(map),
    ui_(std::make_unique<Ui_LoadLayerDialog>())
{
  ui_->setupUi(this);
  // Each source's entry and the refresh interval are enabled only while their button is checked.
  connect(ui_->fileRadio, &QRadioButton::toggled, ui_->layerFileWidget, &QWidget::setEnabled);
  connect(ui_->urlRadio, &QRadioButton::toggled, ui_->layerUrlComboBox, &QWidget::setEnabled);
  connect(ui_->refreshCheck, &QCheckBox::toggled, ui_->refreshIntervalSpin, &QWidget::setEnabled);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  lastDriverName_ = QSettings().value(DRIVER_HISTORY_SETTING).toString();
  webMaps_.loadFile();
  changeLayerDrivers_(layerType_);

  for (const auto& [name, value] : INTERPOLATIONS)
    ui_->gdalInterpolationComboBox->addItem(tr(name), static_cast<int>(value));
  ui_->gdalInterpolationComboBox->setCurrentIndex(2);
  const std::pair<QString, QString> lineStyles[] = {{tr("Solid"), tr("Lines will be rendered as solid.")},
    {tr("Dashed"), tr("Lines will be rendered as dashed.")}, {tr("Dotted"), tr("Lines will be rendered as dotted.")}};
  for (const auto& [name, tip] : lineStyles)
  {
    ui_->shpLineStyleCombo->addItem(name);
    ui_->shpLineStyleCombo->setItemData(ui_->shpLineStyleCombo->count() - 1, kelQt::formatTooltip(name, tip), Qt::ToolTipRole);
  }
  const std::pair<QString, QString> cacheUsages[] = {{tr("Read/Write"), tr("Read/write to the cache if one exists.")},
    {tr("Cache Only"), tr("Treat the cache as the ONLY source of data.")},
    {tr("Read Only"), tr("Read from the cache, but do not write new data to it.")},
    {tr("No Cache"), tr("Neither read from or write to the cache.")}};
  for (const auto& [name, tip] : cacheUsages)
  {
    ui_->cacheUsageComboBox->addItem(name);
    ui_->cacheUsageComboBox->setItemData(ui_->cacheUsageComboBox->count() - 1, kelQt::formatTooltip(name, tip), Qt::ToolTipRole);
  }
  // The cache is never the only source of a new layer.
  if (auto* model = qobject_cast<QStandardItemModel*>(ui_->cacheUsageComboBox->model()))
    model->item(ui_->cacheUsageComboBox->findText(tr("Cache Only")))->setSelectable(false);
  ui_->wmsAdvancedOptionsWidget->hide();

  auto* history = new QStringListModel(QSettings().value(URL_HISTORY_SETTING).toStringList(), this);
  urlCompleter_ = new QCompleter(history, this);
  ui_->layerUrlComboBox->setCompleter(urlCompleter_);

  connect(ui_->layerDriverComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &LoadLayerDialog::layerDriverChanged_);
  connect(ui_->layerDriverComboBox, &QComboBox::textActivated, this, &LoadLayerDialog::saveLayerTypeToSettings_);
  connect(ui_->loadLayerButtonBox, &QDialogButtonBox::accepted, this, &LoadLayerDialog::loadLayerPressed_);
  connect(ui_->loadLayerButtonBox, &QDialogButtonBox::rejected, this, &LoadLayerDialog::close);
  connect(ui_->layerUrlComboBox->lineEdit(), &QLineEdit::editingFinished, this, &LoadLayerDialog::clearWmsCapabilities_);
  connect(ui_->layerUrlComboBox->lineEdit(), &QLineEdit::textChanged, this, &LoadLayerDialog::updateArcGisComboBoxEnabled_);
  connect(ui_->clearHistoryButton, &QPushButton::clicked, this, &LoadLayerDialog::clearHistory_);
  connect(ui_->loadFilesButton, &QPushButton::clicked, this, &LoadLayerDialog::addMultipleLayerFiles_);
  connect(ui_->wmsCapabilitiesButton, &QPushButton::clicked, this, &LoadLayerDialog::capabilitiesRequest_);
  connect(ui_->wmsList, &QListWidget::itemSelectionChanged, this, &LoadLayerDialog::wmsOkButtonCheck_);
  connect(ui_->wmsList, &QListWidget::itemDoubleClicked, this, &LoadLayerDialog::wmsQuickAdd_);
  connect(ui_->wmsShowAdvancedButton, &QToolButton::toggled, ui_->wmsAdvancedOptionsWidget, &QWidget::setVisible);
  connect(ui_->wmsDownButton, &QPushButton::clicked, this, &LoadLayerDialog::moveDownAll_);
  connect(ui_->wmsUpButton, &QPushButton::clicked, this, &LoadLayerDialog::moveUpAll_);
  connect(ui_->wmsShowAdvancedButton, &QToolButton::clicked, this, &LoadLayerDialog::wmsFillAdvanced_);
  connect(ui_->wmsList, &QListWidget::itemSelectionChanged, this, [this] { wmsFillAdvanced_(); });

  ui_->layerUrlComboBox->setEnabled(false);
  ui_->fileRadio->setChecked(true);
  ui_->layerDriverComboBox->setCurrentIndex(0);
  layerDriverChanged_(0);

  const QString refreshTip = kelQt::formatTooltip(tr("Refresh Periodically"), tr("Periodically invalidate the layer data and fetch it again from the server.<p>Useful for weather layers in particular."));
  const std::pair<QWidget*, QString> tips[] = {
    {ui_->layerNameEdit, kelQt::formatTooltip(tr("Name"), tr("Set the name of the layer being loaded.<p>Used to identify the layer in the Map Editor layer list. Leave blank to have a name generated based on the loaded layer."))},
    {ui_->layerDriverComboBox, kelQt::formatTooltip(tr("Drivers"), tr("List available resource drivers for loading imagery or elevation data.<p>Hover the cursor over an individual driver for additional information."))},
    {ui_->alphaColorFilterCheckBox, kelQt::formatTooltip(tr("Alpha Color Filter"), tr("Toggle the alpha color filter for this layer.<p>Used for imagery layers, where special processing is needed to make parts of the layer transparent.<p>Clear and opaque threshold values can be controlled on an individual basis after the layer has been loaded."))},
    {ui_->refreshCheck, refreshTip},
    {ui_->refreshIntervalSpin, refreshTip},
    {ui_->layerUrlComboBox, kelQt::formatTooltip(tr("URL"), tr("Set the URL for data read from a web based resource."))},
    {ui_->clearHistoryButton, kelQt::formatTooltip(tr("Clear URL History"), tr("Clear the URL history. This action is irreversible."))},
    {ui_->layerFileWidget, kelQt::formatTooltip(tr("Open"), tr("Open a file selection dialog for loading a layer."))},
    {ui_->cacheUsageComboBox, kelQt::formatTooltip(tr("Policy"), tr("Set the cache policy for the layer being loaded.<p>Enabling caching will improve performance when revisiting an area."))},
    {ui_->maxAgeSpinBox, kelQt::formatTooltip(tr("Age"), tr("Set the maximum age to keep a data entry in cache.<p>Entries older than the specified age are marked as expired and will be reread from the data source."))},
    {ui_->wmsCapabilitiesButton, kelQt::formatTooltip(tr("Get Capabilities"), tr("Make a WMS capabilities request to the specified URL.<p>A successful request will populate the WMS list with layers available for selection."))},
    {ui_->wmsShowAdvancedButton, kelQt::formatTooltip(tr("Advanced"), tr("Show the WMS advanced options dialog."))},
    {ui_->wmsList, kelQt::formatTooltip(tr("WMS Layers"), tr("List selected WMS sources compiled into this layer.<p>Multiple selections can be made at once, however, these are consider one layer in ORVANE."))},
    {ui_->wmsUpButton, kelQt::formatTooltip(tr("Up"), tr("Move the selected layer up in the display order.<p>Useful for moving larger or less detailed data towards the top of the display order."))},
    {ui_->wmsDownButton, kelQt::formatTooltip(tr("Down"), tr("Move the selected layer down in the display order.<p>Useful for moving smaller or more detailed data towards the bottom of the display order."))},
    {ui_->loadFilesButton, kelQt::formatTooltip(tr("Load Files"), tr("Open a file selection dialog for loading multiple layer files."))},
    {ui_->gdalMaxDataLevelSpinBox, kelQt::formatTooltip(tr("Max Data Level"), tr("Set maximum level of detail for the source data."))},
    {ui_->gdalInterpolationComboBox, kelQt::formatTooltip(tr("Interpolation"), tr("Set the interpolation method to use when resampling source data.<p>Only effects elevation data unless Interpolate Imagery is also set to true."))},
    {ui_->mbFormatEdit, kelQt::formatTooltip(tr("Format"), tr("Override the format reported by MBTiles (e.g. jpg, png)."))},
    {ui_->computeLevelsCheckBox, kelQt::formatTooltip(tr("Compute Levels"), tr("Toggle whether or not to automatically compute the valid levels of the MBTiles file.<p>By default this is true and will scan the table to determine the min/max.<p>This can take time when first loading the file so if you know the levels of your file up front you can set this to false and just use the min_level max_level settings of the tile source."))},
    {ui_->xyzProfileEdit, kelQt::formatTooltip(tr("Profile"), tr("Set the Spatial Reference System (SRS) profile of the repository (e.g. global-mercator, spherical-mercator)."))},
    {ui_->xyzFormatEdit, kelQt::formatTooltip(tr("Format"), tr("Override the format reported by XYZ service (e.g. jpg, png)."))},
    {ui_->xyzInvertYCheckbox, kelQt::formatTooltip(tr("Invert Y"), tr("Toggle whether or not to invert the Y axis for tile indexing."))},
    {ui_->tmsFormatEdit, kelQt::formatTooltip(tr("Format"), tr("Override the format reported by TMS (e.g. jpg, png)."))},
    {ui_->tmsTileSizeSpinBox, kelQt::formatTooltip(tr("Tile Size"), tr("Set the size (in pixels) of tiles to generate.<p>If not specified, the default value used is 256."))},
    {ui_->wmsFormatComboBox, kelQt::formatTooltip(tr("Format"), tr("Override the default format reported by the WMS server (e.g. jpg, png)."))},
    {ui_->wmsTileSizeSpinBox, kelQt::formatTooltip(tr("Tile Size"), tr("Override the default image size reported by the WMS server (in pixels).<p>If not specified, the default value used is 256."))},
    {ui_->wmsSrsComboBox, kelQt::formatTooltip(tr("Profile"), tr("Override the default Spatial Reference System (SRS) profile reported by the WMS server."))},
    {ui_->wmsStyleComboBox, kelQt::formatTooltip(tr("Style"), tr("Override the default style reported by the WMS server."))},
    {ui_->shpColorWidget, kelQt::formatTooltip(tr("Line Color"), tr("Set the color of the lines used to draw the shape."))},
    {ui_->shpLineWidthSpin, kelQt::formatTooltip(tr("Line Width"), tr("Set the width of the lines used to draw the shape."))},
    {ui_->shpLineStyleCombo, kelQt::formatTooltip(tr("Line Style"), tr("Set the line style used for drawing."))},
  };
  for (const auto& [widget, tip] : tips)
    widget->setToolTip(tip);

  // The tile sizes are the services' own.
  ui_->tmsTileSizeSpinBox->hide();
  ui_->tmsTileSizeLabel->hide();
  ui_->wmsTileSizeSpinBox->hide();
  ui_->wmsTileSizeLabel->hide();
}

LoadLayerDialog::~LoadLayerDialog() = default;

void LoadLayerDialog::setMap(osgEarth::Map* map)
{
  map_ = map;
}

void LoadLayerDialog::setLayerType(int layerType)
{
  layerType_ = layerType;
  changeLayerDrivers_(layerType);
  ui_->alphaColorFilterCheckBox->setChecked(false);
  ui_->alphaColorFilterCheckBox->setEnabled(layerType == IMAGE);
  setWindowTitle(tr("Load %1 Layer").arg(getLayerTypeString(layerType)));
}

QString LoadLayerDialog::getLayerTypeString(int layerType)
{
  switch (layerType)
  {
  case 0: return tr("Image");
  case 1: return tr("Elevation");
  case 2: return tr("Model");
  case 3: return tr("Other");
  default: return QString();
  }
}

void LoadLayerDialog::hideEvent(QHideEvent* event)
{
  clearWmsCapabilities_();
  QDialog::hideEvent(event);
}

void LoadLayerDialog::changeLayerDrivers_(int layerType)
{
  QComboBox* drivers = ui_->layerDriverComboBox;
  drivers->clear();
  webMaps_.fillComboBox(*ui_->weatherComboBox, webMaps_.weatherItems, webMaps_.weatherLayers, layerType);
  webMaps_.fillComboBox(*ui_->userComboBox, webMaps_.userDefinedItems, webMaps_.userDefinedLayers, layerType);
  webMaps_.fillComboBox(*ui_->readyMapComboBox, webMaps_.readyMapItems, webMaps_.readyMapLayers, layerType);
  webMaps_.fillComboBox(*ui_->arcGisComboBox, webMaps_.arcGisItems, webMaps_.arcGisLayers, layerType);
  const QString mbTiles = tr("The MBTiles driver loads a Mapbox Tile file.<p>This file uses a SQLite database to store all the tile data in a single file.<p>It is equivalent to a ORVANE 9 DB file, but uses a more efficient reprojection method.");
  const QString gdal = tr("The GDAL driver will read most geospatial file types.<p>This is the most common driver that you will use to read native source data on your local filesystem.");
  const QString readyMap = tr("The ReadyMap driver is a convenience option for providing access to global base imagery and street maps.<p>ReadyMap maps can be configured via the webMaps.config file found in $ORVANE_DIR/data/zxTerrain.");
  const QString tms = tr("The TMS driver reads data stored according to the widely-used OSGeo Tile Map Service standard.");
  const QString user = tr("The User driver is a convenience option for for specifying custom WMS maps.<p>Custom maps can be added to the webMaps.config file found in $ORVANE_DIR/data/zxTerrain.");
  const QString xyz = tr("The XYZ driver is useful for reading web map tile repositories with a standard X/Y/LOD setup but do not explicitly report any metadata.<p>Many of the popular web mapping services (like MapQuest) fall into this category.");
  const bool readyMaps = ui_->readyMapComboBox->count() > 0;
  const bool userMaps = ui_->userComboBox->count() > 0;
  if (layerType == IMAGE)
  {
    addDriver_(DRIVER_MBTILES, mbTiles, 0);
    drivers->insertSeparator(drivers->count());
    addDriver_(DRIVER_ARCGIS, tr("The ArcGIS driver is a convenience option for providing access to various free ArgGIS base maps.<p>ArcGIS maps can be configured via the webMaps.config file found in $ORVANE_DIR/data/zxTerrain."), 0);
    addDriver_(DRIVER_DB, tr("The DB driver loads ORVANE 9 terrain and imagery database (DB) files.<p>ORVANE 9 imagery files typically have one the following as part of the filename: 5zc, RGBA, JPEG, PNG, Color, etc."), 0);
    addDriver_(DRIVER_GDAL, gdal, 0);
    if (readyMaps)
      addDriver_(DRIVER_READYMAP, readyMap, 0);
    addDriver_(DRIVER_TILE_PACKAGE, tr("The tile package driver loads the ESRI 10.1 version of their compact cache.<p> The driver does not support the .tpk archive, bundle files must be extracted into a directory and the directory layout must contain a Conf.xml file."), 0);
    addDriver_(DRIVER_TMS, tms, 0);
    if (userMaps)
      addDriver_(DRIVER_USER, user, 0);
    if (ui_->weatherComboBox->count() > 0)
      addDriver_(DRIVER_WEATHER, tr("The Weather Map driver is a convenience option for providing access to various WMS weather feeds.<p>Weather maps can be configured via the webMaps.config file found in $ORVANE_DIR/data/zxTerrain."), 15);
    addDriver_(DRIVER_WMS, tr("The WMS driver reads image data from an Open Geospatial Consortium (OGC) Web Map Service (WMS) resource."), 0);
    addDriver_(DRIVER_XYZ, xyz, 0);
  }
  else if (layerType == ELEVATION)
  {
    addDriver_(DRIVER_MBTILES, mbTiles, 0);
    drivers->insertSeparator(drivers->count());
    addDriver_(DRIVER_DB, tr("The DB driver loads ORVANE 9 terrain and imagery database (DB) files.<p>ORVANE 9 elevation files typically have one the following as part of the filename: Fzc, DTED or NED"), 0);
    addDriver_(DRIVER_GDAL, gdal, 0);
    if (readyMaps)
      addDriver_(DRIVER_READYMAP, readyMap, 0);
    addDriver_(DRIVER_TMS, tms, 0);
    if (userMaps)
      addDriver_(DRIVER_USER, user, 0);
    addDriver_(DRIVER_XYZ, xyz, 0);
  }
  else if (layerType == MODEL)
  {
    const QString name = driverName(DRIVER_SHP);
    drivers->addItem(name, static_cast<int>(DRIVER_SHP));
    drivers->setItemData(0, kelQt::formatTooltip(name, tr("The SHP driver loads an ESRI shapefile.")), Qt::ToolTipRole);
  }
  drivers->setMaxVisibleItems(drivers->count());
  const bool tiles = layerType == IMAGE || layerType == ELEVATION;
  ui_->refreshCheck->setEnabled(tiles);
  if (!tiles)
    ui_->refreshCheck->setChecked(false);
  const int remembered = drivers->findText(lastDriverName_, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!lastDriverName_.isEmpty() && remembered >= 0)
    drivers->setCurrentIndex(remembered);
}

void LoadLayerDialog::addDriver_(DriverType driver, const QString& description, int refreshDefault)
{
  QComboBox* drivers = ui_->layerDriverComboBox;
  const QString name = driverName(driver);
  drivers->addItem(name, static_cast<int>(driver));
  const int index = drivers->count() - 1;
  drivers->setItemData(index, refreshDefault, REFRESH_ROLE);
  drivers->setItemData(index, kelQt::formatTooltip(name, description), Qt::ToolTipRole);
}

void LoadLayerDialog::layerDriverChanged_(int index)
{
  QPushButton* ok = ui_->loadLayerButtonBox->button(QDialogButtonBox::Ok);
  ok->setEnabled(true);
  QComboBox* url = ui_->layerUrlComboBox;
  url->setCompleter(nullptr);
  url->clear();
  const auto driver = static_cast<DriverType>(ui_->layerDriverComboBox->itemData(index).toInt());
  ui_->attributesGroupBox->setVisible(driver != DRIVER_DB && driver != DRIVER_TILE_PACKAGE);
  kelQt::FileSelectorWidget* file = ui_->layerFileWidget;
  const auto show = [this](QWidget* page, int cacheIndex) {
    ui_->attributeStack->setCurrentWidget(page);
    ui_->cacheUsageComboBox->setCurrentIndex(cacheIndex);
  };
  const auto restoreHistory = [this, url] {
    url->setCompleter(urlCompleter_);
    populateComboBoxWithUrlHistory_();
  };
  switch (driver)
  {
  case DRIVER_DB:
    updateFileUrlVisible_(false, false, true);
    show(ui_->dbPage, 3);
    fileFilter_ = QString::fromStdString(kelCore::ORVANE_RASTER_DB_FILE_PATTERNS);
    break;
  case DRIVER_WMS:
    updateFileUrlVisible_(true, false, false);
    show(ui_->wmsPage, 0);
    ok->setEnabled(ui_->wmsList->currentItem() != nullptr);
    restoreHistory();
    if (lastUrlIndex_ >= 0 && lastUrlIndex_ < url->count())
      url->setCurrentIndex(lastUrlIndex_);
    break;
  case DRIVER_TMS:
    updateFileUrlVisible_(true, true, true);
    show(ui_->tmsPage, 3);
    file->setFilterOption(kelQt::FileSelectorWidget::XML_FILE_PATTERNS);
    fileFilter_ = QString::fromStdString(kelCore::XML_FILE_PATTERNS);
    break;
  case DRIVER_GDAL:
    updateFileUrlVisible_(true, true, true);
    show(ui_->gdalPage, 3);
    file->setFilterOption(kelQt::FileSelectorWidget::GDAL_IMAGE_LAYER_FILE_PATTERNS);
    fileFilter_ = QString::fromStdString(kelCore::GDAL_IMAGE_LAYER_FILE_PATTERNS);
    break;
  case DRIVER_MBTILES:
    updateFileUrlVisible_(false, true, true);
    show(ui_->mbPage, 3);
    file->setFilterOption(kelQt::FileSelectorWidget::MBTILES_IMAGE_LAYER_FILE_PATTERNS);
    fileFilter_ = QString::fromStdString(kelCore::MBTILES_IMAGE_LAYER_FILE_PATTERNS);
    break;
  case DRIVER_READYMAP:
    updateFileUrlVisible_(false, false, false);
    show(ui_->readyMapPage, 3);
    ui_->alphaColorFilterCheckBox->setChecked(false);
    break;
  case DRIVER_ARCGIS:
    updateFileUrlVisible_(true, false, false);
    show(ui_->arcGisPage, 3);
    restoreHistory();
    ui_->alphaColorFilterCheckBox->setChecked(false);
    break;
  case DRIVER_WEATHER:
    updateFileUrlVisible_(false, false, false);
    show(ui_->weatherPage, 0);
    break;
  case DRIVER_XYZ:
    updateFileUrlVisible_(true, false, false);
    show(ui_->xyzPage, 0);
    break;
  case DRIVER_TILE_PACKAGE:
    updateFileUrlVisible_(false, true, false);
    show(ui_->tilePackagePage, 3);
    file->setFilterOption(kelQt::FileSelectorWidget::CUSTOM_USERDEFINED_FILTER);
    file->setCustomFileFilter(QString::fromLatin1(TILE_PACKAGE_FILE_PATTERN));
    break;
  case DRIVER_SHP:
    updateFileUrlVisible_(false, true, true);
    show(ui_->shpPage, 3);
    file->setFilterOption(kelQt::FileSelectorWidget::CUSTOM_USERDEFINED_FILTER);
    file->setCustomFileFilter(QString::fromLatin1(SHP_FILE_PATTERN));
    fileFilter_ = QString::fromLatin1(SHP_FILE_PATTERN);
    break;
  case DRIVER_USER:
    updateFileUrlVisible_(false, false, false);
    show(ui_->userPage, 0);
    ui_->alphaColorFilterCheckBox->setChecked(false);
    break;
  }
  ui_->clearHistoryButton->setVisible(driver == DRIVER_WMS || driver == DRIVER_ARCGIS);
  ui_->alphaColorFilterCheckBox->setEnabled(layerType_ == IMAGE && driver != DRIVER_READYMAP &&
    driver != DRIVER_ARCGIS && driver != DRIVER_TILE_PACKAGE);
  const QVariant refresh = ui_->layerDriverComboBox->itemData(index, REFRESH_ROLE);
  ui_->refreshCheck->setChecked(refresh.toInt() != 0);
  ui_->refreshIntervalSpin->setValue(refresh.toInt());
  ui_->refreshCheck->setVisible(refresh.isValid());
  ui_->refreshIntervalSpin->setVisible(refresh.isValid());
}

void LoadLayerDialog::updateFileUrlVisible_(bool url, bool file, bool loadFiles)
{
  ui_->urlRadio->setVisible(url);
  ui_->layerUrlComboBox->setVisible(url);
  ui_->fileRadio->setVisible(file);
  ui_->layerFileWidget->setVisible(file);
  ui_->loadFilesButton->setVisible(loadFiles);
  if (file)
    ui_->fileRadio->setChecked(true);
  else if (url)
    ui_->urlRadio->setChecked(true);
}

QString LoadLayerDialog::getFileOrUrl_() const
{
  if (ui_->fileRadio->isChecked())
    return ui_->layerFileWidget->filename();
  if (ui_->urlRadio->isChecked())
    return ui_->layerUrlComboBox->currentText();
  return QString();
}

void LoadLayerDialog::updateArcGisComboBoxEnabled_(const QString& url)
{
  ui_->arcGisComboBox->setEnabled(url.isEmpty());
}

std::string LoadLayerDialog::getSuggestedLayerName_(const QString& source)
{
  if (ui_->urlRadio->isVisible() && ui_->urlRadio->isChecked())
    return getFriendlyUrlName_(source);
  return getFileBaseName_(source);
}

std::string LoadLayerDialog::getFileBaseName_(const QString& path)
{
  const QFileInfo info(path);
  QString name = info.isDir() ? path : info.completeBaseName();
  while (usedLayerNames_.count(name.toStdString()))
    name += QString::number(++nameCounter_);
  return name.toStdString();
}

std::string LoadLayerDialog::getFriendlyUrlName_(const QString& text)
{
  const QUrl url(text);
  const QString host = url.host(QUrl::FullyDecoded);
  QString name;
  if (!url.isValid())
    name = QStringLiteral("%1_Layer%2").arg(getLayerTypeString(layerType_)).arg(++nameCounter_);
  else if (!host.isEmpty())
    name = QStringLiteral("%1_%2").arg(host).arg(++nameCounter_);
  else
    name = url.path(QUrl::FullyDecoded);
  while (usedLayerNames_.count(name.toStdString()))
    name = QStringLiteral("%1_%2").arg(host).arg(++nameCounter_);
  return name.toStdString();
}

std::string LoadLayerDialog::layerName_(const QString& source)
{
  const QString typed = ui_->layerNameEdit->text();
  return typed.isEmpty() ? getSuggestedLayerName_(source) : typed.toStdString();
}

void LoadLayerDialog::populateComboBoxWithUrlHistory_()
{
  ui_->layerUrlComboBox->addItems(QSettings().value(URL_HISTORY_SETTING).toStringList());
}

void LoadLayerDialog::addUrlToHistory_(const QString& url)
{
  auto* model = static_cast<QStringListModel*>(urlCompleter_->model());
  QStringList history = model->stringList();
  if (!history.contains(url, Qt::CaseSensitive))
    history.append(url);
  if (ui_->layerUrlComboBox->findText(url, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
    ui_->layerUrlComboBox->addItem(url);
  model->setStringList(history);
  QSettings().setValue(URL_HISTORY_SETTING, history);
}

void LoadLayerDialog::clearHistory_()
{
  ui_->layerUrlComboBox->clear();
  static_cast<QStringListModel*>(urlCompleter_->model())->setStringList(QStringList());
  QSettings().setValue(URL_HISTORY_SETTING, QStringList());
}

void LoadLayerDialog::saveLayerTypeToSettings_(const QString& driverName)
{
  lastDriverName_ = driverName;
  QSettings().setValue(DRIVER_HISTORY_SETTING, driverName);
}

void LoadLayerDialog::getCachePolicy_(osgEarth::CachePolicy& policy) const
{
  policy = osgEarth::CachePolicy(static_cast<osgEarth::CachePolicy::Usage>(ui_->cacheUsageComboBox->currentIndex()));
  // Up to 999999999 hours: the seconds need 64 bits.
  policy.setMaxAge(static_cast<double>(static_cast<long long>(ui_->maxAgeSpinBox->value()) * 3600));
}

void LoadLayerDialog::loadLayerPressed_()
{
  loadLayer_(getFileOrUrl_());
}

void LoadLayerDialog::addMultipleLayerFiles_()
{
  kelQt::FileDialog::setRegistryDir(LAST_FILE_SETTING_NAME, LAST_FILE_SETTING_VALUE, false);
  const QString caption = tr("Load %1").arg(fileFilter_.left(fileFilter_.indexOf(QLatin1Char('('))));
  const QStringList files = kelQt::FileDialog::loadFiles(this, caption, LAST_FILE_SETTING_NAME, fileFilter_);
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  if (map)
    map->beginUpdate();
  for (const QString& file : files)
    loadLayer_(file);
  if (map)
    map->endUpdate();
}

void LoadLayerDialog::loadLayer_(const QString& source)
{
  if (!map_.valid())
    return;
  const auto driver = static_cast<DriverType>(ui_->layerDriverComboBox->currentData().toInt());
  kelQt::runGuarded("adding layer in LoadLayerDialog::loadLayerPressed_()", [&] {
    switch (driver)
    {
    case DRIVER_DB: addDBLayer_(source, layerType_); break;
    case DRIVER_WMS: addWMSLayer_(source); break;
    case DRIVER_TMS: addTMSLayer_(source, layerType_); break;
    case DRIVER_GDAL: addGDALLayer_(source, layerType_); break;
    case DRIVER_MBTILES: addMBLayer_(source, layerType_); break;
    case DRIVER_READYMAP: addReadyMapLayer_(); break;
    case DRIVER_ARCGIS: addArcGisLayer_(source); break;
    case DRIVER_WEATHER: addWeatherLayer_(); break;
    case DRIVER_XYZ: addXYZLayer_(source, layerType_); break;
    case DRIVER_TILE_PACKAGE: addTilePackageLayer_(source); break;
    case DRIVER_SHP: addShapefileLayer_(source); break;
    case DRIVER_USER: addUserLayer_(); break;
    }
  });
}

void LoadLayerDialog::addGDALLayer_(const QString& source, int layerType)
{
  if (source.isEmpty())
    return;
  const std::string path = source.toStdString();
  const std::string name = layerName_(source);
  const kelUtil::LayerFactory factory;
  const auto interpolation = static_cast<osgEarth::GDAL::RasterInterpolation>(ui_->gdalInterpolationComboBox->currentData().toInt());
  const std::string extension = kelCore::getExtension(path, true);
  const bool keepInterpolation = extension == ".jp2" || extension == ".sid";
  const unsigned maxLevel = static_cast<unsigned>(ui_->gdalMaxDataLevelSpinBox->value());
  const auto configure = [&](auto gdalLayer) {
    if (!gdalLayer)
      return gdalLayer;
    gdalLayer->setName(name);
    if (maxLevel > 0)
      gdalLayer->setMaxDataLevel(maxLevel);
    if (!keepInterpolation)
      gdalLayer->setInterpolation(interpolation);
    return gdalLayer;
  };
  osg::ref_ptr<osgEarth::Layer> layer;
  if (layerType == IMAGE)
    layer = configure(factory.newGdalImageLayer(path));
  else if (layerType == ELEVATION)
    layer = configure(factory.newGdalElevationLayer(path));
  if (addTileLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load GDAL Layer"), failedText());
}

void LoadLayerDialog::addMBLayer_(const QString& source, int layerType)
{
  if (source.isEmpty())
    return;
  const std::string path = source.toStdString();
  const std::string name = layerName_(source);
  const kelUtil::LayerFactory factory;
  osg::ref_ptr<osgEarth::Layer> layer;
  if (layerType == IMAGE)
    layer = factory.newMbTilesImageLayer(path);
  else if (layerType == ELEVATION)
    layer = factory.newMbTilesElevationLayer(path);
  if (layer)
  {
    layer->setName(name);
    const QString format = ui_->mbFormatEdit->text();
    if (!format.isEmpty())
      setMbTilesFormat(*layer, format.toStdString());
  }
  if (addTileLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load MBTiles Layer"), failedText());
}

void LoadLayerDialog::addDBLayer_(const QString& source, int layerType)
{
  if (source.isEmpty())
    return;
  const std::string path = source.toStdString();
  const std::string name = layerName_(source);
  const kelUtil::LayerFactory factory;
  osg::ref_ptr<osgEarth::Layer> layer;
  if (layerType == IMAGE)
    layer = factory.newDbImageLayer(path);
  else if (layerType == ELEVATION)
    layer = factory.newDbElevationLayer(path);
  if (layer)
    layer->setName(name);
  if (addTileLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load DB Layer"), failedText());
}

void LoadLayerDialog::addTMSLayer_(const QString& source, int layerType)
{
  if (source.isEmpty())
    return;
  const std::string name = layerName_(source);
  const std::string type = ui_->tmsTypeEdit->text().toStdString();
  const std::string format = ui_->tmsFormatEdit->text().toStdString();
  const auto configure = [&](auto tmsLayer) {
    tmsLayer->setURL(osgEarth::URI(source.toStdString()));
    tmsLayer->setName(name);
    if (!type.empty())
      tmsLayer->setTMSType(type);
    if (!format.empty())
      tmsLayer->setFormat(format);
    return tmsLayer;
  };
  osg::ref_ptr<osgEarth::Layer> layer;
  if (layerType == IMAGE)
    layer = configure(new osgEarth::TMSImageLayer);
  else if (layerType == ELEVATION)
    layer = configure(new osgEarth::TMSElevationLayer);
  if (addTileLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load TMS Layer"), failedText());
}

void LoadLayerDialog::addXYZLayer_(const QString& source, int layerType)
{
  if (source.isEmpty())
    return;
  const QString profile = ui_->xyzProfileEdit->text();
  if (profile.isEmpty())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "Profile must be specified when loading an XYZ layer (e.g. global-mercator, spherical-mercator)\n";
    return;
  }
  const std::string name = layerName_(source);
  const std::string format = ui_->xyzFormatEdit->text().toStdString();
  const auto configure = [&](auto xyzLayer) {
    xyzLayer->setURL(osgEarth::URI(source.toStdString()));
    xyzLayer->setName(name);
    xyzLayer->setProfile(osgEarth::Profile::create(profile.toStdString()));
    if (!format.empty())
      xyzLayer->setFormat(format);
    xyzLayer->setInvertY(ui_->xyzInvertYCheckbox->isChecked());
    return xyzLayer;
  };
  osg::ref_ptr<osgEarth::Layer> layer;
  if (layerType == IMAGE)
    layer = configure(new osgEarth::XYZImageLayer);
  else if (layerType == ELEVATION)
    layer = configure(new osgEarth::XYZElevationLayer);
  if (addTileLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load XYZ Layer"), failedText());
}

void LoadLayerDialog::addReadyMapLayer_()
{
  const QString chosen = ui_->readyMapComboBox->currentText();
  const auto found = webMaps_.readyMapLayers.find(chosen.toStdString());
  if (found == webMaps_.readyMapLayers.end())
    return;
  const MapLayerInfo& info = found->second;
  const std::string name = ui_->layerNameEdit->text().isEmpty() ? chosen.toStdString() : ui_->layerNameEdit->text().toStdString();
  osg::ref_ptr<osgEarth::Layer> layer;
  if (info.layerType == IMAGE)
  {
    osg::ref_ptr<osgEarth::TMSImageLayer> image = new osgEarth::TMSImageLayer;
    image->setURL(osgEarth::URI(info.url));
    layer = image;
  }
  else if (info.layerType == ELEVATION)
  {
    osg::ref_ptr<osgEarth::TMSElevationLayer> elevation = new osgEarth::TMSElevationLayer;
    elevation->setURL(osgEarth::URI(info.url));
    layer = elevation;
  }
  if (layer)
    layer->setName(name);
  if (addTileLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load ReadyMap Layer"), failedText());
}

void LoadLayerDialog::addArcGisLayer_(const QString& source)
{
  osg::ref_ptr<osgEarth::ArcGISServerImageLayer> layer = new osgEarth::ArcGISServerImageLayer;
  std::string defaultName;
  if (!source.isEmpty())
  {
    layer->setURL(osgEarth::URI(source.toStdString()));
    defaultName = getSuggestedLayerName_(source);
  }
  else
  {
    const QString chosen = ui_->arcGisComboBox->currentText();
    const auto found = webMaps_.arcGisLayers.find(chosen.toStdString());
    if (found == webMaps_.arcGisLayers.end())
      return;
    layer->setURL(osgEarth::URI(found->second.url));
    if (!found->second.layers.empty())
      layer->setLayers(found->second.layers);
    defaultName = chosen.toStdString();
  }
  layer->setName(ui_->layerNameEdit->text().isEmpty() ? defaultName : ui_->layerNameEdit->text().toStdString());
  if (addImageLayer_(layer.get()) != 0)
  {
    QMessageBox::critical(this, tr("Unable to Load ArcGIS Layer"), failedText());
    return;
  }
  if (!source.isEmpty())
    addUrlToHistory_(source);
}

void LoadLayerDialog::addWeatherLayer_()
{
  const QString chosen = ui_->weatherComboBox->currentText();
  const auto found = webMaps_.weatherLayers.find(chosen.toStdString());
  if (found != webMaps_.weatherLayers.end())
    addPredefinedWmsLayer_(found->second, found->second.format, tr("Unable to Load Weather Layer"));
}

void LoadLayerDialog::addUserLayer_()
{
  const QString chosen = ui_->userComboBox->currentText();
  const auto found = webMaps_.userDefinedLayers.find(chosen.toStdString());
  if (found != webMaps_.userDefinedLayers.end())
    addPredefinedWmsLayer_(found->second, std::string(), tr("Unable to Load User Layer"));
}

void LoadLayerDialog::addPredefinedWmsLayer_(const MapLayerInfo& info, const std::string& format,
  const QString& failureTitle)
{
  osg::ref_ptr<osgEarth::WMSImageLayer> layer = new osgEarth::WMSImageLayer;
  layer->setName(ui_->layerNameEdit->text().isEmpty() ? info.name : ui_->layerNameEdit->text().toStdString());
  layer->setTransparent(true);
  layer->setURL(osgEarth::URI(info.url));
  layer->setLayers(info.layers);
  layer->setFormat(format.empty() ? "png" : format);
  layer->setSRS("EPSG:4326");
  if (addImageLayer_(layer.get()) != 0)
    QMessageBox::critical(this, failureTitle, failedText());
}

void LoadLayerDialog::addTilePackageLayer_(const QString& source)
{
  if (source.isEmpty())
    return;
  osg::ref_ptr<osgEarth::ArcGISTilePackageImageLayer> layer = new osgEarth::ArcGISTilePackageImageLayer;
  layer->setName(ui_->layerNameEdit->text().isEmpty() ? tr("Default Layer").toStdString()
                                                      : ui_->layerNameEdit->text().toStdString());
  layer->setURL(osgEarth::URI(QFileInfo(source).absoluteDir().absolutePath().toStdString()));
  if (addImageLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load Tile Package Layer"), failedText());
}

void LoadLayerDialog::addShapefileLayer_(const QString& source)
{
  if (source.isEmpty())
    return;
  kelUtil::ShapeFileLayerFactory factory;
  const QColor color = ui_->shpColorWidget->color();
  factory.setLineColor(osg::Vec4f(color.redF(), color.greenF(), color.blueF(), color.alphaF()));
  factory.setLineWidth(static_cast<float>(ui_->shpLineWidthSpin->value()));
  factory.setStipple(kelVis::GOG::Utils::getStippleFromLineStyle(ui_->shpLineStyleCombo->currentIndex()), 1);
  osg::ref_ptr<osgEarth::FeatureModelLayer> layer = new osgEarth::FeatureModelLayer;
  factory.configureOptions(source.toStdString(), layer.get());
  layer->setName(layerName_(source));
  if (addFeatureLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load Shapefile layer"), failedText());
}

int LoadLayerDialog::addTileLayer_(osgEarth::Layer* layer)
{
  if (auto* image = dynamic_cast<osgEarth::ImageLayer*>(layer))
    return addImageLayer_(image);
  if (auto* elevation = dynamic_cast<osgEarth::ElevationLayer*>(layer))
    return addElevationLayer_(elevation);
  return 1;
}

int LoadLayerDialog::addImageLayer_(osgEarth::ImageLayer* layer)
{
  if (!layer)
    return 1;
  if (ui_->alphaColorFilterCheckBox->isChecked())
    layer->addColorFilter(new kelVis::AlphaColorFilter);
  return openAndAdd_(layer, "Image");
}

int LoadLayerDialog::addElevationLayer_(osgEarth::ElevationLayer* layer)
{
  if (!layer)
    return 1;
  return openAndAdd_(layer, "Elevation");
}

int LoadLayerDialog::addFeatureLayer_(osgEarth::FeatureModelLayer* layer)
{
  if (!layer || !map_.valid())
    return 1;
  osgEarth::CachePolicy policy;
  getCachePolicy_(policy);
  layer->setCachePolicy(policy);
  return openAndAdd_(layer, "Feature");
}

int LoadLayerDialog::openAndAdd_(osgEarth::Layer* layer, const char* kindText)
{
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  if (!map)
    return 1;
  if (kindText != std::string("Feature") && ui_->refreshCheck->isChecked())
  {
    osgEarth::Config refresh;
    refresh.set("refresh", ui_->refreshIntervalSpin->value());
    layer->options().merge(osgEarth::ConfigOptions(refresh));
  }
  if (layer->open().isError())
  {
    reportFailure(kindText, *layer, "opened");
    return 1;
  }
  map->addLayer(layer);
  if (layer->getStatus().isError())
  {
    reportFailure(kindText, *layer, "created");
    // Taken out again, so that trying once more does not leave a second copy in the map.
    map->removeLayer(layer);
    return 1;
  }
  usedLayerNames_.insert(layer->getName());
  ui_->layerNameEdit->clear();
  close();
  return 0;
}

void LoadLayerDialog::clearWmsCapabilities_()
{
  ui_->wmsList->clear();
  ui_->wmsFormatComboBox->clear();
  ui_->wmsCapabilitiesStack->setCurrentWidget(ui_->wmsNoCapabilitiesPage);
  ui_->wmsSrsComboBox->clear();
  ui_->wmsStyleComboBox->clear();
  wmsCapabilities_ = nullptr;
}

void LoadLayerDialog::capabilitiesRequest_()
{
  const UTILS::ScopedOverrideCursor wait(Qt::WaitCursor, nullptr);
  wmsCapabilities_ = nullptr;
  ui_->wmsFormatComboBox->clear();
  ui_->wmsList->clear();
  const QByteArray request = getCapabilitiesRequest(*ui_->layerUrlComboBox);
  wmsCapabilities_ = readCapabilities(request);
  if (!wmsCapabilities_)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unknown error occurred when attempting WMS capabilities request:\n\""
      << request.toStdString() << "\"\n";
    return;
  }
  addUrlToHistory_(ui_->layerUrlComboBox->currentText());
  for (const osg::ref_ptr<osgEarth::WMS::Layer>& layer : wmsCapabilities_->getLayers())
    addNamedLayersToList_(*layer);
  ui_->wmsCapabilitiesStack->setCurrentWidget(ui_->wmsCapabilitiesPage);
  wmsFillAdvanced_(false);
}

void LoadLayerDialog::addNamedLayersToList_(const osgEarth::WMS::Layer& layer)
{
  const QString name = QString::fromStdString(layer.getName());
  const QString title = QString::fromStdString(layer.getTitle());
  const QString abstract = QString::fromStdString(layer.getAbstract());
  if (!name.isEmpty() || !title.isEmpty() || !abstract.isEmpty())
  {
    auto* item = new QListWidgetItem(QStringLiteral("%1 : %2 : %3")
      .arg(name.isEmpty() ? tr("N/A") : name, title.isEmpty() ? tr("No title") : title,
        abstract.isEmpty() ? tr("No abstract") : abstract), ui_->wmsList);
    item->setData(WMS_NAME_ROLE, name);
    item->setData(WMS_TITLE_ROLE, title);
  }
  for (const osg::ref_ptr<osgEarth::WMS::Layer>& child : layer.getLayers())
    addNamedLayersToList_(*child);
}

void LoadLayerDialog::wmsOkButtonCheck_()
{
  ui_->loadLayerButtonBox->button(QDialogButtonBox::Ok)->setEnabled(
    ui_->attributeStack->currentWidget() == ui_->wmsPage && !ui_->wmsList->selectedItems().isEmpty());
}

void LoadLayerDialog::wmsQuickAdd_()
{
  addWMSLayer_(ui_->layerUrlComboBox->currentText());
}

void LoadLayerDialog::moveUpOne_(QListWidgetItem* item)
{
  QListWidget* list = ui_->wmsList;
  const int row = list->row(item);
  if (row <= 0)
    return;
  QListWidgetItem* above = list->takeItem(row - 1);
  list->insertItem(row, above);
}

void LoadLayerDialog::moveDownOne_(QListWidgetItem* item)
{
  QListWidget* list = ui_->wmsList;
  const int row = list->row(item);
  if (row < 0 || row + 1 >= list->count())
    return;
  QListWidgetItem* below = list->takeItem(row + 1);
  list->insertItem(row, below);
}

void LoadLayerDialog::moveUpAll_()
{
  QListWidget* list = ui_->wmsList;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty())
    return;
  int lowest = list->count(), highest = -1;
  for (QListWidgetItem* item : selected)
  {
    lowest = std::min(lowest, list->row(item));
    highest = std::max(highest, list->row(item));
  }
  if (lowest == 0)
    return;
  std::vector<QListWidgetItem*> span;
  for (int row = lowest; row <= highest; ++row)
    span.push_back(list->item(row));
  for (QListWidgetItem* item : span)
    moveUpOne_(item);
}

void LoadLayerDialog::moveDownAll_()
{
  QListWidget* list = ui_->wmsList;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty())
    return;
  int lowest = list->count(), highest = -1;
  for (QListWidgetItem* item : selected)
  {
    lowest = std::min(lowest, list->row(item));
    highest = std::max(highest, list->row(item));
  }
  if (highest == list->count() - 1)
    return;
  std::vector<QListWidgetItem*> span;
  for (int row = highest; row >= lowest; --row)
    span.push_back(list->item(row));
  for (QListWidgetItem* item : span)
    moveDownOne_(item);
}

void LoadLayerDialog::removeMissingStyles_(std::vector<std::string>& styles, const osgEarth::WMS::Layer& layer) const
{
  const auto& offered = layer.getStyles();
  styles.erase(std::remove_if(styles.begin(), styles.end(), [&](const std::string& style) {
    return std::none_of(offered.begin(), offered.end(), [&](const osgEarth::WMS::Style& s) { return s.name == style; });
  }), styles.end());
}

void LoadLayerDialog::removeMissingSrs_(std::vector<std::string>& srs, const osgEarth::WMS::Layer& layer) const
{
  const auto& offered = layer.getSpatialReferences();
  srs.erase(std::remove_if(srs.begin(), srs.end(), [&](const std::string& name) {
    return std::find(offered.begin(), offered.end(), name) == offered.end();
  }), srs.end());
}

void LoadLayerDialog::wmsFillAdvanced_(bool force)
{
  if (!ui_->wmsShowAdvancedButton->isChecked() && !force)
    return;
  ui_->wmsFormatComboBox->clear();
  ui_->wmsSrsComboBox->clear();
  ui_->wmsStyleComboBox->clear();
  // The capabilities the list was made from: a selection change asks the server nothing.
  const osgEarth::WMS::Capabilities* capabilities = wmsCapabilities_.get();
  if (!capabilities)
    return;

  std::vector<const char*> formats;
  if (layerType_ == IMAGE)
    formats.assign(std::begin(IMAGE_FORMATS), std::end(IMAGE_FORMATS));
  else if (layerType_ == ELEVATION)
    formats.assign(std::begin(ELEVATION_FORMATS), std::end(ELEVATION_FORMATS));
  for (const std::string& format : capabilities->getFormats())
    for (std::size_t i = 0; i < formats.size(); ++i)
    {
      if (format != formats[i])
        continue;
      if (i == 0 || i == 4)
      {
        ui_->wmsFormatComboBox->insertItem(0, QString::fromStdString(format));
        ui_->wmsFormatComboBox->setCurrentIndex(0);
      }
      else
        ui_->wmsFormatComboBox->addItem(QString::fromStdString(format));
    }

  std::vector<std::string> styles;
  std::vector<std::string> srs;
  const QList<QListWidgetItem*> selected = ui_->wmsList->selectedItems();
  const osgEarth::WMS::Layer* first =
    selected.isEmpty() ? nullptr : capabilities->getLayerByName(selected.front()->data(WMS_NAME_ROLE).toString().toStdString());
  if (first)
  {
    for (const osgEarth::WMS::Style& style : first->getStyles())
      styles.push_back(style.name);
    srs = first->getSpatialReferences();
    for (QListWidgetItem* item : selected)
    {
      if (const osgEarth::WMS::Layer* layer = capabilities->getLayerByName(item->data(WMS_NAME_ROLE).toString().toStdString()))
      {
        removeMissingStyles_(styles, *layer);
        removeMissingSrs_(srs, *layer);
      }
    }
  }
  for (const std::string& style : styles)
    ui_->wmsStyleComboBox->addItem(QString::fromStdString(style));
  const QString epsg = tr("EPSG");
  for (const std::string& name : srs)
  {
    const QString text = QString::fromStdString(name);
    if (text.startsWith(epsg, Qt::CaseInsensitive))
      ui_->wmsSrsComboBox->addItem(text);
  }
}

void LoadLayerDialog::addWMSLayer_(const QString& address)
{
  const UTILS::ScopedOverrideCursor wait(Qt::WaitCursor, nullptr);
  const QList<QListWidgetItem*> selected = ui_->wmsList->selectedItems();
  if (selected.isEmpty())
    return;
  if (ui_->wmsFormatComboBox->count() == 0)
    wmsFillAdvanced_(true);
  lastUrlIndex_ = ui_->layerUrlComboBox->currentIndex();
  osg::ref_ptr<osgEarth::WMSImageLayer> layer = new osgEarth::WMSImageLayer;
  layer->setURL(osgEarth::URI(address.toStdString()));
  QString format = ui_->wmsFormatComboBox->currentText();
  if (format.startsWith(QStringLiteral("image/")))
    format = format.mid(6);
  layer->setFormat(format.toStdString());
  const QString style = ui_->wmsStyleComboBox->currentText();
  if (!ui_->wmsSrsComboBox->currentText().isEmpty())
    layer->setSRS(ui_->wmsSrsComboBox->currentText().toStdString());
  layer->setTransparent(true);

  QString layers = selected.front()->data(WMS_NAME_ROLE).toString();
  QString styles = style;
  QString title = selected.front()->data(WMS_TITLE_ROLE).toString();
  for (int i = 1; i < selected.size(); ++i)
  {
    layers += QLatin1Char(',') + selected[i]->data(WMS_NAME_ROLE).toString();
    // One style per layer.
    if (!style.isEmpty())
      styles += QLatin1Char(',') + style;
    const QString itemTitle = selected[i]->data(WMS_TITLE_ROLE).toString();
    if (!title.isEmpty() && !itemTitle.isEmpty())
      title += QStringLiteral(", ");
    title += itemTitle;
  }
  layer->setLayers(layers.toStdString());
  if (!styles.isEmpty())
    layer->setStyle(styles.toStdString());
  if (title.isEmpty())
    title = tr("Default Layer");
  layer->setName(ui_->layerNameEdit->text().isEmpty() ? title.toStdString() : ui_->layerNameEdit->text().toStdString());
  if (addImageLayer_(layer.get()) != 0)
    QMessageBox::critical(this, tr("Unable to Load WMS Layer"), failedText());
}

} }
