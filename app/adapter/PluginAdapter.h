#pragma once

#include <map>
#include <memory>
#include <string>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "pluginserver/dispatch/PluginApiContext.h"

class QStatusBar;

namespace kelUtil { class MousePositionManipulator; }
namespace kelVis { class ViewManager; }
namespace PIServer { class ActionManager; class EntityStatusManager; class LiveLoggingManager; }

namespace Orvane::Plugin {

class DataApiBoundSettings;
class GenericDataCommandHandler;
class GeoFilterRender;
class KelPluginServer;
class PluginServerAnnouncer;
class ReplayCallback;
class ScenarioAdapter;

/**
 * The plug-in API of the main program: the API context that the dispatcher calls, with the widget,
 * common, data and application implementations built over the application's plug-in server, its
 * scenario and the main window's support object, wired to the window's services and installed.
 * It also owns the generic-data commands the data calls hand new and deleted generic data to, the
 * drawing of the geo-filters, and shares the entity-status manager, made at the first registration
 * of an entity-status call-back, between the application and data calls. A server without a
 * support object or scenario still gets all it can: the steps that need them are left out. GUI
 * thread only.
 */
class PluginAdapter : public PIServer::PluginApiContext
{
public:
  explicit PluginAdapter(KelPluginServer* server);
  ~PluginAdapter() override;
  PluginAdapter(const PluginAdapter&) = delete;
  PluginAdapter& operator=(const PluginAdapter&) = delete;

  /// Hands the reader of the mouse's position over the map to the application calls.
  void setMousePositions(const kelUtil::MousePositionManipulator* manipulator);
  /// Hands the status bar to the common services.
  void setStatusBar(QStatusBar* statusBar);
  /// Whether plug-ins allow replay; true without the application calls.
  bool isReplayEnabled() const;
  /// The map becomes the names of those that keep replay off, each with its reason; untouched
  /// without the application calls.
  void whoDisabledReplay(std::map<std::string, std::string>& disablers) const;
  /// Hands the observer of the replay state to the application calls; without them it is dropped.
  void setReplayCallback(std::unique_ptr<ReplayCallback> callback);
  /// Tells the installed implementations, then the entity-status manager, that the plug-in stopped.

  void notifyPluginStop(const PluginClientData* plugin) override;

private:
  class ViewManagerCallback;

  std::unique_ptr<PIServer::LiveLoggingManager> liveLoggingManager_;
  std::unique_ptr<PIServer::ActionManager> actionManager_;
  std::unique_ptr<ScenarioAdapter> scenarioAdapter_;
  std::unique_ptr<PluginServerAnnouncer> announcer_;
  std::unique_ptr<DataApiBoundSettings> dataSettings_;
  std::unique_ptr<GenericDataCommandHandler> genericDataCommands_;
  std::unique_ptr<GeoFilterRender> geoFilterRender_;
  osg::ref_ptr<ViewManagerCallback> viewManagerCallback_;
  osg::observer_ptr<kelVis::ViewManager> viewManager_;
  std::shared_ptr<PIServer::EntityStatusManager> entityStatusManager_;
};

}
