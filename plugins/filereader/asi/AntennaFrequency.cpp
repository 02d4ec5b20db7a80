/*
 * Keeps the frequency of a beam's antenna in the command during stage 1, once the token count is
 * right and the beam is found; no unit conversion or range check is made.
 */
#include "plugins/filereader/asi/AntennaFrequency.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

AntennaFrequency::AntennaFrequency(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_FREQUENCY, std::move(scenario))
{
}

void AntennaFrequency::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || getBeam_(tokens[1], beamId_) == nullptr)
    return;
  if (!kelCore::isValidNumber(tokens[2], frequency_, true))
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting 1 floating point argument");
}

}
