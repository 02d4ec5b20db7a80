#pragma once

#include <string>
#include <vector>
#include "utils/geofilters/GeoFilter.h"

namespace UTILS
{

class GeoFilterServerListener;

/// The geo-filter service: the manager's operations, a filter factory and listeners of the service.
class GeoFilterInterface
{
public:
  virtual ~GeoFilterInterface() = default;
  /// A new unnamed filter of the type, owned by the caller; null for an unknown type.
  virtual GeoFilter* createFilter(GeoFilter::GeoFilterType_t type) = 0;
  /// As GeoFilterManager::addFilter.
  virtual int addFilter(GeoFilter* filter) = 0;
  /// As GeoFilterManager::removeFilter.
  virtual void removeFilter(GeoFilter* filter) = 0;
  /// As GeoFilterManager::replaceFilter.
  virtual int replaceFilter(GeoFilter* oldFilter, GeoFilter* newFilter) = 0;
  /// As GeoFilterManager::setVisible.
  virtual int setVisible(GeoFilter* filter, bool visible) = 0;
  /// As GeoFilterManager::clearFilters.
  virtual void clearFilters() = 0;
  /// As GeoFilterManager::getGeoFilters.
  virtual std::vector<GeoFilter*> getGeoFilters() const = 0;
  /// As GeoFilterManager::geoFilter.
  virtual GeoFilter* geoFilter(const std::string& name) const = 0;
  /// Adds a listener of the service (not owned).
  virtual void addListener(GeoFilterServerListener* listener) = 0;
  /// Removes the first entry of the listener.
  virtual void removeListener(GeoFilterServerListener* listener) = 0;
};

}
