#pragma once

#include "pluginapi/PIBase.h"

namespace kelTest
{

/// A host of plug-in code that leaves every request unprocessed and says nothing, for fuzz targets
/// whose code calls the host (notifications, progress dialogs) but needs none of its answers.
class SilentPluginHost : public Functor__
{
public:
  void* operator()(void*, PIServerFunctions_t, void*) override { return nullptr; }
  void* Call(void*, PIServerFunctions_t, void*) override { return nullptr; }

  /// Serves every request of this process from now on.
  static void install()
  {
    static SilentPluginHost host;
    g_FunctionMap = &host;
  }
};

}
