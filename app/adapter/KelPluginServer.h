#pragma once

#include "pluginserver/qthost/PluginServerQt.h"

namespace PIServer { class BaseScenario; }

namespace Orvane::Plugin {

class Support;

/// The application's plug-in server: the Qt plug-in server of the main program, which also carries
/// the scenario and the main window's support object that the plug-in API works on (neither owned).
class KelPluginServer : public PIServer::PluginServerQt
{
  Q_OBJECT

public:
  /// The server over argv, reading the `sessionList` in place of the home's registry where one is given.
  KelPluginServer(FX::FXObject* target, FX::FXuint objectMessage, FX::FXuint firstTimerMessage,
    FX::FXMenuPane* menuPane, FX::FXToolBar* toolBar, FX::FXMainWindow* mainWindow, int argc, char** argv,
    const std::string& sessionList = std::string());

  void setScenario(PIServer::BaseScenario* scenario) { scenario_ = scenario; }
  PIServer::BaseScenario* scenario() const { return scenario_; }
  void setSupport(Support* support) { support_ = support; }
  Support* support() const { return support_; }

private:
  PIServer::BaseScenario* scenario_ = nullptr;
  Support* support_ = nullptr;
};

}
