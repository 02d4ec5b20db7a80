/*
 * Updates the tangent-plane fields in a platform's own frame; the frame is read, changed in a
 * local and written back only when all three values parse.
 */
#include "plugins/filereader/asi/PlatformTangentPlaneOffset.h"

#include "extras/AngleStrings.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

PlatformTangentPlaneOffset::PlatformTangentPlaneOffset(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMTANGENTPLANEOFFSET, std::move(scenario))
{
}

void PlatformTangentPlaneOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(5, tokens.size()))
    return;
  PlatformEntity* platform = getPlatform_(tokens[1], platformId_);
  if (platform == nullptr)
    return;
  // Loading the current frame keeps the origin and the ECI reference time set by other keywords.
  DOVeri::PICoordReferenceFrame frame;
  platform->referenceFrame(frame);
  // The offsets are plain numbers, but the rotation goes through the degree-string reader, whose
  // success value is 0.
  if (!kelCore::isValidNumber(tokens[2], frame.tpXOffset, true) ||
      !kelCore::isValidNumber(tokens[3], frame.tpYOffset, true) ||
      kelCore::getAngleFromDegreeString(tokens[4], true, frame.tpAngle) != 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
    return;
  }
  platform->setReferenceFrame(frame);
}

// The frame must be in place before the data lines that follow it.
bool PlatformTangentPlaneOffset::canDelayStage1() const { return false; }

}
