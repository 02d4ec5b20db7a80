#include "utils/geofilters/GeoFilter2DPolygonImpl.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include "Wml/ContPointInPolygon2.h"
#include "Wml/ConvexHull2.h"
#include "Wml/ConvexPolygon2.h"
#include "utils/geofilters/GeoFilterShapeMessages.h"
#include "utils/geofilters/XEastProjection.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"

namespace UTILS
{

namespace
{

/// Positions farther than this off the tangent plane (1.5 equatorial radii, m) lie on the far side of the earth.
constexpr double FAR_SIDE_DISTANCE = 1.5 * kelCore::WGS_A;

/// Twice the signed area of the outline, positive when it runs counter-clockwise.
double signedArea(const std::vector<Wml::Vector2<double>>& outline)
{
  double area = 0.0;
  for (size_t i = 1; i + 1 < outline.size(); ++i)
    area += (outline[i] - outline[0]).Kross(outline[i + 1] - outline[0]);
  return area;
}

}

GeoFilter2DPolygonImpl::GeoFilter2DPolygonImpl(const std::string& name)
  : GeoFilter2DPolygon(name)
{
}

GeoFilter* GeoFilter2DPolygonImpl::clone() const
{
  return new GeoFilter2DPolygonImpl(*this);
}

bool GeoFilter2DPolygonImpl::areEqual(const GeoFilter* other) const
{
  const auto* polygon = dynamic_cast<const GeoFilter2DPolygon*>(other);
  return polygon && sharedStateEquals_(*polygon) && polygon->getVertices() == vertices_;
}

void GeoFilter2DPolygonImpl::setOrigin(double lat, double lon, double /*alt*/)
{
  converter().setReferenceOrigin(lat, lon, 0.0);
}

bool GeoFilter2DPolygonImpl::inRegion(double lat, double lon, double /*alt*/) const
{
  if (!valid_)
    return true;
  const kelCore::Vec3 xEast = toXEast(converter(), kelCore::Vec3(lat, lon, 0.0));
  if (std::fabs(xEast.z()) > FAR_SIDE_DISTANCE)
    return false;
  return Wml::PointInConvexOrderLogN(static_cast<int>(projected_.size()), projected_.data(), xEast.x(), xEast.y());
}

void GeoFilter2DPolygonImpl::addVertex(double lat, double lon)
{
  if (!converter().hasReferenceOrigin())
  {
    valid_ = false;
    std::cerr << POLYGON_NO_ORIGIN << std::endl;
    return;
  }
  vertices_.emplace_back(lat, lon, 0.0);
  const kelCore::Vec3 xEast = toXEast(converter(), vertices_.back());
  // The last vertex given comes first in the reverse order.
  projected_.emplace(reversed_ ? projected_.begin() : projected_.end(), xEast.x(), xEast.y());
  valid_ = false;
}

std::vector<kelCore::Vec3> GeoFilter2DPolygonImpl::getVertices() const
{
  return vertices_;
}

void GeoFilter2DPolygonImpl::clearVertices()
{
  vertices_.clear();
  projected_.clear();
  valid_ = false;
  clockwise_ = false;
  reversed_ = false;
}

int GeoFilter2DPolygonImpl::validatePolygon(float tolerance)
{
  // The sense of rotation is that of the vertices as given, also when an earlier validation reversed them.
  if (reversed_)
  {
    std::reverse(projected_.begin(), projected_.end());
    reversed_ = false;
  }
  if (projected_.size() < 3)
  {
    valid_ = false;
    std::cerr << POLYGON_TOO_FEW_VERTICES << std::endl;
    return 1;
  }
  valid_ = Wml::ConvexPolygon2<double>(projected_).ValidateHalfSpaceProperty(tolerance);
  if (!valid_)
  {
    std::cerr << POLYGON_NOT_CONVEX << std::endl;
    return 2;
  }
  // The sense of rotation from the first three vertices. Three on a line cannot tell it: the signed area of the
  // whole outline does, as the point test needs the outline counter-clockwise; only an outline without area
  // keeps the previous answer.
  const Wml::Vector2<double> a = projected_[2] - projected_[1];
  const Wml::Vector2<double> b = projected_[0] - projected_[1];
  const double c = a.Kross(b);
  const bool collinear =
    !(c * c - Wml::ConvexHull2<double>::COLLINEAR_EPSILON * a.SquaredLength() * b.SquaredLength() > 0.0);
  if (!collinear)
    clockwise_ = c < 0.0;
  else if (const double area = signedArea(projected_); area != 0.0)
    clockwise_ = area < 0.0;
  if (clockwise_)
  {
    std::reverse(projected_.begin(), projected_.end());
    reversed_ = true;
  }
  return 0;
}

bool GeoFilter2DPolygonImpl::areVerticesClockwise() const
{
  return clockwise_;
}

}
