#include "pluginapi/XPIEntryPoints.h"

#include <climits>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIGUIFunctionWrapper.h"
#include "pluginapi/PIGarbageCollector.h"
#include "pluginapi/PIHandleRegistry.h"
#include "pluginapi/PIVersion.h"

namespace XPI
{

void* dispatch(PIClientFunctions_t code, PIFunctionParams_t* params)
{
  const auto found = g_ClientMessageMap.find(code);
  if (found == g_ClientMessageMap.end() || !found->second.first)
    return nullptr;
  return found->second.first(found->second.second, params);
}

void cleanUpPlugin()
{
  delete g_PI_GarbageCollector;
  g_PI_GarbageCollector = nullptr;
  for (FunctorTwoParams__* functor : g_FunctorList)
    delete functor;
  g_FunctorList.clear();
  PIGUI::PIHandleRegistry::clear();
}

double versionInfo()
{
  return PIBase::legacyApiVersion();
}

int versionInfoEx(int selector)
{
  switch (selector)
  {
  case 2:
    return PIBase::revisionVersion();
  case 1:
    return PIBase::minorVersion();
  default:
    return PIBase::majorVersion();
  }
}

int minimumVersion()
{
  return 12700;
}

int compilerVersion()
{
  return 831;
}

int bitWidth()
{
  return static_cast<int>(sizeof(void*) * CHAR_BIT);
}

bool isDebugMode()
{
  return false;
}

}
