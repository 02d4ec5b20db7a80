// The main window's viewer: the graphics context and the view widget, the set-up of the main view's
// scene with its picking, HUD and mouse handling, the extensions started over it, and the drawing of
// the frames.

#include "app/mainwindow/kelMainWindow.h"

#include <algorithm>
#include <cstdlib>
#include <QApplication>
#include <QCursor>
#include <osg/DisplaySettings>
#include <osgEarth/CURLHTTPImplementationFactory>
#include <osgEarth/HTTPClient>
#include <osgEarth/Registry>
#include <osgEarth/WinInetHTTPImplementationFactory>
#include <osgViewer/CompositeViewer>
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "app/extensions/PlaylistMediaProvider.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "app/layertree/LayerTree.h"
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/CloudStateManagerImpl.h"
#include "app/mainwindow/FrameEventHandler.h"
#include "app/mainwindow/LayoutManager.h"
#include "app/mainwindow/MainViewDockWidget.h"
#include "app/mainwindow/MainViewScene.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/OrvaneSignals.h"
#include "app/mainwindow/ReplayCommand.h"
#include "app/mainwindow/ScenarioOffsets.h"
#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/TrackHistoryModes.h"
#include "app/mainwindow/ViewCenterManager.h"
#include "app/mainwindow/ViewSupport.h"
#include "app/mainwindow/WindowCommands.h"
#include "app/mainwindow/WindowStatusBar.h"
#include "app/scenario/Scenario.h"
#include "ui_StatusBarWidget.h"
#include "ui_kelMainWindow.h"
#include "core/time/Calendar.h"
#include "core/time/VisualizationClock.h"
#include "kelExamples/SkyNodeTimeUpdater.h"
#include "kelNotify/Notify.h"
#include "kelUtil/GogManagerImpl.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelVis/FocusManager.h"
#include "kelVis/Registry.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/ScopedStatsTimer.h"
#include "kelVis/View.h"
#include "kelVis/ViewEyePositionManager.h"
#include "kelVis/Viewer.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/view/ViewWidget.h"
#include "qttoolkit/widgets/DockWidget.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/DatumConvert.h"
#include "utils/qt/GlRequirementsTest.h"
#include "utils/qt/UnitRegistry.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

namespace {

/// The OpenGL context profile the view widget asks for: the core-profile bit.
const unsigned int CORE_PROFILE_MASK = 0x1;

/// The view widget of the view, whose OpenGL context is made with the multi-sampling, stereo and
/// core-profile request of the settings; the command line's stereo flag switches stereo on for good.
kelQt::ViewWidget* createViewWidget(kelVis::View* view, kelQt::SettingsModel& settings,
  const UTILS::CommandLineArguments* arguments)
{
  // The stored number is the exponent of the sample count, not the count itself. The clamp keeps a
  // stored value outside 0 to 5 from reaching the shift below.
  const int multiSampling = std::clamp(settings.value(keys::MULTI_SAMPLING,
    Settings::MetaData::makeEnumeration(2, {{0, "Off"}, {1, "2x"}, {2, "4x"}, {3, "8x"}, {4, "16x"}, {5, "32x"}},
      kelMainWindow::tr("Multi-sampling anti-aliasing (MSAA).  Requires restart to take effect."), Settings::ADVANCED),
    Settings::ObserverPtr()).toInt(), 0, 5);
  // One object shared by the whole process, from which the context's properties are taken. What is
  // set here must therefore be set before the widget is constructed.
  osg::DisplaySettings* display = osg::DisplaySettings::instance();
  // The default 2 gives 1 << 2 = 4 samples, and 5 gives 32. Off needs its own case, because 1 << 0
  // would ask for one sample instead of none.
  display->setNumMultiSamples(multiSampling == 0 ? 0 : 1u << multiSampling);
  // Stereo is asked for this widget's context only.
  const Settings::MetaData stereoMetaData = Settings::MetaData::makeBoolean(false,
    kelMainWindow::tr("Create context with stereo capabilities. Requires restart to take effect."), Settings::ADVANCED);
  // Written before the setting is read below, so the flag already counts in this run.
  if (arguments && arguments->isFlagSet("stereo"))
    settings.setValue(keys::STEREO_COMPATIBLE_GL_CONTEXT, true, stereoMetaData, Settings::ObserverPtr());
  // Kept so that the shared display settings can be put back once the widget is made.
  const bool wasStereo = display->getStereo();
  const osg::DisplaySettings::StereoMode stereoMode = display->getStereoMode();
  if (settings.value(keys::STEREO_COMPATIBLE_GL_CONTEXT, stereoMetaData, Settings::ObserverPtr()).toBool())
  {
    display->setStereo(true);
    display->setStereoMode(osg::DisplaySettings::QUAD_BUFFER);
  }
  // Unlike the stereo request, the profile mask and the sample count are not put back afterwards,
  // so they also hold for contexts made later from the same display settings.
  display->setGLContextProfileMask(CORE_PROFILE_MASK);
  // Stands between the stereo request and its withdrawal; moving it out of there would lose the
  // stereo context or leave stereo on for others.
  auto* widget = new kelQt::ViewWidget(view);
  display->setStereo(wasStereo);
  display->setStereoMode(stereoMode);
  widget->setObjectName("MainViewer");
  widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  return widget;
}

/// Turns the main view to the initial view of the settings.
void setInitialView(kelVis::Viewer& viewer, kelQt::SettingsModel& settings)
{
  // The name is appended to the INITIAL_VIEW prefix to form the key. The rows stand in the order
  // in which lookAt() takes its arguments below, so they can't be reordered on their own. The
  // defaults look straight down at latitude 0, longitude 0 from 6,500 kilometers.
  const struct { const char* name; double defaultValue, minValue, maxValue; int decimals; const char* toolTip; } parts[] = {
    {"Latitude", 0.0, -90.0, 90.0, 2, "Adjust the latitude in degrees for the initial view"},
    {"Longitude", 0.0, -180.0, 180.0, 2, "Adjust the longitude in degrees for the initial view"},
    {"Altitude", 0.0, 0.0, 10000000.0, 0, "Adjust the altitude in meters for the initial view"},
    {"Heading", 0.0, -180.0, 180.0, 2, "Adjust the heading in degrees for the initial view"},
    {"Elevation", -90.0, -90.0, 90.0, 2, "Adjust the elevation in degrees for the initial view"},
    {"Range", 6500000.0, 1.0, 10000000.0, 0, "Adjust the range in meters for the initial view"},
  };
  // The size and the loop's limit must both match the number of rows above.
  double values[6];
  for (int i = 0; i < 6; ++i)
    values[i] = settings.value(keys::INITIAL_VIEW + parts[i].name, Settings::MetaData::makeDouble(
      parts[i].defaultValue, kelMainWindow::tr(parts[i].toolTip), Settings::ADVANCED, parts[i].minValue, parts[i].maxValue,
      parts[i].decimals), Settings::ObserverPtr()).toDouble();
  viewer.getMainView()->lookAt(values[0], values[1], values[2], values[3], values[4], values[5], 0.0);
}

}

// Needs the service provider, and runs before the extensions start so that they find the layer
// manager in place. The tree is shared between the window and the provider.
void kelMainWindow::initLayerTree_()
{
  layerTree_ = std::make_shared<LayerTree::LayerTree>();
  auto* dock = new kelQt::DockWidget("Layers", settings_.get(), this);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  dock->setWidget(layerTree_->createView(dock));
  mainForm_->menuView->addAction(dock->toggleViewAction());
  serviceProvider_->installLayerManager(layerTree_);
  // Emitted after the installation, so that a receiver who asks the provider for the layer manager
  // already gets it.
  emit serviceProvider_->extensionSignals()->layerManagerInitialized(*layerTree_);
}

// Hands the provider's label content manager on to the scenario manager. Before the viewer and the
// services exist the call has no effect and is not remembered, so it has to be repeated once they
// do.
void kelMainWindow::setLabelContentManager()
{
  if (viewer_ && viewer_->getSceneManager() && serviceProvider_)
    viewer_->getSceneManager()->getScenarioManager()->setLabelContentManager(serviceProvider_->labelContentManager());
}

// Builds the services, fills them with the host's own implementations and starts the extensions
// last. The order lets an extension replace a default during its start. It needs the viewer with
// its main view and scene manager, and whatever uses serviceProvider_ in initViewer_() must come
// after it.
void kelMainWindow::startExtensions_()
{
  emit onLoadMessage(tr("Creating Extension Loader"));
  auto hostSignals = std::make_unique<OrvaneSignals>(*this, *scenario_, *viewer_);
  // The signals object moves into the provider on the next line, so the raw pointer is taken
  // first. It is valid for as long as the provider holds the object.
  hostSignals_ = hostSignals.get();
  serviceProvider_ = std::make_unique<ExtensionServices>(this, false, std::move(hostSignals));
  timeSlider_->announceHolds(*serviceProvider_->extensionSignals());
  connect(hostSignals_, &Extensions::ExtensionSignals::mapNodeChanged,
    cloudStateManager_.get(), &CloudStateManagerImpl::setMapNode);
  serviceProvider_->setCommandLineArguments(arguments_);
  // Altitudes and bearings convert by the world magnetic model and any geoid library supplied, for
  // every holder of the converter, unless an extension installs a converter of its own.
  serviceProvider_->installDatumConvert(std::make_shared<UTILS::DatumConvert>());
  // The scene's own eye positions and GOG overlays, which extensions such as the bookmarks require.
  kelVis::SceneManager* scene = viewer_->getSceneManager();
  serviceProvider_->installEyePositionManager(std::make_shared<kelVis::ViewEyePositionManager>(viewer_.get(),
    viewer_->getMainView()->getFocusManager(), scene->getScenarioManager()));
  serviceProvider_->installGogManager(
    std::make_shared<kelUtil::GogManagerImpl>(scene->getOrCreateAttachPoint("GOG"), scene->getScenarioManager()));
  // The host plays media playlists on the scenario clock unless an extension installs a media service of its own.
  serviceProvider_->installMediaProvider(std::make_shared<PlaylistMediaProvider>(*scenario_->visualizationClock(),
    serviceProvider_->mediaProvider()->provider()));
  // After the provider is made and before the start below, as the tree is installed in the
  // provider.
  initLayerTree_();
  emit onLoadMessage(tr("Starting Extensions"));
  // Without a loader the window still runs, with the host's own services and no extensions.
  if (extensionLoader_)
  {
    // Signal is connected to signal: the name of a starting extension is passed on as a load
    // message. Connecting after the start would miss those messages.
    connect(extensionLoader_, &UTILS::ExtensionLoader::startingExtension, this, &kelMainWindow::onLoadMessage);
    // Set before the start, so that the functions have their services when the extensions begin to
    // run.
    if (extensionFunctions_)
      extensionFunctions_->setServiceProvider(serviceProvider_.get());
    extensionLoader_->startAllExtensions();
    // The two managers were installed above, but their availability is announced only after all
    // extensions have been started.
    extensionLoader_->supplyDependency(UTILS::EYEPOSITIONMANAGER_DEPENDENCY);
    extensionLoader_->supplyDependency(UTILS::GOGMANAGER_DEPENDENCY);
  }
  // An extension may have installed its own conversion of datums.
  unitRegistry_->setDatumConvert(serviceProvider_->datumConvert());
}

// Gives the first valid context of the viewer, or null while there is no viewer or no such
// context.
osg::GraphicsContext* kelMainWindow::graphicsContext() const
{
  if (!viewer_ || !viewer_->getViewer())
    return nullptr;
  osgViewer::ViewerBase::Contexts contexts;
  // The true limits the list to valid contexts, so one that could not be created does not appear.
  viewer_->getViewer()->getContexts(contexts, true);
  return contexts.empty() ? nullptr : contexts.front();
}

// Makes the viewer, its widget and a realized context, without map or scenario. It can be called
// ahead of initViewer_() to test the graphics first; the call made there then returns at once,
// because the viewer exists.
void kelMainWindow::createGraphicsContext()
{
  if (viewer_)
    return;
  // The client is chosen before the viewer is made, so that requests coming from the viewer
  // already use it. 0 selects Windows and anything above 0 cURL.
  const int httpClient = settings_->value(keys::HTTP_CLIENT, Settings::MetaData::makeEnumeration(0,
    {{0, "Windows"}, {1, "cURL"}}, tr("osgEarth Imagery HTTP Client.  Windows automatically falls back to cURL where not "
      "supported.  Windows HTTP Client supports CAC.<p><b>Requires restart to apply.</b>"), Settings::ADVANCED),
    Settings::ObserverPtr()).toInt();
  if (httpClient > 0)
    osgEarth::Util::HTTPClient::setImplementationFactory(new osgEarth::Util::CURLHTTPImplementationFactory);
  else
    osgEarth::Util::HTTPClient::setImplementationFactory(new osgEarth::Util::WinInetHTTPImplementationFactory);
  // The size of 1 by 1 is a mere start value; the widget gets its real size from the layout of the
  // frame it is put into.
  viewer_ = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, 1, 1);
  // Culling and drawing then happen inside the call of frame(), on the calling thread. That is why
  // safeDrawFrame_() can catch exceptions thrown while drawing.
  viewer_->getViewer()->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
  // notifyFrameUpdate() uses these timers as soon as there is a viewer, so they are made right
  // after it.
  scene_->createStatsTimers(*viewer_->getMainView());
  emit onLoadMessage(tr("Creating View Widget"));
  viewWidget_ = createViewWidget(viewer_->getMainView(), *settings_, arguments_.get());
  // In its frame from the start, so that the context belongs to the window's widgets.
  mainViewFrame_->layout()->addWidget(viewWidget_);
  // The focus given to the window's centre goes to the view, where the view's keys act.
  centralWidget()->setFocusProxy(viewWidget_);
  // The context exists from here on, so that it can be checked before the first frame.
  viewer_->getViewer()->realize();
}

// Returns true as well when there is no context to test. A meaningful result therefore needs
// createGraphicsContext() to have run before.
bool kelMainWindow::testGraphicsRequirements(UTILS::GlRequirementsTest& test)
{
  osg::GraphicsContext* context = viewer_ ? viewer_->getMainView()->getCamera()->getGraphicsContext() : nullptr;
  return !context || test.execute(*context);
}

// Sets up the viewer in a fixed order: context, map, scenario, view, input handling, extensions,
// and then the parts that need the extensions' services. The first frame is drawn at the very end.
// The map node may be null.
void kelMainWindow::initViewer_(osgEarth::MapNode* mapNode)
{
  emit onLoadMessage(tr("Creating Viewer"));
  kelVis::Registry::instance()->setClock(scenario_->visualizationClock());
  osgEarth::Registry::instance()->setDefaultTerrainEngineDriverName("rex");
  // Does nothing if the context was already made for the graphics test.
  createGraphicsContext();
  // From here on redrawOpenGL() may draw. The viewer pointer alone would not tell, as
  // createGraphicsContext() can have set it much earlier.
  viewerInitialized_ = true;
  kelVis::View* mainView = viewer_->getMainView();
  kelVis::ScenarioManager* scenarioManager = viewer_->getSceneManager()->getScenarioManager();
  scene_->createPicker(*viewer_, *settings_);
  mainView->setName("MainView");
  // Receivers connected directly run here, before the map is set and the scenario is bound.
  emit sceneManagerCreated();
  // With a null map node the viewer keeps the map it has.
  if (mapNode)
  {
    emit onLoadMessage(tr("Configuring Map"));
    viewer_->setMapNode(mapNode);
  }

  emit onLoadMessage(tr("Binding to Scenario"));
  scenario_->bind(scenarioManager);
  skyTimeUpdater_->setSceneManager(viewer_->getSceneManager());
  emit onLoadMessage(tr("Initializing Viewpoint"));
  mainView->setFovY(60.0);
  mainView->setLabelOverlap(false);
  emit onLoadMessage(tr("Embedding View Widget"));
  // The title is the view's name, so setName() has to come first.
  mainDock_->setWindowTitle(QString::fromStdString(mainView->getName()));
  timeSlider_->placeIn(*mainViewFrame_, *settings_);
  viewWidget_->show();
  mainDock_->show();

  emit onLoadMessage(tr("Integrating Frame Handler"));
  mainView->addEventHandler(new FrameEventHandler(this));
  const int pagerThreads = settings_->value(keys::DATABASE_PAGER_THREADS).toInt();
  // Half of the threads are for HTTP, rounded down: 7 threads give 3. A single thread is treated
  // apart, since 1 / 2 would leave none.
  viewer_->setUpDatabasePagerThreads(pagerThreads, pagerThreads <= 1 ? 1 : pagerThreads / 2);
  // The first application of the settings; earlier calls returned early because there was no
  // viewer.
  reapplySettings_();
  mainDock_->initializeState();

  emit onLoadMessage(tr("Integrating Mouse Handler"));
  mouseDispatcher_->addToView(mainView);
  viewer_->setNavigationMode(kelVis::Viewer::NAVMODE_ROTATEPAN);
  viewCenterManager_ = std::make_unique<ViewCenterManager>(scenario_->dataStore(), scenarioManager,
    mainView->getFocusManager(), *menuPopupManipulator_);
  connect(mainForm_->actionCenter_Next, &QAction::triggered, viewCenterManager_.get(), &ViewCenterManager::centerNext);
  connect(mainForm_->actionCenter_Previous, &QAction::triggered, viewCenterManager_.get(), &ViewCenterManager::centerPrev);
  connect(mainForm_->actionCenter_Origin, &QAction::triggered, viewCenterManager_.get(), &ViewCenterManager::centerOrigin);
  emit onLoadMessage(tr("Registering Plug-in Draw Support"));
  // The plug-in server is optional, and without one the HUD is created with a null pointer in its
  // place.
  scene_->createHud(*mainView, pluginServer_ ? pluginServer_->qtServer() : nullptr, *hudPositionEditor_);
  scene_->createMouseHandling(*viewer_->getSceneManager(), *settings_, *statusBar_->form().hoverTextButton,
    commands_->registry());

  // Creates serviceProvider_, which the steps below dereference without a check.
  startExtensions_();
  emit onLoadMessage(tr("Integrating View Support"));
  viewSupport_ = std::make_unique<ViewSupport>(serviceProvider_.get());
  // Asked of the provider after the extensions have started, so that a manager installed during
  // their start is the one used.
  scenarioManager->setRFPropagationManager(serviceProvider_->rfPropagationManager());
  mediaLoadManager_ = std::make_shared<MediaLoadManager>(*serviceProvider_);
  scene_->watchHookClicks(*serviceProvider_->hookManager());
  // The main view has the focus from the start: the view commands and the plug-ins' camera calls act
  // on it before the user first clicks into a view.
  mainView->getFocusManager()->focus(mainView);
  setInitialView(*viewer_, *settings_);
  // The connection made in startExtensions_() reports later changes of the map, so the current map
  // node is handed over directly.
  cloudStateManager_->setMapNode(viewer_->getSceneManager()->getMapNode());
  cloudStateManager_->addToMenu(*serviceProvider_);
  replayCommand_ = std::make_unique<ReplayCommand>(*this, *scenario_, *timeSlider_, messageBoxes_, *serviceProvider_);
  const WindowCommands::ScaleCommands scale = commands_->addScaleCommands();
  connect(scale.up, &QAction::triggered, this, &kelMainWindow::scaleAllPlatformsUp_);
  connect(scale.down, &QAction::triggered, this, &kelMainWindow::scaleAllPlatformsDown_);
  trackModes_->registerActions(commands_->registry(), *this);
  mainDock_->manageActions(*serviceProvider_);
  serviceProvider_->insertMenuSeparator(serviceProvider_->getOrCreateMenu(nullptr, 50, tr("Display")), 920);
  // A layout manager that already exists is kept.
  if (!layoutManager_)
    layoutManager_ = std::make_unique<LayoutManager>(*this);
  offsets_->attach(*scenarioManager);
  emit onLoadMessage(tr("Initializing OpenGL Context"));
  // Drawn once everything is attached. An exception in this frame ends the program, as described
  // at safeDrawFrame_().
  safeDrawFrame_(0.0);
}

// Draws a frame at once if asked to, and starts the redraw timer in either case. A request that
// comes before the viewer is initialized is dropped, but the timer still runs.
void kelMainWindow::redrawOpenGL(bool drawNow)
{
  if (drawNow && viewer_ && viewerInitialized_)
  {
    const kelCore::VisualizationClock* clock = scenario_->visualizationClock();
    // The frame's time is the scenario time in seconds since the reference year. Without a clock
    // the system time stands in.
    safeDrawFrame_(clock ? clock->currentTime().secondsSinceRefYear().toDouble() : kelCore::getSystemTime());
  }
  redrawTimer_.start();
}

// Does the work that belongs before drawing: the scenario is updated first, so that the plug-ins'
// pre-draw call comes after the new data is in place. The two parts are timed separately.
void kelMainWindow::notifyFrameUpdate()
{
  if (!viewer_)
    return;
  {
    // The inner block ends this timer with the update, which keeps the update out of the pre-draw
    // time measured below.
    kelVis::ScopedStatsTimer timing(scene_->dataStoreTimer());
    scenario_->update();
  }
  kelVis::ScopedStatsTimer timing(scene_->preDrawTimer());
  kelVis::View* mainView = viewer_->getMainView();
  // Null if the view, its camera or the viewport is missing; the plug-ins are then not called for
  // this frame.
  const osg::Viewport* viewport = mainView && mainView->getCamera() ? mainView->getCamera()->getViewport() : nullptr;
  if (pluginServer_ && viewport)
    pluginServer_->preDrawOnRefresh(static_cast<int>(viewport->width()), static_cast<int>(viewport->height()));
}

// Returns 0 after a drawn frame. If a std::exception comes out of the drawing it does not return
// at all but ends the program with status 1, so callers have no error value to handle.
int kelMainWindow::safeDrawFrame_(double simulationTime)
{
  try
  {
    viewer_->frame(simulationTime);
    return 0;
  }
  catch (const std::exception& e)
  {
    // The exception's text goes only to the log, as the message box shows a general text. Logging
    // first also records it before the box waits for the user.
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Error rendering scene: " << e.what() << "\n";
  }
  // Puts an arrow over a wait cursor that may be set during loading, so that the box can be used
  // normally. It is not restored because the program ends below.
  QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  messageBoxes_->critical(this, tr("Error Rendering Scene"),
    "ORVANE has encountered an exception while rendering the scene.  If you are seeing this error consistently, "
    "you may need to update your graphics driver.\n\nORVANE can provide detailed driver information by running "
    "orvane10 --caps\n\nORVANE will now exit.");
  // Ends the process without unwinding the stack, so local objects of the callers, and a window
  // held by them, are not destroyed.
  std::exit(1);
}

} }
