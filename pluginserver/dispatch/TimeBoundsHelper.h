#pragma once

#include <cstdint>

namespace PIServer
{

/// The console warning with which the host sets the clock's begin and end to the start of the reference year when it
/// is to set them from the data and the scenario holds no timed data (a file of waypoints alone, a track without
/// times), so that the clock keeps no span of a scenario before. It follows from a read that sent no timed data,
/// whose reader says why itself: the boxes of a load leave it to the console.
inline constexpr char CLOCK_BOUNDS_NOT_FOUND[] =
  "The scenario holds no timed data: its begin and end times were set to the start of its reference year.";
/// The same warning where the clock is live and keeps its begin and end, as the feed's data are still to come.
inline constexpr char LIVE_CLOCK_BOUNDS_NOT_FOUND[] = "The scenario holds no timed data.";

/// Moves the automatic begin and end times of an entity; supplied by an extension, used by the scenario data.
class TimeBoundsHelper
{
public:
  virtual ~TimeBoundsHelper() = default;
  /// May move the automatic begin time of the entity.
  virtual void adjustBegin(uint64_t id, double& begin) const = 0;
  /// May move the automatic end time of the entity.
  virtual void adjustEnd(uint64_t id, double& end) const = 0;
};

/// A scenario-data implementation that takes a time-bounds helper (the API context hands it on).
class TimeBoundsHelperUser
{
public:
  virtual ~TimeBoundsHelperUser() = default;
  /// Uses the helper from now on; the caller keeps ownership.
  virtual void setTimeBoundsHelper(TimeBoundsHelper* helper) = 0;
};

}
