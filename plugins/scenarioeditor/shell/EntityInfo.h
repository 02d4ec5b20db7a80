#pragma once

#include <string>
#include "pluginapi/DOVeriTypes.h"

namespace QtSep
{

/// One entity handed to an action: its id (0 for the scenario itself), its type and its display name.
struct EntityInfo
{
  EntityInfo(DOVeri::UniqueID_t id, DOVeri::PIScenarioObjectType_t type, std::string name)
    : id(id), type(type), name(std::move(name))
  {
  }

  DOVeri::UniqueID_t id;
  DOVeri::PIScenarioObjectType_t type;
  std::string name;
};

/// Orders entities by their type value; with a stable sort, platforms come first and keep their order.
inline bool sortByType(const EntityInfo& first, const EntityInfo& second)
{
  return first.type < second.type;
}

}
