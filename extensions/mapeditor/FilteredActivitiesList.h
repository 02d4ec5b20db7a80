#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace Orvane { namespace MapEditor {

/**
 * The map library's running activities without the stale ones: an activity counts for the stale
 * time after it was first seen running, then drops out until it stops and starts again.
 */
class FilteredActivitiesList
{
public:
  /// The clock gives the current time in seconds; the default is the system time.
  explicit FilteredActivitiesList(std::function<double()> clock = {});

  /// Stores the absolute value of the seconds given.
  void setStaleTime(double seconds);
  /// How long, in seconds, an activity counts after it was first seen.
  double staleTime() const;

  /// The names of the running activities first seen no more than the stale time ago.
  std::set<std::string> query();

private:
  std::function<double()> clock_;
  std::map<std::string, double> firstSeen_;
  double staleTime_ = 30.0;
};

} }
