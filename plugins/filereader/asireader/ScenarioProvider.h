#pragma once

#include <string>
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiReader
{

/**
 * The reader's implementation of the abstract AsiInterface::ScenarioProvider.
 * The scenario of a read into the host: it makes the reader-side entities
 * (which reach the host through the scenario's transfer), plain tables and
 * projectors, and sends the scenario's reference origin and tangent plane
 * once, unless the file is appended. The maps are guarded by the parse-time
 * scenario's own lock, taken around each single map operation, so the
 * reader thread and the GUI thread may register and look up at once.
 */
class ScenarioProvider : public AsiInterface::ScenarioProvider
{
public:
  using AsiInterface::ScenarioProvider::ScenarioProvider;

  /// Unless appending: the origin, then the tangent-plane offsets, straight to the host. False.
  bool transmitScenarioReference() override;
  bool supportThreads() const override { return true; }
  AsiInterface::PlatformEntity* createPlatformEntity(const DOVeri::PICoordReferenceFrame& frame) override;
  AsiInterface::BeamEntity* createBeamEntity(uint64_t hostId) override;
  AsiInterface::GateEntity* createGateEntity(uint64_t hostId) override;
  AsiInterface::LobEntity* createLobEntity(uint64_t hostId) override;
  AsiInterface::LaserEntity* createLaserEntity(uint64_t hostId, const std::string& name) override;
  AsiInterface::CustomRenderingEntity* createCustomRenderingEntity(uint64_t hostId, const std::string& name) override;
  AsiInterface::Table* createTable(const std::string& name, AsiInterface::Entity* entity) override;
  AsiInterface::Projector* createProjector(const std::string& name, uint64_t projectorId, uint64_t hostId) override;
};

}
