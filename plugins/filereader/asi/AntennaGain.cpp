/*
 * Keeps the gain of a beam's antenna in the command during stage 1, after checking the token count
 * and finding the beam; the value gets no conversion or range check.
 */
#include "plugins/filereader/asi/AntennaGain.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

AntennaGain::AntennaGain(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_ANTGAIN, std::move(scenario)) {}

void AntennaGain::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || getBeam_(tokens[1], beamId_) == nullptr)
    return;
  if (!kelCore::isValidNumber(tokens[2], gain_, true))
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting 1 floating point argument");
}

}
