// The main window's plug-in server and extension loader: attaching and detaching the server, the
// plug-ins' periodic callbacks, and the observer of their replay requests.

#include "app/mainwindow/kelMainWindow.h"

#include "app/adapter/KelPluginServer.h"
#include "app/adapter/PluginAdapter.h"
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/MainViewScene.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/OrvaneSignals.h"
#include "app/mainwindow/PluginServerHooks.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/WindowStatusBar.h"
#include "app/scenario/Scenario.h"
#include "ui_kelMainWindow.h"
#include "core/time/VisualizationClock.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MousePositionManipulator.h"
#include "kelVis/ScopedStatsTimer.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginserver/qthost/PluginConsole.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/view/ViewWidget.h"
#include "utils/qt/MouseEventFilter.h"

namespace Orvane { namespace Gui {

/// Puts the display back on live data when plug-ins turn replay off during a replay, and says who did.
class kelMainWindow::ReplayObserver : public Plugin::ReplayCallback
{
public:
  explicit ReplayObserver(kelMainWindow& window) : window_(window) {}

  // Acts when replay is turned off while the clock is live and the display runs apart from the
  // data clock, which is the state of a replay. If the display already follows the data clock
  // there is nothing to undo, and no box appears.
  void stateChange(bool enabled, const std::string& who, const std::string& why) override
  {
    if (enabled || !window_.scenario_->clock()->isLiveMode())
      return;
    kelCore::VisualizationClock* clock = window_.scenario_->visualizationClock();
    if (!clock || clock->isLockedToDataClock())
      return;
    // The display is put back before the box is shown, so it is already on live data while the
    // user reads the message.
    clock->setLockedToDataClock(true);
    window_.timeSlider_->showReplaying(false);
    window_.messageBoxes_->warning(window_.window(), tr("Replay Mode Disabled"),
      QString("Replay Mode has been turned off by:\n\n%1: %2").arg(QString::fromStdString(who), QString::fromStdString(why)));
  }

private:
  kelMainWindow& window_;
};

// Runs one round of the plug-ins' callbacks and then starts the timer for the next. Without a
// viewer or a server the round is skipped, but the timer still restarts, so callbacks begin once
// both exist.
void kelMainWindow::doPluginCallbacks()
{
  if (viewer_ && pluginServer_)
  {
    // Measures until the end of this block, including a round that ends in an exception.
    kelVis::ScopedStatsTimer timing(scene_->callbackTimer());
    try
    {
      pluginServer_->doCallbacks();
    }
    catch (...)
    {
      // An exception from a plug-in stops here: it must not pass into Qt's event loop, and it
      // would skip the timer's restart below.
      PIServer::reportCaughtException("during Plug-in API Callback()");
    }
  }
  pluginCallbackTimer_.start();
}

void kelMainWindow::setExtensionLoader(UTILS::ExtensionLoader* loader,
  Orvane::Utils::OrvaneExtensionFunctions* functions)
{
  extensionLoader_ = loader;
  extensionFunctions_ = functions;
}

void kelMainWindow::extensionsList(QList<QObject*>& extensions) const
{
  // Without a loader the caller's list is left as it came.
  if (extensionLoader_)
    extensionLoader_->extensions(extensions);
}

// Attaches a server, or detaches the current one when given null. Attaching uses the form, the
// status bar, the scene, the scenario and the hooks without testing them, so they must exist by
// then; the viewer, the view widget and the service provider may be missing.
void kelMainWindow::setPluginServer(AttachedPluginServerApi* server)
{
  // Set before anything else, so on detaching, the methods that test pluginServer_ already find
  // none while the rest is taken apart.
  pluginServer_ = server;
  mainForm_->actionPluginManager->setEnabled(server != nullptr);
  if (!server)
  {
    // The extensions reach the server and its API through the service provider, so both are
    // withdrawn, as is the service manager from the signals.
    if (serviceProvider_)
    {
      serviceProvider_->setPluginServer(nullptr);
      serviceProvider_->setPluginApi(nullptr);
      hostSignals_->setPluginServiceManager(nullptr);
    }
    // Nothing may reach a server that is about to go.
    scene_->setPluginServer(nullptr);
    // Its handlers would open files through a server that is about to go.
    dragAndDrop_.reset();
    return;
  }

  PIServer::PluginServerQt* qtServer = server->qtServer();
  Plugin::KelPluginServer* applicationServer = server->applicationServer();
  emit onLoadMessage(tr("Loading Plug-in Manager"));
  qtServer->setQtPluginMenu(mainForm_->menuPlug_in_Tools);
  qtServer->setQtToolBar(mainForm_->toolBar);
  qtServer->setQtMainWindow(this);
  qtServer->setQtGlCanvas(viewWidget_);
  applicationServer->setSupport(pluginSupport_.get());
  applicationServer->setScenario(scenario_.get());
  if (viewer_)
    qtServer->initStatsTimers(viewer_->getMainView());

  emit onLoadMessage(tr("Configuring Plug-in Console"));
  auto* console = new PIServer::PluginConsole;
  // Connected before the server receives the console, so whatever it writes there from then on
  // also reaches the window's console model.
  connect(console, &PIServer::PluginConsole::textAdded, &consoleDataModel_, &kelQt::ConsoleDataModel::addEntry);
  console->setPluginServer(qtServer);
  qtServer->setConsole(console);

  emit onLoadMessage(tr("Configuring Plug-in API"));
  // The adapter gets its mouse positions, status bar and replay observer before setPluginApi hands
  // it over, so nobody obtains it from the server half set up.
  auto api = std::make_shared<Plugin::PluginAdapter>(applicationServer);
  api->setMousePositions(scene_->mousePositionManipulator().get());
  api->setStatusBar(statusBar_->statusBar());
  api->setReplayCallback(newReplayObserver());
  qtServer->setPluginApi(api);

  if (serviceProvider_)
  {
    Extensions::ExtensionSignals* extensionSignals = serviceProvider_->extensionSignals();
    // UniqueConnection refuses a connection that already exists, so attaching the same server
    // again does not deliver each signal twice.
    connect(qtServer, &PIServer::PluginServerQt::loadFilePending, extensionSignals,
      &Extensions::ExtensionSignals::loadFilePending, Qt::UniqueConnection);
    connect(qtServer, &PIServer::PluginServerQt::loadFileCompleted, extensionSignals,
      &Extensions::ExtensionSignals::loadFileCompleted, Qt::UniqueConnection);
  }
  // Load failures are shown in a box by reportFailedLoad_, and announcements go to announceLoad_,
  // which prefers a toast over the view.
  connect(qtServer, &PIServer::PluginServerQt::fileLoadFailed, this, &kelMainWindow::reportFailedLoad_,
    Qt::UniqueConnection);
  connect(qtServer, &PIServer::PluginServerQt::fileLoadAnnounced, this, &kelMainWindow::announceLoad_,
    Qt::UniqueConnection);
  scene_->setPluginServer(qtServer);
  if (serviceProvider_)
  {
    serviceProvider_->setPluginServer(server->server());
    // Reads the API back from the server, so it has to come after setPluginApi above.
    serviceProvider_->setPluginApi(qtServer->pluginApi());
    hostSignals_->setPluginServiceManager(server->serviceManager());
  }
  hooks_->attach(*qtServer);
  if (viewWidget_)
  {
    // The plug-ins that hold the mouse hear when it enters and leaves the 3-D view.
    auto* mouseFilter = new UTILS::MouseEventFilter(viewWidget_);
    // The filter sends its two signals from the events it watches, so without this call the
    // connections below would stay silent.
    viewWidget_->installEventFilter(mouseFilter);
    connect(mouseFilter, &UTILS::MouseEventFilter::mouseEnteredWidget, qtServer, &PIServer::PluginServerQt::mouseEnteringWidget);
    connect(mouseFilter, &UTILS::MouseEventFilter::mouseExitedWidget, qtServer, &PIServer::PluginServerQt::mouseExitingWidget);
  }
}

void kelMainWindow::showPluginManager_()
{
  if (!pluginServer_)
    return;
  // The window is the toolkit's, whose failures are exceptions: none may leave the menu's handler.
  try
  {
    pluginServer_->showPluginManager();
  }
  catch (...)
  {
    PIServer::reportCaughtException("while showing the Plug-in Manager");
  }
}

// The caller owns the observer, which holds a plain reference to this window and so must not be
// called after the window is gone.
std::unique_ptr<Plugin::ReplayCallback> kelMainWindow::newReplayObserver()
{
  return std::make_unique<ReplayObserver>(*this);
}

void kelMainWindow::makeGlContextCurrent_()
{
  hooks_->makeGlContextCurrent();
}

void kelMainWindow::releaseGlContext_()
{
  hooks_->releaseGlContext();
}

} }
