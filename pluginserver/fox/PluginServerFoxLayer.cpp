// The plug-in server's own toolkit windows: its console dialog, the call-back that asks about new plug-ins and the
// window "Plug-in Manager".
#include "pluginserver/server/PluginServer.h"

#include "pluginserver/fox/FUConsoleDialog.h"
#include "pluginserver/fox/FoxPictures.h"
#include "pluginserver/fox/LegacyPluginManagerCallback.h"
#include "pluginserver/fox/PluginManager.h"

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

void PluginServer::showPluginManager()
{
  if (!mainWindow_)
    return;
  if (!pluginManager_)
  {
    // A window of the application, not of the hidden main window, so that it stays above the program's window.
    pluginManager_ = std::make_unique<PluginManager>(application_(), this);
    if (mainWindow_->id())
      pluginManager_->create();
  }
  pluginManager_->show();
  // Asked for again while it shows behind other windows, it comes to the front.
  pluginManager_->raise();
}

void PluginServer::releaseFoxLayer_()
{
  pluginManager_.reset();
  if (dynamic_cast<FUConsoleDialog*>(getConsole()))
    setConsole(nullptr);
}
