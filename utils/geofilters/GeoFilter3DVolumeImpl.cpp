/*
 * Tests positions against one oriented box fitted to the vertices on the X-East plane of the
 * reference origin. Vertices are stored as given, and createVolume projects them and fits the box
 * in one step, so the origin must be set before it runs. Adding or clearing vertices drops the
 * valid flag, and until createVolume succeeds again the region test accepts every position.
 */
#include "utils/geofilters/GeoFilter3DVolumeImpl.h"

#include <iostream>
#include "Wml/ContBox3.h"
#include "utils/geofilters/GeoFilter2DPolygonImpl.h"
#include "utils/geofilters/GeoFilterShapeMessages.h"
#include "utils/geofilters/XEastProjection.h"
#include "core/geodesy/CoordinateConverter.h"

namespace UTILS
{

namespace
{

/// The tolerance that lets a face vertex lie up to 1 cm outside an edge line.
constexpr float FACE_TOLERANCE = -0.01f;

Wml::Vector3<double> toWml(const kelCore::Vec3& v)
{
  return Wml::Vector3<double>(v.x(), v.y(), v.z());
}

}

GeoFilter3DVolumeImpl::GeoFilter3DVolumeImpl(const std::string& name)
  : GeoFilter3DVolume(name)
{
}

GeoFilter* GeoFilter3DVolumeImpl::clone() const
{
  return new GeoFilter3DVolumeImpl(*this);
}

bool GeoFilter3DVolumeImpl::areEqual(const GeoFilter* other) const
{
  const auto* volume = dynamic_cast<const GeoFilter3DVolume*>(other);
  return volume && sharedStateEquals_(*volume) && volume->getVertices() == vertices_;
}

void GeoFilter3DVolumeImpl::setOrigin(double lat, double lon, double alt)
{
  converter().setReferenceOrigin(lat, lon, alt);
}

bool GeoFilter3DVolumeImpl::inRegion(double lat, double lon, double alt) const
{
  // Without a valid box every position counts as inside, so passesFilter lets everything pass
  // while the inside-region flag is set and nothing once it is cleared.
  if (!valid_)
    return true;
  return Wml::InBox(toWml(toXEast(converter(), kelCore::Vec3(lat, lon, alt))), box_, 0.0);
}

void GeoFilter3DVolumeImpl::addVertex(double lat, double lon, double alt)
{
  vertices_.emplace_back(lat, lon, alt);
  valid_ = false;
}

std::vector<kelCore::Vec3> GeoFilter3DVolumeImpl::getVertices() const
{
  return vertices_;
}

void GeoFilter3DVolumeImpl::clearVertices()
{
  vertices_.clear();
  valid_ = false;
}

int GeoFilter3DVolumeImpl::validateFace_(size_t begin, size_t end) const
{
  // This temporary polygon must get its origin before the first vertex, because its addVertex
  // drops vertices while there is none.
  GeoFilter2DPolygonImpl face("");
  face.setOrigin(getRefLat(), getRefLon(), 0.0);
  for (size_t i = begin; i < end; ++i)
    face.addVertex(vertices_[i].x(), vertices_[i].y());
  return face.validatePolygon(FACE_TOLERANCE);
}

int GeoFilter3DVolumeImpl::refuse_(int result, const char* message)
{
  valid_ = false;
  std::cerr << message << std::endl;
  return result;
}

int GeoFilter3DVolumeImpl::createVolume()
{
  if (vertices_.size() < 6)
    return refuse_(1, VOLUME_TOO_FEW_VERTICES);
  if (vertices_.size() % 2 != 0)
    return refuse_(2, VOLUME_ODD_VERTEX_COUNT);
  if (!converter().hasReferenceOrigin())
    return refuse_(6, VOLUME_NO_ORIGIN);
  // With 8 vertices half is 4: vertices 0 to 3 form the first face and 4 to 7 the last. The
  // minimum of 6 gives each face the 3 vertices that the polygon check asks for.
  const size_t half = vertices_.size() / 2;
  if (validateFace_(0, half) != 0)
    return refuse_(3, VOLUME_FIRST_FACE_NOT_CONVEX);
  if (validateFace_(half, vertices_.size()) != 0)
    return refuse_(4, VOLUME_LAST_FACE_NOT_CONVEX);

  std::vector<Wml::Vector3<double>> points;
  points.reserve(vertices_.size());
  for (const kelCore::Vec3& vertex : vertices_)
    points.push_back(toWml(toXEast(converter(), vertex)));
  // The points went through the same converter and projection that inRegion uses, so the box and a
  // tested position share one coordinate system.
  box_ = Wml::ContOrientedBox(static_cast<int>(points.size()), points.data());
  valid_ = true;
  return 0;
}

}
