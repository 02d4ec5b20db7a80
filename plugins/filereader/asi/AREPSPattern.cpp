/*
 * Collects a beam's propagation file names in stage 1: tokens from index 2 on go to the beam found
 * through token 1, so one line can add several files.
 */
#include "plugins/filereader/asi/AREPSPattern.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

AREPSPattern::AREPSPattern(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_AREPSPATTERN, std::move(scenario))
{
}

void AREPSPattern::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateAtLeastTokens_(3, tokens.size()))
    return;
  BeamEntity* beam = getBeam_(tokens[1], beamId_);
  if (beam == nullptr)
    return;
  for (size_t i = 2; i < tokens.size(); ++i)
    beam->addArepsFilename(std::string(tokens[i]));
}

}
