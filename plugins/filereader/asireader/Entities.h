#pragma once

#include <cstdint>
#include <string>
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/PlatformEntity.h"

namespace FileReaderPlugin
{
class Transfer;
}

/**
 * The entities of a read into the host. They add to the parse-time entities
 * what needs the host: the creation of beams and gates (through the append
 * resolver and the transfer) with their first point, a beam's antenna,
 * propagation files and target, and an original id that changes after the
 * entity came into the host, which is written into its host header.
 */
namespace AsiReader
{

class PlatformEntity : public AsiInterface::PlatformEntity
{
public:
  PlatformEntity(const DOVeri::PICoordReferenceFrame& frame, FileReaderPlugin::Transfer& transfer);
  /// Also into the host header, when the host holds another id.
  void setOriginalId(uint64_t id) override;

private:
  FileReaderPlugin::Transfer& transfer_;
};

class BeamEntity : public AsiInterface::BeamEntity
{
public:
  BeamEntity(uint64_t hostId, FileReaderPlugin::Transfer& transfer);
  /// Also the header's; the whole header is sent again once the beam is in the host.
  void setOriginalId(uint64_t id) override;
  /// 0 without a call in the plotting program or without antenna; 1 when the beam is not in the host.
  int transmitSetAntennaInfo() override;
  uint64_t transmitCreateBeam(AsiInterface::BaseParser* parser, uint64_t hostUniqueId, AsiInterface::Resolver* resolver,
                              const DOVeri::PIBeamHeader& header, const DOVeri::PIBeamPoint& point, bool flag) override;
  int transmitAddDataPoint(AsiInterface::BaseParser* parser, uint64_t uniqueId,
                           const DOVeri::PIBeamPoint& point) override;
  /// 1 when the beam is not in the host; 0 without a call when merging or without files.
  int transmitArepsPattern() override;
  int transmitSetTarget(uint64_t beamUniqueId, uint64_t targetUniqueId, double time) override;

private:
  FileReaderPlugin::Transfer& transfer_;
};

class GateEntity : public AsiInterface::GateEntity
{
public:
  GateEntity(uint64_t hostId, FileReaderPlugin::Transfer& transfer);
  void setOriginalId(uint64_t id) override;
  uint64_t transmitCreateGate(AsiInterface::BaseParser* parser, uint64_t hostUniqueId, AsiInterface::Resolver* resolver,
                              const DOVeri::PIGateHeader& header, const DOVeri::PIGatePoint& point, bool flag) override;
  int transmitAddDataPoint(AsiInterface::BaseParser* parser, uint64_t uniqueId,
                           const DOVeri::PIGatePoint& point) override;

private:
  FileReaderPlugin::Transfer& transfer_;
};

class CustomRenderingEntity : public AsiInterface::CustomRenderingEntity
{
public:
  CustomRenderingEntity(uint64_t hostId, const std::string& name, FileReaderPlugin::Transfer& transfer);
  void setOriginalId(uint64_t id) override;

private:
  FileReaderPlugin::Transfer& transfer_;
};

/// A laser's original id goes to the host only with its creation.
class LaserEntity : public AsiInterface::LaserEntity
{
public:
  using AsiInterface::LaserEntity::LaserEntity;
};

/// The group's header is read and written by direct client calls.
class LobEntity : public AsiInterface::LobEntity
{
public:
  using AsiInterface::LobEntity::LobEntity;
  void setOriginalId(uint64_t id) override;
};

}
