/*
 * Holds what the line-of-bearing parsers share: the scenario, and one lookup through which they
 * turn an id token into a group.
 */
#include "plugins/filereader/asi/LobParser.h"

#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LobParser::LobParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(name),
    scenario_(std::move(scenario))
{
}

LobEntity* LobParser::getLob_(std::string_view token, uint64_t& id)
{
  // The two messages separate an unreadable id from an id that no group has.
  return findEntity<LobEntity>(*this, *scenario_, token, id, "Expecting positive number for the LOB ID",
                               "Could not find corresponding LOB ID command");
}

}
