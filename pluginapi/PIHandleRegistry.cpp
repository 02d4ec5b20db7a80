#include "pluginapi/PIHandleRegistry.h"

#include <unordered_map>
#include <vector>
#include "kelNotify/Notify.h"

namespace PIGUI
{

namespace
{

/// Each live handle with the handle of the object it was made in (null at top level).
std::unordered_map<void*, void*>& liveHandles()
{
  static std::unordered_map<void*, void*> handles;
  return handles;
}

}

void PIHandleRegistry::add(void* handle)
{
  if (handle)
    liveHandles().emplace(handle, nullptr);
}

void PIHandleRegistry::addChild(void* handle, void* parentHandle)
{
  if (handle)
    liveHandles()[handle] = parentHandle;
}

void PIHandleRegistry::release(void* handle)
{
  std::unordered_map<void*, void*>& handles = liveHandles();
  std::vector<void*> pending{handle};
  while (!pending.empty())
  {
    void* const gone = pending.back();
    pending.pop_back();
    handles.erase(gone);
    for (const auto& [child, parent] : handles)
      if (parent == gone)
        pending.push_back(child);
  }
}

bool PIHandleRegistry::isLive(void* handle)
{
  return handle && liveHandles().count(handle) != 0;
}

bool PIHandleRegistry::isGone(void* handle)
{
  if (!handle || isLive(handle))
    return false;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN)
      << "Plug-in API request on a widget whose host object was deleted with its container was ignored " << __LINE__
      << std::endl;
  return true;
}

bool PIHandleRegistry::isUsable(void* handle)
{
  return handle && !isGone(handle);
}

void PIHandleRegistry::clear()
{
  liveHandles().clear();
}

}
