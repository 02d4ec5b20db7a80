#pragma once

#include <memory>
#include <osg/ref_ptr>
#include "pluginserver/dispatch/PluginApiContext.h"

class QStatusBar;

namespace kelUtil { class MousePositionManipulator; }
namespace PIServer { class ActionManager; class LiveLoggingManager; }

namespace Orvane::Plugin {

class DataApiBoundSettings;
class KelPluginServer;
class PluginServerAnnouncer;
class ReplayCallback;
class ScenarioAdapter;

/**
 * The plug-in API of the main program: the API context that the dispatcher calls, with the widget,
 * common, data and application implementations built over the application's plug-in server, its
 * scenario and the main window's support object, wired to the window's services and installed.
 * A server without a support object or scenario still gets all it can: the steps that need them
 * are left out. GUI thread only.
 */
class PluginAdapter : public PIServer::PluginApiContext
{
public:
  explicit PluginAdapter(KelPluginServer* server);
  ~PluginAdapter() override;
  PluginAdapter(const PluginAdapter&) = delete;
  PluginAdapter& operator=(const PluginAdapter&) = delete;

  /// Hands the status bar to the common services.
  void setStatusBar(QStatusBar* statusBar);
  /// Whether plug-ins allow replay; true without the application calls.
  bool isReplayEnabled() const;
  /// Passes the observer of the replay state to the application calls, which own it.
  void setReplayCallback(ReplayCallback* callback);

  void notifyPluginStop(const PluginClientData* plugin) override;

private:
  class ViewManagerCallback;

  KelPluginServer* server_;
  std::unique_ptr<PIServer::LiveLoggingManager> liveLoggingManager_;
  std::unique_ptr<PIServer::ActionManager> actionManager_;
  std::unique_ptr<ScenarioAdapter> scenarioAdapter_;
  std::unique_ptr<PluginServerAnnouncer> announcer_;
  std::unique_ptr<DataApiBoundSettings> dataSettings_;
  osg::ref_ptr<ViewManagerCallback> viewManagerCallback_;
};

}
