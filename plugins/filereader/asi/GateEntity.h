#pragma once

#include "plugins/filereader/asi/EntityAdapter.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"

namespace AsiInterface
{

class BaseParser;
class Resolver;

/// A gate of the file: the beam it is attached to and its kind. The reader side implements the host calls.
class GateEntity : public EntityAdapter
{
public:
  /// A gate attached to the beam of that file id.
  explicit GateEntity(uint64_t hostId) : hostId_(hostId) {}

  std::string typeName() const override { return "Gate"; }
  void setOriginalId(uint64_t id) override = 0;

  uint64_t hostId() const
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return hostId_;
  }
  void setHostId(uint64_t id)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hostId_ = id;
  }
  DOVeri::PIGateType_t type() const
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return type_;
  }
  void setType(DOVeri::PIGateType_t type)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    type_ = type;
  }

  /// Creates the gate in the host (or finds it through the resolver); its host id, 0 on failure.
  virtual uint64_t transmitCreateGate(BaseParser* parser, uint64_t hostUniqueId, Resolver* resolver,
                                      const DOVeri::PIGateHeader& header, const DOVeri::PIGatePoint& point,
                                      bool flag) = 0;
  /// Adds a data point; the host's result.
  virtual int transmitAddDataPoint(BaseParser* parser, uint64_t uniqueId, const DOVeri::PIGatePoint& point) = 0;

private:
  uint64_t hostId_;
  DOVeri::PIGateType_t type_ = DOVeri::PI_GATETYPE_UNKNOWN;
};

}
