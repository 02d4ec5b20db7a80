/*
 * Stores the body-relative flag directly on the laser's entity, so the laser must be declared
 * before this line runs.
 */
#include "plugins/filereader/asi/LaserAzElBody.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserAzElBody::LaserAzElBody(std::shared_ptr<ScenarioProvider> scenario)
  : LaserParser(ASI_LASER_AZELBODYFLAG, std::move(scenario))
{
}

void LaserAzElBody::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  LaserEntity* laser = getLaser_(tokens[1], id);
  // This is a text comparison, not a number: "00" and "false" both switch the flag on.
  if (laser != nullptr)
    laser->setBodyFlag(tokens[2] != "0");
}

}
