#pragma once

#include <map>
#include <memory>
#include "plugins/filereader/scenario/BaseMotionUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"

/**
 * The motion container of a beam whose azimuth and elevation are relative to its host
 * platform's body: states by time as in the linear beam container; on request a state is turned
 * into an earth-relative direction with the host's orientation at the time. Adding a state does
 * not change the last-added time. The container owns its states.
 */
class BodyBeamMotionUD : public BaseMotionUD
{
public:
  BodyBeamMotionUD() = default;
  BodyBeamMotionUD& operator=(const BodyBeamMotionUD& other);

  uint64_t Size() const override { return states_.size(); }
  double StartTime() const override;
  double EndTime() const override;
  /// True when there are states and the first lies no later than the format's save end.
  bool Valid(const DataFormatUD* format) const override;
  /// Writes the body-relative states inside the save window, narrowed to the host's track unless
  /// the host is static, under a comment line; an empty line ends the block.
  void Save(std::ostream& stream, const DataFormatUD* format) const override;

  /// Inserts the state under its time, replacing (and destroying) one stored at exactly that time.
  void AddState(std::unique_ptr<BeamStateUD> state);
  /// The state at the time as the linear beam container finds it (false when a held state lies
  /// after the time), body-relative or, with `earthRelative`, turned by the host's orientation;
  /// false without owner, host or host state.
  bool GetState(double time, BeamStateUD* state, bool earthRelative) const;

  const std::map<double, std::unique_ptr<BeamStateUD>>& states() const { return states_; }

private:
  void flush_();

  std::map<double, std::unique_ptr<BeamStateUD>> states_;
};
