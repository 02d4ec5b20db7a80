#pragma once

#include <vector>
#include "utils/geofilters/GeoFilterAdapter.h"
#include "core/geodesy/Vec3.h"

namespace UTILS
{

/// A convex polygon on the tangent plane of the reference origin; the altitude of a position is not used.
class GeoFilter2DPolygon : public GeoFilterAdapter
{
public:
  explicit GeoFilter2DPolygon(const std::string& name) : GeoFilterAdapter(POLYGON_2D, name) {}

  /// Appends the vertex (lat, lon); needs the reference origin first, else the vertex is dropped.
  virtual void addVertex(double lat, double lon) = 0;
  /// The vertices (lat, lon, 0) in the order added.
  virtual std::vector<kelCore::Vec3> getVertices() const = 0;
  /// Removes every vertex; the polygon is invalid until validated again.
  virtual void clearVertices() = 0;
  /// Makes the polygon usable: 0 when it is convex within the tolerance (m, negative lets vertices lie that far
  /// outside an edge), 1 with fewer than 3 vertices, 2 when not convex.
  virtual int validatePolygon(float tolerance) = 0;
  /// True when the last validation found the vertices in clockwise order.
  virtual bool areVerticesClockwise() const = 0;
};

}
