/*
 * Remembers when each running activity of the registry was first seen, and returns only those
 * whose first sighting is recent enough.
 */
#include <cmath>
#include <osgEarth/Registry>
#include "core/time/Calendar.h"
#include "extensions/mapeditor/FilteredActivitiesList.h"

namespace Orvane { namespace MapEditor {

FilteredActivitiesList::FilteredActivitiesList(std::function<double()> clock)
  : clock_(clock ? std::move(clock) : std::function<double()>(&kelCore::getSystemTime))
{
}

void FilteredActivitiesList::setStaleTime(double seconds)
{
  staleTime_ = std::fabs(seconds);
}

double FilteredActivitiesList::staleTime() const
{
  return staleTime_;
}

std::set<std::string> FilteredActivitiesList::query()
{
  std::set<std::string> running;
  osgEarth::Registry::instance()->getActivities(running);
  const double now = clock_();
  const double threshold = now - staleTime_;

  // Filled from the running names alone, so a stopped activity loses its time and counts as new
  // when it returns. At 30 s, one first seen at 100 is still returned at 130 and left out at 131.
  std::map<std::string, double> stillRunning;
  std::set<std::string> result;
  for (const std::string& name : running)
  {
    const auto seen = firstSeen_.find(name);
    const double first = (seen == firstSeen_.end()) ? now : seen->second;
    stillRunning.emplace(name, first);
    if (first >= threshold)
      result.insert(name);
  }
  firstSeen_.swap(stillRunning);
  return result;
}

} }
