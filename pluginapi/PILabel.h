#pragma once

#include <string>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

class PIIcon;

/// A text label; its text is cut at TAB characters into text, tool tip and status-bar text. It never calls back.
class PILabel : public PIWindow
{
public:
  /// A proxy without a host object.
  PILabel();
  /// Makes the label in parent; a null parent makes nothing. Labels are not named to the host.
  PILabel(PICanvas* parent, const std::string& Text, int flags = PI_ALL_NORMAL, int width = 0, int height = 0,
          int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD);

  /// Shows the icon in the label (none for null).
  void setIcon(PIIcon* icon);
  /// Deprecated direct access; null in this system.
  FX::FXLabel* getFoxLabel();
};

}
