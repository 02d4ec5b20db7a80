// The plug-in server's own toolkit windows: its console dialog and the call-back that asks about new plug-ins.
#include "pluginserver/server/PluginServer.h"

#include "pluginserver/fox/FUConsoleDialog.h"
#include "pluginserver/fox/FoxPictures.h"
#include "pluginserver/fox/LegacyPluginManagerCallback.h"

void PluginServer::initFoxLayer_()
{
  callback_ = std::make_shared<LegacyPluginManagerCallback>(*this);
  if (!mainWindow_)
    return;
  auto* console = new FUConsoleDialog(mainWindow_, "Plug-in Console");
  console->setShowOnNewText(false);
  console->setShowDisableOptions(true);
  consoleIcon_.reset(FoxPictures::chalkboard(mainWindow_->getApp(), 32));
  consoleMiniIcon_.reset(FoxPictures::chalkboard(mainWindow_->getApp(), 16));
  console->setIcon(consoleIcon_.get());
  console->setMiniIcon(consoleMiniIcon_.get());
  if (mainWindow_->id())
    console->create();
  setConsole(console);
}

void PluginServer::releaseFoxLayer_()
{
  if (dynamic_cast<FUConsoleDialog*>(getConsole()))
    setConsole(nullptr);
}
