/*
 * Parses exactly as BeamInterpolate does, but renames itself in the constructor so that messages
 * carry its own keyword.
 */
#include "plugins/filereader/asi/BeamInterpolatePos.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamInterpolatePos::BeamInterpolatePos(std::shared_ptr<ScenarioProvider> scenario)
  : BeamInterpolate(std::move(scenario))
{
  setName(ASI_BEAMINTERPPOS);
}

}
