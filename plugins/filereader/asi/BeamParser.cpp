/*
 * Gives the beam commands their lookup of a beam by file id and the creation of that beam in the
 * host. Creation checks the host platform and the header first, then creates the beam, and then
 * sends what depends on the new host id.
 */
#include "plugins/filereader/asi/BeamParser.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamParser::BeamParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(name),
    scenario_(std::move(scenario))
{
}

BeamEntity* BeamParser::getBeam_(std::string_view token, uint64_t& id)
{
  return findEntity<BeamEntity>(*this, *scenario_, token, id, "Expecting positive number for the BeamID",
                                "Could not find corresponding BeamID command");
}

int BeamParser::createBeam_(BeamEntity* beam, const DOVeri::PIBeamPoint& point, unsigned long targetUniqueId)
{
  if (beam->name().empty())
    beam->setName("Beam " + std::to_string(beam->asiId()));
  const Entity* host = scenario_->getEntity(beam->hostId());
  // 0 covers both a platform that is not in the scenario and one that has no host id yet, so the
  // platform has to be created before its beams.
  const uint64_t hostUniqueId = host == nullptr ? 0 : host->uniqueId();
  if (hostUniqueId == 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host platform.");
    return 1;
  }
  // From version 18 on a missing BeamType gives a warning, and creation goes on.
  if (scenario_->version() >= 18 && !scenario_->doneOnce(beam->asiId(), "BeamType"))
    setMessage(ZADezuri::NOTIFY_WARN, "Should specify a beam type via a BeamType command");
  DOVeri::PIBeamHeader header;
  beam->header(header);
  if (header.horizontalBeamWidth == DOVeri::PI_INVALID_DOUBLE)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Must specify a horizontal beam width via a HorzBW command");
    return 1;
  }
  if (header.verticalBeamWidth == DOVeri::PI_INVALID_DOUBLE)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Must specify a vertical beam width via a VertBW command");
    return 1;
  }
  const uint64_t id = beam->transmitCreateBeam(this, hostUniqueId, scenario_->resolver(), header, point, true);
  if (id == 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Failed to create beam; check console for error messages");
    return 1;
  }
  // The id is stored before the held lines are sent, so that they can address the new beam.
  beam->setUniqueId(id);
  if (targetUniqueId != 0)
    beam->transmitSetTarget(id, targetUniqueId, point.time);
  scenario_->transmitCommands(beam->asiId());
  // The beam already exists in the host here, so a return of 1 from this point on does not mean
  // that it was not created.
  if (beam->transmitSetAntennaInfo() != 0)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid antenna definition; check console for error messages");
    return 1;
  }
  if (beam->transmitArepsPattern() != 0)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid AREPS Patterns; check console for error messages");
    return 1;
  }
  return 0;
}

}
