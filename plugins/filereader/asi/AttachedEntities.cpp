/*
 * Builds the attached entities, each passing its kind's label and host id to the shared base.
 */
#include "plugins/filereader/asi/AttachedEntities.h"

namespace AsiInterface
{

// The label is kept as a pointer, not copied, so it must outlive the entity; string literals do.
AttachedEntity::AttachedEntity(const char* typeName, uint64_t hostId)
  : typeName_(typeName),
    hostId_(hostId)
{
}

GateEntity::GateEntity(uint64_t hostId) : AttachedEntity("Gate", hostId) {}

LobEntity::LobEntity(uint64_t hostId) : AttachedEntity("LOB", hostId) {}

LaserEntity::LaserEntity(uint64_t hostId, const std::string& name) : AttachedEntity("Laser", hostId)
{
  setName(name);
}

CustomRenderingEntity::CustomRenderingEntity(uint64_t hostId, const std::string& name)
  : AttachedEntity("CustomRendering", hostId)
{
  setName(name);
}

}
