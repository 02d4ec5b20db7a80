/*
 * Translates callbacks of the scenario, the viewer, the scene and the plug-ins' signal service
 * into Qt signals of one relay object. Small adapter classes implement the callback interface of
 * their source, point back to the relay and emit on it. The constructor registers the adapters for
 * the scenario, viewer and scene, while the one for plug-in signals comes and goes with
 * setPluginServiceManager. Except for the map-node adapter they hold plain pointers, so the
 * destructor must unregister them before the relay is gone.
 */
#include "app/mainwindow/OrvaneSignals.h"

#include <QPointer>
#include <QWidget>
#include <osgEarth/MapNode>
#include <osgEarth/MapNodeObserver>
#include <osgGA/GUIEventHandler>
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "kelVis/Viewer.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/SignalInterface.h"
#include "pluginserver/qthost/BaseScenario.h"
#include "pluginserver/server/ServiceManager.h"

namespace Orvane { namespace Gui {

namespace {

/// The attach point of the scene under which the map-node observers of the host hang.
const char* const MAP_CALLBACKS = "Map Callbacks";

}

/// Turns the scenario's data-mode changes into scenario signals.
class OrvaneSignals::DataModeCallback : public PIServer::BaseScenario::DataModeObserver
{
public:
  explicit DataModeCallback(OrvaneSignals* relay) : relay_(relay) {}

  void onModeChange(PIServer::BaseScenario::DataMode mode, PIServer::BaseScenario::DataMode oldMode) override
  {
    if (mode == PIServer::BaseScenario::NO_SCENARIO)
    {
      emit relay_->deletedScenario();
      return;
    }
    // Has to be tested before the general case, because this change is reported without
    // scenarioCreated. The opposite change, from file to live, falls through and emits
    // scenarioCreated, then liveModeStarted.
    if (mode == PIServer::BaseScenario::FILE_MODE && oldMode == PIServer::BaseScenario::LIVE_MODE)
    {
      emit relay_->liveModeToFileMode();
      return;
    }
    emit relay_->scenarioCreated();
    if (mode == PIServer::BaseScenario::FILE_MODE)
      emit relay_->loadFileStarted();
    else
      emit relay_->liveModeStarted();
  }

  void onServerStatusChange(PIServer::BaseScenario::ServerStatus, uint32_t) override {}

  void onFilenameChange(const std::string& filename) override
  {
    emit relay_->scenarioFilenameChanged(QString::fromStdString(filename));
  }

private:
  OrvaneSignals* relay_;
};

/// Hears every named signal of the plug-ins.
class OrvaneSignals::PluginSignalCallback : public PluginClient::Interfaces::SignalCallback
{
public:
  explicit PluginSignalCallback(OrvaneSignals* relay) : relay_(relay) {}

  void callback(const std::string& signalName, PluginClient::Interfaces::SignalData* data) override
  {
    emit relay_->pluginSignalFired(QString::fromStdString(signalName), data);
  }

private:
  OrvaneSignals* relay_;
};

/// Hears the end of each frame's camera update of the main view's views.
class OrvaneSignals::PostCameraEventCallback : public kelVis::ViewManager::PostCameraEventHandler
{
public:
  explicit PostCameraEventCallback(OrvaneSignals* relay) : relay_(relay) {}

  void operator()(kelVis::View*) override { emit relay_->postCameraFrameEvent(); }

private:
  OrvaneSignals* relay_;
};

/// Hears the viewer's frame events; it never takes an event from the other handlers.
class OrvaneSignals::FrameEventHandler : public osgGA::GUIEventHandler
{
public:
  explicit FrameEventHandler(OrvaneSignals* relay) : relay_(relay) {}

  bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter&) override
  {
    if (event.getEventType() == osgGA::GUIEventAdapter::FRAME && relay_->mainWindow_.isVisible())
      emit relay_->frameEvent();
    return false;
  }

private:
  OrvaneSignals* relay_;
};

/// Hears the scene's map-node changes as one of its map-node observers; it may outlive the relay.
class OrvaneSignals::MapChangeEmitter : public osg::Node, public osgEarth::MapNodeObserver
{
public:
  explicit MapChangeEmitter(OrvaneSignals* relay) : relay_(relay) { setName("Map Change Emitter"); }

  const char* libraryName() const override { return "Orvane::Gui"; }
  const char* className() const override { return "MapChangeEmitter"; }

  void setMapNode(osgEarth::MapNode* mapNode) override
  {
    if (mapNode == mapNode_.get())
      return;
    // Stored before the emit, so a slot that calls getMapNode() already sees the new node. The
    // pointer is weak: this observer does not keep a map alive.
    mapNode_ = mapNode;
    // The scene graph may still hold this reference-counted node after the relay is destroyed; the
    // QPointer is null then, and the change is stored without a signal.
    if (relay_)
      emit relay_->mapNodeChanged(mapNode_.get());
  }

  osgEarth::MapNode* getMapNode() override { return mapNode_.get(); }

private:
  osg::observer_ptr<osgEarth::MapNode> mapNode_;
  QPointer<OrvaneSignals> relay_;
};

/// The relay's client of the plug-ins' signal service.
class OrvaneSignals::SignalClient : public ZADezuri::BasicClient<PluginClient::Interfaces::SignalInterface>
{
};

OrvaneSignals::OrvaneSignals(QWidget& mainWindow, PIServer::BaseScenario& scenario, kelVis::Viewer& viewer)
  : mainWindow_(mainWindow),
    scenario_(scenario),
    viewer_(&viewer),
    dataModeCallback_(std::make_shared<DataModeCallback>(this)),
    frameHandler_(new FrameEventHandler(this)),
    mapChangeEmitter_(new MapChangeEmitter(this))
{
  scenario_.registerDataModeChangeCallback(dataModeCallback_);
  viewer.addEventHandler(frameHandler_.get());
  kelVis::View* mainView = viewer.getMainView();
  // A viewer without a main view or view manager at this moment gives a relay that never emits
  // postCameraFrameEvent, as the handler is added nowhere else.
  if (kelVis::ViewManager* views = mainView ? mainView->getViewManager() : nullptr)
  {
    postCameraCallback_ = new PostCameraEventCallback(this);
    views->addPostCameraEventHandler(postCameraCallback_.get());
  }
  if (kelVis::SceneManager* scene = viewer.getSceneManager())
    scene->getOrCreateAttachPoint(MAP_CALLBACKS)->addChild(mapChangeEmitter_.get());
}

OrvaneSignals::~OrvaneSignals()
{
  // Locking takes a strong reference that keeps the viewer alive to the end of the destructor. If
  // it is already gone the reference stays null and the viewer and scene steps are skipped; the
  // scenario and plug-in steps run regardless.
  osg::ref_ptr<kelVis::Viewer> viewer;
  viewer_.lock(viewer);
  if (kelVis::SceneManager* scene = viewer ? viewer->getSceneManager() : nullptr)
    scene->getOrCreateAttachPoint(MAP_CALLBACKS)->removeChild(mapChangeEmitter_.get());
  mapChangeEmitter_ = nullptr;
  // Runs the whole detach path while the members still exist, since the signal service and the
  // manager were given raw pointers to the callback and the client.
  setPluginServiceManager(nullptr);
  if (viewer)
    viewer->removeEventHandler(frameHandler_.get());
  scenario_.removeDataModeChangeCallback(dataModeCallback_);
  kelVis::View* mainView = viewer ? viewer->getMainView() : nullptr;
  if (kelVis::ViewManager* views = mainView ? mainView->getViewManager() : nullptr)
    views->removePostCameraEventHandler(postCameraCallback_.get());
}

void OrvaneSignals::setPluginServiceManager(PIServer::ServiceManager* serviceManager)
{
  // Setting the same manager again changes nothing, so the callback is not registered a second
  // time and a plug-in signal is not emitted twice.
  if (serviceManager == pluginServiceManager_)
    return;
  if (pluginSignalCallback_)
  {
    // The callback is removed before the client is unbound, because the interface is reached
    // through the client. The validity test covers a service that is no longer there.
    if (signalClient_ && signalClient_->isValid())
      signalClient_->getInterface()->removeGlobalCallback(pluginSignalCallback_.get());
    pluginSignalCallback_.reset();
  }
  if (signalClient_ && pluginServiceManager_)
    pluginServiceManager_->unbindClient(PluginClient::Interfaces::SIGNAL_SERVICE_NAME, signalClient_.get());
  pluginServiceManager_ = serviceManager;
  if (!pluginServiceManager_)
    return;
  // Replaces the client of the previous manager, which was unbound above, so no manager is left
  // with a pointer to the deleted object.
  signalClient_ = std::make_unique<SignalClient>();
  pluginServiceManager_->bindToService(nullptr, PluginClient::Interfaces::SIGNAL_SERVICE_NAME, signalClient_.get());
  // Without a valid interface no callback is created. A non-null pluginSignalCallback_ therefore
  // means that it was registered, which is what the detach code above tests.
  if (signalClient_->isValid())
  {
    pluginSignalCallback_ = std::make_unique<PluginSignalCallback>(this);
    signalClient_->getInterface()->addGlobalCallback(pluginSignalCallback_.get());
  }
}

} }
