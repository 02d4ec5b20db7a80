#pragma once

#include "plugins/filereader/asi/EntityAdapter.h"
#include "pluginapi/PICoordReferenceFrame.h"

namespace AsiInterface
{

/// A laser of the file: the platform it is attached to, the frame of its data and whether its angles are body-relative.
class LaserEntity : public EntityAdapter
{
public:
  /// A laser of that name attached to the platform of that file id.
  LaserEntity(uint64_t hostId, const std::string& name) : hostId_(hostId) { setName(name); }

  std::string typeName() const override { return "Laser"; }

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
  void referenceFrame(DOVeri::PICoordReferenceFrame& frame) const
  {
    std::lock_guard<std::mutex> lock(mutex_);
    frame = frame_;
  }
  void setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    frame_ = frame;
  }
  bool bodyFlag() const
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return bodyFlag_;
  }
  void setBodyFlag(bool value)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    bodyFlag_ = value;
  }

private:
  uint64_t hostId_;
  DOVeri::PICoordReferenceFrame frame_;
  bool bodyFlag_ = false;
};

}
