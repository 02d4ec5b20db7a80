#include "pluginapi/PIColorWell.h"

namespace PIGUI
{

PIColorWell::PIColorWell()
  : PIWindow(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
}

PIColorWell::PIColorWell(PICanvas* parent, PIColor_t initialColor, FunctorTwoParams__* callbackFunc, int flags,
                         int width, int height, int pl, int pr, int pt, int pb)
  : PIWindow(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
  // The colour travels as the int's 32 bits.
  createControl(PI_SERVERFUNC_CONTROL_ADDCOLORWELL, parent, static_cast<int32_t>(initialColor), callbackFunc);
}

FX::FXColorWell* PIColorWell::getFoxColorWell()
{
  return foxWidget<FX::FXColorWell>(getObject());
}

}
