#pragma once

#include "plugins/filereader/asi/EntityAdapter.h"

namespace AsiInterface
{

/**
 * A projector of the file. Projectors have their own id space: the projector
 * file id is separate from the file ids of the other entities. Its host is the
 * platform or beam of the host file id.
 */
class Projector : public EntityAdapter
{
public:
  Projector(const std::string& name, uint64_t projectorId, uint64_t hostId);

  std::string typeName() const override { return "Projector"; }
  /// Stores the id and, once the projector exists in the host, writes it into the host's header.
  void setOriginalId(uint64_t id) override;

  uint64_t projectorId() const { return projectorId_; }
  /// The file id of the platform or beam that carries the projector.
  uint64_t hostAsiId() const { return hostId_; }
  bool hasRasterFile() const;
  /// Marks that a raster file was given; never cleared.
  void setHasRasterFile();

private:
  const uint64_t projectorId_;
  const uint64_t hostId_;
  bool hasRasterFile_ = false;
};

}
