/*
 * Declares a beam by adding a new entity under its file id, which getBeam_ has to find before
 * other beam lines can succeed. The host platform must already be known. With tokens 3 and 7, beam
 * 7 is attached to platform 3.
 */
#include "plugins/filereader/asi/BeamId.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

BeamId::BeamId(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_BEAMID, std::move(scenario)) {}

void BeamId::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t hostId = 0;
  if (!kelCore::isValidNumber(tokens[1], hostId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Host ID");
    return;
  }
  if (scenario_->getPlatformEntity(hostId) == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host platform");
    return;
  }
  if (!kelCore::isValidNumber(tokens[2], beamId_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for the BeamID");
    return;
  }
  // addEntity returns true when the id is taken, the same sign of failure that the parser helpers
  // use.
  if (scenario_->addEntity(beamId_, scenario_->createBeamEntity(hostId)))
    setMessage(ZADezuri::NOTIFY_ERROR, "Beam ID already used");
}

// Later lines look the beam up in their own stage 1, so this one cannot wait.
bool BeamId::canDelayStage1() const { return false; }

}
