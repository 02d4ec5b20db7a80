/*
 * Replaces only the altitude of the scenario's reference origin.
 */
#include "plugins/filereader/asi/RefAlt.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

RefAlt::RefAlt(std::shared_ptr<ScenarioProvider> scenario) : BaseParser(ASI_REFALT), scenario_(std::move(scenario)) {}

void RefAlt::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  // The whole frame is read and written back, so latitude and longitude from other lines survive.
  DOVeri::PICoordReferenceFrame frame;
  scenario_->referenceFrame(frame);
  if (!kelCore::isValidNumber(tokens[1], frame.originLLA.z, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
    return;
  }
  scenario_->setReferenceFrame(frame);
}

// Platforms take the scenario's frame when they are declared, so this must run in file order.
bool RefAlt::canDelayStage1() const { return false; }

}
