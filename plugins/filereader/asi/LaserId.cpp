/*
 * Declares a laser by adding a new entity to the scenario under its file id. The host platform
 * must already be known, and the other laser keywords find the laser through this entry.
 */
#include "plugins/filereader/asi/LaserId.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/LaserEntity.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

LaserId::LaserId(std::shared_ptr<ScenarioProvider> scenario) : LaserParser(ASI_LASER, std::move(scenario)) {}

void LaserId::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()))
    return;
  uint64_t hostId = 0;
  if (!kelCore::isValidNumber(tokens[1], hostId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Host ID");
    return;
  }
  if (scenario_->getPlatformEntity(hostId) == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host platform");
    return;
  }
  if (!kelCore::isValidNumber(tokens[2], laserId_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for the Laser ID");
    return;
  }
  // A true result means the entity was not added because its id is taken.
  if (scenario_->addEntity(laserId_, scenario_->createLaserEntity(hostId, std::string(tokens[3]))))
    setMessage(ZADezuri::NOTIFY_ERROR, "Laser ID already used");
}

// Other laser lines look the laser up in their own stage 1, so the declaration must not be put
// off.
bool LaserId::canDelayStage1() const { return false; }

}
