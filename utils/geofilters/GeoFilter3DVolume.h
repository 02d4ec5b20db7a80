#pragma once

#include <vector>
#include "utils/geofilters/GeoFilterAdapter.h"
#include "core/geodesy/Vec3.h"

namespace UTILS
{

/**
 * A volume between two faces: the first half of the vertices is one face, the
 * second half the other, vertex k of each half belonging together. Positions
 * are tested against the oriented box fitted to all vertices.
 */
class GeoFilter3DVolume : public GeoFilterAdapter
{
public:
  explicit GeoFilter3DVolume(const std::string& name) : GeoFilterAdapter(VOLUME_3D, name) {}

  /// Appends the vertex (lat, lon, alt); the volume is invalid until created again.
  virtual void addVertex(double lat, double lon, double alt) = 0;
  /// The vertices in the order added.
  virtual std::vector<kelCore::Vec3> getVertices() const = 0;
  /// Removes every vertex; the volume is invalid until created again.
  virtual void clearVertices() = 0;
  /// Makes the volume usable: 0 when valid; 1 fewer than 6 vertices, 2 an odd count, 6 no reference origin,
  /// 3 or 4 when the first or the last face is not convex.
  virtual int createVolume() = 0;
};

}
