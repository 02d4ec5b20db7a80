/*
 * Reads a beam's interpolation switch and keeps it with the beam id in the command; the beam
 * entity itself is left unchanged.
 */
#include "plugins/filereader/asi/BeamInterpolate.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamInterpolate::BeamInterpolate(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_BEAMINTERPOLATE, std::move(scenario))
{
}

void BeamInterpolate::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || getBeam_(tokens[1], beamId_) == nullptr)
    return;
  uint32_t flag = 0;
  if (!kelCore::isValidNumber(tokens[2], flag, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number");
    return;
  }
  // 0 gives false, 1 or 5 gives true; after a bad number interpolate_ keeps its default of true.
  interpolate_ = flag != 0;
}

}
