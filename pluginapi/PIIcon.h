#pragma once

#include <string>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PIObject.h"

namespace PIGUI
{

/**
 * The proxy of one icon that the host keeps for the plug-in, loaded from a
 * file or from the complete contents of a PNG, BMP or GIF file in memory.
 * Every load points the proxy at a new host icon; loads answer 0 when the
 * host gave an icon, 1 when it gave none.
 */
class PIIcon : public PIObject
{
public:
  /// A proxy that loads the named file (guessing alpha) when a name is given; nothing is sent for null.
  explicit PIIcon(const char* Filename = nullptr);

  /// Loads an icon that shows the named file.
  int loadByFilename(const std::string& filename, bool guessAlpha = true);
  /// Loads an icon from the complete contents of a PNG file.
  int loadPNGByArray(const unsigned char* reswrappedImage, bool guessAlpha = false);
  /// Loads an icon from the complete contents of a BMP file.
  int loadBMPByArray(const unsigned char* reswrappedImage, bool guessAlpha = false);
  /// Loads an icon from the complete contents of a GIF file.
  int loadGIFByArray(const unsigned char* reswrappedImage, bool guessAlpha = false);
  /// Deprecated direct access; null in this system.
  FX::FXIcon* getFoxIcon();

private:
  int loadByArray(int selector, const unsigned char* reswrappedImage, bool guessAlpha);
  int keepLoaded(void* icon);
};

/// The selectors of the icon request family (code 158): loads and the widgets that an icon is attached to.
enum PIIconSelector_t : int32_t
{
  PI_ICON_MENU_ITEM = 0,
  PI_ICON_LABEL = 1,
  PI_ICON_LOAD_FILE = 2,
  PI_ICON_LOAD_GIF = 3,
  PI_ICON_LOAD_BMP = 4,
  PI_ICON_LOAD_PNG = 5,
  PI_ICON_DIALOG = 6,
  PI_ICON_BUTTON = 7
};

/// Attaches the icon (null for none) to the widget of the selector's kind; nothing when the widget's handle is gone.
void attachIcon(PIIconSelector_t selector, const PIObject& widget, const PIIcon* icon);

}
