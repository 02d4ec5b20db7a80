/*
 * Sends hook queries, changes and observer registrations to the host under one function code.
 * Apart from getEntityHooks, which has its list filled by address, the calls read their answer
 * from ints[1].
 */
#include "pluginapi/PIORVANEHook.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

enum HookSelector : int32_t
{
  HOOK_GET_ALL = 0,
  HOOK_SET = 1,
  HOOK_IS_HOOKED = 2,
  HOOK_UNHOOK_ALL = 3,
  HOOK_REGISTER_OBSERVER = 4,
  HOOK_REMOVE_OBSERVER = 5
};

/// A hook request: ints [selector, preset, arguments...], the pointers as given, answered in ints[1].
int32_t hookRequest(std::vector<int32_t> ints, std::vector<void*> pointers = {})
{
  // Callers must supply at least two ints, since index 1 is read back.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_HOOK).ints(std::move(ints)).pointers(std::move(pointers)).send().ints[1];
}

}

void getEntityHooks(std::vector<DOVeri::UniqueID_t>& hooks)
{
  CatchAllRequest(PI_SERVERFUNC_ORVANE_HOOK).ints({HOOK_GET_ALL}).pointers({&hooks}).send();
}

int setEntityHooked(DOVeri::UniqueID_t entityId, bool hook)
{
  // Unhooking sends [1, 1, 0]: selector, status preset, flag.
  return hookRequest({HOOK_SET, 1, hook ? 1 : 0}, {&entityId});
}

bool isEntityHooked(DOVeri::UniqueID_t entityId)
{
  // The preset is 0 here, so silence from the host reads as not hooked.
  return hookRequest({HOOK_IS_HOOKED, 0}, {&entityId}) != 0;
}

int unhookAllEntities()
{
  return hookRequest({HOOK_UNHOOK_ALL, 1});
}

int registerHookObserver(HookObserver* observer)
{
  return hookRequest({HOOK_REGISTER_OBSERVER, 1}, {observer});
}

int removeHookObserver(HookObserver* observer)
{
  return hookRequest({HOOK_REMOVE_OBSERVER, 1}, {observer});
}

}
