#pragma once

#include "utils/geofilters/GeoFilterAdapter.h"

namespace UTILS
{

/// A circle on the ellipsoid around the reference origin; the altitude of a position is not used.
class GeoFilterCircle : public GeoFilterAdapter
{
public:
  explicit GeoFilterCircle(const std::string& name) : GeoFilterAdapter(CIRCLE, name) {}

  /// Replaces the radius (m); 0 or less makes every position lie in the circle.
  virtual void setRadius(double radius) = 0;
  /// The radius (m).
  virtual double getRadius() const = 0;
};

}
