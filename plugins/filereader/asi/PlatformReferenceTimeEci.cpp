/*
 * Updates the ECI reference time in a platform's own frame, with the scenario's time as the
 * fallback for values out of range.
 */
#include "plugins/filereader/asi/PlatformReferenceTimeEci.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

PlatformReferenceTimeEci::PlatformReferenceTimeEci(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMREFERENCETIMEECI, std::move(scenario))
{
}

void PlatformReferenceTimeEci::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  PlatformEntity* platform = getPlatform_(tokens[1], platformId_);
  if (platform == nullptr)
    return;
  // The existing frame is loaded first so that its origin and offsets survive the write below.
  DOVeri::PICoordReferenceFrame frame;
  platform->referenceFrame(frame);
  double seconds = 0.0;
  // Text that is not a number rejects the line, unlike a number out of range, which is replaced.
  if (!kelCore::isValidNumber(tokens[2], seconds, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting only 1 double argument");
    return;
  }
  // Both limits are accepted: 86400 is kept, while 86400.5 or -1 takes the scenario's reference
  // time and is still stored.
  if (seconds < 0.0 || seconds > 86400.0)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid Platform ECI reference time value, valid range is 0 to 86400");
    DOVeri::PICoordReferenceFrame scenarioFrame;
    scenario_->referenceFrame(scenarioFrame);
    seconds = scenarioFrame.referenceTimeECI;
  }
  frame.referenceTimeECI = seconds;
  platform->setReferenceFrame(frame);
}

bool PlatformReferenceTimeEci::canDelayStage1() const { return false; }

}
