/*
 * Holds the steps that gate keywords share: finding the gate a line names, reading an angular
 * extent and creating the gate in the host from its first data point. Creation needs a host beam
 * that already has a unique id, and afterwards it releases the commands held for the gate.
 */
#include "plugins/filereader/asi/GateParser.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateParser::GateParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(name),
    scenario_(std::move(scenario))
{
}

GateEntity* GateParser::getGate_(std::string_view token, uint64_t& id)
{
  return findEntity<GateEntity>(*this, *scenario_, token, id, "Expecting positive number for the Gate ID",
                                "Could not find corresponding Gate ID command");
}

bool GateParser::createGate_(GateEntity* gate, const DOVeri::PIGatePoint& firstPoint)
{
  if (gate->name().empty())
    gate->setName("Gate " + std::to_string(gate->asiId()));
  BeamEntity* beam = scenario_->getBeamEntity(gate->hostId());
  const uint64_t beamUniqueId = beam == nullptr ? 0 : beam->uniqueId();
  // A beam that is absent and one without a unique id both give 0 here, so either case stops the
  // creation.
  if (beamUniqueId == 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Gate missing host beam.");
    return true;
  }
  // The missing type only warns; the gate is still created, with the type its entity holds.
  if (scenario_->version() > 17 && !scenario_->doneOnce(gate->asiId(), "GateType"))
    setMessage(ZADezuri::NOTIFY_WARN, "Should specify a gate type via a GateType command");
  const DOVeri::PIGateHeader header(gate->name(), gate->originalId(), gate->type());
  const uint64_t id = gate->transmitCreateGate(this, beamUniqueId, scenario_->resolver(), header, firstPoint, true);
  if (id == 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Failed to create gate; check console for error messages");
    return true;
  }
  gate->setUniqueId(id);
  // Runs after the unique id is stored, so the gate already carries it when its held commands go
  // out.
  scenario_->transmitCommands(gate->asiId());
  return false;
}

bool GateParser::readExtent_(std::string_view token, double& value) const
{
  double raw = 0.0;
  if (!kelCore::isValidNumber(token, raw, true))
    return true;
  if (raw <= 0.0)
  {
    // The marker skips the unit conversion, so it is -1 for degrees and radians alike.
    value = -1.0;
    return false;
  }
  return radianConvert_(scenario_->isDegrees(), ZERO_TO_TWO_PI_INCLUSIVE, token, value);
}

void GateParser::fixCentroid_(DOVeri::PIGatePoint& point)
{
  // With limits 100 and 300, a centroid of 0 becomes 100 + 0.5 * 200 = 200, while 250 stays.
  if (point.minRange > point.centroid || point.centroid > point.maxRange)
    point.centroid = point.minRange + 0.5 * (point.maxRange - point.minRange);
}

}
