#include "pluginapi/ZADezuriSettings.h"

#include <cstdint>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum SettingsSelector : int32_t
{
  SETTINGS_SET_STR = 2,
  SETTINGS_SET_INT = 3,
  SETTINGS_SET_DOUBLE = 4,
  SETTINGS_SET_BOOL = 5,
  SETTINGS_SET_COLOR = 6,
  SETTINGS_GET_STR = 7,
  SETTINGS_GET_INT = 8,
  SETTINGS_GET_DOUBLE = 9,
  SETTINGS_GET_BOOL = 10,
  SETTINGS_GET_COLOR = 11,
  SETTINGS_EXISTS = 12,
  SETTINGS_SET_STRING_VEC = 13,
  SETTINGS_GET_STRING_VEC = 14
};

/// A settings request that carries the key alone in strings and answers in ints[resultIndex].
int32_t intRequest(std::vector<int32_t> ints, const std::string& key, size_t resultIndex)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION).ints(std::move(ints)).strings({key}).send().ints[resultIndex];
}

/// The setters of one int-sized value: ints [selector, value, preset 1], answered in ints[2].
int setIntSized(SettingsSelector selector, const std::string& key, int32_t value)
{
  return intRequest({selector, value, 1}, key, 2);
}

/// The getters of one int-sized value: ints [selector, default], answered in ints[1].
int32_t getIntSized(SettingsSelector selector, const std::string& key, int32_t defaultValue)
{
  return intRequest({selector, defaultValue}, key, 1);
}

}

int setSettingsValueStr(const std::string& key, const std::string& value)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION).ints({SETTINGS_SET_STR, 1}).strings({key, value}).send().ints[1];
}

int setSettingsValueInt(const std::string& key, int value)
{
  return setIntSized(SETTINGS_SET_INT, key, value);
}

int setSettingsValueDouble(const std::string& key, double value)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION)
    .ints({SETTINGS_SET_DOUBLE, 1})
    .doubles({value})
    .strings({key})
    .send()
    .ints[1];
}

int setSettingsValueBool(const std::string& key, bool value)
{
  return setIntSized(SETTINGS_SET_BOOL, key, value ? 1 : 0);
}

int setSettingsValueColor(const std::string& key, PIColor_t value)
{
  return setIntSized(SETTINGS_SET_COLOR, key, int32_t(value));
}

int setSettingsValueStringVec(const std::string& key, const std::vector<std::string>& values)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION)
    .ints({SETTINGS_SET_STRING_VEC, 1})
    .strings({key})
    .pointers({const_cast<std::vector<std::string>*>(&values)})
    .send()
    .ints[1];
}

std::string getSettingsValueStr(const std::string& key, const std::string& defaultValue)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION).ints({SETTINGS_GET_STR}).strings({key, defaultValue}).send().strings[1];
}

int getSettingsValueInt(const std::string& key, int defaultValue)
{
  return getIntSized(SETTINGS_GET_INT, key, defaultValue);
}

double getSettingsValueDouble(const std::string& key, double defaultValue)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION)
    .ints({SETTINGS_GET_DOUBLE})
    .doubles({defaultValue})
    .strings({key})
    .send()
    .doubles[0];
}

bool getSettingsValueBool(const std::string& key, bool defaultValue)
{
  return getIntSized(SETTINGS_GET_BOOL, key, defaultValue ? 1 : 0) != 0;
}

PIColor_t getSettingsValueColor(const std::string& key, PIColor_t defaultValue)
{
  return PIColor_t(getIntSized(SETTINGS_GET_COLOR, key, int32_t(defaultValue)));
}

std::vector<std::string> getSettingsValueStringVec(const std::string& key, const std::vector<std::string>& defaultValues)
{
  // The host replaces the content of the result vector; unlike the other
  // getters this one starts empty, not with the default.
  std::vector<std::string> values;
  CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION)
    .ints({SETTINGS_GET_STRING_VEC})
    .strings({key})
    .pointers({const_cast<std::vector<std::string>*>(&defaultValues), &values})
    .send();
  return values;
}

bool doesSettingExist(const std::string& key)
{
  return getIntSized(SETTINGS_EXISTS, key, 0) != 0;
}

}
