/*
 * Reads a coloured gate point field by field and stops at the first bad one with a warning that
 * names it. The gate must exist already, and its kind is set on the shared entity, while the point
 * and colour stay in the parser.
 */
#include "plugins/filereader/asi/GateData.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateData::GateData(std::shared_ptr<ScenarioProvider> scenario) : GateParser(ASI_GATEDATA, std::move(scenario)) {}

void GateData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateRangeTokens_(10, 11, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time))
    return;
  color_ = readColor_(tokens[3]);
  GateEntity* gate = getGate_(tokens[1], gateId_);
  if (gate == nullptr)
    return;
  gate->setType(type_);
  // Set before the fields are read, so a return for a bad azimuth or elevation leaves both extents
  // at -1.
  point_.width = point_.height = -1.0;
  const bool degrees = scenario_->isDegrees();
  // isDegrees decides the unit of both angles. Unlike isValidNumber, radianConvert_ and
  // readExtent_ return true on failure.
  if (radianConvert_(degrees, ZERO_TO_TWO_PI, tokens[4], point_.azimuth))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid azimuth");
    return;
  }
  if (radianConvert_(degrees, MINUS_PI_TO_PI, tokens[5], point_.elevation))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid elevation");
    return;
  }
  if (readExtent_(tokens[6], point_.width))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid width");
    return;
  }
  if (readExtent_(tokens[7], point_.height))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid height");
    return;
  }
  if (!kelCore::isValidNumber(tokens[8], point_.minRange, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid minimum range");
    return;
  }
  if (!kelCore::isValidNumber(tokens[9], point_.maxRange, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid maximum range");
    return;
  }
  // Without an eleventh token the centroid is put 1 below the minimum range before fixCentroid_
  // gets the point: a minimum of 1000 gives 999.
  if (tokens.size() == 11)
  {
    if (!kelCore::isValidNumber(tokens[10], point_.centroid, true))
    {
      setMessage(ZADezuri::NOTIFY_WARN, "Invalid centroid");
      return;
    }
  }
  else
    point_.centroid = point_.minRange - 1.0;
  fixCentroid_(point_);
}

}
