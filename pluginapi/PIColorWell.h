#pragma once

#include "pluginapi/FoxAccess.h"
#include "pluginapi/PICanvas.h"
#include "pluginapi/PIColor.h"

namespace PIGUI
{

/// A colour button; its integer value is the colour as a PIColor_t, and the call-back fires when the user changes it.
class PIColorWell : public PIWindow
{
public:
  /// A proxy without a host object.
  PIColorWell();
  /// Makes the colour button in parent showing initialColor and names it; a null parent makes nothing.
  explicit PIColorWell(PICanvas* parent, PIColor_t initialColor = PIRGBA(255, 255, 255, 0),
                       FunctorTwoParams__* callbackFunc = nullptr, int flags = 0, int width = 0, int height = 0,
                       int pl = 0, int pr = 0, int pt = 0, int pb = 0);

  /// Deprecated direct access; null in this system.
  FX::FXColorWell* getFoxColorWell();
};

}
