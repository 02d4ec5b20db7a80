#pragma once

#include <map>
#include <memory>
#include "plugins/filereader/scenario/BaseMotionUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"

class PlatformUD;

/**
 * The motion container of a platform: its states by time (exact comparison, one state per
 * time, a state added at an existing time replacing the old one), with lookup and linear
 * interpolation between states, derivation of velocities and flight-path orientation from the
 * positions, and culling of nearly stationary runs. The container owns its states; its owner is
 * always a PlatformUD, whose interpolation switch and flags it reads.
 */
class LinearPlatMotionUD : public BaseMotionUD
{
public:
  LinearPlatMotionUD() = default;
  LinearPlatMotionUD& operator=(const LinearPlatMotionUD& other);

  uint64_t Size() const override { return states_.size(); }
  double StartTime() const override;
  double EndTime() const override;
  /// False when empty; true for a static platform; otherwise whether the states overlap the save window.
  bool Valid(const DataFormatUD* format) const override;
  /// Save with the whole state and no static output.
  void Save(std::ostream& stream, const DataFormatUD* format) const override;
  /// Writes the states inside the format's save window as "PlatformData" lines under a comment
  /// line, with interpolated lines at the window's edges; a static platform (or `isStatic`) writes
  /// its first state with time -1. An empty line ends the block.
  void Save(std::ostream& stream, const DataFormatUD* format, int positionOnly, bool isStatic) const;

  /// The last state (not a copy), or null.
  MotionStateUD* EndPoint() const;
  /// Inserts the state under its time, replacing (and destroying) one stored at exactly that time.
  void _AddPoint(std::unique_ptr<MotionStateUD> state);
  /// _AddPoint, then the state's time becomes the last-added time.
  void AddState(std::unique_ptr<MotionStateUD> state);
  /// Gives a one-state motion a second, identical state at the time (not a static one).
  void AddEndPoint(double time);
  /// Removes and destroys the state at exactly that time when it is that very state.
  bool DeleteItem(double time, MotionStateUD* state);
  /// The state at the time: false before the first state (output untouched); the last state after
  /// the last one; between two states interpolated (or the earlier one, with interpolation off).
  bool GetState(double time, MotionStateUD* state) const;
  /// A copy of the first state strictly after the time.
  bool GetPointAfter(const double& time, MotionStateUD* state) const;
  /// A copy of the last state strictly before the time.
  bool GetPointBefore(const double& time, MotionStateUD* state) const;
  /// The velocity of one stored state from its neighbours (backward difference, forward for the first).
  void _FindSpeed(MotionStateUD* state);
  /// _FindSpeed for every state, then marks the owner's velocities as given.
  void CalculateVelocities();
  /// Orientation from the velocity (heading, flight-path pitch, no roll) for every state, then
  /// marks the owner's orientations as given.
  void CalculateFlightPathAnglePitch();
  /// Removes intermediate states whose positions stay within the angular tolerance (degrees, at the
  /// earth's centre) of the last kept one; the first and last states stay. True when any went.
  bool cull(float toleranceDegrees);

  /// The states by time.
  const std::map<double, std::unique_ptr<MotionStateUD>>& states() const { return states_; }

private:
  PlatformUD* platform_() const;

  std::map<double, std::unique_ptr<MotionStateUD>> states_;
};
