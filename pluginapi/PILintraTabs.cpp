#include "pluginapi/PILintraTabs.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PILintra
{

namespace
{

enum TabSelector : int32_t
{
  GET_TAB_NAMES = 0,
  SET_CURRENT_TAB = 1,
  GET_CURRENT_TAB = 2,
  CREATE_TAB = 3,
  REMOVE_TAB = 4,
  RENAME_TAB = 5
};

/// A request of code 511.
CatchAllRequest tabs()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_TABS);
}

/// A tab call with names: ints [selector, 1]; the host's status, 1 when unanswered.
int tabStatus(TabSelector selector, std::vector<std::string> names)
{
  return tabs().ints({selector, 1}).strings(std::move(names)).send().ints[1];
}

}

int getTabNames(std::vector<std::string>* tabNames)
{
  return tabs().ints({GET_TAB_NAMES, 1}).pointers({tabNames}).send().ints[1];
}

int setCurrentTab(const std::string& tabName)
{
  return tabStatus(SET_CURRENT_TAB, {tabName});
}

std::string getCurrentTab()
{
  return tabs().ints({GET_CURRENT_TAB}).strings({""}).send().strings[0];
}

int createTab(const std::string& tabName)
{
  return tabStatus(CREATE_TAB, {tabName});
}

int removeTab(const std::string& tabName)
{
  return tabStatus(REMOVE_TAB, {tabName});
}

int renameTab(const std::string& previous, const std::string& newName)
{
  return tabStatus(RENAME_TAB, {previous, newName});
}

}
