#pragma once

#include <vector>
#include "Wml/Box3.h"
#include "utils/geofilters/GeoFilter3DVolume.h"

namespace UTILS
{

/**
 * The volume filter. createVolume checks both faces as convex polygons on
 * the tangent plane of the origin (within 1 cm) and reduces the vertices to
 * one oriented box on the X-East plane: its axes are the principal axes of
 * the vertices, and it spans them exactly. A position is in the region when
 * it lies in that box, which may hold positions outside the prism between the
 * two faces. A test costs one conversion and three dot products.
 */
class GeoFilter3DVolumeImpl : public GeoFilter3DVolume
{
public:
  explicit GeoFilter3DVolumeImpl(const std::string& name);

  GeoFilter* clone() const override;
  bool areEqual(const GeoFilter* other) const override;
  void setOrigin(double lat, double lon, double alt) override;
  bool inRegion(double lat, double lon, double alt) const override;
  void addVertex(double lat, double lon, double alt) override;
  std::vector<kelCore::Vec3> getVertices() const override;
  void clearVertices() override;
  int createVolume() override;

private:
  /// Validates the face made of vertices [begin, end) as a polygon around the origin; 0 when convex.
  int validateFace_(size_t begin, size_t end) const;
  /// Clears the valid flag, writes the message and returns the result.
  int refuse_(int result, const char* message);

  std::vector<kelCore::Vec3> vertices_;
  Wml::Box3<double> box_;
  bool valid_ = false;
};

}
