/*
 * Reuses GateInterpolate's parsing unchanged and replaces only the keyword name, after the base
 * constructor has set its own.
 */
#include "plugins/filereader/asi/GateInterpolatePos.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateInterpolatePos::GateInterpolatePos(std::shared_ptr<ScenarioProvider> scenario)
  : GateInterpolate(std::move(scenario))
{
  setName(ASI_GATEINTERPPOS);
}

}
