/*
 * Provides a scenario that works without a host: its factory methods create entities whose
 * transmit calls are replaced by fixed answers, and the reference it would send is counted. The
 * scenario provider calls these overrides while it runs its own logic, so a test sees that logic
 * with nothing sent. Factory results are raw pointers made with new, which a test passes on to the
 * scenario or frees itself.
 */
#pragma once

#include <string>
#include <vector>
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/Projector.h"
#include "plugins/filereader/asi/ScenarioEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "plugins/filereader/asi/Table.h"

namespace AsiTest
{

/// Entity kinds that keep their original id locally, as a scenario without host does.
class TestPlatform : public AsiInterface::PlatformEntity
{
public:
  using PlatformEntity::PlatformEntity;
  // The qualified name picks the EntityAdapter version directly and skips an override in the
  // classes between.
  void setOriginalId(uint64_t id) override { EntityAdapter::setOriginalId(id); }
};

// Answers 0 to each transmit call it overrides, so a beam created through it gets 0 as its id.
class TestBeam : public AsiInterface::BeamEntity
{
public:
  using BeamEntity::BeamEntity;
  void setOriginalId(uint64_t id) override { EntityAdapter::setOriginalId(id); }
  int transmitSetAntennaInfo() override { return 0; }
  uint64_t transmitCreateBeam(AsiInterface::BaseParser*, uint64_t, AsiInterface::Resolver*, const DOVeri::PIBeamHeader&,
                              const DOVeri::PIBeamPoint&, bool) override
  {
    return 0;
  }
  int transmitAddDataPoint(AsiInterface::BaseParser*, uint64_t, const DOVeri::PIBeamPoint&) override { return 0; }
  int transmitArepsPattern() override { return 0; }
  int transmitSetTarget(uint64_t, uint64_t, double) override { return 0; }
};

/// A gate whose creation answers `createdId` and keeps the header it was created with.
class TestGate : public AsiInterface::GateEntity
{
public:
  using GateEntity::GateEntity;
  // Set this before the gate is created to get an id other than 0.
  uint64_t createdId = 0;
  DOVeri::PIGateHeader createdHeader;
  void setOriginalId(uint64_t id) override { EntityAdapter::setOriginalId(id); }
  uint64_t transmitCreateGate(AsiInterface::BaseParser*, uint64_t, AsiInterface::Resolver*,
                              const DOVeri::PIGateHeader& header, const DOVeri::PIGatePoint&, bool) override
  {
    // Copied, so that a test can still read the header after the call has returned.
    createdHeader = header;
    return createdId;
  }
  int transmitAddDataPoint(AsiInterface::BaseParser*, uint64_t, const DOVeri::PIGatePoint&) override { return 0; }
};

class TestLob : public AsiInterface::LobEntity
{
public:
  using LobEntity::LobEntity;
  void setOriginalId(uint64_t id) override { EntityAdapter::setOriginalId(id); }
};

class TestCustomRendering : public AsiInterface::CustomRenderingEntity
{
public:
  using CustomRenderingEntity::CustomRenderingEntity;
  void setOriginalId(uint64_t id) override { EntityAdapter::setOriginalId(id); }
};

/// A scenario without host: it creates the test kinds and counts the scenario references it would send.
class TestScenario : public AsiInterface::ScenarioProvider
{
public:
  // By default the version is 24, which is past the report of undefined references, and no
  // independent entity is demanded.
  explicit TestScenario(int version = 24, ZADezuri::PIApplicationHost_t host = ZADezuri::PI_APPLICATIONHOST_ORVANE10,
                        bool independentRequired = false)
    : ScenarioProvider(version, host, independentRequired)
  {
  }
  // Grows by one for each reference sent, which shows a missing or repeated one.
  int references = 0;

  bool transmitScenarioReference() override
  {
    ++references;
    // False means success, so a flush goes on after this call.
    return false;
  }
  bool supportThreads() const override { return true; }
  AsiInterface::PlatformEntity* createPlatformEntity(const DOVeri::PICoordReferenceFrame& frame) override
  {
    return new TestPlatform(frame);
  }
  AsiInterface::BeamEntity* createBeamEntity(uint64_t hostId) override { return new TestBeam(hostId); }
  AsiInterface::GateEntity* createGateEntity(uint64_t hostId) override { return new TestGate(hostId); }
  AsiInterface::LobEntity* createLobEntity(uint64_t hostId) override { return new TestLob(hostId); }
  AsiInterface::LaserEntity* createLaserEntity(uint64_t hostId, const std::string& name) override
  {
    // Lasers use the ordinary class without a test kind, as do tables and projectors below.
    return new AsiInterface::LaserEntity(hostId, name);
  }
  AsiInterface::CustomRenderingEntity* createCustomRenderingEntity(uint64_t hostId, const std::string& name) override
  {
    return new TestCustomRendering(hostId, name);
  }
  AsiInterface::Table* createTable(const std::string& name, AsiInterface::Entity* entity) override
  {
    return new AsiInterface::Table(name, entity);
  }
  AsiInterface::Projector* createProjector(const std::string& name, uint64_t projectorId, uint64_t hostId) override
  {
    return new AsiInterface::Projector(name, projectorId, hostId);
  }
};

}
