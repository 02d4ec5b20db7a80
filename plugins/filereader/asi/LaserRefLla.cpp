/*
 * Sets the origin of a laser's reference frame from two angle texts and an altitude, keeping the
 * rest of the frame. The angles are parsed as degree strings, without asking for the scenario's
 * angle unit.
 */
#include "plugins/filereader/asi/LaserRefLla.h"

#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserRefLla::LaserRefLla(std::shared_ptr<ScenarioProvider> scenario)
  : LaserParser(ASI_LASER_REFLLA, std::move(scenario))
{
}

void LaserRefLla::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(5, tokens.size()))
    return;
  uint64_t id = 0;
  LaserEntity* laser = getLaser_(tokens[1], id);
  if (laser == nullptr)
    return;
  DOVeri::PICoordReferenceFrame frame;
  laser->referenceFrame(frame);
  // The values go into a local copy, so if the second or third is bad, the laser keeps its old
  // origin whole.
  if (kelCore::getAngleFromDegreeString(tokens[2], true, frame.originLLA.x) != 0 ||
      kelCore::getAngleFromDegreeString(tokens[3], true, frame.originLLA.y) != 0 ||
      !kelCore::isValidNumber(tokens[4], frame.originLLA.z, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
    return;
  }
  laser->setReferenceFrame(frame);
}

}
