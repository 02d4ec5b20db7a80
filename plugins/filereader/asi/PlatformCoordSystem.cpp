/*
 * Changes the coordinate system of one platform by copying its frame, editing the copy and storing
 * it back. The origin and the other frame values carry over, and a failed read leaves the platform
 * as it was.
 */
#include "plugins/filereader/asi/PlatformCoordSystem.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformCoordSystem::PlatformCoordSystem(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMCOORDSYSTEM, std::move(scenario))
{
}

void PlatformCoordSystem::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  PlatformEntity* platform = getPlatform_(tokens[1], platformId_);
  if (platform == nullptr)
    return;
  DOVeri::PICoordReferenceFrame frame;
  platform->referenceFrame(frame);
  if (setCoordinateSystem_(tokens[2], frame))
    return;
  platform->setReferenceFrame(frame);
}

// The platform's later data lines depend on this frame, so the change must be made in line order.
bool PlatformCoordSystem::canDelayStage1() const { return false; }

}
