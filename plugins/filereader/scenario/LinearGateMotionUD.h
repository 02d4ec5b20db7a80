#pragma once

#include <map>
#include <memory>
#include "plugins/filereader/scenario/BaseMotionUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"

/**
 * The motion container of a gate: gate states by time (exact comparison, one state per time),
 * with lookup and interpolation as the linear beam container, and two flags saying whether the
 * owning gate is a target gate or a body gate. The container owns its states.
 */
class LinearGateMotionUD : public BaseMotionUD
{
public:
  LinearGateMotionUD() = default;
  LinearGateMotionUD& operator=(const LinearGateMotionUD& other);

  uint64_t Size() const override { return states_.size(); }
  double StartTime() const override;
  double EndTime() const override;
  /// True when there are states and the first lies no later than the format's save end.
  bool Valid(const DataFormatUD* format) const override;
  /// Writes the states inside the save window as "GateDataRAE" lines under a comment line, first
  /// the state in force at the window start and, with interpolation on, an interpolated line at its
  /// end; an empty line ends the block.
  void Save(std::ostream& stream, const DataFormatUD* format) const override;

  /// The last state (not a copy), or null.
  GateStateUD* EndPoint() const;
  /// Inserts the state under its time, replacing (and destroying) one stored at exactly that time.
  void _AddPoint(std::unique_ptr<GateStateUD> state);
  /// Takes the flags from the owning gate's header type, then _AddPoint and the last-added time.
  void AddState(std::unique_ptr<GateStateUD> state);
  /// The state at the time, as the linear beam container finds it.
  bool GetState(double time, GateStateUD* state) const;

  bool targetGate() const { return targetGate_; }
  void setTargetGate(bool target) { targetGate_ = target; }
  bool bodyGate() const { return bodyGate_; }
  void setBodyGate(bool body) { bodyGate_ = body; }
  const std::map<double, std::unique_ptr<GateStateUD>>& states() const { return states_; }

private:
  std::map<double, std::unique_ptr<GateStateUD>> states_;
  bool targetGate_ = false;
  bool bodyGate_ = false;
};
