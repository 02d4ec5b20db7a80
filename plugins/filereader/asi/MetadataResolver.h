#pragma once

#include <map>
#include "plugins/filereader/asi/Resolver.h"

namespace AsiInterface
{

/**
 * The resolver that matches by metadata: an entity of the file feeds the host
 * entity of the same kind, under the same owner, with the same name and
 * original id (and, for beams, gates, line-of-bearing groups and lasers, the
 * same kind of beam, gate, bearing or angle reference). It learns the host's
 * entities by scanning the host at the start of every read and from every
 * entity the reader creates; among several matches the lowest host id wins,
 * and an entity the host no longer answers for is passed over. File ids are
 * not used.
 */
class MetadataResolver : public Resolver
{
public:
  /// What is remembered of a beam.
  struct BeamInfo
  {
    uint64_t owner;
    DOVeri::PIBeamHeader header;
  };
  /// What is remembered of a gate.
  struct GateInfo
  {
    uint64_t owner;
    DOVeri::PIGateHeader header;
  };
  /// What is remembered of a line-of-bearing group.
  struct LobGroupInfo
  {
    uint64_t owner;
    DOVeri::PILobHeader header;
  };
  /// What is remembered of a projector.
  struct ProjectorInfo
  {
    uint64_t owner;
    DOVeri::PIProjectorHeader header;
  };
  /// What is remembered of a laser, with its original id, which its header does not carry.
  struct LaserInfo
  {
    uint64_t owner;
    DOVeri::PILaserHeader header;
    uint64_t originalId;
  };
  /// What is remembered of a custom rendering.
  struct CustomRenderingInfo
  {
    uint64_t owner;
    DOVeri::PICustomRenderingHeader header;
  };

  MetadataResolver() = default;

  /// Scans the host's platforms and everything they carry.
  void initialize() override;
  uint64_t getPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader& header) override;
  void setPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader& header, uint64_t newId) override;
  uint64_t getBeamId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIBeamHeader& header) override;
  void setBeamId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIBeamHeader& header, uint64_t newId) override;
  uint64_t getGateId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIGateHeader& header) override;
  void setGateId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIGateHeader& header, uint64_t newId) override;
  uint64_t getLobGroupId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILobHeader& header) override;
  void setLobGroupId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILobHeader& header, uint64_t newId) override;
  uint64_t getProjectorId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIProjectorHeader& header) override;
  void setProjectorId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIProjectorHeader& header,
                      uint64_t newId) override;
  uint64_t getLaserId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILaserHeader& header,
                      uint64_t originalId) override;
  void setLaserId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILaserHeader& header, uint64_t originalId,
                  uint64_t newId) override;
  uint64_t getCustomRenderingId(uint64_t ownerId, uint64_t fileId,
                                const DOVeri::PICustomRenderingHeader& header) override;
  void setCustomRenderingId(uint64_t ownerId, uint64_t fileId, const DOVeri::PICustomRenderingHeader& header,
                            uint64_t newId) override;

private:
  /// Records the projectors the host entity carries.
  void scanProjectors_(uint64_t owner);

  std::map<uint64_t, DOVeri::PIPlatformHeader> platforms_;
  std::map<uint64_t, BeamInfo> beams_;
  std::map<uint64_t, GateInfo> gates_;
  std::map<uint64_t, LobGroupInfo> lobGroups_;
  std::map<uint64_t, ProjectorInfo> projectors_;
  std::map<uint64_t, LaserInfo> lasers_;
  std::map<uint64_t, CustomRenderingInfo> customRenderings_;
};

}
