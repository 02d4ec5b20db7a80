#pragma once

#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"

namespace Ternelo2
{

/**
 * A span of scenario time from a begin to an end. A range is valid when
 * neither end is the infinite time; the default range has both ends infinite.
 * It holds its begin and not its end.
 */
class TimeRange
{
public:
  /// Both ends infinite: invalid.
  TimeRange() = default;
  /// From the earlier to the later of the two.
  TimeRange(const kelCore::TimeStamp& a, const kelCore::TimeStamp& b);
  /// From the begin to the begin plus the duration; the ends are taken as they come.
  TimeRange(const kelCore::TimeStamp& begin, const kelCore::Seconds& duration);

  const kelCore::TimeStamp& begin() const { return begin_; }
  const kelCore::TimeStamp& end() const { return end_; }
  kelCore::Seconds duration() const { return end_ - begin_; }
  bool isValid() const;
  /// begin <= t < end.
  bool contains(const kelCore::TimeStamp& t) const;
  /// The ranges share time, or begin together.
  bool isOverlapping(const TimeRange& other) const;

  /// This range begins before the other.
  bool operator<(const TimeRange& other) const { return begin_ < other.begin_; }
  /// Valid and wholly before the time: its end is before it.
  bool operator<(const kelCore::TimeStamp& t) const { return isValid() && end_ < t; }
  /// Valid and wholly after the time: its begin is after it.
  bool operator>(const kelCore::TimeStamp& t) const { return isValid() && begin_ > t; }

  /// The range over both; an invalid range adds nothing.
  TimeRange extend(const TimeRange& other) const;
  /// The range stretched to hold the time; from an invalid range, the range of that time alone.
  TimeRange extend(const kelCore::TimeStamp& t) const;

private:
  kelCore::TimeStamp begin_ = kelCore::INFINITE_TIME_STAMP;
  kelCore::TimeStamp end_ = kelCore::INFINITE_TIME_STAMP;
};

}
