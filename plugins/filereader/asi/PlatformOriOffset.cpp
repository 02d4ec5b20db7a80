#include "plugins/filereader/asi/PlatformOriOffset.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformOriOffset::PlatformOriOffset(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMORIOFFSET, std::move(scenario))
{
}

void PlatformOriOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(5, tokens.size()))
    return;
  DOVeri::PIPoint offset;
  if (!kelCore::isValidNumber(tokens[2], offset.x, true) || !kelCore::isValidNumber(tokens[3], offset.y, true) ||
      !kelCore::isValidNumber(tokens[4], offset.z, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid point");
    return;
  }
  if (getPlatform_(tokens[1], platformId_) == nullptr)
    return;
  const double degrees = 0.017453292519943295;
  offset.x *= degrees;
  offset.y *= degrees;
  offset.z *= degrees;
  offset_ = offset;
}

}
