/*
 * Switches the scenario between degrees and radians for angles.
 */
#include "plugins/filereader/asi/DegreeAngles.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

DegreeAngles::DegreeAngles(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_DEGREEANGLES),
    scenario_(std::move(scenario))
{
}

void DegreeAngles::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  // The token is compared as text, not as a number, so "01" or "1.0" is an error and leaves the
  // scenario's setting as it was.
  if (tokens[1] == "0")
    scenario_->setIsDegrees(false);
  else if (tokens[1] == "1")
    scenario_->setIsDegrees(true);
  else
    setMessage(ZADezuri::NOTIFY_ERROR, "Unexpected value");
}

bool DegreeAngles::canDelayStage1() const { return false; }

}
