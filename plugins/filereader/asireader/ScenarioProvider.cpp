/*
 * Makes the host-side objects of a read. The create overrides hand out new reader-side entities,
 * tables and projectors, and transmitScenarioReference sends the reference frame. Platforms,
 * beams, gates and custom renderings get a reference to the scenario's transfer as they are built,
 * so the scenario needs its transfer before the first of them is made. Lines of bearing, lasers,
 * tables and projectors are built without one.
 */
#include "plugins/filereader/asireader/ScenarioProvider.h"

#include "pluginapi/DOVeriScenario.h"
#include "plugins/filereader/asi/Projector.h"
#include "plugins/filereader/asi/Table.h"
#include "plugins/filereader/asireader/Entities.h"

namespace AsiReader
{

bool ScenarioProvider::transmitScenarioReference()
{
  // An appended file must leave the origin of the scenario it joins where it is, since the
  // entities loaded there were placed by it.
  if (isAppending())
    return false;
  DOVeri::PICoordReferenceFrame frame;
  referenceFrame(frame);
  // These two calls go to the client functions directly and not through transfer(), so a recording
  // transfer does not see them.
  DOVeri::setOriginLLA(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
  DOVeri::setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
  return false;
}

AsiInterface::PlatformEntity* ScenarioProvider::createPlatformEntity(const DOVeri::PICoordReferenceFrame& frame)
{
  return new PlatformEntity(frame, *transfer());
}

AsiInterface::BeamEntity* ScenarioProvider::createBeamEntity(uint64_t hostId)
{
  return new BeamEntity(hostId, *transfer());
}

AsiInterface::GateEntity* ScenarioProvider::createGateEntity(uint64_t hostId)
{
  return new GateEntity(hostId, *transfer());
}

AsiInterface::LobEntity* ScenarioProvider::createLobEntity(uint64_t hostId)
{
  return new LobEntity(hostId);
}

AsiInterface::LaserEntity* ScenarioProvider::createLaserEntity(uint64_t hostId, const std::string& name)
{
  return new LaserEntity(hostId, name);
}

AsiInterface::CustomRenderingEntity* ScenarioProvider::createCustomRenderingEntity(uint64_t hostId,
                                                                                   const std::string& name)
{
  return new CustomRenderingEntity(hostId, name, *transfer());
}

AsiInterface::Table* ScenarioProvider::createTable(const std::string& name, AsiInterface::Entity* entity)
{
  return new AsiInterface::Table(name, entity);
}

AsiInterface::Projector* ScenarioProvider::createProjector(const std::string& name, uint64_t projectorId,
                                                           uint64_t hostId)
{
  return new AsiInterface::Projector(name, projectorId, hostId);
}

}
