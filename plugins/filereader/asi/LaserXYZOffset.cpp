/*
 * Reads a laser offset line in stage one, storing the time and the three coordinates in one offset
 * record next to the laser's file id.
 */
#include "plugins/filereader/asi/LaserXYZOffset.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserXYZOffset::LaserXYZOffset(std::shared_ptr<ScenarioProvider> scenario)
  : LaserParser(ASI_LASER_XYZOFFSET, std::move(scenario))
{
}

void LaserXYZOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(6, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, offset_.time) ||
      getLaser_(tokens[1], laserId_) == nullptr)
    return;
  // The chain stops at the first coordinate that fails, so a line gives at most one warning here
  // and the coordinates after it are not read.
  if (!kelCore::isValidNumber(tokens[3], offset_.x, true) || !kelCore::isValidNumber(tokens[4], offset_.y, true) ||
      !kelCore::isValidNumber(tokens[5], offset_.z, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid coordinate");
}

}
