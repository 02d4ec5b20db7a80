/*
 * Builds the plug-in API over the server, its scenario and its support object, and takes it apart
 * again. The constructor creates the widget, common, data and application implementations in turn,
 * hands them plain pointers to helpers that the adapter owns, and installs each one in the base
 * context. The order matters: later steps use earlier results, such as the generic-data commands
 * given to the data calls and the application calls given to the texture lookup. The destructor
 * withdraws the implementations before it frees those helpers. Most of the remaining methods
 * forward to an installed implementation, found by dynamic_cast.
 */
#include "app/adapter/PluginAdapter.h"
#include <string>
#include <QObject>
#include "app/adapter/DataApiBoundSettings.h"
#include "app/adapter/ImageGetter.h"
#include "app/adapter/KelPluginServer.h"
#include "app/adapter/PluginAdapter_Common.h"
#include "app/adapter/PluginAdapter_Orvane.h"
#include "app/adapter/PluginServerAnnouncer.h"
#include "app/adapter/ReplayCallback.h"
#include "app/adapter/ScenarioAdapter.h"
#include "app/adapter/Support.h"
#include "pluginapi/ServiceProvider.h"
#include "app/genericdata/GenericDataCommandHandler.h"
#include "app/maplayers/GeoFilterRender.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "pluginapi/PIApplicationEvents.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/EntityStatusManager.h"
#include "pluginserver/qthost/ActionManager.h"
#include "pluginserver/qthost/BaseScenario.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane::Plugin {

namespace {

/// The main view's view manager, while the support object, its provider and the main view exist.
kelVis::ViewManager* mainViewManager(Support* support)
{
  Orvane::Extensions::ServiceProvider* provider = support ? support->extensionServices() : nullptr;
  kelVis::View* mainView = provider ? provider->mainView() : nullptr;
  return mainView ? mainView->getViewManager() : nullptr;
}

}

/// Tells every plug-in of a view that was removed, by its name.
class PluginAdapter::ViewManagerCallback : public kelVis::ViewManager::Callback
{
public:
  explicit ViewManagerCallback(PluginServer& server) : server_(server) {}

  void operator()(kelVis::View* view, const EventType& event) override
  {
    if (event != VIEW_REMOVED)
      return;
    std::string name = view ? view->getName() : std::string();
    // The string is a local passed by address, so a plug-in that needs the name later has to copy
    // it during the event.
    server_.listenToEvents(nullptr, PI_APPEVENT_DELETEVIEWPORT, &name);
  }

private:
  PluginServer& server_;
};

PluginAdapter::PluginAdapter(KelPluginServer* server)
  : PluginApiContext(server),
    liveLoggingManager_(std::make_unique<PIServer::LiveLoggingManager>(server->serviceManager())),
    actionManager_(std::make_unique<PIServer::ActionManager>()),
    announcer_(std::make_unique<PluginServerAnnouncer>(*server))
{
  // The server must not be null, and its support object and scenario must be set by now: they are
  // read once here, and setting them later does not add the skipped parts.
  Support* support = server->support();
  Orvane::Extensions::ServiceProvider* provider = support ? support->extensionServices() : nullptr;
  PIServer::BaseScenario* scenario = server->scenario();
  kelVis::ScenarioManager* scenarioManager = support ? support->scenarioManager() : nullptr;

  auto widgets = std::make_shared<PIServer::PiGuiImpl>();
  widgets->setPluginServer(server);
  widgets->setActionManager(actionManager_.get());
  if (support)
    widgets->setSettings(support->settings());
  setPiGui(widgets);

  auto common = std::make_shared<PluginAdapter_Common>();
  common->setPluginServer(server);
  common->setActionManager(actionManager_.get());
  common->setLiveLoggingManager(liveLoggingManager_.get());
  common->setScenario(scenario);
  if (support)
  {
    common->setSettings(dynamic_cast<kelQt::SettingsModel*>(support->settings()));
    common->setScenarioManager(scenarioManager);
    common->setFileSearch(support->fileSearch());
    common->setActionRegistry(support->actionRegistry());
  }
  if (provider)
  {
    common->setEphemerisCalculations(provider->ephemerisCalculations().get());
    common->setToast(provider->toast().get());
    // This comes after setScenarioManager() because setServiceProvider() creates the range
    // calculator from the scenario manager it finds; in the other order none would be made.
    common->setServiceProvider(provider);
  }
  setZaDezuri(common);

  if (scenario)
    scenarioAdapter_ = std::make_unique<ScenarioAdapter>(*scenario);
  kelUtil::HudPositionEditor* hudEditor = provider ? provider->hudPositionEditor() : nullptr;
  // Without the window's scene and HUD editor generic data is stored without acting on its commands.
  if (scenarioAdapter_ && scenarioManager && hudEditor)
    genericDataCommands_ = std::make_unique<GenericDataCommandHandler>(*scenarioManager, *scenarioAdapter_,
      provider->hudView(), support->settings(), support->actionRegistry(), *hudEditor);

  // The data services work on the scenario's store, which the scene shows.
  if (scenario && scenario->dataStore())
  {
    auto data = std::make_shared<PIServer::DoVeriImpl>(*scenario->dataStore());
    // Null when the commands could not be made above; they are created before this block so that
    // they can be handed over here.
    data->setGenericDataCommands(genericDataCommands_.get());
    // The address of the shared pointer is passed, not the manager: the pointer is still empty
    // here, and through its address a manager stored later can be seen.
    data->setEntityStatusManager(&entityStatusManager_);
    data->setLiveLoggingManager(liveLoggingManager_.get());
    data->setPluginServer(announcer_.get());
    data->setPluginApi(this);
    data->setScenario(scenarioAdapter_.get());
    if (support && support->settings())
    {
      // The adapter keeps the settings object, because the data calls receive a plain pointer to
      // it.
      dataSettings_ = std::make_unique<DataApiBoundSettings>(*support->settings());
      data->setSettings(dataSettings_.get());
    }
    data->setScenarioManager(scenarioManager);
    data->setPrefRulesManager(support ? support->prefRulesManager() : nullptr);
    data->setDiscnManager(support ? support->discnManager() : nullptr);
    data->setUnitRegistry(support ? support->unitRegistry() : nullptr);
    data->setMainView(provider ? provider->mainView() : nullptr);
    data->setEyePositionManager(provider ? provider->eyePositionManager() : nullptr);
    data->setDatumConvert(provider ? provider->datumConvert() : nullptr);
    setDoVeri(data);
  }

  auto application = std::make_shared<PluginAdapter_Orvane>(*server, support);
  application->setServiceProvider(provider);
  application->setPluginApi(this);
  application->setScenario(scenario);
  application->setEntityStatusManager(entityStatusManager_);
  application->setHudPositionEditor(hudEditor);
  setPiOrvane(application);
  // The data calls were installed before the application calls existed, so the texture lookup is
  // attached now. Where no data calls were installed, the cast yields null and the step is
  // skipped. ImageGetter holds a weak pointer, so it does not keep the application calls alive.
  if (auto* data = dynamic_cast<PIServer::DoVeriImpl*>(doVeri()))
    data->setImageForTextureId(std::make_shared<ImageGetter>(application));

  if (kelQt::ActionRegistry* registry = support ? support->actionRegistry() : nullptr)
  {
    // The action manager is the receiver, so Qt drops both connections when it is destroyed and
    // the destructor needs no disconnect.
    QObject::connect(registry, &kelQt::ActionRegistry::hotKeysChanged, actionManager_.get(),
      &PIServer::ActionManager::fixHotKeys);
    QObject::connect(registry, &kelQt::ActionRegistry::actionRemoved, actionManager_.get(),
      &PIServer::ActionManager::removeKelQtAction);
  }

  viewManagerCallback_ = new ViewManagerCallback(*server);
  // Held by an observer pointer, so the adapter does not prolong the view manager's life.
  viewManager_ = mainViewManager(support);
  if (viewManager_.valid())
    viewManager_->addCallback(viewManagerCallback_.get());

  // Last: it draws through the application calls installed above.
  if (scenario)
    geoFilterRender_ = std::make_unique<GeoFilterRender>(*this, server->serviceManager(), *scenario);
}

PluginAdapter::~PluginAdapter()
{
  // This goes first because it draws through the calls that the next lines withdraw.
  geoFilterRender_.reset();
  setZaDezuri(nullptr);
  setDoVeri(nullptr);
  setPiGui(nullptr);
  setPiOrvane(nullptr);
  // Freed after setDoVeri(nullptr), since the data calls were given a plain pointer to it. The
  // scenario adapter it was built on is a member that lives until after this body.
  genericDataCommands_.reset();
  liveLoggingManager_.reset();
  // The server may be half gone already: it releases its API at the end of its own destruction.
  osg::ref_ptr<kelVis::ViewManager> views;
  // lock() fails when the view manager has already been destroyed, and then there is nothing to
  // unregister from. Otherwise the callback must be removed, as it holds a reference to the
  // server.
  if (viewManager_.lock(views))
    views->removeCallback(viewManagerCallback_.get());
  entityStatusManager_.reset();
  actionManager_.reset();
  viewManagerCallback_ = nullptr;
}

void PluginAdapter::setMousePositions(const kelUtil::MousePositionManipulator* manipulator)
{
  if (auto* application = dynamic_cast<PluginAdapter_Orvane*>(piOrvane()))
    application->setMousePositions(manipulator);
}

void PluginAdapter::setStatusBar(QStatusBar* statusBar)
{
  if (auto* common = dynamic_cast<PluginAdapter_Common*>(zaDezuri()))
    common->setStatusBar(statusBar);
}

bool PluginAdapter::isReplayEnabled() const
{
  auto* application = dynamic_cast<PluginAdapter_Orvane*>(piOrvane());
  return !application || application->isReplayEnabled();
}

void PluginAdapter::whoDisabledReplay(std::map<std::string, std::string>& disablers) const
{
  if (auto* application = dynamic_cast<PluginAdapter_Orvane*>(piOrvane()))
    application->whoDisabledReplay(disablers);
}

void PluginAdapter::setReplayCallback(std::unique_ptr<ReplayCallback> callback)
{
  if (auto* application = dynamic_cast<PluginAdapter_Orvane*>(piOrvane()))
    application->setReplayCallback(std::move(callback));
}

void PluginAdapter::notifyPluginStop(const PluginClientData* plugin)
{
  PluginApiContext::notifyPluginStop(plugin);
  // The manager exists from the first entity-status registration on, so a plug-in may stop before
  // there is one.
  if (entityStatusManager_)
    entityStatusManager_->notifyPluginStop(plugin);
}

}
