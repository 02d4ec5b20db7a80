#pragma once

#include <climits>
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

/// A horizontal or vertical slider; the call-back fires when its value changes, also while it is dragged.
class PISlider : public PIWindow
{
public:
  /// A proxy without a host object.
  PISlider();
  /// Makes the slider in parent, names it and sends its range; a null parent makes nothing.
  explicit PISlider(PICanvas* parent, bool horizontal = true, int minValue = -INT_MAX, int maxValue = INT_MAX,
                    FunctorTwoParams__* callbackFunc = nullptr, int flags = PI_FRAME_THICK | PI_FRAME_SUNKEN,
                    int width = 0, int height = 0, int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD,
                    int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD);

  /// Sets the range; a value outside it is moved into it without a call-back.
  void setRange(int minValue, int maxValue);
};

}
