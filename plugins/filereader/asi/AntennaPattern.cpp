#include "plugins/filereader/asi/AntennaPattern.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/StringUtils.h"

namespace AsiInterface
{

AntennaPattern::AntennaPattern(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_ANTPATTERN, std::move(scenario))
{
}

void AntennaPattern::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) || getBeam_(tokens[1], beamId_) == nullptr)
    return;
  static const std::pair<const char*, PIORVANE::PIAntennaName_t> kinds[] = {
    {"MONOPULSE", PIORVANE::PI_ANTNAME_MONOPULSE},   {"BILINEAR", PIORVANE::PI_ANTNAME_BILINEAR},
    {"cruiseanttable", PIORVANE::PI_ANTNAME_CRUISE}, {"CRUISE", PIORVANE::PI_ANTNAME_CRUISE},
    {"anttable", PIORVANE::PI_ANTNAME_TABLE},        {"TABLE", PIORVANE::PI_ANTNAME_TABLE},
    {"RELATIVE", PIORVANE::PI_ANTNAME_RELATIVE},     {"NSMA", PIORVANE::PI_ANTNAME_NSMA},
    {"EZNEC", PIORVANE::PI_ANTNAME_EZNEC},           {"XFDTD", PIORVANE::PI_ANTNAME_XFDTD}};
  for (const auto& kind : kinds)
  {
    if (kelCore::caseCompare(tokens[2], kind.first) == 0)
    {
      pattern_ = kind.second;
      fileName_ = tokens[3];
      return;
    }
  }
  setMessage(ZADezuri::NOTIFY_WARN, "Unknown antenna pattern");
}

}
