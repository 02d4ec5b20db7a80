/*
 * Maps the polarity word of a beam's antenna line to the plug-in API's enumeration in stage 1,
 * after the token count and the beam have been checked. The result stays in the command.
 */
#include "plugins/filereader/asi/AntennaPolarity.h"

#include "core/extras/AntennaStrings.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

AntennaPolarity::AntennaPolarity(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_POLARITY, std::move(scenario))
{
}

void AntennaPolarity::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || getBeam_(tokens[1], beamId_) == nullptr)
    return;
  static const std::pair<const char*, PIORVANE::PIAntennaPolarity_t> polarities[] = {
    {kelCore::POLARITY_STRING_HORIZONTAL, PIORVANE::PI_POLARITY_HORIZONTAL},
    {kelCore::POLARITY_STRING_VERTICAL, PIORVANE::PI_POLARITY_VERTICAL},
    {kelCore::POLARITY_STRING_CIRCULAR, PIORVANE::PI_POLARITY_CIRCULAR},
    {kelCore::POLARITY_STRING_HORZVERT, PIORVANE::PI_POLARITY_HORZVERT},
    {kelCore::POLARITY_STRING_VERTHORZ, PIORVANE::PI_POLARITY_VERTHORZ},
    {kelCore::POLARITY_STRING_LEFTCIRC, PIORVANE::PI_POLARITY_LEFTCIRC},
    {kelCore::POLARITY_STRING_RIGHTCIRC, PIORVANE::PI_POLARITY_RIGHTCIRC},
    {kelCore::POLARITY_STRING_LINEAR, PIORVANE::PI_POLARITY_LINEAR}};
  // The word is upper-cased once and then compared exactly, so a new table entry must be
  // upper-case to match.
  const std::string word = kelCore::upperCase(std::string(tokens[2]));
  // Set before the search so that a word without a match ends as unknown, whatever the field held;
  // no message is given for it.
  polarity_ = PIORVANE::PI_POLARITY_UNKNOWN;
  for (const auto& polarity : polarities)
  {
    if (word == polarity.first)
      polarity_ = polarity.second;
  }
}

}
