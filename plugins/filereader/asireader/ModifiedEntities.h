#pragma once

#include <cstdint>
#include <vector>
#include "pluginapi/SignalInterface.h"

namespace PluginClient::Interfaces
{

/// The payload of the signal that announces modified entities: their host unique ids.
class ModifiedEntities : public SignalData
{
public:
  explicit ModifiedEntities(std::vector<uint64_t> ids) : ids(std::move(ids)) {}
  std::vector<uint64_t> ids;
};

}
