/*
 * Reads a gate id and an angle from a line of three tokens. The angle is checked first, so a bad
 * one returns before the gate is looked up and gateId_ is left as it was.
 */
#include "plugins/filereader/asi/GateAzimOffset.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/GateEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

GateAzimOffset::GateAzimOffset(std::shared_ptr<ScenarioProvider> scenario)
  : GateParser(ASI_GATEAZIMOFFSET, std::move(scenario))
{
}

void GateAzimOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  double degrees = 0.0;
  if (!kelCore::isValidNumber(tokens[2], degrees, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid angle");
    return;
  }
  // The factor is pi / 180: 90 degrees become about 1.5708.
  angle_ = degrees * 0.017453292519943295;
  getGate_(tokens[1], gateId_);
}

}
