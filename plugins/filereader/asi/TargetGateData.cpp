/*
 * Reads one line into point_, color_ and gateId_, which the getters then hand out. The checks run
 * from left to right and stop at the first failure up to the maximum range, so the fields after a
 * bad token keep what they had before it.
 */
#include "plugins/filereader/asi/TargetGateData.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

TargetGateData::TargetGateData(std::shared_ptr<ScenarioProvider> scenario)
  : GateParser(ASI_TARGETGATEDATA, std::move(scenario))
{
}

void TargetGateData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateRangeTokens_(8, 9, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time))
    return;
  color_ = readColor_(tokens[3]);
  GateEntity* gate = getGate_(tokens[1], gateId_);
  if (gate == nullptr)
    return;
  // The gate becomes a target gate as soon as it is found, even if a later token is refused.
  gate->setType(DOVeri::PI_GATETYPE_TARGET);
  // The line has no angles, so they are 0; width and height get -1 before they are read, so a bad
  // width leaves the height at -1.
  point_.azimuth = point_.elevation = 0.0;
  point_.width = point_.height = -1.0;
  if (readExtent_(tokens[4], point_.width))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid width");
    return;
  }
  if (readExtent_(tokens[5], point_.height))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid height");
    return;
  }
  if (!kelCore::isValidNumber(tokens[6], point_.minRange, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid minimum range");
    return;
  }
  if (!kelCore::isValidNumber(tokens[7], point_.maxRange, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid maximum range");
    return;
  }
  point_.centroid = 0.0;
  // With 8 tokens the centroid stays 0; only a ninth is read.
  if (tokens.size() == 9 && !kelCore::isValidNumber(tokens[8], point_.centroid, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid centroid");
}

}
