/*
 * Updates the origin in a platform's own reference frame by reading the frame, changing three
 * fields and writing it back.
 */
#include "plugins/filereader/asi/PlatformReferenceLla.h"

#include "extras/AngleStrings.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

PlatformReferenceLla::PlatformReferenceLla(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMREFLLA, std::move(scenario))
{
}

void PlatformReferenceLla::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(5, tokens.size()))
    return;
  PlatformEntity* platform = getPlatform_(tokens[1], platformId_);
  if (platform == nullptr)
    return;
  // Starting from the current frame preserves the fields this keyword does not set, such as the
  // tangent-plane offsets.
  DOVeri::PICoordReferenceFrame frame;
  platform->referenceFrame(frame);
  // The angle reader returns 0 on success, while isValidNumber returns true. Any failure returns
  // before setReferenceFrame, so no partly changed origin is stored.
  if (kelCore::getAngleFromDegreeString(tokens[2], true, frame.originLLA.x) != 0 ||
      kelCore::getAngleFromDegreeString(tokens[3], true, frame.originLLA.y) != 0 ||
      !kelCore::isValidNumber(tokens[4], frame.originLLA.z, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
    return;
  }
  platform->setReferenceFrame(frame);
}

// Data lines that follow depend on the new origin, so file order must be kept.
bool PlatformReferenceLla::canDelayStage1() const { return false; }

}
