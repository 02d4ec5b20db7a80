/*
 * Reads one bearing line in stage one into a point record, converting the angles according to the
 * scenario's angle unit and keeping the group's file id with it.
 */
#include "plugins/filereader/asi/LobData.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LobData::LobData(std::shared_ptr<ScenarioProvider> scenario) : LobParser(ASI_LOBDATA, std::move(scenario)) {}

void LobData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(6, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time) ||
      getLob_(tokens[1], lobId_) == nullptr)
    return;
  const bool degrees = scenario_->isDegrees();
  // The azimuth is read against a zero to two pi range and the elevation against minus pi to pi.
  // The first failure skips the remaining values.
  if (radianConvert_(degrees, ZERO_TO_TWO_PI, tokens[3], point_.azimuth) ||
      radianConvert_(degrees, MINUS_PI_TO_PI, tokens[4], point_.elevation) ||
      !kelCore::isValidNumber(tokens[5], point_.range, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid coordinates");
}

}
