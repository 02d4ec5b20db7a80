/*
 * Sets the type in a beam's header from a word on the line, using a fixed table from words to
 * header values. The beam must be known and must not have had its type set before.
 */
#include "plugins/filereader/asi/BeamType.h"

#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamType::BeamType(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_BEAMTYPE, std::move(scenario)) {}

void BeamType::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  BeamEntity* beam = getBeam_(tokens[1], id);
  // The null test comes first, so the once-only check is not reached for a beam that was not
  // found.
  if (beam == nullptr || scenario_->checkAndSetDoneOnce(id, *this, ""))
    return;
  static const std::pair<const char*, DOVeri::PIBeamType_t> types[] = {{"ABSOLUTE", DOVeri::PI_BEAMTYPE_ABSOLUTE},
                                                                       {"BODY", DOVeri::PI_BEAMTYPE_BODY_AXIS},
                                                                       {"TARGET", DOVeri::PI_BEAMTYPE_TARGET},
                                                                       {"UNKNOWN", DOVeri::PI_BEAMTYPE_UNKNOWN}};
  // The table is in upper case, so the word is raised before the comparison: "body" becomes "BODY"
  // and selects PI_BEAMTYPE_BODY_AXIS.
  const std::string word = kelCore::upperCase(std::string(tokens[2]));
  for (const auto& type : types)
  {
    if (word == type.first)
    {
      changeHeader_(*beam, [&type](DOVeri::PIBeamHeader& header) { header.beamType = type.second; });
      return;
    }
  }
  setMessage(ZADezuri::NOTIFY_ERROR, "Invalid beam type");
}

}
