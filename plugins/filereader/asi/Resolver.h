#pragma once

#include <cstdint>
#include "pluginapi/DOVeriHeaders.h"

namespace AsiInterface
{

/**
 * Decides, when a file is read into a host that already holds entities,
 * which host entity an entity of the file feeds. Before the reader creates an
 * entity it asks the kind's get operation: a host unique id (not 0) means the
 * entity merges into that host entity; 0 means it is created, after which the
 * reader tells the kind's set operation the new host id. Runs on the GUI
 * thread only.
 */
class Resolver
{
public:
  virtual ~Resolver() = default;
  /// Called once at the start of every read.
  virtual void initialize() = 0;
  virtual uint64_t getPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader& header) = 0;
  virtual void setPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader& header, uint64_t newId) = 0;
  virtual uint64_t getBeamId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIBeamHeader& header) = 0;
  virtual void setBeamId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIBeamHeader& header, uint64_t newId) = 0;
  virtual uint64_t getGateId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIGateHeader& header) = 0;
  virtual void setGateId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIGateHeader& header, uint64_t newId) = 0;
  virtual uint64_t getLobGroupId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILobHeader& header) = 0;
  virtual void setLobGroupId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILobHeader& header, uint64_t newId) = 0;
  virtual uint64_t getProjectorId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIProjectorHeader& header) = 0;
  virtual void setProjectorId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIProjectorHeader& header,
                              uint64_t newId) = 0;
  virtual uint64_t getLaserId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILaserHeader& header,
                              uint64_t originalId) = 0;
  virtual void setLaserId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILaserHeader& header, uint64_t originalId,
                          uint64_t newId) = 0;
  virtual uint64_t getCustomRenderingId(uint64_t ownerId, uint64_t fileId,
                                        const DOVeri::PICustomRenderingHeader& header) = 0;
  virtual void setCustomRenderingId(uint64_t ownerId, uint64_t fileId, const DOVeri::PICustomRenderingHeader& header,
                                    uint64_t newId) = 0;

protected:
  /// True when the host still answers for the entity of the id, so that a remembered id may be merged into.
  template <typename Header>
  static bool hostHas_(uint64_t id);
};

}

#include "pluginapi/DOVeriEntities.h"

template <typename Header>
bool AsiInterface::Resolver::hostHas_(uint64_t id)
{
  Header header;
  return DOVeri::getHeader(id, &header) == 0;
}
