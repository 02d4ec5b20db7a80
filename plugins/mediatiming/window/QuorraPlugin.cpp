/*
 * Connects the host's plug-in calls to a single dock window. StartUp creates the proxy and one
 * functor that the menu item and the action share, onCmdShowGUI opens the window on demand, and
 * Close takes down the window and then the proxy. window_ is a QPointer, so it turns null by
 * itself when a closed window is destroyed.
 */
#include "plugins/mediatiming/window/QuorraPlugin.h"

#include <QMainWindow>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/ZADezuriActions.h"
#include "plugins/common/pluginutils/qt/QtApplicationProxy.h"
#include "plugins/common/pluginutils/qt/ResourceIcon.h"
#include "plugins/mediatiming/window/SyncWindow.h"
#include "utils/system/Version.h"

namespace Quorra
{

Plugin::Plugin() = default;

Plugin::~Plugin() = default;

std::string Plugin::Name()
{
  return "Quorra";
}

int Plugin::StartUp()
{
  window_.clear();
  appProxy_ = std::make_unique<PluginUtils::QtApplicationProxy>();
  auto* show = CustomCallbackFunctor<Plugin>::create(this, &Plugin::onCmdShowGUI);
  // Without a parent menu the host puts the item into its plug-in menu; the client library's
  // proxy collector owns the proxy.
  auto* item = new PIGUI::PIMenuItem(nullptr, MENU_ITEM_TEXT, show);
  PluginUtils::setMenuItemIcon(*item, MENU_ICON_PATH);
  ZADezuri::createAction(Name(), SHOW_ACTION_NAME, show);
  return 0;
}

int Plugin::Callback()
{
  return 0;
}

// The window goes before the proxy, which supplied its parent. With no window open the pointer is
// null and the delete does nothing.
int Plugin::Close()
{
  // The window's destructor saves its settings and stops a running run.
  delete window_.data();
  window_.clear();
  appProxy_.reset();
  return 0;
}

bool Plugin::LoadInLintra()
{
  return false;
}

std::string Plugin::Description() const
{
  return "Searches directories or ZIPs for ASI, media, and Rangelet Tool files, loading them into ORVANE.";
}

std::string Plugin::Author() const
{
  return KVS::companyName();
}

std::string Plugin::Version() const
{
  return KVS::compileSWVersionDateTime();
}

std::string Plugin::URL() const
{
  return KVS::companyInfo();
}

std::string Plugin::ContactInfo() const
{
  return KVS::companyContact();
}

bool Plugin::LoadInORVANE10()
{
  return true;
}

bool Plugin::LoadInLintra10()
{
  return false;
}

// Uses the proxy unchecked, so it must run between StartUp and Close. Once a closed window is
// destroyed, the next call builds a new one.
long Plugin::onCmdShowGUI(PIObject*, void*)
{
  if (!window_)
  {
    window_ = new SyncWindow(appProxy_->mainWindow());
    window_->setAttribute(Qt::WA_DeleteOnClose);
  }
  window_->show();
  window_->raise();
  return 1;
}

}
