#include "pluginapi/PIRegistry.h"

#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"

namespace PIGUI
{

PIRegistry::PIRegistry()
{
  setOwnsObject(false);
}

std::string PIRegistry::getValue(const std::string& whichKey)
{
  PI_DATA_POINTER_AND_STRING record;
  record.text = whichKey;
  if (!handle(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, &record))
    return {};
  return record.text;
}

void PIRegistry::setValue(const std::string& whichKey, const std::string& value)
{
  PI_DATA_POINTER_STRING_AND_STRING record;
  record.text = whichKey;
  record.text2 = value;
  handle(PI_SERVERFUNC_GUI_SETREGISTRYVALUE, &record);
}

}
