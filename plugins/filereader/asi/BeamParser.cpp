#include "plugins/filereader/asi/BeamParser.h"

#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

BeamParser::BeamParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(name), scenario_(std::move(scenario))
{
}

BeamEntity* BeamParser::getBeam_(const std::string& token, uint64_t& id)
{
  if (!kelCore::isValidNumber(token, id, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for the BeamID");
    return nullptr;
  }
  BeamEntity* beam = scenario_->getBeamEntity(id);
  if (beam == nullptr)
    setMessage(ZADezuri::NOTIFY_ERROR, "Could not find corresponding BeamID command");
  return beam;
}

}
