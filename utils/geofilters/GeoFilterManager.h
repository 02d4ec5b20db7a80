#pragma once

#include <string>
#include <vector>

namespace UTILS
{

class GeoFilter;
class GeoFilterManagerListener;

/**
 * Holds geo-filters under unique names and announces every change to its
 * listeners. Results are 0 for success and 1 for refusal; a filter that was
 * not taken stays the caller's.
 */
class GeoFilterManager
{
public:
  virtual ~GeoFilterManager() = default;
  /// Takes the filter under its cleaned name; 1 for a null filter or a name that is empty or taken.
  virtual int addFilter(GeoFilter* filter) = 0;
  /// Removes and deletes the filter (deleted also when it was not held); a null filter is ignored.
  virtual void removeFilter(GeoFilter* filter) = 0;
  /// Puts newFilter in oldFilter's place and deletes oldFilter; 1 when newFilter was not taken.
  virtual int replaceFilter(GeoFilter* oldFilter, GeoFilter* newFilter) = 0;
  /// Shows or hides a held filter; 1 for a filter that is not held.
  virtual int setVisible(GeoFilter* filter, bool visible) = 0;
  /// Adds a listener (not owned); the same one may be added twice.
  virtual void addListener(GeoFilterManagerListener* listener) = 0;
  /// Removes the first entry of the listener.
  virtual void removeListener(GeoFilterManagerListener* listener) = 0;
  /// Removes and deletes every filter.
  virtual void clearFilters() = 0;
  /// The held filters in the order taken; they stay the manager's.
  virtual std::vector<GeoFilter*> getGeoFilters() const = 0;
  /// The first held filter with exactly this name, or null.
  virtual GeoFilter* geoFilter(const std::string& name) const = 0;
};

}
