#pragma once

#include <cstdint>
#include <vector>
#include "pluginapi/PIPlatformPoint.h"

namespace QtSep
{

/**
 * The times at which the host worked a platform's velocities and orientations out from its positions, as its
 * points came without them (orientations while Generate Orientation was on), read when made. A point written back
 * with such a value unset has it worked out again from the positions written, and marked so; written as read, it
 * would count as given, and be drawn blended over the fixes rather than along each leg.
 */
class WorkedOutMarks
{
public:
  explicit WorkedOutMarks(uint64_t platformId);

  bool velocity(double time) const;
  bool orientation(double time) const;
  /// Unsets in each point what the host worked out at its time: the velocity where `velocities`, the
  /// orientation where `orientations`.
  void leaveToHost(std::vector<DOVeri::PIPlatformPoint>& points, bool velocities = true,
    bool orientations = true) const;

private:
  std::vector<double> velocities_;
  std::vector<double> orientations_;
};

}
