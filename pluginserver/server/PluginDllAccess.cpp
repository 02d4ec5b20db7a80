#include "pluginserver/server/PluginDllAccess.h"

#include <dlfcn.h>

namespace PIServer
{

namespace
{

/// The library's symbol of the name as a function pointer of the entry point's type; null when absent.
template <typename Function>
void lookUpSymbol(void* library, const char* name, Function& function)
{
  function = reinterpret_cast<Function>(dlsym(library, name));
}

}

std::unique_ptr<PluginDllAccess> PluginDllAccess::lookUp(void* library)
{
  auto access = std::make_unique<PluginDllAccess>();
  access->library = library;
  lookUpSymbol(library, "XPI_PluginDispatchFunction", access->dispatchFunction);
  lookUpSymbol(library, "XPI_VersionInfo", access->versionInfo);
  lookUpSymbol(library, "XPI_VersionInfoEx", access->versionInfoEx);
  lookUpSymbol(library, "XPI_MinimumVersion", access->minimumVersion);
  lookUpSymbol(library, "XPI_GetCompilerVersion", access->getCompilerVersion);
  lookUpSymbol(library, "XPI_CleanUpPlugin", access->cleanUpPlugin);
  lookUpSymbol(library, "XPI_GetBitWidth", access->getBitWidth);
  lookUpSymbol(library, "XPI_InitializeFunctionMap", access->initializeFunctionMap);
  lookUpSymbol(library, "XPI_IsDebugMode", access->isDebugMode);
  return access;
}

}
