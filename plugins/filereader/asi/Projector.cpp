#include "plugins/filereader/asi/Projector.h"

#include "pluginapi/DOVeriEntities.h"

namespace AsiInterface
{

Projector::Projector(const std::string& name, uint64_t projectorId, uint64_t hostId)
  : projectorId_(projectorId),
    hostId_(hostId)
{
  setName(name);
}

void Projector::setOriginalId(uint64_t id)
{
  EntityAdapter::setOriginalId(id);
  const uint64_t host = uniqueId();
  if (host == 0)
    return;
  DOVeri::PIProjectorHeader header("Unknown", 0);
  // A header the host could not give back is not written: it would rename the projector "Unknown".
  if (DOVeri::getHeader(host, &header) != 0)
    return;
  header.originalId = id;
  DOVeri::updateHeader(host, &header);
}

bool Projector::hasRasterFile() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return hasRasterFile_;
}

void Projector::setHasRasterFile()
{
  std::lock_guard<std::mutex> lock(mutex_);
  hasRasterFile_ = true;
}

}
