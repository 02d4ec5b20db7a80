#pragma once

#include <deque>
#include <memory>
#include <vector>
#include "plugins/filereader/scenario/BaseMotionUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"

/**
 * The bearings of a line-of-bearing group in ascending time; bearings of equal time stay in the
 * order they were added. The container owns its bearings.
 */
class LOBMotionUD : public BaseMotionUD
{
public:
  LOBMotionUD() = default;
  LOBMotionUD& operator=(const LOBMotionUD& other);

  double StartTime() const override;
  double EndTime() const override;
  uint64_t Size() const override { return states_.size(); }
  /// True when there are bearings and the first lies no later than the format's save end.
  bool Valid(const DataFormatUD* format) const override;
  /// Writes the bearings inside the save window under a comment line.
  void Save(std::ostream& stream, const DataFormatUD* format) const override;

  /// Takes the bearing and inserts it after every bearing of the same or an earlier time.
  void addState(std::unique_ptr<LOBStateUD> state);
  /// Removes the first bearing whose values all lie within 1e-6 of the given ones.
  void deleteState(double time, double range, double azimuth, double elevation);
  void flush();
  /// The bearings of at most `count` distinct times inside [time - window, time], oldest first:
  /// 1 for a count of 0 or a negative time, else 0.
  int getState(double time, double window, uint64_t count, std::vector<LOBStateUD*>& states) const;

  const std::deque<std::unique_ptr<LOBStateUD>>& states() const { return states_; }

private:
  std::deque<std::unique_ptr<LOBStateUD>> states_;
};
