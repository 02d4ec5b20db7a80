/*
 * Refuses an id the scenario already finds on an entity, and otherwise builds a LaserUD of that
 * scenario.
 */
#include "plugins/filereader/scenario/LaserStoreUD.h"

#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

std::unique_ptr<Laser> LaserStoreUD::newLaser_(const std::string& name, const uint64_t& id)
{
  if (scenario_->findObject(id))
    return nullptr;
  return std::make_unique<LaserUD>(scenario_, name, id);
}
