/*
 * Checks a custom rendering line and registers a new entity for it with the scenario. The host is
 * checked before the rendering's own id, and the renderer's name stays in this parser, not in the
 * entity.
 */
#include "plugins/filereader/asi/CustomRendering.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

CustomRendering::CustomRendering(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_CUSTOM_RENDERING),
    scenario_(std::move(scenario))
{
}

void CustomRendering::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(5, tokens.size()))
    return;
  uint64_t hostId = 0;
  if (!kelCore::isValidNumber(tokens[1], hostId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Host ID");
    return;
  }
  // Host 0 stands for no host and skips the lookup; any other id must name a platform declared
  // earlier.
  if (hostId != 0 && scenario_->getPlatformEntity(hostId) == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR,
               "Invalid custom rendering host.  Custom rendering must have a platform host or no host.");
    return;
  }
  if (!kelCore::isValidNumber(tokens[2], customRenderingId_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for the Custom Rendering ID");
    return;
  }
  renderer_ = tokens[4];
  // addEntity returns true when the id is taken.
  if (scenario_->addEntity(customRenderingId_, scenario_->createCustomRenderingEntity(hostId, std::string(tokens[3]))))
    setMessage(ZADezuri::NOTIFY_ERROR, "Custom Rendering ID already used");
}

// Not delayed, because later lines look the entity up by its id.
bool CustomRendering::canDelayStage1() const { return false; }

}
