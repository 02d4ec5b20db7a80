#pragma once

#include <set>
#include "utils/geofilters/GeoFilterSerializer.h"

namespace UTILS
{

/// The geo-filter writer that writes a given set of filters as disabled.
class ExternalEnableStateSerializer : public GeoFilterSerializer
{
public:
  /// Keeps a copy of the set of filters to write as disabled.
  explicit ExternalEnableStateSerializer(const std::set<const GeoFilter*>& disabled);

protected:
  /// False for a filter of the set, true for any other.
  bool enableState_(const GeoFilter* filter) const override;

private:
  std::set<const GeoFilter*> disabled_;
};

}
