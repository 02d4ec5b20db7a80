/*
 * Constructs the server by passing its arguments on to PluginServerQt with the ORVANE 10 host
 * constant; scenario and support start null and are set afterwards.
 */
#include "app/adapter/KelPluginServer.h"

namespace Orvane::Plugin {

KelPluginServer::KelPluginServer(FX::FXObject* target, FX::FXuint objectMessage, FX::FXuint firstTimerMessage,
  FX::FXMenuPane* menuPane, FX::FXToolBar* toolBar, FX::FXMainWindow* mainWindow, int argc, char** argv,
  const std::string& sessionList)
  : PluginServerQt(ZADezuri::PI_APPLICATIONHOST_ORVANE10, target, objectMessage, firstTimerMessage, menuPane, toolBar,
      mainWindow, argc, argv, sessionList)
{
}

}
