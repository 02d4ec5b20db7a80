#pragma once

#include "plugins/filereader/asi/EntityAdapter.h"

namespace AsiInterface
{

/// A custom rendering of the file: the platform it is attached to (0 for none) and its name.
class CustomRenderingEntity : public EntityAdapter
{
public:
  CustomRenderingEntity(uint64_t hostId, const std::string& name) : hostId_(hostId) { setName(name); }

  std::string typeName() const override { return "CustomRendering"; }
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

private:
  uint64_t hostId_;
};

}
