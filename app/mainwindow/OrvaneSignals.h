#pragma once

#include <memory>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "pluginapi/ExtensionSignals.h"

class QWidget;
namespace kelVis { class Viewer; }
namespace PIServer { class BaseScenario; class ServiceManager; }

namespace Orvane { namespace Gui {

/**
 * The host's extension signals: it turns the host's events into the signals of ExtensionSignals.
 * The scenario's data-mode changes become deletedScenario, scenarioCreated with loadFileStarted or
 * liveModeStarted, liveModeToFileMode and scenarioFilenameChanged; the viewer's frame events
 * become frameEvent while the main window is visible; the main view's camera updates become
 * postCameraFrameEvent; a new map node of the scene becomes mapNodeChanged (once per node); the
 * named signals of the plug-ins' signal service become pluginSignalFired. Each event is emitted
 * once, directly, on the GUI thread.
 */
class OrvaneSignals : public Extensions::ExtensionSignals
{
  Q_OBJECT

public:
  /// Listens to the scenario, the viewer's main view and its scene; the window is asked whether it
  /// is visible at each frame. All three must outlive the relay.
  OrvaneSignals(QWidget& mainWindow, PIServer::BaseScenario& scenario, kelVis::Viewer& viewer);
  ~OrvaneSignals() override;

  /// Relays the plug-ins' named signals of the signal service of that manager (null: of none).
  void setPluginServiceManager(PIServer::ServiceManager* serviceManager);

private:
  class DataModeCallback;
  class PluginSignalCallback;
  class PostCameraEventCallback;
  class FrameEventHandler;
  class MapChangeEmitter;
  class SignalClient;

  QWidget& mainWindow_;
  PIServer::BaseScenario& scenario_;
  osg::observer_ptr<kelVis::Viewer> viewer_;
  PIServer::ServiceManager* pluginServiceManager_ = nullptr;
  std::shared_ptr<DataModeCallback> dataModeCallback_;
  osg::ref_ptr<FrameEventHandler> frameHandler_;
  osg::ref_ptr<PostCameraEventCallback> postCameraCallback_;
  std::unique_ptr<PluginSignalCallback> pluginSignalCallback_;
  std::unique_ptr<SignalClient> signalClient_;
  osg::ref_ptr<MapChangeEmitter> mapChangeEmitter_;
};

} }
