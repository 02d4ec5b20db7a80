#include "pluginapi/FUDialogRegistry.h"

#include <algorithm>

// Last: the X headers define names such as None and Bool as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{

/// The registry entry name of one value of the key.
FX::FXString entry(const FX::FXString& key, const char* suffix)
{
  return key + suffix;
}

/// Limits a stored extent to the screen: the extent (0 for "do not resize") and the room left for the position.
void fitExtent(FX::FXint& extent, FX::FXint screen, FX::FXint& room)
{
  extent = std::min(extent, screen);
  if (extent < 5)
  {
    extent = 0;
    room = screen;
  }
  else
    room = screen - extent;
}

/// Pulls a stored position onto the screen.
FX::FXint fitPosition(FX::FXint position, FX::FXint room)
{
  if (position < 0)
    position = 50;
  if (position >= room)
    position = room - 10;
  return position;
}

}

namespace UTILS
{

bool readDialogRegistry(FX::FXWindow* window, const FX::FXString& key, const FX::FXString& group, bool keepPosition,
                        bool keepSize)
{
  FX::FXRegistry& registry = window->getApp()->reg();
  const bool stored = registry.existingEntry(group.text(), entry(key, "_x").text());
  FX::FXint x = registry.readIntEntry(group.text(), entry(key, "_x").text(), window->getX());
  FX::FXint y = registry.readIntEntry(group.text(), entry(key, "_y").text(), window->getY());
  FX::FXint width = registry.readIntEntry(group.text(), entry(key, "_w").text(), window->getWidth());
  FX::FXint height = registry.readIntEntry(group.text(), entry(key, "_h").text(), window->getHeight());

  FX::FXint screenWidth = 800;
  FX::FXint screenHeight = 600;
  const FX::FXWindow* root = window->getApp()->getRootWindow();
  if (root && root->id())
  {
    screenWidth = root->getWidth();
    screenHeight = root->getHeight();
  }
  FX::FXint roomX = 0;
  FX::FXint roomY = 0;
  fitExtent(width, screenWidth, roomX);
  fitExtent(height, screenHeight, roomY);
  x = fitPosition(x, roomX);
  y = fitPosition(y, roomY);
  if (!keepPosition)
    window->move(x, y);
  if (!keepSize && width != 0 && height != 0)
    window->resize(width, height);
  return !stored;
}

bool writeDialogRegistry(FX::FXWindow* window, const FX::FXString& key, const FX::FXString& group, bool keepPosition,
                         bool keepSize)
{
  FX::FXint x = window->getX();
  FX::FXint y = window->getY();
  FX::FXWindow* root = window->getApp()->getRootWindow();
  // Only a window that exists on the screen can be placed in screen coordinates.
  if (root && root->id() && window->id())
    window->translateCoordinatesTo(x, y, root, 0, 0);
  FX::FXRegistry& registry = window->getApp()->reg();
  if (!keepPosition)
  {
    registry.writeIntEntry(group.text(), entry(key, "_x").text(), x);
    registry.writeIntEntry(group.text(), entry(key, "_y").text(), y);
  }
  if (!keepSize)
  {
    registry.writeIntEntry(group.text(), entry(key, "_w").text(), window->getWidth());
    registry.writeIntEntry(group.text(), entry(key, "_h").text(), window->getHeight());
  }
  return false;
}

ScreenArea availableScreenArea(FX::FXApp* application)
{
  ScreenArea area{0, 0, 800, 600};
  const FX::FXWindow* root = application->getRootWindow();
  if (!root || !root->id())
    return area;
  area.width = root->getWidth();
  area.height = root->getHeight();
  auto* display = static_cast<Display*>(application->getDisplay());
  const Atom workArea = XInternAtom(display, "_NET_WORKAREA", True);
  if (workArea == None)
    return area;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // The first desktop's area; the work area is the same on every desktop of one screen.
  if (XGetWindowProperty(display, static_cast<Window>(root->id()), workArea, 0, 4, False, XA_CARDINAL, &type,
        &format, &count, &remaining, &data) == Success &&
      type == XA_CARDINAL && format == 32 && count == 4)
  {
    // Thirty-two-bit items come back as longs.
    const auto* values = reinterpret_cast<const long*>(data);
    if (values[2] > 0 && values[3] > 0)
      area = {static_cast<FX::FXint>(values[0]), static_cast<FX::FXint>(values[1]),
        static_cast<FX::FXint>(values[2]), static_cast<FX::FXint>(values[3])};
  }
  if (data)
    XFree(data);
  return area;
}

ScreenArea firstPlacement(const ScreenArea& area, FX::FXint width, FX::FXint height)
{
  const FX::FXint x = area.x + std::max(0, (area.width - width) / 2);
  const FX::FXint y = area.y + TITLE_BAR_ROOM + std::max(0, (area.height - TITLE_BAR_ROOM - height) / 2);
  return {x, y, width, height};
}

}
