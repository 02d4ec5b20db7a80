#include "pluginapi/PIOptionMenu.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIDataRecords.h"

namespace PIGUI
{

namespace
{

enum OptionMenuSelector
{
  OPTIONS_COUNT = 0,
  OPTIONS_TEXT = 1,
  OPTIONS_SET_TEXT = 2,
  OPTIONS_REMOVE = 3
};

/// The answer that the host writes into an option request's int 2: 0 when done, 1 (the preset) when not.
constexpr int32_t NOT_DONE = 1;

}

PIOptionMenu::PIOptionMenu(PICanvas* parent, FunctorTwoParams__* callbackFunc, int flags, int width, int height,
                           int pl, int pr, int pt, int pb)
  : PIOptionMenu(flags, width, height, pl, pr, pt, pb)
{
  PI_DATA_POINTER_STRING_AND_FUNCTION record;
  record.function = callbackFunc;
  if (createIn(parent, PI_SERVERFUNC_CONTROL_ADDOPTIONMENU, record))
    mapClassInstance();
}

PIOptionMenu::PIOptionMenu(int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PIWindow(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
}

int PIOptionMenu::appendOption(const std::string& itemText)
{
  PI_DATA_POINTER_INT_AND_STRING record;
  record.intValue = -1;
  if (isGone())
    return record.intValue;
  record.pointer = getObject();
  record.text = itemText;
  handle(PI_SERVERFUNC_CONTROL_ADDOPTION, &record);
  return record.intValue;
}

int PIOptionMenu::getNumOptions() const
{
  if (isGone())
    return 0;
  return PIBase::CatchAllRequest(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS)
    .ints({OPTIONS_COUNT, 0})
    .pointers({getObject()})
    .send()
    .ints[1];
}

std::string PIOptionMenu::getOptionText(int atIndex) const
{
  if (isGone())
    return std::string();
  return PIBase::CatchAllRequest(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS)
    .ints({OPTIONS_TEXT, atIndex})
    .pointers({getObject()})
    .strings({std::string()})
    .send()
    .strings[0];
}

int PIOptionMenu::setOptionText(int atIndex, const std::string& itemText)
{
  if (isGone())
    return NOT_DONE;
  return PIBase::CatchAllRequest(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS)
    .ints({OPTIONS_SET_TEXT, atIndex, NOT_DONE})
    .pointers({getObject()})
    .strings({itemText})
    .send()
    .ints[2];
}

int PIOptionMenu::removeOption(int atIndex)
{
  if (isGone())
    return NOT_DONE;
  return PIBase::CatchAllRequest(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS)
    .ints({OPTIONS_REMOVE, atIndex, NOT_DONE})
    .pointers({getObject()})
    .send()
    .ints[2];
}

}
