#pragma once

#include <cstdint>
#include "pluginserver/dataapi/CallbackRegistry.h"

class PluginClientData;

namespace PIServer
{

/// One registration: the entity, the plug-in's function and its data, and the plug-in.
struct CategoryDataCBData
{
  using Callback = void (*)(uint64_t id, void* userData);

  uint64_t id;
  Callback callback;
  void* userData;
  const PluginClientData* plugin;
};

/// The plug-ins' call-backs on a change of an entity's category data.
class CategoryDataCallbackManager : public CallbackRegistry<CategoryDataCBData>
{
public:
  /// Registers the call-back for the entity; its handle, or null for a null call-back (nothing is registered).
  void* regCBCategoryDataChange(const PluginClientData* client, uint64_t id, CategoryDataCBData::Callback callback,
                                void* userData);
  /// Removes the registration; 0 removed, 1 not found.
  int removeCBCategoryDataChange(void* handle) { return remove(handle); }
  /// Calls the entity's call-backs in their order of registration.
  void announceCategoryDataToPlugins(uint64_t id);
};

}
