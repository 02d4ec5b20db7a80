/*
 * Parses one number of seconds and puts it into the scenario's frame by reading, changing and
 * writing back the whole frame.
 */
#include "plugins/filereader/asi/ReferenceTimeEci.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ReferenceTimeEci::ReferenceTimeEci(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_REFERENCETIMEECI),
    scenario_(std::move(scenario))
{
}

void ReferenceTimeEci::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  DOVeri::PICoordReferenceFrame frame;
  scenario_->referenceFrame(frame);
  double seconds = 0.0;
  if (!kelCore::isValidNumber(tokens[1], seconds, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting only 1 double argument");
    return;
  }
  // Both ends are accepted. A value out of range still changes the scenario: 90000 warns and
  // stores 0, replacing an earlier time, whereas text that is no number returned above and kept
  // it.
  if (seconds < 0.0 || seconds > 86400.0)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid ECI reference time value, valid range is 0 to 86400");
    seconds = 0.0;
  }
  frame.referenceTimeECI = seconds;
  scenario_->setReferenceFrame(frame);
}

bool ReferenceTimeEci::canDelayStage1() const { return false; }

}
