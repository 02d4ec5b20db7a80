/*
 * Reads which pattern format a beam's antenna uses and the file that holds it. Stage 1 only
 * records the two in the command; it does not open the file. The format word is matched against a
 * table in which some formats have two spellings.
 */
#include "plugins/filereader/asi/AntennaPattern.h"

#include "core/extras/AntennaStrings.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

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
  // The literal entries are second spellings: "cruiseanttable" gives the same value as the cruise
  // format string, and "anttable" the same as the table one.
  static const std::pair<const char*, PIORVANE::PIAntennaName_t> kinds[] = {
    {kelCore::ANTENNA_STRING_FORMAT_MONOPULSE, PIORVANE::PI_ANTNAME_MONOPULSE},
    {kelCore::ANTENNA_STRING_FORMAT_BILINEAR, PIORVANE::PI_ANTNAME_BILINEAR},
    {"cruiseanttable", PIORVANE::PI_ANTNAME_CRUISE},
    {kelCore::ANTENNA_STRING_FORMAT_CRUISE, PIORVANE::PI_ANTNAME_CRUISE},
    {"anttable", PIORVANE::PI_ANTNAME_TABLE},
    {kelCore::ANTENNA_STRING_FORMAT_TABLE, PIORVANE::PI_ANTNAME_TABLE},
    {kelCore::ANTENNA_STRING_FORMAT_RELATIVE, PIORVANE::PI_ANTNAME_RELATIVE},
    {kelCore::ANTENNA_STRING_FORMAT_NSMA, PIORVANE::PI_ANTNAME_NSMA},
    {kelCore::ANTENNA_STRING_FORMAT_EZNEC, PIORVANE::PI_ANTNAME_EZNEC},
    {kelCore::ANTENNA_STRING_FORMAT_XFDTD, PIORVANE::PI_ANTNAME_XFDTD}};
  for (const auto& kind : kinds)
  {
    if (kelCore::caseCompare(tokens[2], kind.first) == 0)
    {
      pattern_ = kind.second;
      // Format and file name are set together, so an unknown format leaves both as they were.
      fileName_ = tokens[3];
      return;
    }
  }
  setMessage(ZADezuri::NOTIFY_WARN, "Unknown antenna pattern");
}

}
