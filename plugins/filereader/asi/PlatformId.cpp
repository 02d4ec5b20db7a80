/*
 * Registers a new platform entity in the scenario under the parsed id, created with the reference
 * frame the scenario holds at that moment.
 */
#include "plugins/filereader/asi/PlatformId.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformId::PlatformId(std::shared_ptr<ScenarioProvider> scenario) : PlatformParser(ASI_PLATFORMID, std::move(scenario))
{
}

void PlatformId::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  if (!kelCore::isValidNumber(tokens[1], platformId_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting 1 positive number for the Platform ID command");
    return;
  }
  DOVeri::PICoordReferenceFrame frame;
  scenario_->referenceFrame(frame);
  // A true result means the id was refused, so the first platform declared under an id keeps it.
  if (scenario_->addEntity(platformId_, scenario_->createPlatformEntity(frame)))
    setMessage(ZADezuri::NOTIFY_ERROR, "Platform ID already used");
}

// Later platform lines look up the entity created in stage 1, so that stage cannot be put off.
bool PlatformId::canDelayStage1() const { return false; }

}
