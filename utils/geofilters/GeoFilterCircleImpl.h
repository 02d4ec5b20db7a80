#pragma once

#include "utils/geofilters/GeoFilterCircle.h"

namespace UTILS
{

/**
 * The circle filter: a position lies in the circle when its geodesic
 * distance from the reference origin at altitude 0, by Sodano's inverse
 * method on WGS-84, is at most the radius.
 */
class GeoFilterCircleImpl : public GeoFilterCircle
{
public:
  explicit GeoFilterCircleImpl(const std::string& name);

  GeoFilter* clone() const override;
  bool areEqual(const GeoFilter* other) const override;
  /// Sets (lat, lon, 0): the altitude is not used.
  void setOrigin(double lat, double lon, double alt) override;
  bool inRegion(double lat, double lon, double alt) const override;
  void setRadius(double radius) override;
  double getRadius() const override;

private:
  double radius_ = 0.0;
};

}
