#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

// The two forms of the double-buffered row-time index: each bin a deque of
// (time, index) pairs in ascending time (storage mode 1), or an ordered map
// from time to index (storage mode 2). Each form gives its buffer type, the
// time and index of an entry, its lower and upper bounds and the insertion of
// an entry at a known place.

/// Time of a deque entry.
struct GetTimeFromPTimeIndex
{
  double operator()(const std::pair<double, unsigned long>& entry) const { return entry.first; }
};

/// Time of a map entry.
struct GetTimeFromMTimeIndex
{
  double operator()(const std::pair<const double, unsigned long>& entry) const { return entry.first; }
};

/// The deque form: binary searches over the pairs.
struct TimeIndexDequeForm
{
  using Buffer = std::deque<std::pair<double, unsigned long>>;
  using Position = Buffer::iterator;

  static double time(const Position& position) { return GetTimeFromPTimeIndex()(*position); }
  static Position lowerBound(Buffer& buffer, const double& time)
  {
    return std::lower_bound(buffer.begin(), buffer.end(), time,
      [](const Buffer::value_type& entry, const double& t) { return entry.first < t; });
  }
  static Position upperBound(Buffer& buffer, const double& time)
  {
    return std::upper_bound(buffer.begin(), buffer.end(), time,
      [](const double& t, const Buffer::value_type& entry) { return t < entry.first; });
  }
  static Position insert(Buffer& buffer, const Position& place, const double& time, const unsigned long& index)
  {
    return buffer.insert(place, Buffer::value_type(time, index));
  }
};

/// The map form: the map's own searches.
struct TimeIndexMapForm
{
  using Buffer = std::map<double, unsigned long>;
  using Position = Buffer::iterator;

  static double time(const Position& position) { return GetTimeFromMTimeIndex()(*position); }
  static Position lowerBound(Buffer& buffer, const double& time) { return buffer.lower_bound(time); }
  static Position upperBound(Buffer& buffer, const double& time) { return buffer.upper_bound(time); }
  static Position insert(Buffer& buffer, const Position& place, const double& time, const unsigned long& index)
  {
    return buffer.emplace_hint(place, time, index);
  }
};
