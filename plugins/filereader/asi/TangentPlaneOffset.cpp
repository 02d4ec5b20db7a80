/*
 * Changes three fields of the scenario's reference frame by reading the frame, altering a local
 * copy and writing it back. Stage 1 does all of this and cannot be delayed.
 */
#include "plugins/filereader/asi/TangentPlaneOffset.h"

#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

TangentPlaneOffset::TangentPlaneOffset(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_TANGENTPLANEOFFSET),
    scenario_(std::move(scenario))
{
}

void TangentPlaneOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()))
    return;
  // Starting from the current frame keeps its other fields when the whole frame is set again
  // below.
  DOVeri::PICoordReferenceFrame frame;
  scenario_->referenceFrame(frame);
  // The angle reader returns 0 on success, unlike isValidNumber, which returns true. A failure may
  // leave the copy half changed, but it is then dropped.
  if (!kelCore::isValidNumber(tokens[1], frame.tpXOffset, true) ||
      !kelCore::isValidNumber(tokens[2], frame.tpYOffset, true) ||
      kelCore::getAngleFromDegreeString(tokens[3], true, frame.tpAngle) != 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
    return;
  }
  scenario_->setReferenceFrame(frame);
}

bool TangentPlaneOffset::canDelayStage1() const { return false; }

}
