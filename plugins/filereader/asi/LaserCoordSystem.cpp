/*
 * Changes the coordinate system in a laser's reference frame and leaves the rest of the frame as
 * it was.
 */
#include "plugins/filereader/asi/LaserCoordSystem.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserCoordSystem::LaserCoordSystem(std::shared_ptr<ScenarioProvider> scenario)
  : LaserParser(ASI_LASER_COORDSYS, std::move(scenario))
{
}

void LaserCoordSystem::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  LaserEntity* laser = getLaser_(tokens[1], id);
  if (laser == nullptr)
    return;
  // The entity hands out a copy, so the frame is read, changed and written back. A true result
  // means failure, and then nothing is written.
  DOVeri::PICoordReferenceFrame frame;
  laser->referenceFrame(frame);
  if (!setCoordinateSystem_(tokens[2], frame))
    laser->setReferenceFrame(frame);
}

}
