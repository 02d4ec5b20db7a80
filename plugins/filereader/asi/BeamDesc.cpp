/*
 * Names a beam during stage 1. The entity's setName copies the name into the header's description
 * too, so createBeam_ later passes it to the host with the header.
 */
#include "plugins/filereader/asi/BeamDesc.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamDesc::BeamDesc(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_BEAMDESC, std::move(scenario)) {}

void BeamDesc::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  BeamEntity* beam = getBeam_(tokens[1], id);
  if (beam != nullptr)
    beam->setName(std::string(tokens[2]));
}

}
