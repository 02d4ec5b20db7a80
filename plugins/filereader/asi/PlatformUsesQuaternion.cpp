/*
 * Stores the position of the quaternion's scalar directly in the platform entity, so the parser
 * keeps no result of its own.
 */
#include "plugins/filereader/asi/PlatformUsesQuaternion.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformUsesQuaternion::PlatformUsesQuaternion(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMUSESQUATERNION, std::move(scenario))
{
}

void PlatformUsesQuaternion::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  PlatformEntity* platform = getPlatform_(tokens[1], id);
  if (platform == nullptr)
    return;
  // Signed, so that -1 can be read and then reported as "Invalid type"; 4 gets the same message,
  // while 0 and 3 are accepted. An error leaves the platform's setting unchanged.
  int32_t type = 0;
  if (!kelCore::isValidNumber(tokens[2], type, true))
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid number");
  else if (type < 0 || type > 3)
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid type");
  else
    platform->setQuaternion(type);
}

}
