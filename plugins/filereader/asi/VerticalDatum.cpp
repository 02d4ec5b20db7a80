/*
 * Replaces the vertical datum within the scenario's reference frame, leaving the frame's other
 * fields to setVerticalDatum_.
 */
#include "plugins/filereader/asi/VerticalDatum.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

VerticalDatum::VerticalDatum(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_VERTICALDATUM),
    scenario_(std::move(scenario))
{
}

void VerticalDatum::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  DOVeri::PICoordReferenceFrame frame;
  scenario_->referenceFrame(frame);
  // A true result means failure; the altered copy is then dropped and the scenario keeps its old
  // frame.
  if (!setVerticalDatum_(tokens[1], frame))
    scenario_->setReferenceFrame(frame);
}

bool VerticalDatum::canDelayStage1() const { return false; }

}
