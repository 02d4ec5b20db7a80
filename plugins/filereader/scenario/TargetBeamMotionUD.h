#pragma once

#include <memory>
#include "plugins/filereader/scenario/BaseMotionUD.h"

class BeamStateUD;
class BeamUD;
class PlatformUD;

/**
 * The motion of a beam that points at a target platform: it keeps no states; every state is
 * computed on request from the beam's origin and the target's position at the time. Its times
 * are those of the owning beam's target commands.
 */
class TargetBeamMotionUD : public BaseMotionUD
{
public:
  TargetBeamMotionUD() = default;
  TargetBeamMotionUD(const TargetBeamMotionUD&) = default;
  TargetBeamMotionUD& operator=(const TargetBeamMotionUD& other);

  /// The time of the owning beam's first target command, or the bogus time.
  double StartTime() const override;
  /// The time of the owning beam's last target command, or the bogus time.
  double EndTime() const override;
  uint64_t Size() const override { return 0; }
  /// True when the beam's first target command lies no later than the format's save end.
  bool Valid(const DataFormatUD* format) const override;
  /// Writes nothing: the beam writes its target commands itself.
  void Save(std::ostream&, const DataFormatUD*) const override {}

  /// Drops the state: the beam has already kept it as its latest.
  void AddState(std::unique_ptr<BeamStateUD> state);
  /// Range, azimuth and elevation from the origin (geodetic) to the target at the time, in the
  /// host platform's frame (flat earth for NED, NWU and ENU, else a tangent plane at the origin);
  /// false, with the bogus time, when owner, host, header, target or origin is missing.
  bool GetState(double time, const double* origin, const PlatformUD* target, BeamStateUD* state) const;

private:
  const BeamUD* beam_() const;
};
