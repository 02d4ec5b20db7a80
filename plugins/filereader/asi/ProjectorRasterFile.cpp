/*
 * Keeps the raster file name for an existing projector.
 */
#include "plugins/filereader/asi/ProjectorRasterFile.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ProjectorRasterFile::ProjectorRasterFile(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_PROJECTOR_RASTER_FILE),
    scenario_(std::move(scenario))
{
}

void ProjectorRasterFile::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || findProjector(*this, *scenario_, tokens[1], projectorId_) == nullptr)
    return;
  // Reached only when the projector was found; the name is neither checked nor opened here, and
  // the projector's raster flag is not set here.
  fileName_ = tokens[2];
}

}
