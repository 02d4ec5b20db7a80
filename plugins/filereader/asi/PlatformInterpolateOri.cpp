/*
 * Reuses the parsing of PlatformInterpolate under another keyword.
 */
#include "plugins/filereader/asi/PlatformInterpolateOri.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformInterpolateOri::PlatformInterpolateOri(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformInterpolate(std::move(scenario))
{
  // Replaces the keyword that the base constructor has already set.
  setName(ASI_PLATFORMINTERPORI);
}

}
