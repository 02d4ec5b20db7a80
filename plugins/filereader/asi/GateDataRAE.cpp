/*
 * Reads a gate point without colour, leaving the gate's kind alone. One flag carries success
 * through the coordinates, so a bad value ends in a single warning for the whole line, where
 * GateData has one for each field.
 */
#include "plugins/filereader/asi/GateDataRAE.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateDataRAE::GateDataRAE(std::shared_ptr<ScenarioProvider> scenario) : GateParser(ASI_GATEDATARAE, std::move(scenario))
{
}

void GateDataRAE::executeStage1(const std::vector<std::string_view>& tokens)
{
  // The keyword counts as a token, so 9 to 10 tokens are the 8 to 9 arguments of the message.
  if (tokens.size() < 9 || tokens.size() > 10)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting 8 to 9 arguments");
    return;
  }
  if (parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time) ||
      getGate_(tokens[1], gateId_) == nullptr)
    return;
  const bool degrees = scenario_->isDegrees();
  // Once read is false, the && chains skip the fields that follow, which keep their earlier
  // values.
  bool read = !radianConvert_(degrees, ZERO_TO_TWO_PI, tokens[3], point_.azimuth) &&
              !radianConvert_(degrees, MINUS_PI_TO_PI, tokens[4], point_.elevation);
  point_.width = point_.height = -1.0;
  read = read && !readExtent_(tokens[5], point_.width);
  read = read && !readExtent_(tokens[6], point_.height);
  if (read)
  {
    read = kelCore::isValidNumber(tokens[7], point_.minRange, true) &&
           kelCore::isValidNumber(tokens[8], point_.maxRange, true);
    // A line without a centroid gets the minimum range less 1, so 500 gives 499.
    if (read && tokens.size() == 10)
      read = kelCore::isValidNumber(tokens[9], point_.centroid, true);
    else if (read)
      point_.centroid = point_.minRange - 1.0;
  }
  fixCentroid_(point_);
  if (!read)
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid coordinate");
}

}
