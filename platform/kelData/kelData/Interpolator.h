#pragma once

#include "kelData/kelData.pb.h"

namespace kelData {

/// Makes the update of an entity at a time between two of its updates. The
/// store and the update slices call it when interpolation is on.
class Interpolator
{
public:
  virtual ~Interpolator() = default;

  /// Fills `result` with the platform update at `time` from the updates just before
  /// and just after it (prev.time() <= time <= next.time()); true when it did.
  virtual bool interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result) = 0;
  /// The same for a beam update.
  virtual bool interpolate(double time, const BeamUpdate& prev, const BeamUpdate& next, BeamUpdate* result) = 0;
  /// The same for a gate update.
  virtual bool interpolate(double time, const GateUpdate& prev, const GateUpdate& next, GateUpdate* result) = 0;
  /// The same for a laser update.
  virtual bool interpolate(double time, const LaserUpdate& prev, const LaserUpdate& next, LaserUpdate* result) = 0;
  /// The same for a projector update.
  virtual bool interpolate(double time, const ProjectorUpdate& prev, const ProjectorUpdate& next, ProjectorUpdate* result) = 0;
};

}
