#pragma once

#include <atomic>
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

  std::string iconName() const;
  void setIconName(const std::string& name);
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
  std::string iconName_;
  DOVeri::PICoordReferenceFrame frame_;
  /// Atomic: every data line of the platform reads it.
  std::atomic<int32_t> quaternion_{-1};
  kelCore::CoordinateConverter converter_;
};

}
