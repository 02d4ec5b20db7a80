/*
 * Reads a laser's azimuth, elevation and roll into a data point with its time, converting the
 * angles from the scenario's unit to radians.
 */
#include "plugins/filereader/asi/LaserOri.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserOri::LaserOri(std::shared_ptr<ScenarioProvider> scenario) : LaserParser(ASI_LASER_ORI, std::move(scenario)) {}

void LaserOri::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(6, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time) ||
      getLaser_(tokens[1], laserId_) == nullptr)
    return;
  const bool degrees = scenario_->isDegrees();
  // Azimuth uses the range from 0 to two pi, the other two from minus pi to pi. The first failure
  // ends the chain, so later angles are not read.
  if (radianConvert_(degrees, ZERO_TO_TWO_PI, tokens[3], point_.azimuth) ||
      radianConvert_(degrees, MINUS_PI_TO_PI, tokens[4], point_.elevation) ||
      radianConvert_(degrees, MINUS_PI_TO_PI, tokens[5], point_.roll))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid angles");
}

}
