#pragma once

#include "plugins/filereader/asi/EntityAdapter.h"
#include "pluginapi/DOVeriTypes.h"

namespace AsiInterface
{

/// A line-of-bearing group of the file: the platform it is attached to and its kind (0 until a type line).
class LobEntity : public EntityAdapter
{
public:
  /// A group attached to the platform of that file id.
  explicit LobEntity(uint64_t hostId) : hostId_(hostId) {}

  std::string typeName() const override { return "LOB"; }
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
  DOVeri::PILobType_t type() const
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return type_;
  }
  void setType(DOVeri::PILobType_t type)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    type_ = type;
  }

private:
  uint64_t hostId_;
  DOVeri::PILobType_t type_ = static_cast<DOVeri::PILobType_t>(0);
};

}
