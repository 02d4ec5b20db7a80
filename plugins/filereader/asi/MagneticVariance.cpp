/*
 * Changes the magnetic variance inside the scenario's reference frame, at once and not delayed.
 */
#include "plugins/filereader/asi/MagneticVariance.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

MagneticVariance::MagneticVariance(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_MAGNETVARIANCE),
    scenario_(std::move(scenario))
{
}

void MagneticVariance::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  DOVeri::PICoordReferenceFrame frame;
  // The current frame is fetched first so that its other settings survive, and it is written back
  // only when the token was accepted.
  scenario_->referenceFrame(frame);
  if (!setMagneticVariance_(tokens[1], frame))
    scenario_->setReferenceFrame(frame);
}

bool MagneticVariance::canDelayStage1() const { return false; }

}
