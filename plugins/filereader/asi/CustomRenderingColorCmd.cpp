/*
 * Reads the time and colour of a colour change for a custom rendering that the scenario already
 * knows.
 */
#include "plugins/filereader/asi/CustomRenderingColorCmd.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

CustomRenderingColorCmd::CustomRenderingColorCmd(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_CUSTOM_RENDERING_COLORCMD),
    scenario_(std::move(scenario))
{
}

void CustomRenderingColorCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  // The order matters: the token count is checked before any token is indexed, and the chain stops
  // at the first failure. The colour is therefore read only when the time is good and the entity
  // was found.
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      findEntity<CustomRenderingEntity>(*this, *scenario_, tokens[1], customRenderingId_,
                                        "Expecting positive number for the CustomRenderingID",
                                        "Could not find corresponding Custom Rendering entity") == nullptr)
    return;
  color_ = readColor_(tokens[3]);
}

}
