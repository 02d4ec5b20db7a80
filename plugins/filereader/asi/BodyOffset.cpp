/*
 * Reads a beam's file id and the three coordinates of its offset into fields for the accessors to
 * hand out.
 */
#include "plugins/filereader/asi/BodyOffset.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BodyOffset::BodyOffset(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_BODYOFFSET, std::move(scenario)) {}

void BodyOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(5, tokens.size()))
    return;
  if (!kelCore::isValidNumber(tokens[2], offset_.x, true) || !kelCore::isValidNumber(tokens[3], offset_.y, true) ||
      !kelCore::isValidNumber(tokens[4], offset_.z, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid point");
    return;
  }
  // Reached only when all three coordinates are numbers; just the id is kept, so the returned beam
  // is dropped.
  getBeam_(tokens[1], beamId_);
}

}
