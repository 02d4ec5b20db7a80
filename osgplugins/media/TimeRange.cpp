/*
 * Implements spans of time whose ends are ordered or taken as given, with tests and unions that
 * treat infinite ends as invalid.
 */
#include "osgplugins/media/TimeRange.h"

#include <algorithm>

namespace Ternelo2
{

TimeRange::TimeRange(const kelCore::TimeStamp& a, const kelCore::TimeStamp& b)
  : begin_(std::min(a, b)), end_(std::max(a, b))
{
}

TimeRange::TimeRange(const kelCore::TimeStamp& begin, const kelCore::Seconds& duration)
  : begin_(begin), end_(begin + duration)
{
}

bool TimeRange::isValid() const
{
  return begin_ != kelCore::INFINITE_TIME_STAMP && end_ != kelCore::INFINITE_TIME_STAMP;
}

bool TimeRange::contains(const kelCore::TimeStamp& t) const
{
  // For 10 to 20, time 10 is inside and 20 is not; a range from 10 to 10 contains nothing.
  return begin_ <= t && t < end_;
}

bool TimeRange::isOverlapping(const TimeRange& other) const
{
  // Ranges that only touch, 10 to 20 and 20 to 30, do not overlap. The second test catches an
  // empty range: 10 to 10 overlaps 10 to 20.
  return (begin_ < other.end_ && end_ > other.begin_) || begin_ == other.begin_;
}

TimeRange TimeRange::extend(const TimeRange& other) const
{
  if (!other.isValid())
    return *this;
  if (!isValid())
    return other;
  return TimeRange(std::min(begin_, other.begin_), std::max(end_, other.end_));
}

TimeRange TimeRange::extend(const kelCore::TimeStamp& t) const
{
  if (!isValid())
    return TimeRange(t, t);
  return TimeRange(std::min(begin_, t), std::max(end_, t));
}

}
