/*
 * Replaces only the latitude of the scenario's reference origin, held in originLLA.x.
 */
#include "plugins/filereader/asi/RefLat.h"

#include "core/extras/AngleStrings.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

RefLat::RefLat(std::shared_ptr<ScenarioProvider> scenario) : BaseParser(ASI_REFLAT), scenario_(std::move(scenario)) {}

void RefLat::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  DOVeri::PICoordReferenceFrame frame;
  scenario_->referenceFrame(frame);
  // Nonzero means the text is not a readable angle; returning here leaves the scenario's frame
  // untouched.
  if (kelCore::getAngleFromDegreeString(tokens[1], true, frame.originLLA.x) != 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
    return;
  }
  scenario_->setReferenceFrame(frame);
}

// A platform declared later is created with this latitude, so the order of lines matters.
bool RefLat::canDelayStage1() const { return false; }

}
