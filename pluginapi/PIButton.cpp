#include "pluginapi/PIButton.h"

#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIIcon.h"

namespace PIGUI
{

PIButton::PIButton(PICanvas* parent, const std::string& text, FunctorTwoParams__* callbackFunc, int flags, int width,
                   int height, int pl, int pr, int pt, int pb)
  : PIButton(PI_SERVERFUNC_CONTROL_ADDBUTTON, parent, text, callbackFunc, flags, width, height, pl, pr, pt, pb)
{
}

PIButton::PIButton(int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PIWindow(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
}

PIButton::PIButton(PIServerFunctions_t code, PICanvas* parent, const std::string& text,
                   FunctorTwoParams__* callbackFunc, int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PIButton(flags, width, height, pl, pr, pt, pb)
{
  PI_DATA_POINTER_STRING_AND_FUNCTION record;
  record.text = text;
  record.function = callbackFunc;
  if (createIn(parent, code, record))
    mapClassInstance();
}

bool PIButton::isChecked() const
{
  return getValueInt() != 0;
}

void PIButton::setIcon(PIIcon* icon)
{
  attachIcon(PI_ICON_BUTTON, *this, icon);
}

FX::FXButton* PIButton::getFoxButton()
{
  return foxWidget<FX::FXButton>(getObject());
}

PICheckButton::PICheckButton()
  : PIButton(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD)
{
}

PICheckButton::PICheckButton(PICanvas* parent, const std::string& text, FunctorTwoParams__* callbackFunc, int flags,
                             int width, int height, int pl, int pr, int pt, int pb)
  : PIButton(PI_SERVERFUNC_CONTROL_ADDCHECKBUTTON, parent, text, callbackFunc, flags, width, height, pl, pr, pt, pb)
{
}

FX::FXButton* PICheckButton::getFoxButton()
{
  return foxWidgetNever<FX::FXButton>();
}

FX::FXCheckButton* PICheckButton::getFoxCheckButton()
{
  return foxWidget<FX::FXCheckButton>(getObject());
}

PIRadioButton::PIRadioButton()
  : PIButton(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD)
{
}

PIRadioButton::PIRadioButton(PICanvas* parent, const std::string& text, FunctorTwoParams__* callbackFunc, int flags,
                             int width, int height, int pl, int pr, int pt, int pb)
  : PIButton(PI_SERVERFUNC_CONTROL_ADDRADIOBUTTON, parent, text, callbackFunc, flags, width, height, pl, pr, pt, pb)
{
}

FX::FXButton* PIRadioButton::getFoxButton()
{
  return foxWidgetNever<FX::FXButton>();
}

FX::FXRadioButton* PIRadioButton::getFoxRadioButton()
{
  return foxWidget<FX::FXRadioButton>(getObject());
}

}
