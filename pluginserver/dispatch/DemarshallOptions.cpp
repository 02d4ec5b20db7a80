// The handler of the application's options and of the typed values of the
// settings file. strings[0] is the settings key of selectors 2 to 14; the
// int setters carry their value in ints[1] and answer in ints[2]; each getter
// answers in the slot that carried its default.

#include "pluginserver/dispatch/Demarshall.h"

#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

void* Demarshall::orvaneSimOption(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {2, 1, 0, 0, "getSimOption"},          {2, 1, 0, 0, "setSimOption"},
    {2, 0, 0, 2, "setSettingsValueStr"},    {3, 0, 0, 1, "setSettingsValueInt"},
    {2, 1, 0, 1, "setSettingsValueDouble"}, {3, 0, 0, 1, "setSettingsValueBool"},
    {3, 0, 0, 1, "setSettingsValueColor"},  {1, 0, 0, 2, "getSettingsValueStr"},
    {2, 0, 0, 1, "getSettingsValueInt"},    {1, 1, 0, 1, "getSettingsValueDouble"},
    {2, 0, 0, 1, "getSettingsValueBool"},   {2, 0, 0, 1, "getSettingsValueColor"},
    {2, 0, 0, 1, "doesSettingExist"},       {2, 0, 1, 1, "setSettingsValueStringVec"},
    {1, 0, 2, 1, "getSettingsValueStringVec"},
  };
  using Strings = std::vector<std::string>;
  auto& r = catchAll_(record, "orvaneSimOption");
  const uint32_t selector = checkSelector_(r, "orvaneSimOption", checks);
  const FailureName name("orvaneSimOption", checks[selector].operation);
  auto& i = r.ints;
  auto& d = r.doubles;
  auto& s = r.strings;
  switch (selector)
  {
  case 0:
    d[0] = api_->getSimOption(PIORVANE::SimOptionName_t(i[1]));
    break;
  case 1:
    api_->setSimOption(PIORVANE::SimOptionName_t(i[1]), d[0]);
    break;
  case 2:
    i[1] = api_->setSettingsValueStr(s[0], s[1]);
    break;
  case 3:
    i[2] = api_->setSettingsValueInt(s[0], i[1]);
    break;
  case 4:
    i[1] = api_->setSettingsValueDouble(s[0], d[0]);
    break;
  case 5:
    i[2] = api_->setSettingsValueBool(s[0], i[1] != 0);
    break;
  case 6:
    i[2] = api_->setSettingsValueColor(s[0], uint32_t(i[1]));
    break;
  case 7:
    // The value replaces the default in strings[1], where the client's stub reads it.
    s[1] = api_->getSettingsValueStr(s[0], s[1]);
    break;
  case 8:
    i[1] = api_->getSettingsValueInt(s[0], i[1]);
    break;
  case 9:
    d[0] = api_->getSettingsValueDouble(s[0], d[0]);
    break;
  case 10:
    i[1] = api_->getSettingsValueBool(s[0], i[1] != 0) ? 1 : 0;
    break;
  case 11:
    i[1] = int32_t(api_->getSettingsValueColor(s[0], uint32_t(i[1])));
    break;
  case 12:
    i[1] = api_->doesSettingExist(s[0]) ? 1 : 0;
    break;
  case 13:
    i[1] = api_->setSettingsValueStringVec(s[0], at_<Strings>(r.pointers[0], name));
    break;
  case 14:
  {
    const Strings& defaults = at_<Strings>(r.pointers[0], name);
    Strings& result = at_<Strings>(r.pointers[1], name);
    result = api_->getSettingsValueStringVec(s[0], defaults);
    break;
  }
  }
  return nullptr;
}

}
