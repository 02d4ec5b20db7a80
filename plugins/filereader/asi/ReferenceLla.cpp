/*
 * Parses the three coordinates of the line into a local copy of the scenario's frame and stores
 * the copy after the last one parses, so a bad value leaves the old origin whole.
 */
#include "plugins/filereader/asi/ReferenceLla.h"

#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ReferenceLla::ReferenceLla(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_REFLLA),
    scenario_(std::move(scenario))
{
}

void ReferenceLla::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()))
    return;
  DOVeri::PICoordReferenceFrame frame;
  // Starting from the current frame keeps its other fields, such as the coordinate system, when
  // the whole frame is written back.
  scenario_->referenceFrame(frame);
  if (kelCore::getAngleFromDegreeString(tokens[1], true, frame.originLLA.x) != 0 ||
      kelCore::getAngleFromDegreeString(tokens[2], true, frame.originLLA.y) != 0 ||
      !kelCore::isValidNumber(tokens[3], frame.originLLA.z, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinate");
    return;
  }
  scenario_->setReferenceFrame(frame);
}

bool ReferenceLla::canDelayStage1() const { return false; }

}
