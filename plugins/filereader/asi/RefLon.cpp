/*
 * Replaces only the longitude of the scenario's reference origin, held in originLLA.y.
 */
#include "plugins/filereader/asi/RefLon.h"

#include "core/extras/AngleStrings.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

RefLon::RefLon(std::shared_ptr<ScenarioProvider> scenario) : BaseParser(ASI_REFLON), scenario_(std::move(scenario)) {}

void RefLon::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  // Works on the scenario's current frame, so reference latitude, longitude and altitude lines can
  // come in any order among themselves.
  DOVeri::PICoordReferenceFrame frame;
  scenario_->referenceFrame(frame);
  if (kelCore::getAngleFromDegreeString(tokens[1], true, frame.originLLA.y) != 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
    return;
  }
  scenario_->setReferenceFrame(frame);
}

// Must take effect before later platform declarations use the frame.
bool RefLon::canDelayStage1() const { return false; }

}
