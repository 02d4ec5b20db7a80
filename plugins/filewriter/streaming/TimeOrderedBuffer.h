#pragma once

#include <algorithm>

namespace FileWriterLib
{

/// Inserts the sample into a buffer ascending by time (a std::deque or std::vector of samples), unless a buffered
/// sample has exactly its time (the first one to arrive wins). Whether it was inserted.
template <typename Buffer, typename Sample>
bool insertByTime(Buffer& buffer, const Sample& sample)
{
  const auto place = std::lower_bound(buffer.begin(), buffer.end(), sample.time,
    [](const Sample& buffered, double time) { return buffered.time < time; });
  if (place != buffer.end() && place->time == sample.time)
    return false;
  buffer.insert(place, sample);
  return true;
}

}
