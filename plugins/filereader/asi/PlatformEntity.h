#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include "geodesy/CoordinateConverter.h"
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

  std::string iconName() const;
  void setIconName(const std::string& name);
  /// The frame; without a lock, as every data line of the platform reads it.
  void referenceFrame(DOVeri::PICoordReferenceFrame& frame) const;
  /// Replaces the frame and sets the converter to its origin and tangent-plane offsets.
  void setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame);
  /// Converts with the platform's converter; the converter's result (0 on success).
  int convert(const kelCore::Coordinate& from, kelCore::Coordinate& to, kelCore::CoordinateSystem system) const;
  void setQuaternion(int32_t type);
  int32_t quaternion() const;
  bool usingQuaternion() const;
  bool usingEuler() const;

private:
  static constexpr size_t FRAME_WORDS = (sizeof(DOVeri::PICoordReferenceFrame) + 7) / 8;

  std::string iconName_;
  /// The frame's bytes, read without a lock: the writer (under the lock) makes the sequence odd, writes the
  /// words and makes it even again; a reader takes the words when it saw the same even sequence before and after.
  std::atomic<uint64_t> frameSequence_{0};
  std::array<std::atomic<uint64_t>, FRAME_WORDS> frameWords_{};
  /// Atomic: every data line of the platform reads it.
  std::atomic<int32_t> quaternion_{-1};
  kelCore::CoordinateConverter converter_;
};

}
