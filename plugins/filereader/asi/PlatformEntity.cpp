/*
 * Holds a platform's icon name, frames, converter and quaternion type for use from several
 * threads. The mutex guards the name, the converter and the list of frames, while readers of the
 * current frame go through an atomic pointer and take no lock.
 */
#include "plugins/filereader/asi/PlatformEntity.h"

#include "core/geodesy/CoordinateSystem.h"
#include "pluginapi/DOVeriCoordSystem.h"

namespace AsiInterface
{

using Lock = std::lock_guard<std::mutex>;

// Setting the frame here gives frame_ a value from the start, so currentFrame has no null to
// handle.
PlatformEntity::PlatformEntity(const DOVeri::PICoordReferenceFrame& frame) { setReferenceFrame(frame); }

std::string PlatformEntity::iconName() const
{
  Lock lock(mutex_);
  return iconName_;
}

void PlatformEntity::setIconName(const std::string& name)
{
  Lock lock(mutex_);
  iconName_ = name;
}

void PlatformEntity::referenceFrame(DOVeri::PICoordReferenceFrame& frame) const { frame = this->frame(); }

void PlatformEntity::setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
{
  Lock lock(mutex_);
  converter_.setReferenceOrigin(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
  converter_.setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
  // The converter refuses NED, NWU and ENU together, as it refuses them about an origin at a pole.
  const bool flat = kelCore::isFlatEarth(DOVeri::toCoordinateSystem(frame.coordSystem));
  const kelCore::Coordinate origin(kelCore::COORD_SYS_LLA, converter_.referenceOrigin());
  kelCore::Coordinate converted;
  // The origin itself is converted as a trial, with ENU standing for all three flat systems. Other
  // systems skip the trial and count as defined.
  const bool defined = !flat || converter_.convert(origin, converted, kelCore::COORD_SYS_ENU) == 0;
  frames_.push_back(std::make_unique<const Frame>(Frame{frame, defined}));
  // The release store pairs with the acquire load in currentFrame: a thread that sees the new
  // pointer also sees the finished Frame.
  frame_.store(frames_.back().get(), std::memory_order_release);
}

int PlatformEntity::convert(const kelCore::Coordinate& from, kelCore::Coordinate& to,
                            kelCore::CoordinateSystem system) const
{
  Lock lock(mutex_);
  return converter_.convert(from, to, system);
}

void PlatformEntity::setQuaternion(int32_t type) { quaternion_ = type; }

bool PlatformEntity::usingQuaternion() const { return quaternion() != -1; }

bool PlatformEntity::usingEuler() const { return quaternion() == -1; }

}
