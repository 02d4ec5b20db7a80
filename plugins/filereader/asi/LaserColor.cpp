/*
 * Reads the time, laser and colour of a line and keeps them for the caller; the laser entity
 * itself is not changed.
 */
#include "plugins/filereader/asi/LaserColor.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserColor::LaserColor(std::shared_ptr<ScenarioProvider> scenario) : LaserParser(ASI_LASER_COLOR, std::move(scenario))
{
}

void LaserColor::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getLaser_(tokens[1], laserId_) == nullptr)
    return;
  // Reached only with a valid time and a known laser; otherwise the colour stays 0.
  color_ = readColor_(tokens[3]);
}

}
