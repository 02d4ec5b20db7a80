/*
 * Runs the dialog that adds layers to a map. The kind of layer decides which drivers are listed,
 * and the chosen driver decides which page, entries, file filter and defaults are shown. To add a
 * layer, the form is copied into a LayerRequest, which the layer maker turns into a layer; success
 * closes the dialog. A WMS layer needs a capabilities query first, whose result fills the layer
 * list and the advanced choices. That query and the list live together and are dropped when the
 * address has been edited or the dialog is hidden.
 */
#include "extensions/mapeditor/LoadLayerDialog.h"

#include <iterator>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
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
#include <osgEarth/GDAL>
#include <osgEarth/Map>
#include "core/text/FilePatterns.h"
#include "extensions/mapeditor/layers/WmsCapabilitiesQuery.h"
#include "kelVis/GOG/Utils.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/mapdata/MapDataModel.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/ScopedOverrideCursor.h"
#include "ui_LoadLayerDialog.h"

namespace Orvane { namespace MapEditor {

namespace {

// The settings key of the driver picked last, read once by the constructor and written by
// saveLayerTypeToSettings_.
const QString DRIVER_HISTORY_SETTING = QStringLiteral("Private/Load Layer Dialog/Last Driver Name");
const QString LAST_FILE_SETTING_NAME = QStringLiteral("Private/LastTerrainConfigDir");
const QString LAST_FILE_SETTING_VALUE = QStringLiteral("$(ORVANE_TERRAIN)");
// The text before the first parenthesis also serves as the caption of the dialog for several
// files, see addMultipleLayerFiles_.
const char* const SHP_FILE_PATTERN = "ESRI Shapefile (*.shp)\nAll Files (*)";
// Both spellings are listed because file names can be case-sensitive.
const char* const TILE_PACKAGE_FILE_PATTERN = "Tile Package Configuration (Conf.xml,conf.xml)\nAll Files (*)";
/// The roles of a WMS list item's layer name and title.
constexpr int WMS_NAME_ROLE = Qt::UserRole;
// REFRESH_ROLE below has the same number. The two do not clash, because this one is used on items
// of the WMS list and the other on items of the driver list.
constexpr int WMS_TITLE_ROLE = Qt::UserRole + 1;
/// The role of a driver item's refresh default in minutes.
constexpr int REFRESH_ROLE = Qt::UserRole + 1;

/// The text of every failure box, translated when shown.
QString failedText()
{
  return LoadLayerDialog::tr("Loading of the layer failed.  Please see the console for more details.");
}

/// The layer kinds of the map data model.
constexpr int IMAGE = kelQt::MapDataModel::IMAGE;
constexpr int ELEVATION = kelQt::MapDataModel::ELEVATION;
// The data model's feature kind is the one for which the shapefile driver is offered.
constexpr int MODEL = kelQt::MapDataModel::FEATURE;

/// The interpolations offered, with the map library's value of each.
const std::pair<const char*, osgEarth::GDAL::RasterInterpolation> INTERPOLATIONS[] = {
  {QT_TR_NOOP("Average"), osgEarth::GDAL::INTERP_AVERAGE},
  {QT_TR_NOOP("Nearest"), osgEarth::GDAL::INTERP_NEAREST},
  {QT_TR_NOOP("Bilinear"), osgEarth::GDAL::INTERP_BILINEAR},
  {QT_TR_NOOP("Triangulate"), osgEarth::GDAL::INTERP_TRIANGULATE},
  {QT_TR_NOOP("Cubic"), osgEarth::GDAL::INTERP_CUBIC},
  {QT_TR_NOOP("Cubic Spline"), osgEarth::GDAL::INTERP_CUBICSPLINE},
};

}

LoadLayerDialog::LoadLayerDialog(osgEarth::Map* map, QWidget* parent)
  : QDialog(parent),
    map_(map),
    ui_(std::make_unique<Ui_LoadLayerDialog>())
{
  // Creates the widgets, so it must come before anything that reaches through ui_.
  ui_->setupUi(this);
  // Each source's entry and the refresh interval are enabled only while their button is checked.
  connect(ui_->fileRadio, &QRadioButton::toggled, ui_->layerFileWidget, &QWidget::setEnabled);
  connect(ui_->urlRadio, &QRadioButton::toggled, ui_->layerUrlComboBox, &QWidget::setEnabled);
  connect(ui_->refreshCheck, &QCheckBox::toggled, ui_->refreshIntervalSpin, &QWidget::setEnabled);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // The saved driver name and the web maps must both be loaded before the driver list is built:
  // the list leaves out drivers without maps and then selects the saved name.
  lastDriverName_ = QSettings().value(DRIVER_HISTORY_SETTING).toString();
  webMaps_.loadFile();
  // The driver list is not connected yet, so this does not run layerDriverChanged_ on a half-built
  // form. The end of the constructor calls it once the form is complete.
  changeLayerDrivers_(layerType_);

  // The library's value is stored as item data, so these entries may stand in any order. For the
  // line styles and cache policies below, the index itself is the value.
  for (const auto& [name, value] : INTERPOLATIONS)
    ui_->gdalInterpolationComboBox->addItem(tr(name), static_cast<int>(value));
  // request_ passes the index of the chosen style to getStippleFromLineStyle, so the order here
  // must agree with the numbering of that function.
  const std::pair<QString, QString> lineStyles[] = {{tr("Solid"), tr("Lines will be rendered as solid.")},
    {tr("Dashed"), tr("Lines will be rendered as dashed.")}, {tr("Dotted"), tr("Lines will be rendered as dotted.")}};
  for (const auto& [name, tip] : lineStyles)
  {
    ui_->shpLineStyleCombo->addItem(name);
    ui_->shpLineStyleCombo->setItemData(ui_->shpLineStyleCombo->count() - 1, kelQt::formatTooltip(name, tip), Qt::ToolTipRole);
  }
  // The order must follow the map library's CachePolicy::Usage, because request_ casts the index
  // to it: index 0 is read/write, index 3 is no cache. For the same reason Cache Only stays in the
  // list as an entry that cannot be picked; leaving it out would shift the two after it.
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

  // Owned by the dialog, not by the line edit: a line edit deletes a completer that is its own
  // child when that is replaced, while layerDriverChanged_ takes this one out and puts it back.
  urlCompleter_ = new QCompleter(urlHistory_.model(), this);
  ui_->layerUrlComboBox->setCompleter(urlCompleter_);

  // currentIndexChanged also reports changes made by code, textActivated only a pick by the user.
  // A rebuilt list therefore updates the form without overwriting the remembered driver.
  connect(ui_->layerDriverComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &LoadLayerDialog::layerDriverChanged_);
  connect(ui_->layerDriverComboBox, &QComboBox::textActivated, this, &LoadLayerDialog::saveLayerTypeToSettings_);
  connect(ui_->loadLayerButtonBox, &QDialogButtonBox::accepted, this, &LoadLayerDialog::loadLayerPressed_);
  connect(ui_->loadLayerButtonBox, &QDialogButtonBox::rejected, this, &LoadLayerDialog::close);
  // The listed layers belong to the server that was asked, so they are dropped when an edit of the
  // address ends. A text set by code does not send editingFinished, so capabilitiesRequest_ can
  // rewrite the address without losing its result.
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
  // The button's new checked state arrives as the force argument. Opening the panel fills it, and
  // closing it makes the method return at once.
  connect(ui_->wmsShowAdvancedButton, &QToolButton::clicked, this, &LoadLayerDialog::wmsFillAdvanced_);
  // A lambda, because the signal carries no argument and a connection to the method itself could
  // not use its default argument.
  connect(ui_->wmsList, &QListWidget::itemSelectionChanged, this, [this] { wmsFillAdvanced_(); });

  // toggled reports only changes, so the starting state of the address entry is set here and not
  // left to the connection above.
  ui_->layerUrlComboBox->setEnabled(false);
  ui_->fileRadio->setChecked(true);
  // Selecting index 0 sends no signal when it is already current, so the form is filled by a
  // direct call as well. The remembered driver is not lost by this: its name stays in
  // lastDriverName_, and setLayerType selects it again.
  ui_->layerDriverComboBox->setCurrentIndex(0);
  layerDriverChanged_(0);

  // One text for two widgets, the check box and the interval beside it.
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

// Defined here, where the generated form header is included, because deleting the form held by ui_
// needs its complete type.
LoadLayerDialog::~LoadLayerDialog() = default;

// May be null: loadLayer_ then returns without adding anything.
void LoadLayerDialog::setMap(osgEarth::Map* map)
{
  map_ = map;
}

void LoadLayerDialog::setLayerType(int layerType)
{
  // Must be set before the list is rebuilt, because the rebuilding triggers layerDriverChanged_,
  // which reads layerType_ and not the argument.
  layerType_ = layerType;
  // The rebuilt list's driver change has enabled the alpha filter for the kind and the driver chosen.
  changeLayerDrivers_(layerType);
  // Most drivers leave this check as it was, so without this line a tick made for the previous
  // layer would carry over.
  ui_->alphaColorFilterCheckBox->setChecked(false);
  setWindowTitle(tr("Load %1 Layer").arg(LayerMaker::layerTypeName(layerType)));
}

// Runs on each way of hiding the dialog, including the close() after a layer was added. The next
// time it is shown, the server has to be asked again before a WMS layer can be chosen.
void LoadLayerDialog::hideEvent(QHideEvent* event)
{
  clearWmsCapabilities_();
  QDialog::hideEvent(event);
}

// Refills the predefined map lists and the driver list for one kind of layer, then selects the
// remembered driver if that kind offers it. An unknown kind leaves the driver list empty.
void LoadLayerDialog::changeLayerDrivers_(int layerType)
{
  QComboBox* drivers = ui_->layerDriverComboBox;
  // Once the list is connected, clearing it reports index -1. layerDriverChanged_ then reads
  // invalid item data, which toInt turns into 0, and shows the first form until the first driver
  // is added.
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
  // The map lists were filled for this kind just above, so an empty one means that the driver
  // would have nothing to offer and is left out.
  const bool readyMaps = ui_->readyMapComboBox->count() > 0;
  const bool userMaps = ui_->userComboBox->count() > 0;
  if (layerType == IMAGE)
  {
    addDriver_(LayerMaker::DRIVER_MBTILES, mbTiles, 0);
    // The separator takes an index of its own: MBTiles is 0, the separator 1 and ArcGIS 2. An
    // index in this list is therefore not a driver number.
    drivers->insertSeparator(drivers->count());
    addDriver_(LayerMaker::DRIVER_ARCGIS, tr("The ArcGIS driver is a convenience option for providing access to various free ArgGIS base maps.<p>ArcGIS maps can be configured via the webMaps.config file found in $ORVANE_DIR/data/zxTerrain."), 0);
    addDriver_(LayerMaker::DRIVER_DB, tr("The DB driver loads ORVANE 9 terrain and imagery database (DB) files.<p>ORVANE 9 imagery files typically have one the following as part of the filename: 5zc, RGBA, JPEG, PNG, Color, etc."), 0);
    addDriver_(LayerMaker::DRIVER_GDAL, gdal, 0);
    if (readyMaps)
      addDriver_(LayerMaker::DRIVER_READYMAP, readyMap, 0);
    addDriver_(LayerMaker::DRIVER_TILE_PACKAGE, tr("The tile package driver loads the ESRI 10.1 version of their compact cache.<p> The driver does not support the .tpk archive, bundle files must be extracted into a directory and the directory layout must contain a Conf.xml file."), 0);
    addDriver_(LayerMaker::DRIVER_TMS, tms, 0);
    if (userMaps)
      addDriver_(LayerMaker::DRIVER_USER, user, 0);
    // The only driver with a refresh default. layerDriverChanged_ turns the 15 into a ticked box
    // and an interval of 15 minutes, while the 0 of the others leaves refreshing off.
    if (ui_->weatherComboBox->count() > 0)
      addDriver_(LayerMaker::DRIVER_WEATHER, tr("The Weather Map driver is a convenience option for providing access to various WMS weather feeds.<p>Weather maps can be configured via the webMaps.config file found in $ORVANE_DIR/data/zxTerrain."), 15);
    addDriver_(LayerMaker::DRIVER_WMS, tr("The WMS driver reads image data from an Open Geospatial Consortium (OGC) Web Map Service (WMS) resource."), 0);
    addDriver_(LayerMaker::DRIVER_XYZ, xyz, 0);
  }
  else if (layerType == ELEVATION)
  {
    addDriver_(LayerMaker::DRIVER_MBTILES, mbTiles, 0);
    drivers->insertSeparator(drivers->count());
    addDriver_(LayerMaker::DRIVER_DB, tr("The DB driver loads ORVANE 9 terrain and imagery database (DB) files.<p>ORVANE 9 elevation files typically have one the following as part of the filename: Fzc, DTED or NED"), 0);
    addDriver_(LayerMaker::DRIVER_GDAL, gdal, 0);
    if (readyMaps)
      addDriver_(LayerMaker::DRIVER_READYMAP, readyMap, 0);
    addDriver_(LayerMaker::DRIVER_TMS, tms, 0);
    if (userMaps)
      addDriver_(LayerMaker::DRIVER_USER, user, 0);
    addDriver_(LayerMaker::DRIVER_XYZ, xyz, 0);
  }
  else if (layerType == MODEL)
  {
    // Added without addDriver_, so the item has no refresh default at all, and layerDriverChanged_
    // hides the refresh controls for it.
    const QString name = LayerMaker::driverName(LayerMaker::DRIVER_SHP);
    drivers->addItem(name, static_cast<int>(LayerMaker::DRIVER_SHP));
    drivers->setItemData(0, kelQt::formatTooltip(name, tr("The SHP driver loads an ESRI shapefile.")), Qt::ToolTipRole);
  }
  // Lets the opened list show its entries without scrolling; the count includes the separator.
  drivers->setMaxVisibleItems(drivers->count());
  const bool tiles = layerType == IMAGE || layerType == ELEVATION;
  // Periodic refreshing is offered for image and elevation layers only. The tick is also removed,
  // because request_ reads the box even while it is disabled.
  ui_->refreshCheck->setEnabled(tiles);
  if (!tiles)
    ui_->refreshCheck->setChecked(false);
  // Returns -1 when this kind does not offer the remembered driver; the first driver then stays
  // selected. If WMS was picked for images, the elevation list shows MBTiles, and going back to
  // images brings WMS back, since the name itself is kept.
  const int remembered = drivers->findText(lastDriverName_, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!lastDriverName_.isEmpty() && remembered >= 0)
    drivers->setCurrentIndex(remembered);
}

// Appends a driver with its number as the item's default data and its refresh default in minutes
// under REFRESH_ROLE. The number has to travel with the item, since the position depends on the
// kind of layer and on the drivers left out.
void LoadLayerDialog::addDriver_(LayerMaker::Driver driver, const QString& description, int refreshDefault)
{
  QComboBox* drivers = ui_->layerDriverComboBox;
  const QString name = LayerMaker::driverName(driver);
  drivers->addItem(name, static_cast<int>(driver));
  const int index = drivers->count() - 1;
  drivers->setItemData(index, refreshDefault, REFRESH_ROLE);
  drivers->setItemData(index, kelQt::formatTooltip(name, description), Qt::ToolTipRole);
}

// Makes the form fit the driver at this index of the list. It looks up the driver's row in the
// table, shows the matching entries and page, and then sets the defaults, which replaces what the
// user chose for the cache policy and the refresh interval. The index may be -1 while the list is
// being rebuilt.
void LoadLayerDialog::layerDriverChanged_(int index)
{
  using Selector = kelQt::FileSelectorWidget;
  // What each driver's attributes show, in the drivers' order: its page and default cache use, whether
  // a URL, a file and several files at once are entered, and the files' filter: the patterns, and the
  // file entry's filter of that catalogue name or else the patterns as its own.
  const struct DriverForm
  {
    QWidget* page;
    int cacheIndex;
    bool url, file, loadFiles;
    QString patterns;
    Selector::FilterOptions filter = Selector::CUSTOM_USERDEFINED_FILTER;
  } forms[] = {
    {ui_->dbPage, 3, false, false, true, QString::fromStdString(kelCore::ORVANE_RASTER_DB_FILE_PATTERNS)},
    {ui_->wmsPage, 0, true, false, false, QString()},
    {ui_->tmsPage, 3, true, true, true, QString::fromStdString(kelCore::XML_FILE_PATTERNS), Selector::XML_FILE_PATTERNS},
    {ui_->gdalPage, 3, true, true, true, QString::fromStdString(kelCore::GDAL_IMAGE_LAYER_FILE_PATTERNS),
      Selector::GDAL_IMAGE_LAYER_FILE_PATTERNS},
    {ui_->mbPage, 3, false, true, true, QString::fromStdString(kelCore::MBTILES_IMAGE_LAYER_FILE_PATTERNS),
      Selector::MBTILES_IMAGE_LAYER_FILE_PATTERNS},
    {ui_->readyMapPage, 3, false, false, false, QString()},
    {ui_->arcGisPage, 3, true, false, false, QString()},
    {ui_->weatherPage, 0, false, false, false, QString()},
    {ui_->xyzPage, 0, true, false, false, QString()},
    {ui_->tilePackagePage, 3, false, true, false, QString::fromLatin1(TILE_PACKAGE_FILE_PATTERN)},
    {ui_->shpPage, 3, false, true, true, QString::fromLatin1(SHP_FILE_PATTERN)},
    {ui_->userPage, 0, false, false, false, QString()},
  };
  // The table is indexed by driver number, so a driver without a row would read past its end. The
  // check catches a missing row but not a wrong order.
  static_assert(std::size(forms) == LayerMaker::DRIVER_USER + 1, "one form for each driver");
  // The driver comes from the item's data, not from its position. MBTiles stands first in the
  // image list, but its number picks the fifth row: mbPage, cache index 3 (No Cache), no address,
  // and a file or several files.
  const auto driver = static_cast<LayerMaker::Driver>(ui_->layerDriverComboBox->itemData(index).toInt());
  const DriverForm& form = forms[driver];

  QComboBox* url = ui_->layerUrlComboBox;
  // Takes the history's suggestions away from drivers that keep no history; they are put back
  // below for those that do.
  url->setCompleter(nullptr);
  url->clear();
  updateFileUrlVisible_(form.url, form.file, form.loadFiles);
  ui_->attributeStack->setCurrentWidget(form.page);
  ui_->cacheUsageComboBox->setCurrentIndex(form.cacheIndex);
  ui_->attributesGroupBox->setVisible(driver != LayerMaker::DRIVER_DB && driver != LayerMaker::DRIVER_TILE_PACKAGE);
  if (form.file)
  {
    // Of the drivers with a file entry, the tile package and the shapefile have no catalogue
    // filter and give their patterns as text.
    ui_->layerFileWidget->setFilterOption(form.filter);
    if (form.filter == Selector::CUSTOM_USERDEFINED_FILTER)
      ui_->layerFileWidget->setCustomFileFilter(form.patterns);
  }
  // Kept for addMultipleLayerFiles_. The DB driver needs it too, although it has no single file
  // entry.
  fileFilter_ = form.patterns;

  // The web services keep the addresses entered before.
  const bool history = driver == LayerMaker::DRIVER_WMS || driver == LayerMaker::DRIVER_ARCGIS;
  if (history)
  {
    url->setCompleter(urlCompleter_);
    url->addItems(UrlHistory::saved());
  }
  ui_->clearHistoryButton->setVisible(history);
  // A WMS layer needs one of the server's layers chosen; the address chosen last comes back.
  const bool wms = driver == LayerMaker::DRIVER_WMS;
  // OK was possibly disabled for WMS, so it is enabled again here for the other drivers. From now
  // on wmsOkButtonCheck_ follows the selection in the WMS list.
  ui_->loadLayerButtonBox->button(QDialogButtonBox::Ok)->setEnabled(!wms || ui_->wmsList->currentItem() != nullptr);
  // The index may be out of date, because the history can have been cleared or changed since
  // addLayer_ stored it, hence the check against the current count.
  if (wms && lastUrlIndex_ >= 0 && lastUrlIndex_ < url->count())
    url->setCurrentIndex(lastUrlIndex_);

  // ReadyMap, ArcGIS and the user's maps start with the alpha filter off.
  if (driver == LayerMaker::DRIVER_READYMAP || driver == LayerMaker::DRIVER_ARCGIS || driver == LayerMaker::DRIVER_USER)
    ui_->alphaColorFilterCheckBox->setChecked(false);
  // The filter applies to images only. For the user's maps it starts unticked but can still be
  // switched on, whereas for ReadyMap and ArcGIS it is locked as well.
  ui_->alphaColorFilterCheckBox->setEnabled(layerType_ == IMAGE && driver != LayerMaker::DRIVER_READYMAP &&
    driver != LayerMaker::DRIVER_ARCGIS && driver != LayerMaker::DRIVER_TILE_PACKAGE);
  // An item without this data gives an invalid value: it counts as 0, which unticks the box, and
  // both controls are hidden. A stored 0 also unticks the box but leaves the controls visible.
  const QVariant refresh = ui_->layerDriverComboBox->itemData(index, REFRESH_ROLE);
  ui_->refreshCheck->setChecked(refresh.toInt() != 0);
  ui_->refreshIntervalSpin->setValue(refresh.toInt());
  ui_->refreshCheck->setVisible(refresh.isValid());
  ui_->refreshIntervalSpin->setVisible(refresh.isValid());
}

// Shows the entries that the driver uses and selects one of them. A driver that takes both, such
// as TMS or GDAL, starts with the file. With neither, the hidden buttons keep the state they had.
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

// The source of the layer as the checked button gives it, or a null string when neither button is
// checked.
QString LoadLayerDialog::getFileOrUrl_() const
{
  if (ui_->fileRadio->isChecked())
    return ui_->layerFileWidget->filename();
  if (ui_->urlRadio->isChecked())
    return ui_->layerUrlComboBox->currentText();
  return QString();
}

// A typed address takes the place of the predefined ArcGIS maps, so their list can be used only
// while the address is empty.
void LoadLayerDialog::updateArcGisComboBoxEnabled_(const QString& url)
{
  ui_->arcGisComboBox->setEnabled(url.isEmpty());
}

// Called once an address has proved usable: after a successful capabilities query, or after an
// ArcGIS layer was added.
void LoadLayerDialog::addUrlToHistory_(const QString& url)
{
  urlHistory_.add(url);
  // Keeps an address from being listed twice. The comparison is case-sensitive, since the path of
  // an address can be.
  if (ui_->layerUrlComboBox->findText(url, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
    ui_->layerUrlComboBox->addItem(url);
}

// The entry holds its own copies of the saved addresses, so both have to be emptied.
void LoadLayerDialog::clearHistory_()
{
  ui_->layerUrlComboBox->clear();
  urlHistory_.clear();
}

void LoadLayerDialog::saveLayerTypeToSettings_(const QString& driverName)
{
  // Updates the copy in memory as well, because changeLayerDrivers_ reads that one and the
  // settings are read only at construction.
  lastDriverName_ = driverName;
  kelQt::saveSettingsOrWarn(QSettings(), [&driverName](QSettings& stored) {
    stored.setValue(DRIVER_HISTORY_SETTING, driverName);
    return true;
  });
}

void LoadLayerDialog::loadLayerPressed_()
{
  loadLayer_(getFileOrUrl_());
}

// Adds each chosen file as a layer of its own with the current driver and settings. The first one
// added closes the dialog, but the loop goes on with the remaining files, reading the settings
// from the hidden form.
void LoadLayerDialog::addMultipleLayerFiles_()
{
  kelQt::FileDialog::setRegistryDir(LAST_FILE_SETTING_NAME, LAST_FILE_SETTING_VALUE, false);
  // Takes the description before the first parenthesis: "ESRI Shapefile (*.shp)" and what follows
  // it gives "Load ESRI Shapefile ". Without a parenthesis indexOf returns -1, and left(-1) keeps
  // the whole text.
  const QString caption = tr("Load %1").arg(fileFilter_.left(fileFilter_.indexOf(QLatin1Char('('))));
  const QStringList files = kelQt::FileDialog::loadFiles(this, caption, LAST_FILE_SETTING_NAME, fileFilter_);
  // The local reference keeps the map alive through the loop and makes sure that beginUpdate and
  // endUpdate reach the same map. Between the two calls the map gathers its changes, so listeners
  // are told once and not for each file.
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  if (map)
    map->beginUpdate();
  for (const QString& file : files)
    loadLayer_(file);
  if (map)
    map->endUpdate();
}

// Copies the whole form into a request, including fields that belong to other drivers. Nothing in
// the request points back to a widget, so it stays valid when the dialog closes and the lists are
// emptied.
LayerRequest LoadLayerDialog::request_(LayerMaker::Driver driver, const QString& source) const
{
  LayerRequest request;
  request.layerType = layerType_;
  request.source = source;
  request.sourceIsUrl = ui_->urlRadio->isVisible() && ui_->urlRadio->isChecked();
  request.name = ui_->layerNameEdit->text();
  // Each of these drivers has its own list of maps. For the others, predefinedMap stays as the
  // request was created.
  const std::pair<LayerMaker::Driver, const QComboBox*> predefined[] = {{LayerMaker::DRIVER_READYMAP, ui_->readyMapComboBox},
    {LayerMaker::DRIVER_ARCGIS, ui_->arcGisComboBox}, {LayerMaker::DRIVER_WEATHER, ui_->weatherComboBox},
    {LayerMaker::DRIVER_USER, ui_->userComboBox}};
  for (const auto& [mapDriver, maps] : predefined)
  {
    if (mapDriver == driver)
      request.predefinedMap = maps->currentText();
  }
  request.alphaColorFilter = ui_->alphaColorFilterCheckBox->isChecked();
  request.refresh = ui_->refreshCheck->isChecked();
  request.refreshMinutes = ui_->refreshIntervalSpin->value();
  // The index is the library's usage value, see the order of the entries in the constructor. The
  // maximum age below is entered in hours and stored in seconds, so 24 becomes 86400.
  request.cachePolicy =
    osgEarth::CachePolicy(static_cast<osgEarth::CachePolicy::Usage>(ui_->cacheUsageComboBox->currentIndex()));
  // Up to 999999999 hours: the seconds need 64 bits.
  request.cachePolicy.setMaxAge(static_cast<double>(static_cast<long long>(ui_->maxAgeSpinBox->value()) * 3600));
  request.gdalInterpolation = ui_->gdalInterpolationComboBox->currentData().toInt();
  request.gdalMaxDataLevel = static_cast<unsigned>(ui_->gdalMaxDataLevelSpinBox->value());
  request.mbTilesFormat = ui_->mbFormatEdit->text().toStdString();
  request.tmsType = ui_->tmsTypeEdit->text().toStdString();
  request.tmsFormat = ui_->tmsFormatEdit->text().toStdString();
  request.xyzProfile = ui_->xyzProfileEdit->text().toStdString();
  request.xyzFormat = ui_->xyzFormatEdit->text().toStdString();
  request.xyzInvertY = ui_->xyzInvertYCheckbox->isChecked();
  const QColor color = ui_->shpColorWidget->color();
  // QColor gives the components as fractions from 0 to 1, which is what the vector holds.
  request.lineColor = osg::Vec4f(color.redF(), color.greenF(), color.blueF(), color.alphaF());
  request.lineWidth = static_cast<float>(ui_->shpLineWidthSpin->value());
  request.lineStipple = kelVis::GOG::Utils::getStippleFromLineStyle(ui_->shpLineStyleCombo->currentIndex());
  // The name and title come from the item's roles and not from its text, which has placeholders
  // where the server gave nothing.
  for (const QListWidgetItem* item : ui_->wmsList->selectedItems())
    request.wmsLayers.push_back({item->data(WMS_NAME_ROLE).toString(), item->data(WMS_TITLE_ROLE).toString()});
  request.wmsFormat = ui_->wmsFormatComboBox->currentText();
  request.wmsStyle = ui_->wmsStyleComboBox->currentText();
  request.wmsSrs = ui_->wmsSrsComboBox->currentText();
  return request;
}

// The common way in for OK and for several files. It adds one layer with the current driver and
// does nothing without a map.
void LoadLayerDialog::loadLayer_(const QString& source)
{
  if (!map_.valid())
    return;
  const auto driver = static_cast<LayerMaker::Driver>(ui_->layerDriverComboBox->currentData().toInt());
  kelQt::runGuarded("adding layer in LoadLayerDialog::loadLayerPressed_()", [&] { addLayer_(driver, source); });
}

// Adds one layer and acts on the outcome. Only success closes the dialog; after a failure or a
// skipped request it stays open with its entries, so the user can change them and try again.
void LoadLayerDialog::addLayer_(LayerMaker::Driver driver, const QString& source)
{
  // Empty for the other drivers. For WMS it holds the wait cursor until the method returns,
  // whichever way that happens.
  std::optional<UTILS::ScopedOverrideCursor> wait;
  if (driver == LayerMaker::DRIVER_WMS)
  {
    wait.emplace(Qt::WaitCursor, nullptr);
    if (ui_->wmsList->selectedItems().isEmpty())
      return;
    // With the advanced panel closed, its choices have not been filled. Filling them now makes the
    // first format, style and reference system the current ones, so that request_ finds values
    // there.
    if (ui_->wmsFormatComboBox->count() == 0)
      wmsFillAdvanced_(true);
    // Lets layerDriverChanged_ select this address again the next time WMS is chosen.
    lastUrlIndex_ = ui_->layerUrlComboBox->currentIndex();
  }
  // Holds the map for the duration of the call to the maker.
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  switch (maker_.add(driver, request_(driver, source), map.get()))
  {
  case LayerMaker::Outcome::ADDED:
    // A typed name goes to one layer only. When several files are loaded, the first one added
    // takes it, and those after it are requested with an empty name.
    ui_->layerNameEdit->clear();
    // Hiding the dialog empties the WMS list and drops the query through hideEvent, so nothing
    // after this line may rely on them.
    close();
    if (driver == LayerMaker::DRIVER_ARCGIS && !source.isEmpty())
      addUrlToHistory_(source);
    break;
  case LayerMaker::Outcome::FAILED:
    QMessageBox::critical(this, LayerMaker::failureTitle(driver), failedText());
    break;
  case LayerMaker::Outcome::SKIPPED:
    break;
  }
}

// Returns the WMS page to its state before a query: no layers, no choices, no query.
void LoadLayerDialog::clearWmsCapabilities_()
{
  // The list goes first. If layers were selected, clearing it signals a changed selection, and
  // with the advanced panel open wmsFillAdvanced_ then fills the three choices again from the
  // query that still exists. The lines below empty them after that.
  ui_->wmsList->clear();
  ui_->wmsFormatComboBox->clear();
  ui_->wmsCapabilitiesStack->setCurrentWidget(ui_->wmsNoCapabilitiesPage);
  ui_->wmsSrsComboBox->clear();
  ui_->wmsStyleComboBox->clear();
  wmsQuery_.reset();
}

// Asks the server at the entered address for its layers and lists them. The new query replaces the
// old one only after it has succeeded; wmsQuery_ stays null until then, which the other methods
// take as "no server asked".
void LoadLayerDialog::capabilitiesRequest_()
{
  const UTILS::ScopedOverrideCursor wait(Qt::WaitCursor, nullptr);
  // Dropped before the list is cleared, so that the selection change this may signal finds no
  // query and only empties the advanced choices.
  wmsQuery_.reset();
  ui_->wmsFormatComboBox->clear();
  ui_->wmsList->clear();
  auto query = std::make_unique<WmsCapabilitiesQuery>(ui_->layerUrlComboBox->currentText());
  // The entry is left showing the server's address, without any query of its own.
  ui_->layerUrlComboBox->setEditText(query->serverAddress());
  // On failure the list stays empty, and the address is not added to the history.
  if (!query->run())
    return;
  // Must come before listWmsLayers_ and wmsFillAdvanced_, which read the query from the member.
  wmsQuery_ = std::move(query);
  addUrlToHistory_(ui_->layerUrlComboBox->currentText());
  listWmsLayers_();
  ui_->wmsCapabilitiesStack->setCurrentWidget(ui_->wmsCapabilitiesPage);
  // Without force, this fills the choices only if the advanced panel is open.
  wmsFillAdvanced_(false);
}

// Needs a query in wmsQuery_, which it uses without a check; capabilitiesRequest_ calls it right
// after storing one.
void LoadLayerDialog::listWmsLayers_()
{
  for (const WmsCapabilitiesQuery::ListedLayer& layer : wmsQuery_->listedLayers())
  {
    // A layer without name and abstract but titled Roads reads "N/A : Roads : No abstract". The
    // three texts go into one arg call, so a "%1" inside a server's text is not taken for a place
    // marker. The list given as parent appends the item and owns it.
    auto* item = new QListWidgetItem(QStringLiteral("%1 : %2 : %3")
      .arg(layer.name.isEmpty() ? tr("N/A") : layer.name, layer.title.isEmpty() ? tr("No title") : layer.title,
        layer.abstract.isEmpty() ? tr("No abstract") : layer.abstract), ui_->wmsList);
    // Stores the name as the server gave it, possibly empty, since the query and the request need
    // it without the placeholder.
    item->setData(WMS_NAME_ROLE, layer.name);
    item->setData(WMS_TITLE_ROLE, layer.title);
  }
}

// Keeps OK in step with the selection: an empty one, as after the list was cleared, disables it,
// because addLayer_ would return without adding a layer.
void LoadLayerDialog::wmsOkButtonCheck_()
{
  ui_->loadLayerButtonBox->button(QDialogButtonBox::Ok)->setEnabled(
    ui_->attributeStack->currentWidget() == ui_->wmsPage && !ui_->wmsList->selectedItems().isEmpty());
}

// A double click adds what OK would: one layer from all selected entries, not just from the one
// clicked.
void LoadLayerDialog::wmsQuickAdd_()
{
  addLayer_(LayerMaker::DRIVER_WMS, ui_->layerUrlComboBox->currentText());
}

// Does nothing for the top item, or for one that is not in the list, whose row is -1.
void LoadLayerDialog::moveUpOne_(QListWidgetItem* item)
{
  QListWidget* list = ui_->wmsList;
  const int row = list->row(item);
  if (row <= 0)
    return;
  // The neighbour is moved, not the item, because taking an item out of the list would lose its
  // selection. With A, B, C and the item C in row 2, B is taken out and put back at row 2, which
  // gives A, C, B.
  QListWidgetItem* above = list->takeItem(row - 1);
  list->insertItem(row, above);
}

// The mirror of moveUpOne_: the neighbour below moves to the item's row, so the item keeps its
// selection. The last item stays where it is.
void LoadLayerDialog::moveDownOne_(QListWidgetItem* item)
{
  QListWidget* list = ui_->wmsList;
  const int row = list->row(item);
  if (row < 0 || row + 1 >= list->count())
    return;
  QListWidgetItem* below = list->takeItem(row + 1);
  list->insertItem(row, below);
}

// Moves the block from the first to the last selected row up by one, together with unselected
// items in between, so the order within the block is kept.
void LoadLayerDialog::moveUpAll_()
{
  QListWidget* list = ui_->wmsList;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty())
    return;
  // The ends are found by row number, so the order in which selectedItems returns the items does
  // not matter. The starting values lie outside the list, and the first item replaces both.
  int lowest = list->count(), highest = -1;
  for (QListWidgetItem* item : selected)
  {
    lowest = std::min(lowest, list->row(item));
    highest = std::max(highest, list->row(item));
  }
  // The block touches the top; moving on would only shuffle the items inside it.
  if (lowest == 0)
    return;
  // The items are collected before the first move, because each move changes the row numbers.
  std::vector<QListWidgetItem*> span;
  // The order must be from top to bottom. With A, B, C, D and the block B to D, the steps give B A
  // C D, B C A D and B C D A: each time the unselected A is the one taken out. From the bottom up,
  // D and C would just swap twice.
  for (int row = lowest; row <= highest; ++row)
    span.push_back(list->item(row));
  for (QListWidgetItem* item : span)
    moveUpOne_(item);
}

// The counterpart of moveUpAll_, again for the whole block between the outermost selected rows.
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
  // The block already ends at the last row.
  if (highest == list->count() - 1)
    return;
  std::vector<QListWidgetItem*> span;
  // Here the order is from bottom to top. With A, B, C, D and the block A to C, the steps give A B
  // D C, A D B C and D A B C, so D, which is not selected, passes each item in turn.
  for (int row = highest; row >= lowest; --row)
    span.push_back(list->item(row));
  for (QListWidgetItem* item : span)
    moveDownOne_(item);
}

// Fills the format, reference system and style choices from the last query and the selected
// layers. Since the lists are rebuilt, an earlier choice in them is replaced by the first entry.
void LoadLayerDialog::wmsFillAdvanced_(bool force)
{
  // A closed panel is not filled on each selection change. addLayer_ uses force when it needs the
  // choices anyway.
  if (!ui_->wmsShowAdvancedButton->isChecked() && !force)
    return;
  ui_->wmsFormatComboBox->clear();
  ui_->wmsSrsComboBox->clear();
  ui_->wmsStyleComboBox->clear();
  // Before a successful query the choices stay empty.
  if (!wmsQuery_)
    return;
  // The formats depend on the kind of layer, while styles and reference systems depend on the
  // layers selected.
  ui_->wmsFormatComboBox->addItems(wmsQuery_->formats(layerType_));
  QStringList selected;
  for (const QListWidgetItem* item : ui_->wmsList->selectedItems())
    selected << item->data(WMS_NAME_ROLE).toString();
  const WmsCapabilitiesQuery::SharedChoices choices = wmsQuery_->sharedChoices(selected);
  ui_->wmsStyleComboBox->addItems(choices.styles);
  ui_->wmsSrsComboBox->addItems(choices.srsNames);
}

} }
