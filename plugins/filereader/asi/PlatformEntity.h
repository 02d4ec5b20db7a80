#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>
#include "core/geodesy/CoordinateConverter.h"
#include "plugins/filereader/asi/EntityAdapter.h"
#include "pluginapi/PICoordReferenceFrame.h"

namespace AsiInterface
{

/**
 * A platform of the file: its icon, the reference frame its data lines are
 * given in (with a converter set to that frame's origin and tangent plane),
 * and whether its orientations are quaternions (type 0 to 3) or Euler angles
 * (-1). The reader side implements setOriginalId, which also reaches the host.
 */
class PlatformEntity : public EntityAdapter
{
public:
  /// A platform whose data lines use the frame (the scenario's at the defining line).
  explicit PlatformEntity(const DOVeri::PICoordReferenceFrame& frame);

  std::string typeName() const override { return "Platform"; }
  void setOriginalId(uint64_t id) override = 0;
  PlatformEntity* asPlatform() override { return this; }

  /// A frame the platform had, with whether its system is defined about its origin.
  struct Frame
  {
    DOVeri::PICoordReferenceFrame frame;
    /// False for NED, NWU and ENU about an origin at a pole, where the converter refuses them: no position is
    /// given in them.
    bool defined;
  };

  std::string iconName() const;
  void setIconName(const std::string& name);
  /// The frame; without a lock, as every data line of the platform reads it.
  void referenceFrame(DOVeri::PICoordReferenceFrame& frame) const;
  /// The frame and whether it is defined, without a lock; it stays as it is for the platform's life, also once another
  /// frame replaces it, so a data line keeps the frame of its own line by its address. Inline, as every data line
  /// asks it.
  const Frame& currentFrame() const { return *frame_.load(std::memory_order_acquire); }
  /// The frame of currentFrame.
  const DOVeri::PICoordReferenceFrame& frame() const { return currentFrame().frame; }
  /// Replaces the frame and sets the converter to its origin and tangent-plane offsets.
  void setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame);
  /// Converts with the platform's converter; the converter's result (0 on success).
  int convert(const kelCore::Coordinate& from, kelCore::Coordinate& to, kelCore::CoordinateSystem system) const;
  void setQuaternion(int32_t type);
  int32_t quaternion() const { return quaternion_; }
  bool usingQuaternion() const;
  bool usingEuler() const;

private:
  std::string iconName_;
  /// Every frame the platform had, the current one last; only added to (under the lock), and each one kept where it
  /// was made, unchanged.
  std::vector<std::unique_ptr<const Frame>> frames_;
  /// The current frame, published after it is complete.
  std::atomic<const Frame*> frame_{nullptr};
  /// Atomic: every data line of the platform reads it.
  std::atomic<int32_t> quaternion_{-1};
  kelCore::CoordinateConverter converter_;
};

}
