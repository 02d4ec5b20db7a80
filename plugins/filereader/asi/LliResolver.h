#pragma once

#include <map>
#include <string>
#include "plugins/filereader/asi/Resolver.h"

namespace AsiInterface
{

/**
 * The resolver of the files of one scenario identifier: it remembers which
 * host entity each file id was created as, so that a later file of the same
 * scenario, appended, continues the same entities. Projector ids are kept
 * apart from the ids of the other kinds. A remembered entity that the host no
 * longer holds is not merged into: the file's entity is created anew.
 */
class LliResolver : public Resolver
{
public:
  explicit LliResolver(const std::string& scenarioIdentifier);

  /// The identifier of the scenario whose files the resolver serves.
  std::string getScenarioIdentifier() const { return identifier_; }
  /// Forgets one file id (of the other kinds first, else of the projectors).
  void clearId(uint64_t fileId);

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

protected:
  using IdMap = std::map<uint64_t, uint64_t>;
  /// The host id remembered for the file id in the map, 0 for none.
  virtual uint64_t getId_(uint64_t fileId, const IdMap& ids) const;
  /// Remembers the host id of the file id in the map.
  virtual void setId_(uint64_t fileId, uint64_t hostId, IdMap& ids);

private:
  /// The remembered host id of a kind, when the host still holds that entity; else 0.
  template <typename Header>
  uint64_t lookUp_(uint64_t fileId, const IdMap& ids) const;

  const std::string identifier_;
  IdMap ids_;
  IdMap projectorIds_;
};

}
