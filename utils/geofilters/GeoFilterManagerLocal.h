#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>
#include "utils/geofilters/GeoFilterManager.h"

namespace UTILS
{

/**
 * The host's geo-filter manager. It owns the filters it holds, in the order
 * it took them, and keeps their names unique. Names are cleaned when a filter
 * is taken: semicolons, double quotes, carriage returns and line feeds are
 * removed, then white space is cut from both ends and back slashes from the
 * end, so that every held name can be written to the
 * geo-filter file and read back unchanged. Every change reaches the listeners
 * synchronously, in the order they were added; a listener must not change the
 * manager or its listeners while it is told. Not thread-safe: one thread (the
 * GUI thread in the host) makes every call.
 */
class GeoFilterManagerLocal : public GeoFilterManager
{
public:
  GeoFilterManagerLocal() = default;
  /// Clears the filters, telling the listeners still registered.
  ~GeoFilterManagerLocal() override;
  GeoFilterManagerLocal(const GeoFilterManagerLocal&) = delete;
  GeoFilterManagerLocal& operator=(const GeoFilterManagerLocal&) = delete;

  int addFilter(GeoFilter* filter) override;
  /// The name leaves the set of names unless a held filter has it; the filter is deleted either way.
  void removeFilter(GeoFilter* filter) override;
  /// The new name is cleaned; 1, newFilter untouched and still the caller's, when a pointer is null, the cleaned
  /// name is empty, it differs from the old name and is taken, or oldFilter is not held (oldFilter is deleted
  /// then). Replacing a held filter by itself only announces filterUpdated.
  int replaceFilter(GeoFilter* oldFilter, GeoFilter* newFilter) override;
  int setVisible(GeoFilter* filter, bool visible) override;
  void addListener(GeoFilterManagerListener* listener) override;
  void removeListener(GeoFilterManagerListener* listener) override;
  void clearFilters() override;
  std::vector<GeoFilter*> getGeoFilters() const override;
  GeoFilter* geoFilter(const std::string& name) const override;

  /// The name as the manager stores it (see the class comment).
  static std::string cleanName(const std::string& name);

private:
  /// The entry holding the filter, or the end.
  std::vector<std::unique_ptr<GeoFilter>>::iterator held_(const GeoFilter* filter);
  bool holds_(const GeoFilter* filter) const;
  template <typename Announcement>
  void announce_(Announcement announcement) const;

  std::vector<std::unique_ptr<GeoFilter>> filters_;
  std::vector<GeoFilterManagerListener*> listeners_;
  std::set<std::string> names_;
};

}
