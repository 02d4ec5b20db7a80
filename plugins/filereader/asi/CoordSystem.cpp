/*
 * Passes the coordinate system named on a line on to the shared scenario.
 */
#include "plugins/filereader/asi/CoordSystem.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

CoordSystem::CoordSystem(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_COORDSYSTEM),
    scenario_(std::move(scenario))
{
}

void CoordSystem::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  DOVeri::PICoordReferenceFrame frame;
  // True means that the name was refused; frame is then not used and the scenario keeps its
  // setting.
  if (!setCoordinateSystem_(tokens[1], frame))
    scenario_->setCoordSystem(frame.coordSystem);
}

bool CoordSystem::canDelayStage1() const { return false; }

}
