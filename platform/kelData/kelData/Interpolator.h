#pragma once

#include <memory>
#include "kelData/kelData.pb.h"

namespace kelData {

/// What an interpolator works out once for a pair of bracketing updates and uses again at every time
/// between them (their geodetic positions, their orientations against the local level). A caller that
/// interpolates the same pair at many times, as a slice does while time stays between two of its
/// records, keeps one and spares that work.
class InterpolationState
{
public:
  virtual ~InterpolationState() = default;
};

/// Makes the update of an entity at a time between two of its updates. The
/// store and the update slices call it when interpolation is on.
class Interpolator
{
public:
  virtual ~Interpolator() = default;

  /// Fills `result` with the platform update at `time` from the updates just before
  /// and just after it (prev.time() <= time <= next.time()); true when it did.
  virtual bool interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result) = 0;
  /// The same, for a caller that keeps `kept` between its calls: the interpolator may keep there what it
  /// works out for the pair, and tells one pair from another by the updates' addresses. The caller
  /// empties `kept` when either update may have been changed or deleted since, and before it hands it to
  /// another interpolator. This default leaves `kept` alone.
  virtual bool interpolateKeeping(double time, const PlatformUpdate& prev, const PlatformUpdate& next,
                                  PlatformUpdate* result, std::unique_ptr<InterpolationState>& /* kept */)
  {
    return interpolate(time, prev, next, result);
  }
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
