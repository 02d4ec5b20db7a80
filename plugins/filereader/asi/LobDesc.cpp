/*
 * Looks up the group a line names and stores the third token as its name on the shared entity.
 */
#include "plugins/filereader/asi/LobDesc.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LobDesc::LobDesc(std::shared_ptr<ScenarioProvider> scenario) : LobParser(ASI_LOBDESC, std::move(scenario)) {}

void LobDesc::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  LobEntity* lob = getLob_(tokens[1], id);
  // A null group needs no message here because getLob_ has already reported it.
  if (lob != nullptr)
    lob->setName(std::string(tokens[2]));
}

}
