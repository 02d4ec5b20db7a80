/*
 * Maps file ids to host ids for one scenario. The setters record the host id under the file id,
 * and the getters return it only while the host still holds an entity of the requested kind, with
 * 0 meaning none. Owner ids and header contents play no part in the lookup, only the header's type
 * does.
 */
#include "plugins/filereader/asi/LliResolver.h"

namespace AsiInterface
{

LliResolver::LliResolver(const std::string& scenarioIdentifier) : identifier_(scenarioIdentifier) {}

void LliResolver::clearId(uint64_t fileId)
{
  // A file id may stand in both maps, and one call removes only one entry: if id 7 is a beam and a
  // projector, the first call forgets the beam and a second the projector.
  if (ids_.erase(fileId) == 0)
    projectorIds_.erase(fileId);
}

void LliResolver::initialize() {}

uint64_t LliResolver::getId_(uint64_t fileId, const IdMap& ids) const
{
  auto found = ids.find(fileId);
  return found == ids.end() ? 0 : found->second;
}

// Assignment replaces an earlier entry, so the latest host id wins.
void LliResolver::setId_(uint64_t fileId, uint64_t hostId, IdMap& ids) { ids[fileId] = hostId; }

template <typename Header>
uint64_t LliResolver::lookUp_(uint64_t fileId, const IdMap& ids) const
{
  const uint64_t id = getId_(fileId, ids);
  // A stored 0 counts the same as no entry. A stale entry is not erased here; it stays until it is
  // overwritten or cleared.
  return id != 0 && hostHas_<Header>(id) ? id : 0;
}

uint64_t LliResolver::getPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader&)
{
  return lookUp_<DOVeri::PIPlatformHeader>(fileId, ids_);
}

void LliResolver::setPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader&, uint64_t newId)
{
  setId_(fileId, newId, ids_);
}

uint64_t LliResolver::getBeamId(uint64_t, uint64_t fileId, const DOVeri::PIBeamHeader&)
{
  return lookUp_<DOVeri::PIBeamHeader>(fileId, ids_);
}

void LliResolver::setBeamId(uint64_t, uint64_t fileId, const DOVeri::PIBeamHeader&, uint64_t newId)
{
  // Platforms, beams, gates, groups, lasers and custom renderings share this map, so a file id set
  // for a beam and then for a gate keeps only the gate's host id.
  setId_(fileId, newId, ids_);
}

uint64_t LliResolver::getGateId(uint64_t, uint64_t fileId, const DOVeri::PIGateHeader&)
{
  return lookUp_<DOVeri::PIGateHeader>(fileId, ids_);
}

void LliResolver::setGateId(uint64_t, uint64_t fileId, const DOVeri::PIGateHeader&, uint64_t newId)
{
  setId_(fileId, newId, ids_);
}

uint64_t LliResolver::getLobGroupId(uint64_t, uint64_t fileId, const DOVeri::PILobHeader&)
{
  return lookUp_<DOVeri::PILobHeader>(fileId, ids_);
}

void LliResolver::setLobGroupId(uint64_t, uint64_t fileId, const DOVeri::PILobHeader&, uint64_t newId)
{
  setId_(fileId, newId, ids_);
}

uint64_t LliResolver::getProjectorId(uint64_t, uint64_t fileId, const DOVeri::PIProjectorHeader&)
{
  return lookUp_<DOVeri::PIProjectorHeader>(fileId, projectorIds_);
}

void LliResolver::setProjectorId(uint64_t, uint64_t fileId, const DOVeri::PIProjectorHeader&, uint64_t newId)
{
  setId_(fileId, newId, projectorIds_);
}

uint64_t LliResolver::getLaserId(uint64_t, uint64_t fileId, const DOVeri::PILaserHeader&, uint64_t)
{
  return lookUp_<DOVeri::PILaserHeader>(fileId, ids_);
}

void LliResolver::setLaserId(uint64_t, uint64_t fileId, const DOVeri::PILaserHeader&, uint64_t, uint64_t newId)
{
  setId_(fileId, newId, ids_);
}

uint64_t LliResolver::getCustomRenderingId(uint64_t, uint64_t fileId, const DOVeri::PICustomRenderingHeader&)
{
  return lookUp_<DOVeri::PICustomRenderingHeader>(fileId, ids_);
}

void LliResolver::setCustomRenderingId(uint64_t, uint64_t fileId, const DOVeri::PICustomRenderingHeader&,
                                       uint64_t newId)
{
  setId_(fileId, newId, ids_);
}

}
