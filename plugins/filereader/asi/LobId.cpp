/*
 * Creates a line-of-bearing group in the scenario: the host platform must already be known and the
 * group id must be readable and unused, or the line ends in an error.
 */
#include "plugins/filereader/asi/LobId.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/LobEntity.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

LobId::LobId(std::shared_ptr<ScenarioProvider> scenario) : LobParser(ASI_LOBID, std::move(scenario)) {}

void LobId::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t hostId = 0;
  if (!kelCore::isValidNumber(tokens[1], hostId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Host ID");
    return;
  }
  // The host is checked before the group id is read, so a line with both wrong reports only the
  // host.
  if (scenario_->getPlatformEntity(hostId) == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host platform");
    return;
  }
  if (!kelCore::isValidNumber(tokens[2], lobId_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for the LOB ID");
    return;
  }
  if (scenario_->addEntity(lobId_, scenario_->createLobEntity(hostId)))
    setMessage(ZADezuri::NOTIFY_ERROR, "LOB ID already used");
}

// Later lines find the group by its id, so the declaration must not be put off.
bool LobId::canDelayStage1() const { return false; }

}
