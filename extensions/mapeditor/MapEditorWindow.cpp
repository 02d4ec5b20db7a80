/*
 * Ties the layer tree, the settings panels and the tool buttons to the osgEarth map. A data model
 * turns the map's layers into rows, and the selection in the tree decides which panel shows, which
 * buttons are usable and which outlines are drawn in the scene. The handlers change the map, or
 * pass the work to the add-layer manager or the host's API, and leave the rows to the model.
 * setMap() moves panels and model to another map; the quick-add and dialog entries and dropped
 * layer files need setAddLayerManager() first.
 */
#include "extensions/mapeditor/MapEditorWindow.h"

#include <exception>
#include <sstream>
#include <vector>
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <osgEarth/DebugImageLayer>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/TileLayer>
#include "core/text/RegularFile.h"
#include "extensions/mapeditor/AddLayerManager.h"
#include "extensions/mapeditor/ElevationLayerSettings.h"
#include "extensions/mapeditor/EmptyGroupFilter.h"
#include "extensions/mapeditor/FeatureModelLayerSettings.h"
#include "extensions/mapeditor/ImageLayerSettings.h"
#include "extensions/mapeditor/MapSettings.h"
#include "extensions/mapeditor/MultiLayerSettings.h"
#include "extensions/mapeditor/OtherLayerSettings.h"
#include "extensions/mapeditor/TemporaryLayer.h"
#include "extensions/mapeditor/layers/LayerOutlines.h"
#include "core/text/FilePatterns.h"
#include "kelNotify/Notify.h"
#include "kelUtil/DbConfigurationFile.h"
#include "kelUtil/LayerFactory.h"
#include "kelUtil/RecenterEyeOnArea.h"
#include "kelUtil/ShapeFileLayerFactory.h"
#include "kelVis/SceneManager.h"
#include "pluginapi/FileSearchManager.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "pluginserver/qthost/LoadErrorRecorder.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/FileFailureBox.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/mapdata/MapDataModel.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/Toast.h"
#include "utils/qt/HelpPage.h"
#include "utils/qt/QtUtils.h"
#include "utils/qt/ScopedOverrideCursor.h"
#include "ui_MapEditor.h"

namespace Orvane { namespace MapEditor {

namespace {

// Values are stored under these texts, so a changed text no longer finds what users have saved.
const QString SHOW_DETAILS_PANE = QStringLiteral("Map Editor/Show Details Pane");
const QString DRAW_SELECTION_OUTLINE = QStringLiteral("Map Editor/Draw Selection Outline");
/// Where the file dialogs for layer files remember their folder.
const QString LAYER_FILE_SETTING = QStringLiteral("Private/LastLayerDir");
// Opening and saving a configuration share this key, and with it the remembered folder.
const QString CONFIGURATION_FILE_SETTING = QStringLiteral("Private/LastMapConfigDir");
const QString DEFAULT_MAP_FILE_PATH = QStringLiteral("$(ORVANE_TERRAIN)");
/// The configuration that reset loads.
const char* const DEFAULT_CONFIGURATION_FILENAME = "$(ORVANE_TERRAIN)/orvaneDefault.earth";
/// The name under which the host attributes the map editor's API calls.
const char* const API_NAME = "Map Editor";
/// The host's registered action that shows the country borders.
const QString COUNTRY_BORDERS_ACTION_NAME = QStringLiteral("Point Map");
// These are references, not copies: the colors are static objects of another library, and their
// values are read when an outline is drawn, not while this file's constants are being set up.
const osgEarth::Color& OUTLINE_COLOR_IMAGE = osgEarth::Color::Yellow;
const osgEarth::Color& OUTLINE_COLOR_ELEVATION = osgEarth::Color::Fuchsia;
const osgEarth::Color& OUTLINE_COLOR_MODEL = osgEarth::Color::Orange;

// A single dropped file with one of these suffixes is loaded as a map configuration. The
// comparison is case-sensitive, so "EARTH" does not match.
const QStringList CONFIGURATION_SUFFIXES{QStringLiteral("earth"), QStringLiteral("txt")};
// These only make a drop welcome. They do not tell imagery from elevation, so dropEvent() asks the
// user about each such file.
const QStringList LAYER_SUFFIXES{QStringLiteral("mbtiles"), QStringLiteral("db"), QStringLiteral("tif"), QStringLiteral("tiff"),
  QStringLiteral("jpeg"), QStringLiteral("img"), QStringLiteral("sid"), QStringLiteral("jp2"), QStringLiteral("bil"),
  QStringLiteral("dt0"), QStringLiteral("dt1"), QStringLiteral("dt2")};
const QString SHAPE_SUFFIX = QStringLiteral("shp");

/// Every suffix a drop may carry, compared with its case.
QStringList droppableSuffixes()
{
  // Two configuration suffixes, twelve layer suffixes and the shape suffix make fifteen entries.
  return CONFIGURATION_SUFFIXES + LAYER_SUFFIXES + QStringList{SHAPE_SUFFIX};
}

/// The row's item kind: a MapDataModel::MapChildren value, or NO_LAYER_TYPE for the map and group rows.
int layerType(const QModelIndex& index)
{
  return index.data(kelQt::MapDataModel::LAYER_TYPE_ROLE).toInt();
}

/// The row's layer; null for the map and group rows.
osgEarth::Layer* layerOf(const QModelIndex& index)
{
  // The role carries a bare void pointer, so the cast holds only while the model stores an
  // osgEarth::Layer* there. No reference is taken: code that changes the map while it still needs
  // the layer must hold a ref_ptr, as removeSelectedLayers_() does.
  return static_cast<osgEarth::Layer*>(index.data(kelQt::MapDataModel::LAYER_POINTER_ROLE).value<void*>());
}

// Map and group rows have no layer and so count as not temporary. Callers that are about to act on
// a layer must test layerOf() as well.
bool isTemporaryRow(const QModelIndex& index)
{
  const osgEarth::Layer* layer = layerOf(index);
  return layer && isTemporaryLayer(*layer);
}

/// The extent as the one data extent of a list; nothing for an invalid extent.
std::vector<osgEarth::DataExtent> extentList(const osgEarth::GeoExtent& extent)
{
  // The empty list lets callers loop over the result, or test it for emptiness, without a check of
  // their own for invalid extents.
  if (extent == osgEarth::GeoExtent::INVALID)
    return {};
  return {osgEarth::DataExtent(extent)};
}

}

// Sets the window up in an order that later steps depend on: settings, form, panels, model, and
// then the connections between them. The provider and the layer manager are kept as references and
// must stay alive for as long as the window uses them.
MapEditorWindow::MapEditorWindow(Orvane::Extensions::ServiceProvider& provider,
  kelQt::TimestampedLayerManager& timedLayerManager)
  : kelQt::DockWidget(tr("Map Editor"), provider.settings(), provider.mainWindow()),
    ui_(std::make_unique<Ui_MapEditor>()),
    dialogRunner_(std::make_shared<UTILS::DialogRunnerImpl>()),
    provider_(provider),
    timestampedLayerManager_(timedLayerManager)
{
  using MetaData = kelQt::Settings::MetaData;
  // Both settings are created without a Qt parent; the unique pointers own them, and the
  // destructor releases them at a point of its choosing. The details pane is off by default, the
  // selection outline on.
  detailsPaneSetting_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, *provider_.settings(), SHOW_DETAILS_PANE,
    MetaData::makeBoolean(false, tr("Show Map Editor details pane."), kelQt::Settings::ADVANCED));
  drawOutlineSetting_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, *provider_.settings(),
    DRAW_SELECTION_OUTLINE, MetaData::makeBoolean(true, tr("Draw outline of selected layers in 3D map"), kelQt::Settings::STANDARD));

  auto* content = new QWidget;
  // The form goes on a plain inner widget, which the dock then shows and owns. Its icon is copied
  // to the dock, because setupUi() sets it on the inner widget only.
  ui_->setupUi(content);
  setWidget(content);
  setWindowIcon(content->windowIcon());
  setAcceptDrops(true);

  // The panels are added behind the form's own page, which therefore keeps index 0. The rest of
  // the class relies on that: setCurrentIndex(0) means that there is nothing to set. addWidget()
  // also makes the stack the parent of each panel.
  mapSettings_ = new MapSettings(this, *provider_.settings());
  ui_->stackedWidget->addWidget(mapSettings_);
  imageLayerSettings_ = new ImageLayerSettings(timestampedLayerManager_, this);
  ui_->stackedWidget->addWidget(imageLayerSettings_);
  elevationLayerSettings_ = new ElevationLayerSettings(this);
  ui_->stackedWidget->addWidget(elevationLayerSettings_);
  featureModelLayerSettings_ = new FeatureModelLayerSettings(this);
  ui_->stackedWidget->addWidget(featureModelLayerSettings_);
  otherLayerSettings_ = new OtherLayerSettings(this);
  ui_->stackedWidget->addWidget(otherLayerSettings_);
  multiLayerSettings_ = new MultiLayerSettings(timestampedLayerManager_, this);
  ui_->stackedWidget->addWidget(multiLayerSettings_);

  // The signal covers later page changes. The direct call is needed once because adding panels
  // behind page 0 does not change the current page.
  connect(ui_->stackedWidget, &QStackedWidget::currentChanged, this, &MapEditorWindow::resizeStackedWidget_);
  resizeStackedWidget_();
  // Extra width goes to the details pane at index 1, while the tree at index 0 keeps its width
  // when the window grows.
  ui_->splitter->setStretchFactor(0, 0);
  ui_->splitter->setStretchFactor(1, 1);

  // Connected before the setting is bound to the button, so that a change of the checked state
  // made by the binding already shows or hides the pane.
  connect(ui_->toggleSettingsButton, &QToolButton::toggled, ui_->scrollArea, &QScrollArea::setVisible);
  detailsPaneSetting_->bindTo(ui_->toggleSettingsButton, true);

  // loadConfiguration_ has two overloads; qOverload<>() picks the one without arguments, which
  // asks for a file. The checked flag that clicked() carries is dropped.
  connect(ui_->loadConfigButton, &QToolButton::clicked, this, qOverload<>(&MapEditorWindow::loadConfiguration_));
  connect(ui_->saveConfigButton, &QToolButton::clicked, this, &MapEditorWindow::saveConfiguration_);
  connect(ui_->reloadDefaultButton, &QToolButton::clicked, this, &MapEditorWindow::reloadDefaultConfiguration_);
  connect(ui_->deleteButton, &QToolButton::clicked, this, &MapEditorWindow::removeSelectedLayers_);
  connect(ui_->upButton, &QToolButton::clicked, this, &MapEditorWindow::promoteSelectedLayers_);
  connect(ui_->downButton, &QToolButton::clicked, this, &MapEditorWindow::demoteSelectedLayers_);
  connect(ui_->helpButton, &QToolButton::clicked, this, &MapEditorWindow::showHelp_);

  // These formatted tool tips replace the plain ones that the form gave the same buttons.
  ui_->loadConfigButton->setToolTip(kelQt::formatTooltip(tr("Open"), tr("Open a map configuration file.")));
  ui_->saveConfigButton->setToolTip(kelQt::formatTooltip(tr("Save"), tr("Save the current map configuration to an Earth file.")));
  ui_->reloadDefaultButton->setToolTip(kelQt::formatTooltip(tr("Reset"), tr("Reset the map configuration to the default setup.")));
  ui_->addLayerButton->setToolTip(kelQt::formatTooltip(tr("Add"), tr("Display a menu for adding new imagery or elevations layers.<p>Quick-Add buttons attempt to determine layer type by extension and apply default settings.<p>Add buttons use the specific layer driver and offer custom settings.")));
  ui_->deleteButton->setToolTip(kelQt::formatTooltip(tr("Remove"), tr("Remove the selected layer.<p>More than one layer can be selected for removal.")));
  ui_->upButton->setToolTip(kelQt::formatTooltip(tr("Up"), tr("Move the selected layer up in the display order.<p>Useful for moving larger or less detailed data towards the top of the display order.")));
  ui_->downButton->setToolTip(kelQt::formatTooltip(tr("Down"), tr("Move the selected layer down in the display order.<p>Useful for moving smaller or more detailed data towards the bottom of the display order.")));
  ui_->toggleSettingsButton->setToolTip(kelQt::formatTooltip(tr("Details"), tr("Toggle the display of the Map Editor details pane.")));
  ui_->helpButton->setToolTip(kelQt::formatTooltip(tr("Help"), tr("Open the user manual to the Map Editor section.")));
  ui_->treeView->setToolTip(kelQt::formatTooltip(tr("Layers"), tr("List all loaded image and elevation layers.<p>Selecting a layer will display the bounds of the data.<p>Double clicking on the layer will center the eye on the layer.")));

  // Nothing is selected yet, and setStackedWidgetOnSelect_() runs only when the selection changes,
  // so the starting state is set here.
  ui_->upButton->setEnabled(false);
  ui_->downButton->setEnabled(false);
  ui_->deleteButton->setEnabled(false);

  // Without a scene or a map node the model is bound to null. The window still opens, and setMap()
  // can supply a map later.
  mapDataModel_ = new kelQt::MapDataModel(this);
  kelVis::SceneManager* scene = provider_.sceneManager();
  osgEarth::MapNode* mapNode = scene ? scene->getMapNode() : nullptr;
  mapDataModel_->bindTo(mapNode ? mapNode->getMap() : nullptr);
  // Stays null without a scene, which is why later uses of the group test it first.
  if (scene)
    mapCallbacksGroup_ = scene->getOrCreateAttachPoint("Map Callbacks");

  // The tree shows the filter, not the model itself, so indexes taken from the view belong to the
  // filter. Code here reads them through data(), sibling() and their own model(), and never passes
  // them to mapDataModel_.
  emptyGroupFilter_ = std::make_unique<EmptyGroupFilter>();
  emptyGroupFilter_->setSourceModel(mapDataModel_);
  ui_->treeView->setModel(emptyGroupFilter_.get());
  ui_->treeView->expandAll();
  using kelQt::MapDataModel;
  // Visibility and opacity can also change outside the panels. These connections carry such
  // changes from the model to the panel for that kind of layer.
  connect(mapDataModel_, &MapDataModel::imageLayerVisibleChanged,
    imageLayerSettings_, &ImageLayerSettings::updateVisible);
  connect(mapDataModel_, &MapDataModel::imageLayerOpacityChanged,
    imageLayerSettings_, &ImageLayerSettings::updateOpacity);
  connect(mapDataModel_, &MapDataModel::elevationLayerVisibleChanged,
    elevationLayerSettings_, &ElevationLayerSettings::updateVisible);
  connect(mapDataModel_, &MapDataModel::featureLayerVisibleChanged,
    featureModelLayerSettings_, &FeatureModelLayerSettings::updateVisible);
  connect(mapDataModel_, &MapDataModel::featureLayerOpacityChanged,
    featureModelLayerSettings_, &FeatureModelLayerSettings::updateOpacity);
  connect(mapDataModel_, &MapDataModel::otherLayerVisibleChanged,
    otherLayerSettings_, &OtherLayerSettings::updateVisible);
  connect(mapDataModel_, &MapDataModel::otherLayerOpacityChanged,
    otherLayerSettings_, &OtherLayerSettings::updateOpacity);
  // The four panels for a single layer share a base class with the name signal; the casts give the
  // list one element type. The map panel and the multi-layer panel are not part of it.
  for (VisibleLayerSettings* panel : {static_cast<VisibleLayerSettings*>(imageLayerSettings_),
         static_cast<VisibleLayerSettings*>(elevationLayerSettings_), static_cast<VisibleLayerSettings*>(featureModelLayerSettings_),
         static_cast<VisibleLayerSettings*>(otherLayerSettings_)})
  {
    // The model may not notice a new name by itself, so the panel's signal makes it refresh the
    // row texts.
    connect(panel, &VisibleLayerSettings::layerNameChanged, mapDataModel_, &MapDataModel::refreshText);
    connect(panel, &VisibleLayerSettings::layerNameChanged, this, &MapEditorWindow::layerNameChanged);
  }
  // QTreeView shows newly inserted parents collapsed, and the form hides the arrows of the
  // top-level rows. Expanding again after an addition or a reset keeps new layers in sight.
  connect(mapDataModel_, &MapDataModel::imageLayerAdded, ui_->treeView, &QTreeView::expandAll);
  connect(mapDataModel_, &MapDataModel::elevationLayerAdded, ui_->treeView, &QTreeView::expandAll);
  connect(mapDataModel_, &MapDataModel::featureLayerAdded, ui_->treeView, &QTreeView::expandAll);
  connect(mapDataModel_, &MapDataModel::otherLayerAdded, ui_->treeView, &QTreeView::expandAll);
  connect(mapDataModel_, &MapDataModel::modelReset, ui_->treeView, &QTreeView::expandAll);

  // Must come after setModel(), which gives the view a new selection model; a connection made
  // earlier would stay with the old one. The outlines are redrawn for a changed selection and for
  // a changed setting alike.
  connect(ui_->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MapEditorWindow::setStackedWidgetOnSelect_);
  connect(ui_->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MapEditorWindow::redrawOutlines_);
  connect(drawOutlineSetting_.get(), &kelQt::BoundBooleanSetting::valueChanged, this, &MapEditorWindow::redrawOutlines_);
  connect(ui_->treeView, &QTreeView::doubleClicked, this, &MapEditorWindow::centerOnLayer_);

  // The reset button is usable only if the default configuration was found as a regular file at
  // this moment. A missing search service gives an empty name and has the same effect. The test is
  // not repeated later.
  const std::string defaultConfiguration = provider_.fileSearch()
    ? provider_.fileSearch()->findFile(DEFAULT_CONFIGURATION_FILENAME, kelCore::FileSearch::FILE_TERRAIN) : std::string();
  ui_->reloadDefaultButton->setEnabled(!defaultConfiguration.empty() && QFileInfo(QString::fromStdString(defaultConfiguration)).isFile());

  createAddLayerMenu_();

  // The outlines are held by a reference of the window's own, so the object exists even without a
  // scene and redrawOutlines_() can use it without a null test.
  layerOutlines_ = new LayerOutlines;
  if (mapCallbacksGroup_)
    mapCallbacksGroup_->addChild(layerOutlines_.get());

  // Layer files are first looked for in the installation's map folder. The map configuration's dialogs start in
  // the user's own folders (kelQt::FileDialog), where a save cannot overwrite the installation's maps.
  kelQt::FileDialog::setRegistryDir(LAYER_FILE_SETTING, DEFAULT_MAP_FILE_PATH, false);

  // The context limits the key to times when the focus is inside this window, so Delete keeps its
  // meaning elsewhere. The shortcut does not look at the state of the delete button, so
  // removeSelectedLayers_() has to do its own filtering.
  auto* deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), this);
  deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
  connect(deleteKey, &QShortcut::activated, this, &MapEditorWindow::removeSelectedLayers_);
}

// Takes things apart in the reverse order of their dependence. Settings are saved while everything
// still exists, the outlines leave the scene, the view lets go of the filter before the filter
// dies, and the filter goes before the model it reads from. mapDataModel_ is a child of the
// window; deleting it here takes it off the parent's list, so it is not deleted twice.
MapEditorWindow::~MapEditorWindow()
{
  saveSettings_();
  if (mapCallbacksGroup_)
    mapCallbacksGroup_->removeChild(layerOutlines_.get());
  layerOutlines_ = nullptr;
  mapCallbacksGroup_ = nullptr;
  ui_->treeView->setModel(nullptr);
  emptyGroupFilter_.reset();
  delete mapDataModel_;
  drawOutlineSetting_.reset();
  detailsPaneSetting_.reset();
}

void MapEditorWindow::createAddLayerMenu_()
{
  // The window is the parent because QToolButton::setMenu() does not take ownership.
  auto* menu = new QMenu(this);
  // QMenu does not show the tool tips of its actions unless this is turned on.
  menu->setToolTipsVisible(true);
  QAction* image = menu->addAction(QIcon(QStringLiteral(":/kelQt/images/Globe.png")), tr("Quick-Add Image..."));
  image->setToolTip(kelQt::formatTooltip(tr("Quick-Add Image"),
    tr("Quickly add an image layer.<p>System will attempt to determine layer type by extension and apply default settings.<p>Load may fail if unrecognized terrain format.")));
  connect(image, &QAction::triggered, this, &MapEditorWindow::addImageFileLayer_);
  QAction* elevation = menu->addAction(QIcon(QStringLiteral(":/kelQt/images/Image.png")), tr("Quick-Add Elevation..."));
  elevation->setToolTip(kelQt::formatTooltip(tr("Quick-Add Elevation"),
    tr("Quickly add an elevation layer.<p>System will attempt to determine layer type by extension and apply default settings.<p>Load may fail if unrecognized terrain format.")));
  connect(elevation, &QAction::triggered, this, &MapEditorWindow::addElevationFileLayer_);

  // Stays hidden until the host's action for the borders is known, which may be now or at some
  // later registration.
  addCountryBordersAction_ = menu->addAction(QIcon(QStringLiteral(":/MapEditor/images/Subject_Geography.png")),
    tr("Quick-Add Country Borders"));
  addCountryBordersAction_->setVisible(false);
  addCountryBordersAction_->setEnabled(false);
  connect(addCountryBordersAction_, &QAction::triggered, this, &MapEditorWindow::addCountryBorders_);
  if (kelQt::ActionRegistry* registry = provider_.actionRegistry())
  {
    // Connected before the lookup, because showCountryBordersButton_() ends by removing this
    // connection. With the order reversed, an action found at once would leave the window
    // listening.
    connect(registry, &kelQt::ActionRegistry::actionAdded, this, &MapEditorWindow::showCountryBordersButton_);
    if (kelQt::Action* borders = registry->findAction(COUNTRY_BORDERS_ACTION_NAME))
      showCountryBordersButton_(borders);
  }
  debugLayerAction_ = menu->addAction(QIcon(QStringLiteral(":/MapEditor/images/Virus.png")), tr("Toggle Debug Layer"));
  debugLayerAction_->setCheckable(true);
  // toggled, not triggered, so that setChecked(false) in loadTerrainConfiguration_() also gets
  // here and takes the layer off the map.
  connect(debugLayerAction_, &QAction::toggled, this, &MapEditorWindow::toggleDebugLayer_);
  menu->addSeparator();
  // One action for each kind, all connected to the same slot; addLayer_() reads the kind back from
  // the data of the action that was triggered.
  for (const int kind : addLayerKinds())
  {
    QAction* add = createAddLayerAction(kind, menu);
    menu->addAction(add);
    connect(add, &QAction::triggered, this, &MapEditorWindow::addLayer_);
  }
  ui_->addLayerButton->setMenu(menu);
}

void MapEditorWindow::setAddLayerManager(AddLayerManager* manager)
{
  // Only the pointer is kept, and it is not deleted here. While it is null, the slots that need it
  // return without doing anything.
  addLayerManager_ = manager;
}

// Lets go of the old map before the new one is bound. Clearing the selection first brings the
// stack back to page 0 and removes the outlines; then the layer panels drop their layers, so that
// none still edits a layer of the old map. The image panel is given the new map along with its
// null layer.
void MapEditorWindow::setMap(osgEarth::Map* map)
{
  ui_->treeView->clearSelection();
  imageLayerSettings_->setLayer(nullptr, map);
  elevationLayerSettings_->setLayer(nullptr);
  featureModelLayerSettings_->setLayer(nullptr);
  otherLayerSettings_->setLayer(nullptr);
  multiLayerSettings_->setLayers({});
  mapDataModel_->bindTo(map);
}

void MapEditorWindow::loadConfiguration_()
{
  // An empty path means that the dialog was cancelled.
  const QString path = kelQt::FileDialog::loadFile(this, tr("ORVANE: Load Terrain Configuration"),
    CONFIGURATION_FILE_SETTING, QString::fromStdString(kelCore::ORVANE10_IMAGERY_CONFIG_LOAD_PATTERNS));
  if (!path.isEmpty())
    loadConfiguration_(path);
}

// Loads a configuration and reports problems in one box at the end. The recorder is created before
// the load, because it can only collect what is written while it exists.
void MapEditorWindow::loadConfiguration_(const QString& path)
{
  // The host's map loading writes its reasons to the notification streams.
  const PIServer::LoadErrorRecorder errors(nullptr);
  int result = 0;
  {
    // The inner block ends the wait cursor before the warning box opens. processEvents() lets the
    // cursor appear and a closed file dialog disappear before the load blocks the event loop.
    const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
    QCoreApplication::processEvents();
    result = loadTerrainConfiguration_(path.toStdString());
  }
  if (result == 0)
    return;
  // The box names the file, unless the reasons it quotes for what did not load name it already.
  const QString reasons = errors.reasons();
  const QString file = QDir::toNativeSeparators(path);
  // Three cases for the last part of the text: without reasons the file name stands alone; reasons
  // that already contain the name stand alone; otherwise the name comes first and the reasons
  // follow on the next line.
  QMessageBox::warning(this, tr("Problem Loading Configuration"),
    tr("There was a problem loading parts of the configuration file.  Please check the console for more details.") +
      "\n\n" + (reasons.isEmpty() ? file : reasons.contains(file) ? reasons : file + ":\n" + reasons));
}

void MapEditorWindow::reloadDefaultConfiguration_()
{
  // The name is passed on with its $(ORVANE_TERRAIN) part unexpanded, unlike in the constructor,
  // where the file search resolves it for the existence test.
  loadConfiguration_(QString::fromLatin1(DEFAULT_CONFIGURATION_FILENAME));
}

// Adds the file's layers to the map that is already there instead of replacing it. With no map
// there is nothing to append to, so the file is loaded as a whole configuration. Failures to read
// or append go to the notification stream, without a box.
void MapEditorWindow::appendEarthFile_(const QString& path)
{
  const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
  QCoreApplication::processEvents();
  osgEarth::Map* map = mapDataModel_->map();
  if (!map)
  {
    loadConfiguration_(path);
    return;
  }
  const std::string file = path.toStdString();
  kelCore::RegularFileStream in(file);
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(file, in.error()) << "\n";
    return;
  }
  if (kelUtil::DbConfigurationFile::appendEarthFile(in, file, map) != 0)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to append layers from earth file: " << file << "\n";
}

void MapEditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
  // Uses the same test as dropEvent(), so a drag that is welcomed here is not turned down there
  // for its suffix.
  if (event->mimeData()->hasUrls() && UTILS::QtUtils::dragAndDropCanAccept(event, droppableSuffixes()))
    event->acceptProposedAction();
  kelQt::DockWidget::dragEnterEvent(event);
}

// Sorts a drop into one of two paths. A single configuration file is loaded or appended; anything
// else is treated as a set of layer files, which are first sorted into images, elevations and
// shapes and then added group by group.
void MapEditorWindow::dropEvent(QDropEvent* event)
{
  if (!event->mimeData()->hasUrls() || !UTILS::QtUtils::dragAndDropCanAccept(event, droppableSuffixes()))
  {
    event->ignore();
    kelQt::DockWidget::dropEvent(event);
    return;
  }
  const QList<QUrl> urls = event->mimeData()->urls();
  const QFileInfo first(urls.front().toLocalFile());
  // For example, roads.earth dropped alone replaces the map, or is appended when Control is held
  // and a map exists. A txt file is loaded in either case. Two or more files take the layer path
  // below.
  if (urls.size() == 1 && CONFIGURATION_SUFFIXES.contains(first.suffix()))
  {
    if (first.suffix() == QLatin1String("earth") && (event->keyboardModifiers() & Qt::ControlModifier) && mapDataModel_->map())
      appendEarthFile_(first.filePath());
    else
      loadConfiguration_(first.filePath());
    event->acceptProposedAction();
    kelQt::DockWidget::dropEvent(event);
    return;
  }
  // Layer files need a map to go to, so this is checked before the user is asked about any of
  // them.
  kelVis::SceneManager* scene = provider_.sceneManager();
  osgEarth::MapNode* mapNode = scene ? scene->getMapNode() : nullptr;
  if (!mapNode || !mapNode->getMap())
  {
    QMessageBox::critical(this, tr("No Map Found"), tr("Internal error encountered.  No map is present."));
    return;
  }
  QStringList images;
  QStringList elevations;
  QStringList shapes;
  for (const QUrl& url : urls)
  {
    const QFileInfo file(url.toLocalFile());
    // Shape files hold features, so there is no question to ask about them.
    if (file.suffix() == SHAPE_SUFFIX)
    {
      shapes << file.filePath();
      continue;
    }
    QMessageBox question(QMessageBox::Question, tr("Choose layer type"),
      tr("Is \"%1\" an Image Layer or an Elevation Layer?").arg(url.fileName()), QMessageBox::NoButton, this);
    // Three plain answers in this order and none on Escape: every file is answered with a button.
    QPushButton* image = question.addButton(tr("Image Layer"), QMessageBox::ActionRole);
    QPushButton* elevation = question.addButton(tr("Elevation Layer"), QMessageBox::ActionRole);
    question.addButton(tr("Cancel"), QMessageBox::ActionRole);
    question.setDefaultButton(image);
    question.exec();
    // With Cancel the file lands in neither list and is skipped; the loop goes on to the next one.
    if (question.clickedButton() == image)
      images << file.filePath();
    else if (question.clickedButton() == elevation)
      elevations << file.filePath();
  }
  if (!addLayerManager_)
    return;
  if (!images.isEmpty())
    addLayerManager_->addImageFiles(images, nullptr);
  if (!elevations.isEmpty())
    addLayerManager_->addElevationFiles(elevations, nullptr);
  if (!shapes.isEmpty())
    addShapeFiles_(shapes);
  event->acceptProposedAction();
  kelQt::DockWidget::dropEvent(event);
}

// Adds each shape file as a feature layer of its own and returns how many were not added: for five
// files of which three were added, 2. Without a map the result is 1, whatever the number of files.
int MapEditorWindow::addShapeFiles_(const QStringList& files)
{
  kelVis::SceneManager* scene = provider_.sceneManager();
  osgEarth::MapNode* mapNode = scene ? scene->getMapNode() : nullptr;
  osgEarth::Map* map = mapNode ? mapNode->getMap() : nullptr;
  if (!map)
    return 1;
  const kelUtil::ShapeFileLayerFactory factory;
  // Groups the additions into one update of the map. endUpdate() below must match it, so nothing
  // between the two may return from the method; the return inside the lambda only ends the work on
  // one file.
  map->beginUpdate();
  int added = 0;
  for (const QString& file : files)
  {
    kelQt::runGuarded("adding layer in MapEditorWindow::addShapeFiles_()", [&] {
      const std::string path = file.toStdString();
      osgEarth::Config config;
      // The referrer is the location against which osgEarth resolves relative paths in a
      // configuration.
      config.setReferrer(path);
      const osg::ref_ptr<osgEarth::FeatureModelLayer> layer =
        kelUtil::LayerFactory().newFeatureLayer(osgEarth::FeatureModelLayer::Options(config));
      if (!layer)
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load file: " << path << "\n";
        return;
      }
      // Options and name are set before addLayer(), so the map and its listeners meet a finished
      // layer.
      factory.configureOptions(path, layer.get());
      layer->setName(QFileInfo(file).fileName().toStdString());
      map->addLayer(layer.get());
      // Reached only after addLayer() has returned, so a file that fails earlier counts as not
      // added.
      ++added;
    });
  }
  map->endUpdate();
  return files.size() - added;
}

// Replaces the map through the host's API and returns 0 on success. Without the API it returns 1,
// which loadConfiguration_() reports like a failed load.
int MapEditorWindow::loadTerrainConfiguration_(const std::string& path)
{
  // The debug layer belongs to the map being replaced.
  debugLayerAction_->setChecked(false);
  debugLayer_ = nullptr;
  const std::shared_ptr<PIServer::PluginApi> api = provider_.pluginApi();
  if (!api)
    return 1;
  // The token has to exist during the call, since the host attributes the call to the map editor
  // by it.
  const PIServer::ScopedApiToken token(*api, API_NAME);
  return api->loadTerrainConfiguration(path, true);
}

// Tells of a failed save in up to three places: the notification stream, a toast and a box. The
// stream is left out when the cause is empty, as it is when the map's writer has already reported
// there.
void MapEditorWindow::reportSaveFailure_(const UTILS::FileFailureBox& failure, const QString& path, const QString& cause,
  const QString& notice)
{
  if (!cause.isEmpty())
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Could not write " << path.toStdString() << ": "
                                               << cause.toStdString() << "\n";
  toast_(notice);
  failure.show(*dialogRunner_, this, tr("Earth File Not Saved"), tr("%1 was not saved:").arg(path));
}

void MapEditorWindow::setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner)
{
  // Lets a caller replace the runner that the constructor made; the box for failed saves is shown
  // through it. A null runner must not be passed, because reportSaveFailure_() dereferences it.
  dialogRunner_ = std::move(runner);
}

// Writes the map to memory first and then to the file in one piece, so that an error in the map's
// writer is known before any byte goes to the file.
void MapEditorWindow::saveConfiguration_()
{
  const QString path = kelQt::FileDialog::saveFile(this, tr("Save Earth File"), CONFIGURATION_FILE_SETTING,
    QString::fromStdString(kelCore::ORVANE10_IMAGERY_CONFIG_SAVE_PATTERNS));
  if (path.isEmpty())
    return;
  const QString name = QFileInfo(path).fileName();
  const UTILS::FileFailureBox failure;
  // Written beside the target and put in its place only when the whole map was written, so that a
  // failed save leaves the earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
  {
    reportSaveFailure_(failure, path, file.errorString(), tr("Unable to open for writing: %1").arg(name));
    return;
  }
  kelQt::EarthFileText::Options options;
  // The target path is the base for relative paths in the text, so the options depend on the name
  // chosen in the dialog.
  options[kelQt::OPT_RELATIVETO] = path.toStdString();
  options[kelQt::OPT_REWRITE_ABSOLUTE_PATHS] = "True";
  kelVis::SceneManager* scene = provider_.sceneManager();
  std::ostringstream text;
  // Time control of the time-stamped layers rests while the map is written.
  const bool timingWasActive = timestampedLayerManager_.timingActive();
  timestampedLayerManager_.setTimingActive(false);
  const int result = kelQt::EarthFileText::write(scene ? scene->getMapNode() : nullptr, text, options);
  // Goes back to the earlier state and not simply to active, since timing may have been off
  // before. It comes before the result is looked at, so a failed write restores it too.
  timestampedLayerManager_.setTimingActive(timingWasActive);
  const std::string written = text.str();
  // The tests run from left to right and stop at the first failure: no text from the writer, fewer
  // bytes written than the text has, or a failed commit. In the first two cases commit() is never
  // called, and QSaveFile discards its temporary file.
  if (result != 0 || file.write(written.data(), static_cast<qint64>(written.size())) != static_cast<qint64>(written.size())
    || !file.commit())
  {
    // The map's writer tells on the console why it wrote no map.
    reportSaveFailure_(failure, path, result != 0 ? QString() : file.errorString(), tr("Failed to save: %1").arg(name));
    return;
  }
  // Remembered only after the commit, so the setting never names a file whose save has failed.
  provider_.settings()->setValue(QString::fromStdString(kelUtil::DbConfigurationFile::TERRAIN_CONFIG_FILE_SETTING), path,
    kelQt::Settings::MetaData::makeFilename(QStringLiteral("orvaneDefault.earth"), tr("Terrain Configuration File"),
      kelQt::Settings::PRIVATE, QString::fromStdString(kelCore::ORVANE10_IMAGERY_CONFIG_LOAD_PATTERNS)), nullptr);
  toast_(tr("Successfully saved: %1").arg(name));
}

void MapEditorWindow::toast_(const QString& text) const
{
  // The toast may be absent, and then the message is dropped. The shared pointer keeps it alive
  // during the call.
  if (const std::shared_ptr<kelQt::Toast> toast = provider_.toast())
    toast->showText(text, kelQt::Toast::DURATION_LONG);
}

void MapEditorWindow::addLayer_()
{
  // sender() is set only while a signal is being delivered. Called directly, the slot finds no
  // action and does nothing.
  auto* action = qobject_cast<QAction*>(sender());
  if (action && addLayerManager_)
    addLayerManager_->showLoadLayerDialog(action->data().toInt(), this);
}

void MapEditorWindow::addImageFileLayer_()
{
  if (addLayerManager_)
    addLayerManager_->quickAddImageLayer(LAYER_FILE_SETTING, this);
}

void MapEditorWindow::addElevationFileLayer_()
{
  if (addLayerManager_)
    addLayerManager_->quickAddElevationLayer(LAYER_FILE_SETTING, this);
}

// Works in two steps: it collects the layers, then removes them. Each removal changes the model
// and the selection, so the indexes would not survive a single loop; the ref_ptr entries keep the
// layers alive until the end.
void MapEditorWindow::removeSelectedLayers_()
{
  osgEarth::Map* map = mapDataModel_->map();
  if (!map)
    return;
  // Image layers first, then elevation, feature model and other layers, each in selection order.
  std::vector<osg::ref_ptr<osgEarth::Layer>> byKind[kelQt::MapDataModel::OTHER + 1];
  for (const QModelIndex& index : ui_->treeView->selectionModel()->selectedRows())
  {
    const int kind = layerType(index);
    osgEarth::Layer* layer = layerOf(index);
    // The range test also keeps kind a valid index into byKind. Temporary layers are skipped even
    // when selected, because the Delete key gets here without regard to the button.
    if (layer && !isTemporaryLayer(*layer) && kind >= kelQt::MapDataModel::IMAGE && kind <= kelQt::MapDataModel::OTHER)
      byKind[kind].emplace_back(layer);
  }
  try
  {
    // Index order is removal order. A layer that throws ends both loops: those before it are gone
    // from the map, those after it stay.
    for (const auto& layers : byKind)
      for (const auto& layer : layers)
        map->removeLayer(layer.get());
  }
  catch (const std::exception& exception)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Exception " << exception.what() << " while removing layers." << std::endl;
    QMessageBox::critical(this, tr("Error Encountered"), tr("An error has occurred while trying to remove the selected layer."));
  }
}

void MapEditorWindow::promoteSelectedLayers_()
{
  moveSelectedLayer_(-1);
}

void MapEditorWindow::demoteSelectedLayers_()
{
  moveSelectedLayer_(1);
}

// Moves the one selected layer by a row among its siblings: step is -1 for up and 1 for down.
// Several selected rows, or a layer already at that end, leave the map unchanged.
void MapEditorWindow::moveSelectedLayer_(int step)
{
  const QModelIndexList selected = ui_->treeView->selectionModel()->selectedRows();
  if (selected.size() != 1)
    return;
  const QModelIndex index = selected.front();
  const int row = index.row();
  // Counted under the same parent, so the limits are those of the layer's own group and not of the
  // whole tree.
  const int last = index.model()->rowCount(index.parent()) - 1;
  if ((step < 0 && row == 0) || (step > 0 && row == last))
    return;
  // The button towards the end the layer reaches turns off there; the other one is usable again.
  QToolButton* onward = step < 0 ? ui_->upButton : ui_->downButton;
  QToolButton* back = step < 0 ? ui_->downButton : ui_->upButton;
  // With three rows and the layer at row 1, a step of -1 leads to row 0: Up turns off and Down is
  // on. From row 1 with a step of 1, row 2 equals last, and Down turns off.
  if (row + step == (step < 0 ? 0 : last))
    onward->setEnabled(false);
  back->setEnabled(true);
  try
  {
    // Rows count within a group, while moveLayer() wants a position in the whole map. The
    // neighbor's map index is therefore the target: the layer takes the place of the row it
    // passes.
    const QVariant position = index.sibling(row + step, 0).data(kelQt::MapDataModel::LAYER_MAP_INDEX_ROLE);
    osgEarth::Map* map = mapDataModel_->map();
    if (!position.isValid() || !map)
      return;
    map->moveLayer(layerOf(index), position.toUInt());
  }
  catch (const std::exception& exception)
  {
    const bool up = step < 0;
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Exception " << exception.what()
      << (up ? " while promoting layer." : " while demoting layer.") << std::endl;
    QMessageBox::critical(this, tr("Error Encountered"), up ? tr("An error has occurred while trying to promote the selected layer.")
      : tr("An error has occurred while trying to demote the selected layer."));
  }
}

// Brings buttons and details pane in line with the selection, in three cases: no row, several
// rows, one row. Each case runs in a guarded block whose text tells which of them was at work.
void MapEditorWindow::setStackedWidgetOnSelect_()
{
  const QModelIndexList selected = ui_->treeView->selectionModel()->selectedRows();
  if (selected.isEmpty())
  {
    kelQt::runGuarded("MapEditorWindow::setStackedWidgetOnSelect_(): Nothing selected.", [this] {
      ui_->upButton->setEnabled(false);
      ui_->downButton->setEnabled(false);
      ui_->deleteButton->setEnabled(false);
      ui_->stackedWidget->setCurrentIndex(0);
    });
    return;
  }
  if (selected.size() > 1)
  {
    kelQt::runGuarded("MapEditorWindow::setStackedWidgetOnSelect_(): Multiple selection.", [this, &selected] {
      ui_->upButton->setEnabled(false);
      ui_->downButton->setEnabled(false);
      // Only layers are removed, and never temporary ones.
      ui_->deleteButton->setEnabled(std::any_of(selected.begin(), selected.end(), [](const QModelIndex& index) {
        return layerOf(index) && !isTemporaryRow(index);
      }));
      // A map or group row among them leaves nothing to set for all.
      QList<osgEarth::Layer*> layers;
      for (const QModelIndex& index : selected)
      {
        // Returns from the lambda before the multi-layer panel is touched, so the panel never
        // receives a null layer from such a row.
        if (layerType(index) == kelQt::MapDataModel::NO_LAYER_TYPE)
        {
          ui_->stackedWidget->setCurrentIndex(0);
          return;
        }
        layers << layerOf(index);
      }
      // The panel gets its layers before it becomes visible, so it does not show those of an
      // earlier selection first. The single-layer cases below keep the same order.
      multiLayerSettings_->setLayers(layers);
      ui_->stackedWidget->setCurrentWidget(multiLayerSettings_);
    });
    return;
  }
  kelQt::runGuarded("MapEditorWindow::setStackedWidgetOnSelect_(): Single selection.", [this, &selected] {
    const QModelIndex& index = selected.front();
    // The limits are those of the layer's group: in a group of three, row 0 allows only Down, row
    // 1 both, and row 2 only Up.
    ui_->upButton->setEnabled(index.row() > 0);
    ui_->downButton->setEnabled(index.row() < index.model()->rowCount(index.parent()) - 1);
    ui_->deleteButton->setEnabled(layerOf(index) && !isTemporaryRow(index));
    // The casts give null for a row without a layer. A successful cast is not enough to choose the
    // panel, because image and elevation layers are visible layers as well; the row's type has to
    // agree, and the cast then guards the pointer passed on.
    auto* image = dynamic_cast<osgEarth::ImageLayer*>(layerOf(index));
    auto* elevation = dynamic_cast<osgEarth::ElevationLayer*>(layerOf(index));
    auto* feature = dynamic_cast<osgEarth::FeatureModelLayer*>(layerOf(index));
    auto* other = dynamic_cast<osgEarth::VisibleLayer*>(layerOf(index));
    if (layerType(index) == kelQt::MapDataModel::IMAGE && image)
    {
      imageLayerSettings_->setLayer(image, mapDataModel_->map());
      ui_->stackedWidget->setCurrentWidget(imageLayerSettings_);
    }
    else if (layerType(index) == kelQt::MapDataModel::ELEVATION && elevation)
    {
      elevationLayerSettings_->setLayer(elevation);
      ui_->stackedWidget->setCurrentWidget(elevationLayerSettings_);
    }
    else if (layerType(index) == kelQt::MapDataModel::FEATURE && feature)
    {
      featureModelLayerSettings_->setLayer(feature);
      ui_->stackedWidget->setCurrentWidget(featureModelLayerSettings_);
    }
    else if (layerType(index) == kelQt::MapDataModel::OTHER && other)
    {
      otherLayerSettings_->setLayer(other);
      ui_->stackedWidget->setCurrentWidget(otherLayerSettings_);
    }
    else if (layerType(index) == kelQt::MapDataModel::NO_LAYER_TYPE)
    {
      // Map and group rows both lead to the settings of the map as a whole.
      mapSettings_->setMap(mapDataModel_->map());
      ui_->stackedWidget->setCurrentWidget(mapSettings_);
    }
    else
      ui_->stackedWidget->setCurrentIndex(0);
  });
}

// Rebuilds the outlines from the current selection. The old ones are cleared before any test, so
// an empty selection, a setting turned off or a missing map node leaves none behind.
void MapEditorWindow::redrawOutlines_()
{
  kelQt::runGuarded("MapEditorWindow::redrawOutlines_()", [this] {
    layerOutlines_->clearOutlines();
    const QModelIndexList selected = ui_->treeView->selectionModel()->selectedRows();
    if (selected.isEmpty() || !drawOutlineSetting_->value())
      return;
    kelVis::SceneManager* scene = provider_.sceneManager();
    osgEarth::MapNode* mapNode = scene ? scene->getMapNode() : nullptr;
    if (!mapNode)
      return;
    for (const QModelIndex& index : selected)
    {
      osgEarth::Layer* layer = layerOf(index);
      if (!layer)
        continue;
      // Tiled layers may report several data extents and get an outline for each; the other kinds
      // are drawn by their single overall extent. Image layers are yellow, elevation layers
      // fuchsia, and feature and other layers orange.
      switch (layerType(index))
      {
      case kelQt::MapDataModel::IMAGE:
      case kelQt::MapDataModel::ELEVATION:
        kelQt::runGuarded("MapEditorWindow::redrawOutlines_() in CHILD_ELEVATION.", [&] {
          if (const auto* tiles = dynamic_cast<const osgEarth::TileLayer*>(layer))
            layerOutlines_->addOutlines(*mapNode, tiles->getDataExtents(),
              layerType(index) == kelQt::MapDataModel::ELEVATION ? OUTLINE_COLOR_ELEVATION : OUTLINE_COLOR_IMAGE);
        });
        break;
      case kelQt::MapDataModel::FEATURE:
        if (dynamic_cast<const osgEarth::FeatureModelLayer*>(layer))
          layerOutlines_->addOutline(*mapNode, osgEarth::DataExtent(layer->getExtent()), OUTLINE_COLOR_MODEL);
        break;
      case kelQt::MapDataModel::OTHER:
        // extentList() turns an invalid extent into an empty list, so a layer without one adds no
        // outline.
        if (dynamic_cast<const osgEarth::VisibleLayer*>(layer))
          layerOutlines_->addOutlines(*mapNode, extentList(layer->getExtent()), OUTLINE_COLOR_MODEL);
        break;
      }
    }
  });
}

// Runs on a double click and moves the eye to the area of the layer, using the same extents as the
// outlines. The index comes from the view, so it need not be the selected one.
void MapEditorWindow::centerOnLayer_(const QModelIndex& index)
{
  const int kind = layerType(index);
  if (kind == kelQt::MapDataModel::NO_LAYER_TYPE)
  {
    // The form has turned off folding by double click, so on a map or group row this opens
    // whatever is closed.
    ui_->treeView->expandAll();
    return;
  }
  const kelUtil::RecenterEyeOnArea recenter(provider_.focusManager());
  const osgEarth::Layer* layer = layerOf(index);
  if (!layer)
    return;
  std::vector<osgEarth::GeoExtent> extents;
  if (kind == kelQt::MapDataModel::IMAGE || kind == kelQt::MapDataModel::ELEVATION)
  {
    if (const auto* tiles = dynamic_cast<const osgEarth::TileLayer*>(layer))
      extents.assign(tiles->getDataExtents().begin(), tiles->getDataExtents().end());
  }
  else
  {
    for (const osgEarth::DataExtent& extent : extentList(layer->getExtent()))
      extents.push_back(extent);
  }
  // A layer that reports no extent leaves the eye where it is.
  if (!extents.empty())
    recenter.centerOn(extents, 1.0);
}

// Makes the stack as large as its current page. A QStackedWidget otherwise takes its size from the
// largest page, and the scroll area would offer to scroll through empty space beneath a small
// panel.
void MapEditorWindow::resizeStackedWidget_()
{
  QStackedWidget* stack = ui_->stackedWidget;
  for (int i = 0; i < stack->count(); ++i)
  {
    QWidget* page = stack->widget(i);
    if (i == stack->currentIndex())
    {
      // Pages with the Ignored policy do not count towards the stack's size, so the current page
      // must get its Expanding policy back each time it is shown.
      page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      page->adjustSize();
    }
    else
      page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  }
  // Comes last, because it depends on the policies that the loop has just set.
  stack->adjustSize();
}

// Creates and adds the debug layer, or removes and releases it. debugLayer_ doubles as the record
// of the state: non-null means on.
void MapEditorWindow::toggleDebugLayer_(bool on)
{
  // Nothing to do when the state already fits, so a repeated signal neither creates a second layer
  // nor removes one that is not there.
  if (on == (debugLayer_ != nullptr))
    return;
  osgEarth::Map* map = mapDataModel_->map();
  if (!on)
  {
    if (map)
      map->removeLayer(debugLayer_.get());
    debugLayer_ = nullptr;
    return;
  }
  osgEarth::Util::DebugImageLayer::Options options;
  options.colorCode = "#ffffff";
  debugLayer_ = new osgEarth::Util::DebugImageLayer(options);
  debugLayer_->setName("Debug Layer");
  // Opened here and not left to the map, so that an error can be reported with the layer's source
  // and a failed layer is not added.
  const osgEarth::Status& status = debugLayer_->open();
  if (status.isError())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Image layer \"" << debugLayer_->getName() << "\" could not be opened." << std::endl;
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Source: " << debugLayer_->getConfigKey() << " | Message: " << status.message() << "\n";
    return;
  }
  if (map)
    map->addLayer(debugLayer_.get());
}

void MapEditorWindow::showHelp_()
{
  UTILS::openHelpPage(QStringLiteral("manual:///?nameddest=app:MapEditor"));
}

// Called for newly registered actions and once for an action found at startup. It ignores actions
// other than the borders one, and for that one ties the menu entry to the action's state.
void MapEditorWindow::showCountryBordersButton_(kelQt::Action* action)
{
  if (!action || action->description() != COUNTRY_BORDERS_ACTION_NAME)
    return;
  countryBordersAction_ = action;
  addCountryBordersAction_->setVisible(true);
  // The entry is usable only while the borders are off. toggled(true) calls setDisabled(true), and
  // toggled(false) makes the entry usable again.
  addCountryBordersAction_->setEnabled(!action->action()->isChecked());
  connect(action->action(), &QAction::toggled, addCountryBordersAction_, &QAction::setDisabled);
  // The action has been found, so later registrations are of no interest. Without this, another
  // action of the same description would be connected as well.
  if (kelQt::ActionRegistry* registry = provider_.actionRegistry())
    disconnect(registry, &kelQt::ActionRegistry::actionAdded, this, &MapEditorWindow::showCountryBordersButton_);
}

void MapEditorWindow::addCountryBorders_()
{
  // The host's action is a toggle, so triggering it while it is checked would hide the borders;
  // the test makes this a pure "add".
  if (countryBordersAction_ && !countryBordersAction_->action()->isChecked())
    countryBordersAction_->action()->activate(QAction::Trigger);
}

} }
