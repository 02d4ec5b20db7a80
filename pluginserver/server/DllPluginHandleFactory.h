#pragma once

#include <map>
#include <memory>
#include "pluginserver/server/DllPluginHandle.h"
#include "pluginserver/server/PluginHandleFactory.h"

namespace PIServer
{

/**
 * Opens plug-in libraries with dlopen and the plug-in open flags
 * (XPI::pluginOpenFlags: each library in its own symbol scope, so that a
 * plug-in's copies of the libraries it compiles in come before the host's).
 * A library, once opened, stays mapped until the process ends: opening it
 * again yields the same handle object, so the plug-in's own globals survive
 * a stop and a later start. Deleting the factory deletes its handles but
 * closes no library.
 */
class DllPluginHandleFactory : public PluginHandleFactory
{
public:
  DllPluginHandleFactory();
  ~DllPluginHandleFactory() override;

  /// "*.so".
  std::string rawFileExtensions() const override;
  /// "Plug-in Executable (*.so)".
  std::string extensionsWithDescriptions() const override;
  /// The handle of the library; the same handle for a library opened before; null, reporting nothing, when dlopen fails.
  PluginHandle* dlOpen(const std::string& path) override;
  /// Does nothing: libraries stay mapped and their handles stay in the factory.
  void dlClose(PluginHandle* handle, bool force) override;

private:
  std::map<void*, std::unique_ptr<DllPluginHandle>> handles_;
};

}
