#include "pluginapi/PISlider.h"

namespace PIGUI
{

PISlider::PISlider()
  : PIWindow(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
}

PISlider::PISlider(PICanvas* parent, bool horizontal, int minValue, int maxValue, FunctorTwoParams__* callbackFunc,
                   int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PIWindow(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
  // The host takes 0 for a horizontal slider and 1 for a vertical one.
  createControl(PI_SERVERFUNC_CONTROL_ADDSLIDER, parent, horizontal ? 0 : 1, callbackFunc);
  setRange(minValue, maxValue);
}

void PISlider::setRange(int minValue, int maxValue)
{
  sendRange(PI_SERVERFUNC_CONTROL_SLIDERSETLIMIT, minValue, maxValue);
}

}
