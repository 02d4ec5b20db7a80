#pragma once

#include <string>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PIButton.h"
#include "pluginapi/PIWindow.h"

namespace PIGUI
{

class PIIcon;

/// A menu; made without a parent menu it goes into the host's plug-in menu, else it cascades from the parent.
class PIMenu : public PIWindow
{
public:
  /// A proxy without a host object.
  PIMenu();
  /// Makes the menu titled text in parent (the plug-in menu for null) and names it to the host.
  explicit PIMenu(const std::string& text, PIMenu* parent = nullptr);

  /// Deprecated direct access; null in this system.
  FX::FXMenuCascade* getFoxMenuCascade();
};

/// A menu that the plug-in opens itself at the mouse cursor or at a screen position.
class PIPopup : public PIMenu
{
public:
  /// Makes a hidden pop-up owned by the host's main window and names it to the host.
  PIPopup();

  /// Shows the pop-up at the mouse cursor; returns when it has closed, after the chosen item's call-back.
  void execute();
  /// Shows the pop-up with its top-left corner at screen position (x, y); returns when it has closed.
  void execute(int x, int y);
};

/// A separator line in a menu.
class PIMenuSeparator : public PIWindow
{
public:
  /// A proxy without a host object.
  PIMenuSeparator();
  /// Appends a separator to menu; nothing is sent for a null menu.
  explicit PIMenuSeparator(PIMenu* menu);

  /// Deprecated direct access; null in this system.
  FX::FXMenuSeparator* getFoxMenuSeparator();
};

/**
 * A menu item. Its text is cut at TAB characters: part 0 is the caption,
 * part 2 the status-bar text and tool tip. The host calls the call-back when
 * the user chooses the item, with the item's proxy and a null argument.
 */
class PIMenuItem : public PIButton
{
public:
  /// A proxy without a host object.
  PIMenuItem();
  /// Appends the item to menu (the plug-in menu for null) and names it to the host.
  PIMenuItem(PIMenu* menu, const std::string& text, FunctorTwoParams__* callbackFunc = nullptr);

  /// Shows the icon on the item (none for null).
  void setIcon(PIIcon* icon);
  /// Always null.
  virtual FX::FXButton* getFoxButton();
  /// Deprecated direct access; null in this system.
  FX::FXMenuCommand* getFoxMenuItem();
};

/// A button on the host's plug-in tool bar; its whole text is caption, tool tip and status-bar text.
class PIToolbarButton : public PIButton
{
public:
  /// A proxy without a host object.
  PIToolbarButton();
  /// Appends the button, showing Icon when given, and names it to the host.
  PIToolbarButton(const std::string& HelpText, PIIcon* Icon, FunctorTwoParams__* callbackFunc = nullptr);
};

}
