/*
 * Ties a proxy to its host object through a registry of live handles: setObject records the
 * handle, and the destructor consults the registry before it asks the host to delete. The toolkit
 * getters only cast the untyped pointers that ZADezuri returns.
 */
#include "pluginapi/PIObject.h"

#include "pluginapi/PIBase.h"
#include "pluginapi/PIGarbageCollector.h"
#include "pluginapi/PIHandleRegistry.h"
#include "pluginapi/ZADezuriApplication.h"

PIObject::PIObject()
  : object_(nullptr), owns_(true)
{
  if (PIGUI::AddObjectToServerGarbage(this) == 0)
    return;
  // The collector is created on demand, by the first proxy that the host's list does not take.
  if (!g_PI_GarbageCollector)
    g_PI_GarbageCollector = new PIGarbageCollector;
  g_PI_GarbageCollector->add(this);
}

PIObject::~PIObject()
{
  // A handle that went with its container is not deleted a second time.
  if (owns_ && PIGUI::PIHandleRegistry::isUsable(object_))
  {
    handle(PI_SERVERFUNC_OBJECT_DELETE, object_);
    PIGUI::PIHandleRegistry::release(object_);
  }
  // The proxy does not remember which list took it, so it leaves both.
  PIGUI::RemoveObjectFromServerGarbage(this);
  if (g_PI_GarbageCollector)
    g_PI_GarbageCollector->remove(this);
}

void PIObject::setObject(void* object)
{
  object_ = object;
  PIGUI::PIHandleRegistry::add(object);
}

FX::FXApp* PIObject::getFoxApplication() const
{
  return static_cast<FX::FXApp*>(ZADezuri::getApplication());
}

FX::FXMainWindow* PIObject::getFoxMainWindow() const
{
  return static_cast<FX::FXMainWindow*>(ZADezuri::getMainWindow());
}

FX::FXMenuPane* PIObject::getFoxPluginMenuPane() const
{
  return static_cast<FX::FXMenuPane*>(ZADezuri::getPluginMenuPane());
}

FX::FXToolBar* PIObject::getFoxPluginToolbar() const
{
  return static_cast<FX::FXToolBar*>(ZADezuri::getPluginToolbar());
}
