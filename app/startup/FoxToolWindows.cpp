/*
 * Walks the root window's children and sets the X transient hint on ownerless dialogs not yet
 * recorded with their current native window. One pass covers only the windows that exist then, so
 * later dialogs need another call.
 */
#include "app/startup/FoxToolWindows.h"

#include <fx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

FoxToolWindows::FoxToolWindows(FX::FXApp& application)
  : application_(application)
{
}

void FoxToolWindows::keepAbove(unsigned long mainWindow)
{
  FX::FXWindow* root = application_.getRootWindow();
  if (!mainWindow || !root)
    return;
  // Rebuilt from the windows that exist now, so that a deleted window's entry goes with it.
  std::map<const FX::FXTopWindow*, unsigned long> adopted;
  for (FX::FXWindow* child = root->getFirst(); child != nullptr; child = child->getNext())
  {
    const auto* window = dynamic_cast<const FX::FXTopWindow*>(child);
    if (!window || !window->id() || window->getOwner() || dynamic_cast<const FX::FXMainWindow*>(window))
      continue;
    const auto known = adopted_.find(window);
    // A differing id means the native window is a new one, which does not carry the earlier hint.
    if (known == adopted_.end() || known->second != window->id())
      XSetTransientForHint(static_cast<Display*>(application_.getDisplay()), window->id(), mainWindow);
    adopted.emplace(window, window->id());
  }
  adopted_.swap(adopted);
}
