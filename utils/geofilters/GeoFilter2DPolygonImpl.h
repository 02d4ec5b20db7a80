#pragma once

#include <vector>
#include "Wml/Vector2.h"
#include "utils/geofilters/GeoFilter2DPolygon.h"

namespace UTILS
{

/**
 * The polygon filter. Vertices are projected onto the X-East tangent plane
 * of the reference origin in force when they are added; validation checks
 * that the projected polygon is convex (every vertex on the inner side of
 * every edge, within the tolerance) and puts the projection in
 * counter-clockwise order, so that a position is tested by a binary search
 * in O(log n). Positions more than 1.5 equatorial radii off the plane (on the
 * far side of the earth) are never in the polygon.
 */
class GeoFilter2DPolygonImpl : public GeoFilter2DPolygon
{
public:
  explicit GeoFilter2DPolygonImpl(const std::string& name);

  GeoFilter* clone() const override;
  bool areEqual(const GeoFilter* other) const override;
  /// Sets (lat, lon, 0): the altitude is not used.
  void setOrigin(double lat, double lon, double alt) override;
  bool inRegion(double lat, double lon, double alt) const override;
  void addVertex(double lat, double lon) override;
  std::vector<kelCore::Vec3> getVertices() const override;
  void clearVertices() override;
  int validatePolygon(float tolerance) override;
  bool areVerticesClockwise() const override;

private:
  std::vector<kelCore::Vec3> vertices_;
  /// The X-East vertices, in the order given, or in the reverse order once a validation found them clockwise.
  std::vector<Wml::Vector2<double>> projected_;
  bool valid_ = false;
  bool clockwise_ = false;
  /// Whether projected_ runs in the reverse of the order given.
  bool reversed_ = false;
};

}
