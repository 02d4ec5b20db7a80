/*
 * Builds circles as rings of points in the plane of the centre's x and y, with its z throughout.
 */
#include <osgEarth/GeometryFactory>

#include <algorithm>
#include <cmath>

namespace osgEarth {

namespace
{
/// Chord length, in metres, that the automatic segment count aims at.
constexpr double AUTO_SEGMENT_LENGTH = 100.0;
constexpr unsigned MIN_AUTO_SEGMENTS = 8;
constexpr unsigned MAX_AUTO_SEGMENTS = 360;
}

// Starts at +x and does not repeat the first point at the end. A given geometry is emptied and
// reused, otherwise a new one is returned.
Geometry* GeometryFactory::createCircle(const osg::Vec3d& center, const Distance& radius, unsigned numSegments,
                                        Geometry* geomToUse) const
{
  const double metres = radius.as(Units::METERS);
  if (numSegments == 0)
  {
    const double perimeter = 2.0 * M_PI * std::abs(metres);
    const double wanted = std::isfinite(perimeter) ? std::ceil(perimeter / AUTO_SEGMENT_LENGTH) : MAX_AUTO_SEGMENTS;
    // Clamped before the cast, so huge values cannot overflow: a radius of 1000 m gives 63
    // segments, 100 m gives 7, raised to 8.
    numSegments = static_cast<unsigned>(std::clamp(wanted, double(MIN_AUTO_SEGMENTS), double(MAX_AUTO_SEGMENTS)));
  }
  Geometry* geometry = geomToUse ? geomToUse : new Geometry;
  std::vector<osg::Vec3d>& points = geometry->points();
  points.clear();
  points.reserve(numSegments);
  for (unsigned i = 0; i < numSegments; ++i)
  {
    const double angle = 2.0 * M_PI * i / numSegments;
    points.emplace_back(center.x() + metres * std::cos(angle), center.y() + metres * std::sin(angle), center.z());
  }
  return geometry;
}

}
