#pragma once

#include "utils/geofilters/GeoFilterInterface.h"

namespace UTILS
{

/// A geo-filter interface that only creates filters: it holds none and refuses to take any.
class FileReaderHelper : public GeoFilterInterface
{
public:
  /// As GeoFilterFactory::createFilter.
  GeoFilter* createFilter(GeoFilter::GeoFilterType_t type) override;
  /// Takes nothing: 1.
  int addFilter(GeoFilter* filter) override;
  /// Does nothing.
  void removeFilter(GeoFilter* filter) override;
  /// Takes nothing: 1.
  int replaceFilter(GeoFilter* oldFilter, GeoFilter* newFilter) override;
  /// Holds nothing: 1.
  int setVisible(GeoFilter* filter, bool visible) override;
  /// Does nothing.
  void clearFilters() override;
  /// Empty.
  std::vector<GeoFilter*> getGeoFilters() const override;
  /// Null.
  GeoFilter* geoFilter(const std::string& name) const override;
  /// Does nothing.
  void addListener(GeoFilterServerListener* listener) override;
  /// Does nothing.
  void removeListener(GeoFilterServerListener* listener) override;
};

}
