/*
 * Finds host entities by comparing headers. A scan fills one map per kind, keyed by host id, the
 * getters search those maps and the setters add what the reader creates. Owners are host ids
 * throughout, so an owner has to be resolved before the entities under it can be matched. A getter
 * returns 0 when nothing fits.
 */
#include "plugins/filereader/asi/MetadataResolver.h"

#include <vector>

namespace AsiInterface
{

namespace
{

/// The lowest host id of the map whose record matches and that the host still answers for; 0 for none.
template <typename Record, typename Match>
uint64_t findMatch(const std::map<uint64_t, Record>& records, Match match, bool (*hostHas)(uint64_t))
{
  // A std::map iterates in ascending key order, so the first hit is the lowest id. The host is
  // asked only about records that match: if 4 and 9 both match but the host has lost 4, the result
  // is 9.
  for (const auto& entry : records)
  {
    if (match(entry.second) && hostHas(entry.first))
      return entry.first;
  }
  return 0;
}

/// The host's entities of one kind under the owner.
std::vector<DOVeri::UniqueID_t> listOf(int (*list)(DOVeri::UniqueID_t, std::vector<DOVeri::UniqueID_t>*),
                                       uint64_t owner)
{
  // The vector starts empty, so an owner with nothing of the kind simply gives no loop passes.
  std::vector<DOVeri::UniqueID_t> ids;
  list(owner, &ids);
  return ids;
}

}

// Walks from each platform down to its beams and their gates, so each record gets its direct
// owner. The maps are not cleared first: a repeated scan refreshes the records of entities still
// present, and older ones stay until findMatch passes them over.
void MetadataResolver::initialize()
{
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const DOVeri::UniqueID_t platform : platforms)
  {
    DOVeri::PIPlatformHeader platformHeader;
    // Without a header there is nothing to match by, so the platform is skipped along with
    // everything under it.
    if (DOVeri::getHeader(platform, &platformHeader) != 0)
      continue;
    platforms_[platform] = platformHeader;
    for (const DOVeri::UniqueID_t beam : listOf(&DOVeri::getBeamList, platform))
    {
      DOVeri::PIBeamHeader beamHeader;
      // Skipping a beam also leaves out its gates and projectors.
      if (DOVeri::getHeader(beam, &beamHeader) != 0)
        continue;
      beams_[beam] = {platform, beamHeader};
      for (const DOVeri::UniqueID_t gate : listOf(&DOVeri::getGateList, beam))
      {
        DOVeri::PIGateHeader gateHeader;
        if (DOVeri::getHeader(gate, &gateHeader) == 0)
          gates_[gate] = {beam, gateHeader};
      }
      // Projectors can hang on a beam or directly on a platform, so both are scanned, each with
      // its own id as owner.
      scanProjectors_(beam);
    }
    for (const DOVeri::UniqueID_t lob : listOf(&DOVeri::getLobList, platform))
    {
      DOVeri::PILobHeader lobHeader;
      if (DOVeri::getHeader(lob, &lobHeader) == 0)
        lobGroups_[lob] = {platform, lobHeader};
    }
    for (const DOVeri::UniqueID_t laser : listOf(&DOVeri::getLaserList, platform))
    {
      DOVeri::PILaserHeader laserHeader;
      // The original id is fetched separately because matching a laser needs it.
      if (DOVeri::getHeader(laser, &laserHeader) == 0)
        lasers_[laser] = {platform, laserHeader, DOVeri::getOriginalId(laser)};
    }
    scanProjectors_(platform);
    for (const DOVeri::UniqueID_t rendering : listOf(&DOVeri::getCustomRenderingList, platform))
    {
      DOVeri::PICustomRenderingHeader renderingHeader;
      if (DOVeri::getHeader(rendering, &renderingHeader) == 0)
        customRenderings_[rendering] = {platform, renderingHeader};
    }
  }
}

void MetadataResolver::scanProjectors_(uint64_t owner)
{
  for (const DOVeri::UniqueID_t projector : listOf(&DOVeri::getProjectorList, owner))
  {
    DOVeri::PIProjectorHeader header;
    if (DOVeri::getHeader(projector, &header) == 0)
      projectors_[projector] = {owner, header};
  }
}

uint64_t MetadataResolver::getPlatformId(uint64_t, const DOVeri::PIPlatformHeader& header)
{
  // Platforms have no owner, so the callsign and original id alone decide.
  return findMatch(
    platforms_,
    [&header](const DOVeri::PIPlatformHeader& known)
    { return known.callsign == header.callsign && known.originalID == header.originalID; },
    &hostHas_<DOVeri::PIPlatformHeader>);
}

void MetadataResolver::setPlatformId(uint64_t, const DOVeri::PIPlatformHeader& header, uint64_t newId)
{
  // Records are keyed by the new host id, so setting the same id again replaces its header.
  platforms_[newId] = header;
}

uint64_t MetadataResolver::getBeamId(uint64_t ownerId, uint64_t, const DOVeri::PIBeamHeader& header)
{
  return findMatch(
    beams_,
    [&](const BeamInfo& known)
    {
      // All four parts must agree: a beam with the same description and original id under another
      // platform, or of another type, is not a match.
      return known.owner == ownerId && known.header.description == header.description &&
             known.header.originalID == header.originalID && known.header.beamType == header.beamType;
    },
    &hostHas_<DOVeri::PIBeamHeader>);
}

void MetadataResolver::setBeamId(uint64_t ownerId, uint64_t, const DOVeri::PIBeamHeader& header, uint64_t newId)
{
  // Once recorded, the beam can be found by a later getBeamId with an equal header and owner,
  // without another scan.
  beams_[newId] = {ownerId, header};
}

uint64_t MetadataResolver::getGateId(uint64_t ownerId, uint64_t, const DOVeri::PIGateHeader& header)
{
  return findMatch(
    gates_,
    [&](const GateInfo& known)
    {
      // The owner here is the beam's host id, not the platform's.
      return known.owner == ownerId && known.header.description == header.description &&
             known.header.originalID == header.originalID && known.header.gateType == header.gateType;
    },
    &hostHas_<DOVeri::PIGateHeader>);
}

void MetadataResolver::setGateId(uint64_t ownerId, uint64_t, const DOVeri::PIGateHeader& header, uint64_t newId)
{
  gates_[newId] = {ownerId, header};
}

uint64_t MetadataResolver::getLobGroupId(uint64_t ownerId, uint64_t, const DOVeri::PILobHeader& header)
{
  return findMatch(
    lobGroups_,
    [&](const LobGroupInfo& known)
    {
      return known.owner == ownerId && known.header.description == header.description &&
             known.header.originalID == header.originalID && known.header.type == header.type;
    },
    &hostHas_<DOVeri::PILobHeader>);
}

void MetadataResolver::setLobGroupId(uint64_t ownerId, uint64_t, const DOVeri::PILobHeader& header, uint64_t newId)
{
  lobGroups_[newId] = {ownerId, header};
}

uint64_t MetadataResolver::getProjectorId(uint64_t ownerId, uint64_t, const DOVeri::PIProjectorHeader& header)
{
  return findMatch(
    projectors_,
    [&](const ProjectorInfo& known) {
      // Projectors are told apart by owner, name and original id only.
      return known.owner == ownerId && known.header.name == header.name && known.header.originalId == header.originalId;
    },
    &hostHas_<DOVeri::PIProjectorHeader>);
}

void MetadataResolver::setProjectorId(uint64_t ownerId, uint64_t, const DOVeri::PIProjectorHeader& header,
                                      uint64_t newId)
{
  projectors_[newId] = {ownerId, header};
}

uint64_t MetadataResolver::getLaserId(uint64_t ownerId, uint64_t, const DOVeri::PILaserHeader& header,
                                      uint64_t originalId)
{
  return findMatch(
    lasers_,
    [&](const LaserInfo& known)
    {
      // The original id comes from the argument and not from the header, so callers must pass the
      // same value to getLaserId and setLaserId.
      return known.owner == ownerId && known.header.name == header.name && known.originalId == originalId &&
             known.header.azElBodyFlag == header.azElBodyFlag;
    },
    &hostHas_<DOVeri::PILaserHeader>);
}

void MetadataResolver::setLaserId(uint64_t ownerId, uint64_t, const DOVeri::PILaserHeader& header, uint64_t originalId,
                                  uint64_t newId)
{
  lasers_[newId] = {ownerId, header, originalId};
}

uint64_t MetadataResolver::getCustomRenderingId(uint64_t ownerId, uint64_t,
                                                const DOVeri::PICustomRenderingHeader& header)
{
  return findMatch(
    customRenderings_,
    [&](const CustomRenderingInfo& known)
    {
      // The renderer is part of the identity, so equal descriptions drawn by different renderers
      // stay separate.
      return known.owner == ownerId && known.header.description == header.description &&
             known.header.renderer == header.renderer && known.header.originalId == header.originalId;
    },
    &hostHas_<DOVeri::PICustomRenderingHeader>);
}

void MetadataResolver::setCustomRenderingId(uint64_t ownerId, uint64_t, const DOVeri::PICustomRenderingHeader& header,
                                            uint64_t newId)
{
  customRenderings_[newId] = {ownerId, header};
}

}
