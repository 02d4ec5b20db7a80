#include "extensions/mapeditor/LoadLayerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/WMSImageLayer>
#include "core/text/FilePatterns.h"
#include "core/text/FileUtils.h"
#include "extensions/mapeditor/LoadLayerForm.h"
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

namespace Orvane { namespace MapEditor {

namespace {

const QString DRIVER_HISTORY_SETTING = QStringLiteral("Private/Load Layer Dialog/Last Driver Name");
const QString LAST_FILE_SETTING_NAME = QStringLiteral("Private/LastTerrainConfigDir");
const QString LAST_FILE_SETTING_VALUE = QStringLiteral("$(ORVANE_TERRAIN)");
const char* const SHP_FILE_PATTERN = "ESRI Shapefile (*.shp)\nAll Files (*)";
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
  {QT_TR_NOOP("Cubic"), osgEarth::GDAL::INTERP_CUBIC},
  {QT_TR_NOOP("Cubic Spline"), osgEarth::GDAL::INTERP_CUBICSPLINE},
};

/// Reports a layer that failed in the two lines of the console: what failed, then the kind of failure and why.
void reportFailure(const char* kindText, const osgEarth::Layer& layer, const char* what)
{
  const osgEarth::Status& status = layer.getStatus();
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << kindText << " layer \"" << layer.getName() << "\" could not be " << what
    << ".\n";
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Source: " << status.codeName() << " | Message: " << status.message() << "\n";
}

}

LoadLayerDialog::LoadLayerDialog(osgEarth::Map* map, QWidget* parent)
  : QDialog(parent),
    map_(map),
    ui_(std::make_unique<Ui_LoadLayerDialog>())
{
  ui_->setupUi(this);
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
    model->item(1)->setSelectable(false);

  connect(ui_->layerDriverComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(layerDriverChanged_(int)));
  connect(ui_->layerDriverComboBox, SIGNAL(activated(QString)), this, SLOT(saveLayerTypeToSettings_(QString)));
  connect(ui_->loadLayerButtonBox, SIGNAL(accepted()), this, SLOT(loadLayerPressed_()));
  connect(ui_->loadLayerButtonBox, SIGNAL(rejected()), this, SLOT(close()));
  connect(ui_->loadFilesButton, SIGNAL(clicked()), this, SLOT(addMultipleLayerFiles_()));

  ui_->layerUrlComboBox->setEnabled(false);
  ui_->fileRadio->setChecked(true);
  ui_->layerDriverComboBox->setCurrentIndex(0);
  layerDriverChanged_(0);

  ui_->layerNameEdit->setToolTip(kelQt::formatTooltip(tr("Name"), tr("Set the name of the layer being loaded.<p>Used to identify the layer in the Map Editor layer list. Leave blank to have a name generated based on the loaded layer.")));
  ui_->layerDriverComboBox->setToolTip(kelQt::formatTooltip(tr("Drivers"), tr("List available resource drivers for loading imagery or elevation data.<p>Hover the cursor over an individual driver for additional information.")));
  ui_->alphaColorFilterCheckBox->setToolTip(kelQt::formatTooltip(tr("Alpha Color Filter"), tr("Toggle the alpha color filter for this layer.<p>Used for imagery layers, where special processing is needed to make parts of the layer transparent.<p>Clear and opaque threshold values can be controlled on an individual basis after the layer has been loaded.")));
  ui_->layerFileWidget->setToolTip(kelQt::formatTooltip(tr("Open"), tr("Open a file selection dialog for loading a layer.")));
  ui_->cacheUsageComboBox->setToolTip(kelQt::formatTooltip(tr("Policy"), tr("Set the cache policy for the layer being loaded.<p>Enabling caching will improve performance when revisiting an area.")));
  ui_->maxAgeSpinBox->setToolTip(kelQt::formatTooltip(tr("Age"), tr("Set the maximum age to keep a data entry in cache.<p>Entries older than the specified age are marked as expired and will be reread from the data source.")));
  ui_->loadFilesButton->setToolTip(kelQt::formatTooltip(tr("Load Files"), tr("Open a file selection dialog for loading multiple layer files.")));
  ui_->gdalMaxDataLevelSpinBox->setToolTip(kelQt::formatTooltip(tr("Max Data Level"), tr("Set maximum level of detail for the source data.")));
  ui_->gdalInterpolationComboBox->setToolTip(kelQt::formatTooltip(tr("Interpolation"), tr("Set the interpolation method to use when resampling source data.<p>Only effects elevation data unless Interpolate Imagery is also set to true.")));
  ui_->mbFormatEdit->setToolTip(kelQt::formatTooltip(tr("Format"), tr("Override the format reported by MBTiles (e.g. jpg, png).")));
  ui_->shpColorWidget->setToolTip(kelQt::formatTooltip(tr("Line Color"), tr("Set the color of the lines used to draw the shape.")));
  ui_->shpLineWidthSpin->setToolTip(kelQt::formatTooltip(tr("Line Width"), tr("Set the width of the lines used to draw the shape.")));
  ui_->shpLineStyleCombo->setToolTip(kelQt::formatTooltip(tr("Line Style"), tr("Set the line style used for drawing.")));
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

void LoadLayerDialog::changeLayerDrivers_(int layerType)
{
  QComboBox* drivers = ui_->layerDriverComboBox;
  drivers->clear();
  webMaps_.fillComboBox(*ui_->weatherComboBox, webMaps_.weatherItems, webMaps_.weatherLayers, layerType);
  webMaps_.fillComboBox(*ui_->userComboBox, webMaps_.userDefinedItems, webMaps_.userDefinedLayers, layerType);
  const QString mbTiles = tr("The MBTiles driver loads a Mapbox Tile file.<p>This file uses a SQLite database to store all the tile data in a single file.<p>It is equivalent to a ORVANE 9 DB file, but uses a more efficient reprojection method.");
  const QString gdal = tr("The GDAL driver will read most geospatial file types.<p>This is the most common driver that you will use to read native source data on your local filesystem.");
  if (layerType == IMAGE || layerType == ELEVATION)
  {
    addDriver_(DRIVER_MBTILES, mbTiles, 0);
    drivers->insertSeparator(drivers->count());
    addDriver_(DRIVER_DB, layerType == IMAGE
      ? tr("The DB driver loads ORVANE 9 terrain and imagery database (DB) files.<p>ORVANE 9 imagery files typically have one the following as part of the filename: 5zc, RGBA, JPEG, PNG, Color, etc.")
      : tr("The DB driver loads ORVANE 9 terrain and imagery database (DB) files.<p>ORVANE 9 elevation files typically have one the following as part of the filename: Fzc, DTED or NED"), 0);
    addDriver_(DRIVER_GDAL, gdal, 0);
  }
  if (layerType == IMAGE)
  {
    if (ui_->userComboBox->count() > 0)
      addDriver_(DRIVER_USER, tr("The User driver is a convenience option for for specifying custom WMS maps.<p>Custom maps can be added to the webMaps.config file found in $ORVANE_DIR/data/zxTerrain."), 0);
    if (ui_->weatherComboBox->count() > 0)
      addDriver_(DRIVER_WEATHER, tr("The Weather Map driver is a convenience option for providing access to various WMS weather feeds.<p>Weather maps can be configured via the webMaps.config file found in $ORVANE_DIR/data/zxTerrain."), 15);
  }
  if (layerType == MODEL)
    addDriver_(DRIVER_SHP, tr("The SHP driver loads an ESRI shapefile."), 0);
  drivers->setMaxVisibleItems(drivers->count());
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
  drivers->setItemData(index, refreshDefault, Qt::UserRole + 1);
  drivers->setItemData(index, kelQt::formatTooltip(name, description), Qt::ToolTipRole);
}

void LoadLayerDialog::layerDriverChanged_(int index)
{
  ui_->loadLayerButtonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
  ui_->layerUrlComboBox->clear();
  const auto driver = static_cast<DriverType>(ui_->layerDriverComboBox->itemData(index).toInt());
  ui_->attributesGroupBox->setVisible(driver != DRIVER_DB && driver != DRIVER_TILE_PACKAGE);
  ui_->clearHistoryButton->setVisible(driver == DRIVER_WMS || driver == DRIVER_ARCGIS);
  kelQt::FileSelectorWidget* file = ui_->layerFileWidget;
  switch (driver)
  {
  case DRIVER_GDAL:
    updateFileUrlVisible_(true, true, true);
    ui_->attributeStack->setCurrentWidget(ui_->gdalPage);
    ui_->cacheUsageComboBox->setCurrentIndex(3);
    file->setFilterOption(kelQt::FileSelectorWidget::GDAL_IMAGE_LAYER_FILE_PATTERNS);
    fileFilter_ = QString::fromStdString(kelCore::GDAL_IMAGE_LAYER_FILE_PATTERNS);
    break;
  case DRIVER_MBTILES:
    updateFileUrlVisible_(false, true, true);
    ui_->attributeStack->setCurrentWidget(ui_->mbPage);
    ui_->cacheUsageComboBox->setCurrentIndex(3);
    file->setFilterOption(kelQt::FileSelectorWidget::MBTILES_IMAGE_LAYER_FILE_PATTERNS);
    fileFilter_ = QString::fromStdString(kelCore::MBTILES_IMAGE_LAYER_FILE_PATTERNS);
    break;
  case DRIVER_SHP:
    updateFileUrlVisible_(false, true, true);
    ui_->attributeStack->setCurrentWidget(ui_->shpPage);
    ui_->cacheUsageComboBox->setCurrentIndex(3);
    file->setFilterOption(kelQt::FileSelectorWidget::CUSTOM_USERDEFINED_FILTER);
    file->setCustomFileFilter(QString::fromLatin1(SHP_FILE_PATTERN));
    fileFilter_ = QString::fromLatin1(SHP_FILE_PATTERN);
    break;
  case DRIVER_WEATHER:
    updateFileUrlVisible_(false, false, false);
    ui_->attributeStack->setCurrentWidget(ui_->weatherPage);
    ui_->cacheUsageComboBox->setCurrentIndex(0);
    break;
  case DRIVER_USER:
    updateFileUrlVisible_(false, false, false);
    ui_->attributeStack->setCurrentWidget(ui_->userPage);
    ui_->cacheUsageComboBox->setCurrentIndex(0);
    ui_->alphaColorFilterCheckBox->setChecked(false);
    break;
  default:
    updateFileUrlVisible_(false, false, true);
    ui_->attributeStack->setCurrentWidget(ui_->dbPage);
    ui_->cacheUsageComboBox->setCurrentIndex(3);
    fileFilter_ = QString::fromStdString(kelCore::ORVANE_RASTER_DB_FILE_PATTERNS);
    break;
  }
  ui_->alphaColorFilterCheckBox->setEnabled(layerType_ == IMAGE);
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

void LoadLayerDialog::saveLayerTypeToSettings_(const QString& driverName)
{
  lastDriverName_ = driverName;
  QSettings().setValue(DRIVER_HISTORY_SETTING, driverName);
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
    case DRIVER_SHP:
      addShapefileLayer_(source);
      break;
    case DRIVER_WEATHER:
      addWebMapLayer_(*ui_->weatherComboBox, webMaps_.weatherLayers, false, tr("Unable to Load Weather Layer"));
      break;
    case DRIVER_USER:
      addWebMapLayer_(*ui_->userComboBox, webMaps_.userDefinedLayers, true, tr("Unable to Load User Layer"));
      break;
    default:
      addFileLayer_(driver, source);
      break;
    }
  });
}

std::string LoadLayerDialog::layerName_(const QString& source)
{
  if (!ui_->layerNameEdit->text().isEmpty())
    return ui_->layerNameEdit->text().toStdString();
  const QFileInfo info(source);
  QString name = info.isDir() ? source : info.completeBaseName();
  while (usedLayerNames_.count(name.toStdString()))
    name += QString::number(++nameCounter_);
  return name.toStdString();
}

void LoadLayerDialog::addFileLayer_(DriverType driver, const QString& source)
{
  if (source.isEmpty())
    return;
  const std::string path = source.toStdString();
  const kelUtil::LayerFactory factory;
  osg::ref_ptr<osgEarth::Layer> layer;
  QString title;
  switch (driver)
  {
  case DRIVER_GDAL:
  {
    title = tr("Unable to Load GDAL Layer");
    const auto interpolation = static_cast<osgEarth::GDAL::RasterInterpolation>(ui_->gdalInterpolationComboBox->currentData().toInt());
    const std::string extension = kelCore::getExtension(path, true);
    const bool keepInterpolation = extension == ".jp2" || extension == ".sid";
    const unsigned maxLevel = static_cast<unsigned>(ui_->gdalMaxDataLevelSpinBox->value());
    const auto configure = [&](auto gdalLayer) {
      if (maxLevel > 0)
        gdalLayer->setMaxDataLevel(maxLevel);
      if (!keepInterpolation)
        gdalLayer->setInterpolation(interpolation);
      return gdalLayer;
    };
    if (layerType_ == IMAGE)
      layer = configure(factory.newGdalImageLayer(path));
    else if (layerType_ == ELEVATION)
      layer = configure(factory.newGdalElevationLayer(path));
    break;
  }
  case DRIVER_MBTILES:
    title = tr("Unable to Load MBTiles Layer");
    if (layerType_ == IMAGE)
      layer = factory.newMbTilesImageLayer(path);
    else if (layerType_ == ELEVATION)
      layer = factory.newMbTilesElevationLayer(path);
    break;
  default:
    title = tr("Unable to Load DB Layer");
    if (layerType_ == IMAGE)
      layer = factory.newDbImageLayer(path);
    else if (layerType_ == ELEVATION)
      layer = factory.newDbElevationLayer(path);
    break;
  }
  if (layer)
    layer->setName(layerName_(source));
  if (addLayer_(layer.get(), layerType_ == IMAGE ? "Image" : "Elevation") != 0)
    QMessageBox::critical(this, title, failedText());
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
  osgEarth::CachePolicy policy(static_cast<osgEarth::CachePolicy::Usage>(ui_->cacheUsageComboBox->currentIndex()));
  policy.setMaxAge(static_cast<double>(static_cast<long long>(ui_->maxAgeSpinBox->value()) * 3600));
  layer->setCachePolicy(policy);
  if (addLayer_(layer.get(), "Feature") != 0)
    QMessageBox::critical(this, tr("Unable to Load Shapefile layer"), failedText());
}

void LoadLayerDialog::addWebMapLayer_(const QComboBox& choice, const std::map<std::string, MapLayerInfo>& layers,
  bool userDefined, const QString& failureTitle)
{
  const auto found = layers.find(choice.currentText().toStdString());
  if (found == layers.end())
    return;
  const MapLayerInfo& info = found->second;
  osg::ref_ptr<osgEarth::WMSImageLayer> layer = new osgEarth::WMSImageLayer;
  layer->setName(ui_->layerNameEdit->text().isEmpty() ? info.name : ui_->layerNameEdit->text().toStdString());
  layer->setTransparent(true);
  layer->setURL(osgEarth::URI(info.url));
  layer->setLayers(info.layers);
  layer->setFormat(userDefined || info.format.empty() ? "png" : info.format);
  layer->setSRS("EPSG:4326");
  if (addLayer_(layer.get(), "Image") != 0)
    QMessageBox::critical(this, failureTitle, failedText());
}

int LoadLayerDialog::addLayer_(osgEarth::Layer* layer, const char* kindText)
{
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  if (!layer || !map)
    return 1;
  if (auto* image = dynamic_cast<osgEarth::ImageLayer*>(layer); image && ui_->alphaColorFilterCheckBox->isChecked())
    image->addColorFilter(new kelVis::AlphaColorFilter);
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

} }
