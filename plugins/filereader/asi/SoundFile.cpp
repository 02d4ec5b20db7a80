/*
 * Checks the line of a sound command and keeps nothing from it: both times are parsed, but neither
 * value goes beyond executeStage1.
 */
#include "plugins/filereader/asi/SoundFile.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

SoundFile::SoundFile(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_SOUNDFILE),
    scenario_(std::move(scenario))
{
}

void SoundFile::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (scenario_->checkAndSetDoneOnce(0, *this, ""))
    return;
  if (validateNumberOfTokens_(4, tokens.size()))
    return;
  double time = 0.0;
  const int year = scenario_->referenceYear();
  if (parseTimeString_(tokens[2], year, 0, false, time))
    return;
  // The end time is parsed for the check alone; no step follows that a failure would have to stop.
  parseTimeString_(tokens[3], year, 0, false, time);
}

bool SoundFile::canDelayStage1() const { return false; }

}
