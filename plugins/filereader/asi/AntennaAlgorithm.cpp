/*
 * Turns the algorithm word of a beam's antenna line into the plug-in API's enumeration in stage 1.
 * The beam must be found first; the word is then looked up in a fixed table, and the result is
 * kept in the command.
 */
#include "plugins/filereader/asi/AntennaAlgorithm.h"

#include "core/extras/AntennaStrings.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

AntennaAlgorithm::AntennaAlgorithm(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_ANTALGORITHM, std::move(scenario))
{
}

void AntennaAlgorithm::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || getBeam_(tokens[1], beamId_) == nullptr)
    return;
  static const std::pair<const char*, PIORVANE::PIAntennaAlgorithm_t> algorithms[] = {
    {kelCore::ANTENNA_STRING_ALGORITHM_PEDESTAL, PIORVANE::PI_ANTALGO_PEDESTAL},
    {kelCore::ANTENNA_STRING_ALGORITHM_GAUSS, PIORVANE::PI_ANTALGO_GAUSS},
    {kelCore::ANTENNA_STRING_ALGORITHM_CSCSQ, PIORVANE::PI_ANTALGO_CSC_SQUARED},
    {kelCore::ANTENNA_STRING_ALGORITHM_SINXX, PIORVANE::PI_ANTALGO_SINXX},
    {kelCore::ANTENNA_STRING_ALGORITHM_OMNI, PIORVANE::PI_ANTALGO_OMNI}};
  for (const auto& algorithm : algorithms)
  {
    // A result of 0 from caseCompare is a match, and the first one ends the search.
    if (kelCore::caseCompare(tokens[2], algorithm.first) == 0)
    {
      algorithm_ = algorithm.second;
      return;
    }
  }
  // Reached only without a match, so a fresh command still holds PI_ANTALGO_NONE.
  setMessage(ZADezuri::NOTIFY_WARN, "Unknown antenna algorithm");
}

}
