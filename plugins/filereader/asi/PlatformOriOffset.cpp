/*
 * Reads three angles in degrees for a platform and keeps them in radians in offset_, leaving the
 * platform entity unchanged here.
 */
#include "plugins/filereader/asi/PlatformOriOffset.h"

#include "core/text/NumberUtils.h"
#include "core/time/Angle.h"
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
  // Numbers are checked before the platform, so a line with both wrong reports only "Invalid
  // point".
  if (!kelCore::isValidNumber(tokens[2], offset.x, true) || !kelCore::isValidNumber(tokens[3], offset.y, true) ||
      !kelCore::isValidNumber(tokens[4], offset.z, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid point");
    return;
  }
  if (getPlatform_(tokens[1], platformId_) == nullptr)
    return;
  // Scaling a local copy means offset_ changes only once the whole line is accepted; 180 degrees
  // is stored as about 3.14159.
  offset.x *= kelCore::DEG2RAD;
  offset.y *= kelCore::DEG2RAD;
  offset.z *= kelCore::DEG2RAD;
  offset_ = offset;
}

}
