/*
 * Reads a gate id and a flag that turns interpolation on or off. The gate is looked up before the
 * flag is read.
 */
#include "plugins/filereader/asi/GateInterpolate.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateInterpolate::GateInterpolate(std::shared_ptr<ScenarioProvider> scenario)
  : GateParser(ASI_GATEINTERPOLATE, std::move(scenario))
{
}

void GateInterpolate::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || getGate_(tokens[1], gateId_) == nullptr)
    return;
  uint32_t flag = 0;
  if (!kelCore::isValidNumber(tokens[2], flag, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting only 1 argument");
    return;
  }
  // Any value but 0 means yes, so 2 acts like 1. A line refused earlier leaves the initial true in
  // place.
  interpolate_ = flag != 0;
}

}
