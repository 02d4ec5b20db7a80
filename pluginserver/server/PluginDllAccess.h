#pragma once

#include <memory>
#include "pluginapi/XPIEntryPoints.h"

namespace PIServer
{

/**
 * The entry points of one plug-in library: its dlopen handle and one
 * function pointer per entry point, null where the library exports none.
 * Owned by the handle of the library; never copied.
 */
struct PluginDllAccess
{
  /// Looks up the nine entry points of the opened library, in their fixed order.
  static std::unique_ptr<PluginDllAccess> lookUp(void* library);

  PluginDllAccess() = default;
  PluginDllAccess(const PluginDllAccess&) = delete;
  PluginDllAccess& operator=(const PluginDllAccess&) = delete;

  void* library = nullptr;
  XPI_PluginDispatchFunction_t dispatchFunction = nullptr;
  XPI_VersionInfo_t versionInfo = nullptr;
  XPI_VersionInfoEx_t versionInfoEx = nullptr;
  XPI_MinimumVersion_t minimumVersion = nullptr;
  XPI_GetCompilerVersion_t getCompilerVersion = nullptr;
  XPI_CleanUpPlugin_t cleanUpPlugin = nullptr;
  XPI_GetBitWidth_t getBitWidth = nullptr;
  XPI_InitializeFunctionMap_t initializeFunctionMap = nullptr;
  XPI_IsDebugMode_t isDebugMode = nullptr;
};

}
