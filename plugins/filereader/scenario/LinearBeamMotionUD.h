#pragma once

#include <map>
#include <memory>
#include "plugins/filereader/scenario/BaseMotionUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"

/**
 * The motion container of a beam whose states are earth-relative as given: range, azimuth and
 * elevation by time (exact comparison, one state per time, a state added at an existing time
 * replacing the old one), with lookup and interpolation between states. Copies at the edges and
 * held states carry the requested time. The container owns its states.
 */
class LinearBeamMotionUD : public BaseMotionUD
{
public:
  LinearBeamMotionUD() = default;
  LinearBeamMotionUD& operator=(const LinearBeamMotionUD& other);

  uint64_t Size() const override { return states_.size(); }
  double StartTime() const override;
  double EndTime() const override;
  /// True when there are states and the first lies no later than the format's save end.
  bool Valid(const DataFormatUD* format) const override;
  /// Writes the states inside the save window as "BeamDataRAE" lines under a comment line, first
  /// the state in force at the window start and, with interpolation on, an interpolated line at its
  /// end; an empty line ends the block.
  void Save(std::ostream& stream, const DataFormatUD* format) const override;

  /// The last state (not a copy), or null.
  BeamStateUD* EndPoint() const;
  /// Inserts the state under its time, replacing (and destroying) one stored at exactly that time.
  void _AddPoint(std::unique_ptr<BeamStateUD> state);
  /// _AddPoint, then the state's time becomes the last-added time.
  void AddState(std::unique_ptr<BeamStateUD> state);
  /// The state at the time: false before the first state (output untouched); a copy of the first
  /// or last state carrying the requested time at the edges; between two states interpolated, or
  /// the earlier state with its own time when interpolation is off.
  bool GetState(double time, BeamStateUD* state) const;

  /// The states by time.
  const std::map<double, std::unique_ptr<BeamStateUD>>& states() const { return states_; }

private:
  std::map<double, std::unique_ptr<BeamStateUD>> states_;
};
