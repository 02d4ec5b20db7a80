/*
 * Gives the laser keywords a common way to find the laser entity that a line names in the shared
 * scenario.
 */
#include "plugins/filereader/asi/LaserParser.h"

#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserParser::LaserParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(name),
    scenario_(std::move(scenario))
{
}

LaserEntity* LaserParser::getLaser_(std::string_view token, uint64_t& id)
{
  // Passing this parser lets the shared lookup report a malformed id and an unknown laser with
  // separate messages.
  return findEntity<LaserEntity>(*this, *scenario_, token, id, "Expecting positive number for the Laser ID",
                                 "Could not find corresponding Laser command");
}

}
