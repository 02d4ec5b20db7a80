#include "pluginapi/PILabel.h"

#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIIcon.h"

namespace PIGUI
{

PILabel::PILabel()
  : PIWindow(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
}

PILabel::PILabel(PICanvas* parent, const std::string& Text, int flags, int width, int height, int pl, int pr, int pt,
                 int pb)
  : PIWindow(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
  PI_DATA_POINTER_AND_STRING record;
  record.text = Text;
  createIn(parent, PI_SERVERFUNC_CONTROL_ADDLABEL, record);
}

void PILabel::setIcon(PIIcon* icon)
{
  attachIcon(PI_ICON_LABEL, *this, icon);
}

FX::FXLabel* PILabel::getFoxLabel()
{
  return foxWidget<FX::FXLabel>(getObject());
}

}
