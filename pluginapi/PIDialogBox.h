#pragma once

#include <string>
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

class PIIcon;

/**
 * A dockable window of the host's main window, hidden after creation, with
 * a content area whose children stand in one column. The handle names the
 * content area.
 */
class PIDialogBox : public PICanvas
{
public:
  /// Told when the dialog's window is closed or hidden; the plug-in unregisters an observer before deleting it.
  class CloseObserver
  {
  public:
    virtual ~CloseObserver() = default;
    /// The dialog was closed or hidden.
    virtual void onClose(PIDialogBox* dialog) = 0;
  };

  /// A proxy without a host object.
  PIDialogBox();
  /// Makes the dialog titled Title, with the icon (none for null).
  explicit PIDialogBox(const std::string& Title, PIIcon* Icon = nullptr, int flags = PI_ALL_NORMAL, int width = 0,
                       int height = 0, int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                       int pb = PI_DEFAULT_PAD, int hs = PI_DEFAULT_SPACING, int vs = PI_DEFAULT_SPACING);

  /// Brings the main window to the front and shows the dialog; nothing without a handle.
  void show() override;
  /// Whether show was called successfully.
  bool isShown() const { return shown_; }

  /// Whether the window offers the user its docking switch; false when not answered.
  bool canBeDockable();
  /// Whether the window may dock into the main window; false when not answered.
  bool isDockable();
  /// Allows or forbids docking.
  void setDockable(bool dockable);
  /// Shows or hides the docking switch.
  void setCanBeDockable(bool canBeDockable);
  /// Makes the icon the window icon of the content area.
  void setIcon(PIIcon* icon);
  /// Adds an observer of the window's closing; this proxy is the dialog it is told about.
  void registerCloseObserver(CloseObserver* observer);
  /// Removes the first registration of the observer.
  void unregisterCloseObserver(CloseObserver* observer);
  /// Deprecated direct access; null in this system.
  FX::FXDialogBox* getFoxDialogBox();

private:
  int dockable(int selector, int value);

  bool shown_ = false;
};

}
