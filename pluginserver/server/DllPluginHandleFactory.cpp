/*
 * Opens plug-in libraries through dlopen and keeps one handle object for each library, keyed by
 * the pointer that dlopen returns.
 */
#include "pluginserver/server/DllPluginHandleFactory.h"

#include <dlfcn.h>
#include "pluginapi/XPIOpenFlags.h"

namespace PIServer
{

DllPluginHandleFactory::DllPluginHandleFactory() = default;

DllPluginHandleFactory::~DllPluginHandleFactory() = default;

std::string DllPluginHandleFactory::rawFileExtensions() const
{
  return "*.so";
}

std::string DllPluginHandleFactory::extensionsWithDescriptions() const
{
  return "Plug-in Executable (*.so)";
}

PluginHandle* DllPluginHandleFactory::dlOpen(const std::string& path)
{
  void* library = dlopen(path.c_str(), XPI::pluginOpenFlags());
  if (!library)
    return nullptr;
  // dlopen returns an equal pointer for a library that is still mapped, so another path to the
  // same file finds the entry made before.
  std::unique_ptr<DllPluginHandle>& handle = handles_[library];
  if (!handle)
    handle = std::make_unique<DllPluginHandle>(PluginDllAccess::lookUp(library));
  return handle.get();
}

void DllPluginHandleFactory::dlClose(PluginHandle*, bool)
{
}

}
