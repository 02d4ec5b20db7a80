#pragma once

#include "core/geodesy/Coordinate.h"

namespace KEPLER2ASI
{

struct KeplerInput;

/// Receives the track of a Kepler propagation.
class KeplerTrackSink
{
public:
  virtual ~KeplerTrackSink() = default;
  /// Called once, at the first step that propagated, before its point (which the stop rule may still drop).
  virtual void trackStarts() = 0;
  /// One point of the track: the step time (s) and the earth-fixed position (m), orientation (rad) and
  /// velocity (m/s).
  virtual void addPoint(double time, const kelCore::Coordinate& ecef) = 0;
};

/// Propagates the input's state vector to every step time on a two-body orbit and hands the points to the sink
/// until the stop rule of the input's mode ends the track: every mode stops below 0 m; mode 2 also once the first
/// rise passes the event altitude, mode 3 once the descending track is below it, mode 4 at the first descending
/// step. A step that does not propagate is skipped with a warning.
void propagateTrack(const KeplerInput& input, KeplerTrackSink& sink);

}
