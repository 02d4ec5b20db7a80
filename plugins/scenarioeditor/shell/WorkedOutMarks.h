#pragma once

#include <cstdint>
#include <vector>
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/common/pluginutils/PUWorkedOutMarks.h"

namespace QtSep
{

/**
 * What the host worked out from a platform's positions at each of its points, velocities and orientations (these
 * while Generate Orientation was on), as the points came without them, read when made; each of the points of one
 * time has its own (PUWorkedOutMarks). A point written back with such a value unset has it worked out again from the
 * positions written, and marked so; written as read, it would count as given, and be drawn blended over the fixes
 * rather than along each leg.
 */
class WorkedOutMarks
{
public:
  explicit WorkedOutMarks(uint64_t platformId);

  /// The marks of the points (DOVeri::WorkedOut), the platform's read in their order or a run of them.
  std::vector<int> of(const std::vector<DOVeri::PIPlatformPoint>& points) const;
  /// Unsets in each point what the host worked out at it: the velocity where `velocities`, the orientation where
  /// `orientations`.
  void leaveToHost(std::vector<DOVeri::PIPlatformPoint>& points, bool velocities = true,
    bool orientations = true) const;

private:
  PUWorkedOutMarks marks_;
};

}
