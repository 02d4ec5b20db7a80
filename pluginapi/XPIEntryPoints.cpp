/*
 * Does the work behind the plug-in's exported entry points: routes host calls through
 * g_ClientMessageMap, answers version and build queries, and releases the plug-in's global
 * objects.
 */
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
  // Looking up with find adds no entry for an unknown code, and an entry whose adaptor is null is
  // treated like a missing one.
  const auto found = g_ClientMessageMap.find(code);
  if (found == g_ClientMessageMap.end() || !found->second.first)
    return nullptr;
  return found->second.first(found->second.second, params);
}

void cleanUpPlugin()
{
  delete g_PI_GarbageCollector;
  // Nulling the pointer, like clearing the list below, keeps a repeated call from deleting the
  // same objects twice.
  g_PI_GarbageCollector = nullptr;
  for (FunctorTwoParams__* functor : g_FunctorList)
    delete functor;
  g_FunctorList.clear();
  PIGUI::PIHandleRegistry::clear();
}

DeclaredVersion libraryVersion()
{
  return {PIBase::majorVersion(), PIBase::minorVersion(), PIBase::revisionVersion(), 12700};
}

double versionInfo(const DeclaredVersion& version)
{
  return PIBase::legacyApiVersion(version.major, version.minor, version.revision);
}

int versionInfoEx(int selector, const DeclaredVersion& version)
{
  // For version 1.29.0, selector 1 gives 29, while 0 or 7 gives 1.
  switch (selector)
  {
  case 2:
    return version.revision;
  case 1:
    return version.minor;
  default:
    return version.major;
  }
}

int minimumVersion(const DeclaredVersion& version)
{
  return version.minimumBuild;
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
