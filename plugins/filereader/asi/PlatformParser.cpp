/*
 * Gives the platform keywords two ways to read an id: getPlatform_ also demands that the platform
 * exists, while readPlatformId_ checks only the number.
 */
#include "plugins/filereader/asi/PlatformParser.h"

#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "core/text/NumberUtils.h"

namespace AsiInterface
{

PlatformParser::PlatformParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(name),
    scenario_(std::move(scenario))
{
}

PlatformEntity* PlatformParser::getPlatform_(std::string_view token, uint64_t& id)
{
  return findEntity<PlatformEntity>(*this, *scenario_, token, id, "Expecting positive number for the Platform ID",
                                    "Could not find corresponding Platform ID");
}

// Returns true on failure, like the token count checks, so that callers can chain both with || and
// return early.
bool PlatformParser::readPlatformId_(std::string_view token, uint64_t& id)
{
  if (kelCore::isValidNumber(token, id, true))
    return false;
  setMessage(ZADezuri::NOTIFY_WARN, "Invalid ID");
  return true;
}

}
