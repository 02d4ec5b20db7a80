#include "pluginapi/PIGarbageCollector.h"

#include <algorithm>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIObject.h"

PIGarbageCollector* g_PI_GarbageCollector = nullptr;

namespace
{

enum ObjectGarbageSelector
{
  OBJECT_GARBAGE_ADD = 0,
  OBJECT_GARBAGE_REMOVE = 1
};

int sendObjectGarbage(ObjectGarbageSelector selector, PIObject* obj)
{
  return PIBase::CatchAllRequest(PI_SERVERFUNC_GUI_OBJECTGARBAGE).ints({selector, 1}).pointers({obj}).send().ints[1];
}

}

PIGarbageCollector::~PIGarbageCollector()
{
  // The proxies' destructors leave the list alone while destroying is set,
  // so nothing moves during the walk.
  destroying_ = true;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
  {
    if (!*it)
      continue;
    (*it)->setOwnsObject(false);
    delete *it;
  }
  objects_.clear();
  objects_.shrink_to_fit();
}

void PIGarbageCollector::add(PIObject* object)
{
  if (!destroying_)
    objects_.push_back(object);
}

void PIGarbageCollector::remove(PIObject* object)
{
  if (destroying_)
    return;
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  if (found != objects_.end())
    objects_.erase(found);
}

namespace PIGUI
{

int AddObjectToServerGarbage(PIObject* obj)
{
  return sendObjectGarbage(OBJECT_GARBAGE_ADD, obj);
}

int RemoveObjectFromServerGarbage(PIObject* obj)
{
  return sendObjectGarbage(OBJECT_GARBAGE_REMOVE, obj);
}

}
