#include "plugins/filereader/asi/AntennaPolarity.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/StringUtils.h"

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
    {"HORIZONTAL", PIORVANE::PI_POLARITY_HORIZONTAL}, {"VERTICAL", PIORVANE::PI_POLARITY_VERTICAL},
    {"CIRCULAR", PIORVANE::PI_POLARITY_CIRCULAR},     {"HORZVERT", PIORVANE::PI_POLARITY_HORZVERT},
    {"VERTHORZ", PIORVANE::PI_POLARITY_VERTHORZ},     {"LEFTCIRC", PIORVANE::PI_POLARITY_LEFTCIRC},
    {"RIGHTCIRC", PIORVANE::PI_POLARITY_RIGHTCIRC},   {"LINEAR", PIORVANE::PI_POLARITY_LINEAR}};
  const std::string word = kelCore::upperCase(std::string(tokens[2]));
  polarity_ = PIORVANE::PI_POLARITY_UNKNOWN;
  for (const auto& polarity : polarities)
  {
    if (word == polarity.first)
      polarity_ = polarity.second;
  }
}

}
