#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

#include "utils/datatables/ChunkedTimeMap.h"

// The two forms of the double-buffered row-time index: each bin a deque of
// (time, index) pairs in ascending time (storage mode 1), or an ordered map
// from time to index (storage mode 2, a ChunkedTimeMap). Each form gives its buffer type, the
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
  double operator()(const ChunkedTimeMap::value_type& entry) const { return entry.first; }
};

/// The first deque entry whose time is not before t (binary search).
struct LowerBoundTIDeque
{
  using Buffer = std::deque<std::pair<double, unsigned long>>;
  Buffer::iterator operator()(Buffer& buffer, const double& time) const
  {
    return std::lower_bound(buffer.begin(), buffer.end(), time,
      [](const Buffer::value_type& entry, const double& t) { return entry.first < t; });
  }
};

/// The first deque entry whose time is after t (binary search).
struct UpperBoundTIDeque
{
  using Buffer = std::deque<std::pair<double, unsigned long>>;
  Buffer::iterator operator()(Buffer& buffer, const double& time) const
  {
    return std::upper_bound(buffer.begin(), buffer.end(), time,
      [](const double& t, const Buffer::value_type& entry) { return t < entry.first; });
  }
};

/// The first map entry whose time is not before t.
struct LowerBoundTIMap
{
  ChunkedTimeMap::iterator operator()(ChunkedTimeMap& buffer, const double& time) const
  {
    return buffer.lower_bound(time);
  }
};

/// The first map entry whose time is after t.
struct UpperBoundTIMap
{
  ChunkedTimeMap::iterator operator()(ChunkedTimeMap& buffer, const double& time) const
  {
    return buffer.upper_bound(time);
  }
};

/// The deque form: binary searches over the pairs.
struct TimeIndexDequeForm
{
  using Buffer = std::deque<std::pair<double, unsigned long>>;
  using Position = Buffer::iterator;

  static double time(const Position& position) { return GetTimeFromPTimeIndex()(*position); }
  static Position lowerBound(Buffer& buffer, const double& time) { return LowerBoundTIDeque()(buffer, time); }
  static Position upperBound(Buffer& buffer, const double& time) { return UpperBoundTIDeque()(buffer, time); }
  static Position insert(Buffer& buffer, const Position& place, const double& time, const unsigned long& index)
  {
    return buffer.insert(place, Buffer::value_type(time, index));
  }

  /// A position kept as its offset from the first entry.
  using Hint = size_t;
  static Hint hintOf(Buffer& buffer, const Position& position) { return static_cast<Hint>(position - buffer.begin()); }
  /// The entry at the hint, when the buffer has one there.
  static bool atHint(Buffer& buffer, const Hint& hint, Position& position)
  {
    if (hint >= buffer.size())
      return false;
    position = buffer.begin() + static_cast<std::ptrdiff_t>(hint);
    return true;
  }
};

/// The map form: the map's own searches.
struct TimeIndexMapForm
{
  using Buffer = ChunkedTimeMap;
  using Position = Buffer::iterator;

  static double time(const Position& position) { return GetTimeFromMTimeIndex()(*position); }
  static Position lowerBound(Buffer& buffer, const double& time) { return LowerBoundTIMap()(buffer, time); }
  static Position upperBound(Buffer& buffer, const double& time) { return UpperBoundTIMap()(buffer, time); }
  static Position insert(Buffer& buffer, const Position& place, const double& time, const unsigned long& index)
  {
    return buffer.insert(place, Buffer::value_type(time, index));
  }

  /// A position kept as its chunk and slot.
  using Hint = ChunkedTimeMap::Place;
  static Hint hintOf(Buffer&, const Position& position) { return ChunkedTimeMap::placeOf(position); }
  /// The entry at the hint, when the buffer has one there.
  static bool atHint(Buffer& buffer, const Hint& hint, Position& position) { return buffer.entryAt(hint, position); }
};
