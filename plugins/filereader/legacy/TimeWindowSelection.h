#pragma once

#include "core/time/TimeStamp.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

/// Reports bounds given in the wrong order; true when the lower bound is later than the upper one.
bool reportReversedTimeWindow(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);

/**
 * The entries of a time-ordered map (key: scenario seconds of the model's reference year) that the
 * import's time window admits: every entry whose time t holds lower <= t <= upper, a missing bound
 * leaving that side open, as the half-open range [begin, end). A map whose only entry has time -1 (a
 * static entry) is admitted whole. Nothing is written for a null map; bounds in the wrong order give
 * an error notice and an empty window. The bounds are compared with the first and last entries as time
 * stamps (equal within a nanosecond) and, to place begin and end, as exact scenario seconds.
 */
template <typename Map>
void getAtOrInBetweenBeginAndEndIterators(const ScenarioUD* model, const Map* map,
  const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound, typename Map::const_iterator& begin,
  typename Map::const_iterator& end)
{
  if (!map)
    return;
  begin = end = map->end();
  if (map->empty() || reportReversedTimeWindow(lowerBound, upperBound))
    return;
  if (map->size() == 1 && map->begin()->first == -1.0)
  {
    begin = map->begin();
    return;
  }
  const int year = model->dataFormat.referenceYear;
  if (upperBound && kelCore::TimeStamp(year, kelCore::Seconds(map->begin()->first)) > *upperBound)
    return;
  if (lowerBound && kelCore::TimeStamp(year, kelCore::Seconds(map->rbegin()->first)) < *lowerBound)
    return;

  typename Map::const_iterator first = map->begin();
  if (lowerBound)
  {
    const double lower = getSecondsSinceRefYear(model, *lowerBound);
    first = map->lower_bound(lower);
    if (first == map->end())
      return;
    if (first->first > lower && upperBound && first->first > getSecondsSinceRefYear(model, *upperBound))
      return;
  }
  typename Map::const_iterator last = map->end();
  if (upperBound)
  {
    const double upper = getSecondsSinceRefYear(model, *upperBound);
    last = map->lower_bound(upper);
    if (last != map->end() && last->first == upper)
      ++last;
  }
  begin = first;
  end = last;
}
