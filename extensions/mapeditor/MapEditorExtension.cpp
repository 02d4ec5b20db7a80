/*
 * Wires the map editor into the host: the settings, the actions, the status bar message, the layer
 * tree's groups and the editor window all start from StartUp. Members are made there in dependency
 * order, since later steps read earlier ones, and the layer groups follow at once or when the host
 * announces its layer manager. A new map node enters through MapChangeObserver, and setMapNode
 * passes it on to the terrain effect, the groups and the open window. The window exists only from
 * showDialog_ until closeDialog_ or Close, and window_ is null the rest of the time.
 */
#include <algorithm>
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>
#include <osgEarth/TerrainEngineNode>
#include "pluginapi/MapSerialization.h"
#include "extensions/mapeditor/AddLayerManager.h"
#include "extensions/mapeditor/FilteredActivitiesList.h"
#include "extensions/mapeditor/LayerManagerAddWms.h"
#include "extensions/mapeditor/LoadShpFileHandler.h"
#include "extensions/mapeditor/MapEditorExtension.h"
#include "extensions/mapeditor/MapEditorWindow.h"
#include "extensions/mapeditor/NetworkTimeouts.h"
#include "extensions/mapeditor/TemporaryLayer.h"
#include "extensions/mapeditor/layers/ElevationLayerIntegration.h"
#include "extensions/mapeditor/layers/TimedLayerIntegration.h"
#include "extensions/mapeditor/layers/VisibleLayerIntegration.h"
#include "extensions/mapeditor/layers/WmsLayerIntegration.h"
#include "kelNotify/NotifyContext.h"
#include "kelUtil/TerrainToggleEffect.h"
#include "kelVis/SceneManager.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/GradientManager.h"
#include "pluginapi/LayerManager.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundColorSetting.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "utils/qt/UnitRegistry.h"

namespace Orvane { namespace MapEditor {

namespace {

// The settings are stored under these keys, so a renamed key no longer finds the user's value. The
// globe colour's key is also quoted in the tool tip of the terrain setting and has to match it.
const QString GLOBE_COLOR = QStringLiteral("Map Editor/Globe Color");
const QString SHOW_TERRAIN = QStringLiteral("Map Editor/Show Terrain");
const QString SHOW_LOADING_MESSAGE = QStringLiteral("Map Editor/Show Terrain Loading Message");
// One attach point serves the time-stamped layer manager, the map change observer and the outlines
// of the layer groups.
const char* const MAP_CALLBACKS = "Map Callbacks";
/// Where the quick-add file dialogs remember their folder.
const QString QUICK_ADD_SETTING = QStringLiteral("Private/QuickAddLayerDir");
/// The terrain-loading message advances once a second.
constexpr int LOADING_INTERVAL_MS = 1000;

}

// The text must hold no full stop of its own, because updateTerrainLoadingLabel_ counts the full
// stops in the label to find the next step of the animation.
QString terrainLoadingBase()
{
  return MapEditorExtension::tr("Terrain Loading");
}

MapChangeObserver::MapChangeObserver(MapEditorExtension& extension)
  : extension_(extension)
{
  setName("Map Editor CB");
}

void MapChangeObserver::setMapNode(osgEarth::MapNode* mapNode)
{
  mapNode_ = mapNode;
  extension_.setMapNode(mapNode_.get());
}

// Gives null once the observed node is deleted, because the observer pointer does not keep it
// alive.
osgEarth::MapNode* MapChangeObserver::getMapNode()
{
  return mapNode_.get();
}

// Defined here because the unique pointers need complete types, which the header only declares
// forward. The real set-up waits for StartUp, when the provider is known.
MapEditorExtension::MapEditorExtension() = default;

// After Close window_ is null and its delete does nothing. The explicit resets fix the order, with
// the layer groups going before the add-layer manager; left alone, members go in reverse order of
// declaration.
MapEditorExtension::~MapEditorExtension()
{
  // The window belongs to the main window but uses the add-layer manager.
  delete window_;
  activities_.reset();
  timedIntegration_.reset();
  wmsIntegration_.reset();
  elevationIntegration_.reset();
  imageryIntegration_.reset();
  mapChangeObserver_ = nullptr;
  mapCallbacks_ = nullptr;
  terrainToggle_ = nullptr;
  startupTask_.reset();
  addLayerManager_.reset();
}

void MapEditorExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  kelNotify::installNotifyContext(services->notifyContext());
  provider_ = services;
  addLayerManager_ = std::make_unique<AddLayerManager>(*provider_);
  activities_ = std::make_unique<FilteredActivitiesList>();
  createMapEditorActions_();

  // The task is made before there is a window: it gets showDialog_ to call, and showDialog_ in
  // turn hands it the window.
  startupTask_ = std::make_shared<kelQt::StartupLayoutTask>(this, &MapEditorExtension::showDialog_);
  provider_->registerStartupLayoutTask(Name(), startupTask_);

  kelQt::Settings& settings = *provider_->settings();
  using MetaData = kelQt::Settings::MetaData;
  globeColor_ = std::make_unique<kelQt::BoundColorSetting>(nullptr, settings, GLOBE_COLOR,
    MetaData::makeColor(QColor(0, 0, 48, 255).rgba(), tr("Color of globe behind all image layers."), kelQt::Settings::ADVANCED));
  connect(globeColor_.get(), &kelQt::BoundColorSetting::valueChanged, this, &MapEditorExtension::setGlobeColor_);
  // The connection serves later changes, so the stored colour is applied once by hand.
  setGlobeColor_(globeColor_->value());

  showTerrain_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings, SHOW_TERRAIN,
    MetaData::makeBoolean(true, kelQt::formatTooltip(tr("Toggle Terrain"),
      tr("Toggles image and elevation layers on or off globally.<p>When terrain is disabled, the globe color is controlled by the setting Map Editor/Globe Color.")),
      kelQt::Settings::ADVANCED));
  // No first call is needed here: the terrain effect does not exist yet and takes the stored value
  // when it is made below.
  connect(showTerrain_.get(), &kelQt::BoundBooleanSetting::valueChanged, this, &MapEditorExtension::setTerrainEnabled_);

  showLoadingMessage_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings, SHOW_LOADING_MESSAGE,
    MetaData::makeBoolean(true, kelQt::formatTooltip(tr("Show Terrain Loading"),
      tr("Show a \"Terrain Loading\" message in the status bar to indicate when terrain is still in the process of loading.")),
      kelQt::Settings::ADVANCED));
  // The stored value itself is read by createTerrainLoadingLabel_, the last step of StartUp.
  connect(showLoadingMessage_.get(), &kelQt::BoundBooleanSetting::valueChanged,
    this, &MapEditorExtension::showTerrainLoadingMessage_);
  // The stored network time-outs hold for every web request from the start, not only once the map
  // editor window was opened.
  networkTimeouts_ = std::make_unique<NetworkTimeouts>(settings);

  kelVis::SceneManager* scene = provider_->sceneManager();
  // The effect hides the terrain, so it is enabled when the setting is false. It has to exist
  // before setMapNode runs below, which adds it to the node's terrain engine.
  terrainToggle_ = new kelUtil::TerrainToggleEffect;
  terrainToggle_->setEnabled(!showTerrain_->value());
  // Without a scene or a clock there is no time-stamped layer manager: showDialog_ then opens no
  // window, and the imagery group treats no image as timed.
  if (scene && provider_->clock())
  {
    timedLayerManager_ = std::make_unique<kelQt::TimestampedLayerManager>(*provider_->clock(), scene->getOrCreateAttachPoint(MAP_CALLBACKS));
    if (osgEarth::MapNode* mapNode = scene->getMapNode())
      timedLayerManager_->setMapNode(mapNode);
  }
  // Passes on the node the scene may already have. The layer groups are not built yet and get
  // theirs from configureIntegration_.
  if (scene)
    setMapNode(scene->getMapNode());

  createShowTerrainAction_();

  if (scene)
  {
    // The observer holds a plain reference to this extension, so Close has to take it out of the
    // scene again.
    mapChangeObserver_ = new MapChangeObserver(*this);
    mapCallbacks_ = scene->getOrCreateAttachPoint(MAP_CALLBACKS);
    mapCallbacks_->addChild(mapChangeObserver_.get());
  }

  // From now on the host and the other extensions save the scene's map through this service, which
  // suspends the time control of the time-stamped layers while it writes; the provider owns it.
  auto serialization = std::make_shared<Orvane::Extensions::MapSerialization>();
  serialization->setSceneManager(scene);
  serialization->setTimedLayerManager(timedLayerManager_.get());
  provider_->installMapSerialization(serialization);

  // The host's drop handlers own the shape-file handler from now on.
  if (PIServer::PluginDragAndDrop* drops = provider_->dragAndDrop())
    drops->append(new LoadShpFileHandler(scene));

  // The host may have its layer manager ready or make it later; the signal covers the second case.
  // The groups need timedLayerManager_, so this comes after it is made.
  if (const auto layerManager = provider_->layerManager())
    initLayerIntegration_(*layerManager);
  else
    connect(provider_->extensionSignals(), &Orvane::Extensions::ExtensionSignals::layerManagerInitialized, this,
      &MapEditorExtension::initLayerIntegration_);
  createTerrainLoadingLabel_();
}

void MapEditorExtension::createMapEditorActions_()
{
  QWidget* mainWindow = provider_->mainWindow();
  const QIcon icon(QStringLiteral(":/MapEditor/images/wvsToolIcon3232_.png"));

  auto* mapEditor = new QAction(icon, tr("Map Editor..."), mainWindow);
  mapEditor->setShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_I));
  mapEditor->setToolTip(kelQt::formatTooltip(tr("Map Editor"),
    tr("View and manage the terrain layers of the current map.<p>Provides editing certain attributes of each layer, as well as loading and saving individual layers and terrain files.")));
  connect(mapEditor, &QAction::triggered, this, &MapEditorExtension::showDialog_);
  // The name "Map Editor" is the one addMapEditorAction_ looks up for the context menu, so both
  // places must change together.
  kelQt::Action* registered = provider_->registerAction(QStringLiteral("Tools"), QStringLiteral("Map Editor"), mapEditor);
  QMenu* tools = provider_->getOrCreateMenu(nullptr, 550, tr("Tools"));
  provider_->insertMenuAction(tools, 821, registered);

  // This second action opens the same window but is only registered, not placed in a menu here.
  auto* imageryTool = new QAction(icon, tr("Map Editor..."), mainWindow);
  connect(imageryTool, &QAction::triggered, this, &MapEditorExtension::showDialog_);
  provider_->registerAction(QStringLiteral("Tools"), QStringLiteral("Imagery Tool"), imageryTool);
}

// Binds to showTerrain_, so that setting must exist before the call.
void MapEditorExtension::createShowTerrainAction_()
{
  auto* showTerrain = new QAction(QIcon(QStringLiteral(":/MapEditor/images/Globe.png")), tr("Show Terrain"), provider_->mainWindow());
  showTerrain->setCheckable(true);
  showTerrain_->bindTo(showTerrain, true);
  showTerrain->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_I));
  showTerrain->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  kelQt::Action* registered = provider_->registerAction(QStringLiteral("Map"), QStringLiteral("Imagery Toggle"), showTerrain);
  QMenu* display = provider_->getOrCreateMenu(nullptr, 500, tr("Display"));
  provider_->insertMenuAction(display, 652, registered);
  provider_->insertToolBarAction(380, registered);
}

void MapEditorExtension::createTerrainLoadingLabel_()
{
  loadingLabel_ = new QLabel(terrainLoadingBase() + QStringLiteral("..."), provider_->mainWindow());
  provider_->insertStatusBarWidget(5, loadingLabel_);
  loadingLabel_->setMinimumWidth(loadingLabel_->width());
  QSizePolicy policy = loadingLabel_->sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Minimum);
  policy.setHorizontalStretch(0);
  policy.setVerticalStretch(0);
  loadingLabel_->setSizePolicy(policy);

  loadingTimer_ = new QTimer(this);
  // Each update starts the next wait itself, so updates cannot pile up however long a query takes.
  loadingTimer_->setSingleShot(true);
  connect(loadingTimer_, &QTimer::timeout, this, &MapEditorExtension::updateTerrainLoadingLabel_);
  // With the message off the timer stays idle until showTerrainLoadingMessage_ turns it on.
  if (showLoadingMessage_->value())
    loadingTimer_->start(LOADING_INTERVAL_MS);
  else
    loadingLabel_->hide();
}

// Undoes the parts of StartUp that reach into the scene and the settings; the layer groups, the
// add-layer manager and the activities list stay until the destructor. With timedLayerManager_
// gone, a later showDialog_ opens nothing.
void MapEditorExtension::Close()
{
  if (mapCallbacks_)
  {
    // Removed from the scene first, while both pointers are still held; dropping them afterwards
    // releases this extension's share.
    mapCallbacks_->removeChild(mapChangeObserver_.get());
    mapCallbacks_ = nullptr;
    mapChangeObserver_ = nullptr;
  }
  timedLayerManager_.reset();
  showTerrain_.reset();
  showLoadingMessage_.reset();
  networkTimeouts_.reset();
  globeColor_.reset();
  delete window_;
  window_ = nullptr;
  startupTask_.reset();
}

QString MapEditorExtension::Name() const
{
  return QStringLiteral("Map Editor");
}

void MapEditorExtension::setMapNode(osgEarth::MapNode* node)
{
  // A null node, or one without a terrain engine yet, skips the effect but still reaches the
  // groups and the window.
  if (terrainToggle_ && node && node->getTerrainEngine())
    node->getTerrainEngine()->addEffect(terrainToggle_.get());
  // The casts give the list a single element type. Groups not built yet are null and skipped, as
  // in the first call from StartUp.
  for (BaseLayerIntegration* integration : {static_cast<BaseLayerIntegration*>(wmsIntegration_.get()),
         static_cast<BaseLayerIntegration*>(imageryIntegration_.get()), static_cast<BaseLayerIntegration*>(elevationIntegration_.get()),
         static_cast<BaseLayerIntegration*>(timedIntegration_.get())})
    if (integration)
      integration->setMapNode(node);
  if (window_)
    window_->setMap(node ? node->getMap() : nullptr);
}

// Can run again for another layer manager: each assignment then replaces the earlier group, while
// addMenuActions_ hands out the same actions. Each group gets its filter, where it has one, before
// configureIntegration_ gives it the map node.
void MapEditorExtension::initLayerIntegration_(Orvane::Extensions::LayerManager& manager)
{
  if (!provider_)
    return;
  for (const auto& [weight, action] : addMenuActions_())
    manager.addAction(weight, action);
  kelQt::Settings& settings = *provider_->settings();

  wmsIntegration_ = std::make_unique<WmsLayerIntegration>(manager, settings, nullptr);
  configureIntegration_(*wmsIntegration_);
  wmsIntegration_->setPopupParent(provider_->mainWindow());
  wmsIntegration_->setAddServerDialog(&LayerManagerAddWms::chooseServer);

  imageryIntegration_ = std::make_unique<VisibleLayerIntegration>(settings, nullptr);
  imageryIntegration_->createRootItem(manager, tr("Imagery"), 200, tr("Map layers that show imagery subsets."));
  imageryIntegration_->setSupportsOpacity(true);
  imageryIntegration_->setSettingsKey(QStringLiteral("Private/Image Layers"));
  // A visible layer that is not an image has no data extents to offer, so it yields an empty list.
  imageryIntegration_->setExtentsFromLayerFunction([](const osgEarth::VisibleLayer& layer) {
    const auto* image = dynamic_cast<const osgEarth::ImageLayer*>(&layer);
    return image ? image->getDataExtents() : std::vector<osgEarth::DataExtent>();
  });
  // Takes image layers except timed and temporary ones. The time-stamped layer manager is looked
  // up at each call through this, so a null one simply means that no image counts as timed.
  imageryIntegration_->setAcceptableLayerFunction([this](const osgEarth::VisibleLayer& layer) {
    const auto* image = dynamic_cast<const osgEarth::ImageLayer*>(&layer);
    return image && !(timedLayerManager_ && timedLayerManager_->layerIsTimed(image)) && !isTemporaryLayer(layer);
  });
  configureIntegration_(*imageryIntegration_);

  // The elevation group makes its "Elevation" item itself.
  elevationIntegration_ = std::make_unique<ElevationLayerIntegration>(manager, settings, nullptr);
  elevationIntegration_->setAcceptableLayerFunction([](const osgEarth::VisibleLayer& layer) {
    return dynamic_cast<const osgEarth::ElevationLayer*>(&layer) && !isTemporaryLayer(layer);
  });
  configureIntegration_(*elevationIntegration_);
  elevationIntegration_->setGradientManager(provider_->gradientManager().get());
  elevationIntegration_->setPopupParent(provider_->mainWindow());
  // The link to the gradient manager is set only if that action is already registered at this
  // moment.
  if (kelQt::ActionRegistry* registry = provider_->actionRegistry())
    if (const kelQt::Action* gradients = registry->findAction(QStringLiteral("Gradient Manager")))
      elevationIntegration_->setShowGradientManagerAction(gradients->action());
  if (UTILS::UnitRegistry* units = provider_->unitRegistry())
    elevationIntegration_->setUnitContext(units->getContext(QStringLiteral("HUD")));

  timedIntegration_ = std::make_unique<TimedLayerIntegration>(manager, settings, nullptr);
  timedIntegration_->setTimedLayerManager(timedLayerManager_.get());
  timedIntegration_->setClock(provider_->clock());
  configureIntegration_(*timedIntegration_);
}

// An empty list means not built yet; once built it always holds at least the quick-add actions and
// the separators. The extension owns the actions as their parent, so they do not depend on one
// layer manager.
const std::vector<std::pair<int, QAction*>>& MapEditorExtension::addMenuActions_()
{
  if (!layerMenuActions_.empty())
    return layerMenuActions_;
  auto* image = new QAction(QIcon(QStringLiteral(":/kelQt/images/Globe.png")), tr("Quick-Add Image..."), this);
  image->setToolTip(kelQt::formatTooltip(tr("Quick-Add Image"),
    tr("Quickly add an image layer.<p>System will attempt to determine layer type by extension and apply default settings.<p>Load may fail if unrecognized terrain format.")));
  connect(image, &QAction::triggered, this, &MapEditorExtension::quickAddImageLayer_);
  auto* elevation = new QAction(QIcon(QStringLiteral(":/kelQt/images/Image.png")), tr("Quick-Add Elevation..."), this);
  elevation->setToolTip(kelQt::formatTooltip(tr("Quick-Add Elevation"),
    tr("Quickly add an Elevation layer.<p>System will attempt to determine layer type by extension and apply default settings.<p>Load may fail if unrecognized terrain format.")));
  connect(elevation, &QAction::triggered, this, &MapEditorExtension::quickAddElevationLayer_);
  const auto separator = [this] {
    auto* action = new QAction(this);
    action->setSeparator(true);
    return action;
  };
  // Weight 10 groups the quick-add entries with their separator, and weight 100 the add-layer
  // entries with theirs. With three layer kinds, for example, the list gets 3 + 3 + 1 = 7 entries.
  layerMenuActions_ = {{10, image}, {10, elevation}, {10, separator()}};
  for (const int kind : addLayerKinds())
  {
    QAction* add = createAddLayerAction(kind, this);
    connect(add, &QAction::triggered, this, &MapEditorExtension::addLayer_);
    layerMenuActions_.emplace_back(100, add);
  }
  layerMenuActions_.emplace_back(100, separator());
  return layerMenuActions_;
}

// Call it once per new group, since each call adds another connection to the context menu signal.
// The connection ends with the group, so a replaced one leaves nothing behind.
void MapEditorExtension::configureIntegration_(BaseLayerIntegration& integration)
{
  kelVis::SceneManager* scene = provider_->sceneManager();
  integration.setMapNode(scene ? scene->getMapNode() : nullptr);
  integration.setFocusManager(provider_->focusManager());
  if (scene)
    integration.createOutlineGroup(scene->getOrCreateAttachPoint(MAP_CALLBACKS));
  connect(&integration, &BaseLayerIntegration::rightClickedNode, this, &MapEditorExtension::addMapEditorAction_);
}

// Adds nothing when the registry, the menu or the registered action is absent.
void MapEditorExtension::addMapEditorAction_(kelQt::WeightedMenuManager* menu)
{
  kelQt::ActionRegistry* registry = provider_ ? provider_->actionRegistry() : nullptr;
  const kelQt::Action* mapEditor = registry ? registry->findAction(QStringLiteral("Map Editor")) : nullptr;
  if (menu && mapEditor)
    menu->insertMenuAction(nullptr, 100, mapEditor);
}

void MapEditorExtension::quickAddImageLayer_()
{
  if (provider_ && addLayerManager_)
    addLayerManager_->quickAddImageLayer(QUICK_ADD_SETTING, provider_->mainWindow());
}

void MapEditorExtension::quickAddElevationLayer_()
{
  if (provider_ && addLayerManager_)
    addLayerManager_->quickAddElevationLayer(QUICK_ADD_SETTING, provider_->mainWindow());
}

// Serves every add-layer action, telling them apart by the kind in the action's data. It depends
// on sender(), so it works only as a slot: called directly it finds no action and does nothing.
void MapEditorExtension::addLayer_()
{
  auto* action = qobject_cast<QAction*>(sender());
  if (action && provider_ && addLayerManager_)
    addLayerManager_->showLoadLayerDialog(action->data().toInt(), provider_->mainWindow());
}

void MapEditorExtension::showDialog_()
{
  if (window_)
  {
    window_->show();
    return;
  }
  // This test also covers startupTask_, which is used below without one: StartUp makes the task
  // before timedLayerManager_, and Close clears both.
  if (!timedLayerManager_ || !addLayerManager_)
    return;
  window_ = new MapEditorWindow(*provider_, *timedLayerManager_);
  window_->setAddLayerManager(addLayerManager_.get());
  connect(window_, &MapEditorWindow::closedGui, this, &MapEditorExtension::closeDialog_);
  // The host's layer tree shows the names given in the window.
  for (VisibleLayerIntegration* integration : {imageryIntegration_.get(), static_cast<VisibleLayerIntegration*>(elevationIntegration_.get())})
    if (integration)
      connect(window_, &MapEditorWindow::layerNameChanged, integration, &VisibleLayerIntegration::updateLayerNames);
  startupTask_->setWidget(window_);
  window_->show();
}

// The window's own signal leads here, so the window is still running code and must not be deleted
// at once; deleteLater waits for the event loop. Clearing window_ now lets showDialog_ build a new
// window even before that.
void MapEditorExtension::closeDialog_()
{
  if (!window_)
    return;
  window_->hide();
  window_->deleteLater();
  window_ = nullptr;
}

void MapEditorExtension::setGlobeColor_(const QColor& color)
{
  // The components are passed as fractions from 0 to 1: the default colour (0, 0, 48, 255) becomes
  // about (0, 0, 0.19, 1).
  if (kelVis::SceneManager* scene = provider_ ? provider_->sceneManager() : nullptr)
    scene->setGlobeColor(osgEarth::Color(color.redF(), color.greenF(), color.blueF(), color.alphaF()));
}

// The value is inverted because enabling the effect hides the terrain. Before StartUp has made the
// effect there is nothing to switch.
void MapEditorExtension::setTerrainEnabled_(bool enabled)
{
  if (terrainToggle_)
    terrainToggle_->setEnabled(!enabled);
}

// Reached from the timer and, when the setting is switched on, directly. If the label does not
// exist yet it returns without starting the timer, which is made after the label.
void MapEditorExtension::updateTerrainLoadingLabel_()
{
  if (!loadingLabel_ || !activities_)
    return;
  const bool loading = !activities_->query().empty();
  loadingLabel_->setVisible(loading);
  if (loading)
  {
    // The label's own text holds the animation's state. It starts with three dots, so the first
    // step gives (3 + 1) % 4 = 0 dots, then 1, 2, 3 and 0 again.
    const int dots = (loadingLabel_->text().count(QLatin1Char('.')) + 1) % 4;
    loadingLabel_->setText(terrainLoadingBase() + QString(dots, QLatin1Char('.')));
  }
  // Started even when nothing is loading, because the hidden label has to notice the next
  // activity.
  loadingTimer_->start(LOADING_INTERVAL_MS);
}

void MapEditorExtension::showTerrainLoadingMessage_(bool show)
{
  // Updates at once instead of waiting a second, and that update also starts the timer again.
  if (show)
  {
    updateTerrainLoadingLabel_();
    return;
  }
  // Stopped before the label is hidden, since a further update could show it again.
  if (loadingTimer_)
    loadingTimer_->stop();
  if (loadingLabel_)
    loadingLabel_->hide();
}

} }
