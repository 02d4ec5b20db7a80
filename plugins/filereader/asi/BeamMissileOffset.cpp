/*
 * Turns on the missile offset flag in a beam's header during stage 1. The edit goes through
 * changeHeader_, so the other header fields keep their values until createBeam_ reads them.
 */
#include "plugins/filereader/asi/BeamMissileOffset.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamMissileOffset::BeamMissileOffset(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_MISSILEOFFSET, std::move(scenario))
{
}

void BeamMissileOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  uint64_t id = 0;
  BeamEntity* beam = getBeam_(tokens[1], id);
  if (beam != nullptr)
    changeHeader_(*beam, [](DOVeri::PIBeamHeader& header) { header.missileOffset = true; });
}

}
