#pragma once

#include <cstdint>
#include <vector>
#include "pluginapi/SignalInterface.h"

namespace PluginClient::Interfaces
{

/// The signal of the signal service that announces modified entities, with a ModifiedEntities payload.
inline constexpr char ENTITY_DATA_MODIFIED[] = "orvaneid/PluginClient/SignalService/EntityDataModified/1.0";

/// The payload of the signal that announces modified entities: their host unique ids.
class ModifiedEntities : public SignalData
{
public:
  explicit ModifiedEntities(std::vector<uint64_t> ids) : ids(std::move(ids)) {}
  std::vector<uint64_t> ids;
};

}
