/*
 * Parses a beam and its roll offset, checking the angle first so that a bad one leaves both
 * members as they were.
 */
#include "plugins/filereader/asi/RollOffset.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

RollOffset::RollOffset(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_ROLLOFFSET, std::move(scenario)) {}

void RollOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  double degrees = 0.0;
  if (!kelCore::isValidNumber(tokens[2], degrees, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid angle");
    return;
  }
  // Degrees times pi/180: 90 becomes about 1.5708.
  rollOffset_ = degrees * 0.017453292519943295;
  getBeam_(tokens[1], beamId_);
}

}
