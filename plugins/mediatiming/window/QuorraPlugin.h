#pragma once

#include <memory>
#include <string>
#include <QPointer>
#include "pluginapi/PIApplication.h"

class PIObject;

namespace PIGUI
{
class PIMenuItem;
}

namespace PluginUtils
{
class QtApplicationProxy;
}

namespace Quorra
{

class SyncWindow;

/**
 * The media timing plug-in object. Its start-up puts "Quorra..." with its
 * icon into the host's plug-in menu and registers the host action "quorra";
 * both open the media timing window, or show and raise the one that is open.
 * Closing the window destroys it; closing the plug-in destroys a window
 * still open. It runs in the main program and refuses the plotting program.
 * Everything arrives on the host's GUI thread.
 */
class Plugin : public PIApp::PIApplication_v1_24
{
public:
  Plugin();
  /// Close has deleted the window and released the proxy.
  ~Plugin() override;

  std::string Name() override;
  int StartUp() override;
  int Callback() override;
  int Close() override;
  bool LoadInLintra() override;
  std::string Description() const override;
  std::string Author() const override;
  std::string Version() const override;
  std::string URL() const override;
  std::string ContactInfo() const override;
  bool LoadInORVANE10() override;
  bool LoadInLintra10() override;

  /// The menu item's and the action's call-back: opens or raises the window; 1.
  long onCmdShowGUI(PIObject* sender, void* data);

private:
  QPointer<SyncWindow> window_;
  std::unique_ptr<PluginUtils::QtApplicationProxy> appProxy_;
};

/// The plug-in menu's item and the resource path of its icon.
inline constexpr char MENU_ITEM_TEXT[] = "Quorra...";
inline constexpr char MENU_ICON_PATH[] = ":/Quorra/images/Movie Production.png";
/// The host action that opens the window.
inline constexpr char SHOW_ACTION_NAME[] = "quorra";

}
