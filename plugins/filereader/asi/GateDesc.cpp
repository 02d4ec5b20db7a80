/*
 * Sets the third token as the name of a gate that is already declared. The name goes straight to
 * the shared entity, so the id is needed only for the lookup and is not kept.
 */
#include "plugins/filereader/asi/GateDesc.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateDesc::GateDesc(std::shared_ptr<ScenarioProvider> scenario) : GateParser(ASI_GATEDESC, std::move(scenario)) {}

void GateDesc::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  GateEntity* gate = getGate_(tokens[1], id);
  if (gate != nullptr)
    gate->setName(std::string(tokens[2]));
}

}
