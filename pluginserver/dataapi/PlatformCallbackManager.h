#pragma once

#include <cstdint>
#include "pluginapi/PIPlatformPoint.h"
#include "pluginserver/dataapi/CallbackRegistry.h"

class PluginClientData;

namespace PIServer
{

/// One registration: the platform, the plug-in's function and its data, and the plug-in.
struct PlatCBData
{
  using Callback = int (*)(uint64_t id, DOVeri::PIPlatformPoint* point, void* userData);

  uint64_t id;
  Callback callback;
  void* userData;
  const PluginClientData* plugin;
};

/// The plug-ins' call-backs that see, and may veto, each platform data point before it is stored.
class PlatformCallbackManager : public CallbackRegistry<PlatCBData>
{
public:
  /// Registers the call-back for the platform; its handle. A null call-back is registered too and never called.
  void* regCBPreAuthorizePlatformData(const PluginClientData* client, uint64_t id, PlatCBData::Callback callback,
                                      void* userData);
  /// Removes the registration; 0 removed, 1 not found.
  int removeCBPreAuthorize(void* handle) { return remove(handle); }
  /// Shows the writable point to the platform's call-backs in order; 0 when all accepted, else the first refusal.
  int announcePlatDataToPlugins(uint64_t id, DOVeri::PIPlatformPoint* point);
};

}
