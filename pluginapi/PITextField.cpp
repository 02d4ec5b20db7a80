#include "pluginapi/PITextField.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIDataRecords.h"

namespace PIGUI
{

PITextField::PITextField()
  : PITextField(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD)
{
}

PITextField::PITextField(PICanvas* parent, int textWidth, FunctorTwoParams__* callbackFunc, int flags, int width,
                         int height, int pl, int pr, int pt, int pb)
  : PITextField(flags, width, height, pl, pr, pt, pb)
{
  createControl(PI_SERVERFUNC_CONTROL_ADDTEXTFIELD, parent, textWidth, callbackFunc);
}

PITextField::PITextField(int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PIWindow(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
}

void PITextField::setPlaceholderText(const std::string& text)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_CONTROL_TEXTFIELDEX).ints({0}).pointers({getObject()}).strings({text}).send();
}

FX::FXTextField* PITextField::getFoxTextField()
{
  return foxWidget<FX::FXTextField>(getObject());
}

PISpinner::PISpinner() = default;

PISpinner::PISpinner(PICanvas* parent, int textWidth, int minValue, int maxValue, FunctorTwoParams__* callbackFunc,
                     int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PITextField(flags, width, height, pl, pr, pt, pb)
{
  createControl(PI_SERVERFUNC_CONTROL_ADDSPINNER, parent, textWidth, callbackFunc);
  setRange(minValue, maxValue);
}

void PISpinner::setRange(int minValue, int maxValue)
{
  sendRange(PI_SERVERFUNC_CONTROL_SPINNERSETLIMIT, minValue, maxValue);
}

FX::FXTextField* PISpinner::getFoxTextField()
{
  return foxWidgetNever<FX::FXTextField>();
}

FX::FXSpinner* PISpinner::getFoxSpinner()
{
  return foxWidget<FX::FXSpinner>(getObject());
}

}
