#include "plugins/filereader/asi/BeamParser.h"

#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

BeamParser::BeamParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(name),
    scenario_(std::move(scenario))
{
}

BeamEntity* BeamParser::getBeam_(const std::string& token, uint64_t& id)
{
  return findEntity<BeamEntity>(*this, *scenario_, token, id, "Expecting positive number for the BeamID",
                                "Could not find corresponding BeamID command");
}

}
