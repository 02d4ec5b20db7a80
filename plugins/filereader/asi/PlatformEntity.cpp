#include "plugins/filereader/asi/PlatformEntity.h"

#include <cstring>
#include <type_traits>

namespace AsiInterface
{

using Lock = std::lock_guard<std::mutex>;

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

void PlatformEntity::referenceFrame(DOVeri::PICoordReferenceFrame& frame) const
{
  uint64_t words[FRAME_WORDS];
  while (true)
  {
    const uint64_t sequence = frameSequence_.load(std::memory_order_acquire);
    if (sequence % 2 != 0)
      continue;
    for (size_t i = 0; i < FRAME_WORDS; ++i)
      words[i] = frameWords_[i].load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    if (frameSequence_.load(std::memory_order_relaxed) == sequence)
      break;
  }
  std::memcpy(&frame, words, sizeof(frame));
}

void PlatformEntity::setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
{
  static_assert(std::is_trivially_copyable_v<DOVeri::PICoordReferenceFrame>, "the frame is copied as words");
  uint64_t words[FRAME_WORDS] = {};
  std::memcpy(words, &frame, sizeof(frame));
  Lock lock(mutex_);
  const uint64_t sequence = frameSequence_.load(std::memory_order_relaxed);
  frameSequence_.store(sequence + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  for (size_t i = 0; i < FRAME_WORDS; ++i)
    frameWords_[i].store(words[i], std::memory_order_relaxed);
  frameSequence_.store(sequence + 2, std::memory_order_release);
  converter_.setReferenceOrigin(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
  converter_.setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
}

int PlatformEntity::convert(const kelCore::Coordinate& from, kelCore::Coordinate& to,
                            kelCore::CoordinateSystem system) const
{
  Lock lock(mutex_);
  return converter_.convert(from, to, system);
}

void PlatformEntity::setQuaternion(int32_t type) { quaternion_ = type; }

int32_t PlatformEntity::quaternion() const { return quaternion_; }

bool PlatformEntity::usingQuaternion() const { return quaternion() != -1; }

bool PlatformEntity::usingEuler() const { return quaternion() == -1; }

}
