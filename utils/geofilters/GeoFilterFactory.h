#pragma once

#include "utils/geofilters/GeoFilter.h"

namespace UTILS
{

/// Makes empty filters of each shape.
class GeoFilterFactory
{
public:
  /// A new unnamed filter of the type, owned by the caller: a circle of radius 10000 m, a polygon or a volume
  /// without vertices; null for any other type.
  static GeoFilter* createFilter(GeoFilter::GeoFilterType_t type);
};

}
