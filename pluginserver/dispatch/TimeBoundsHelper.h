#pragma once

#include <cstdint>

namespace PIServer
{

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
