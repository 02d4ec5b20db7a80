/*
 * Maps a shape type to a new concrete filter and leaves its name empty, so the caller must name it
 * before a manager takes it.
 */
#include "utils/geofilters/GeoFilterFactory.h"

#include "utils/geofilters/GeoFilter2DPolygonImpl.h"
#include "utils/geofilters/GeoFilter3DVolumeImpl.h"
#include "utils/geofilters/GeoFilterCircleImpl.h"

namespace UTILS
{

namespace
{

/// The radius of a new circle (m).
constexpr double DEFAULT_CIRCLE_RADIUS = 10000.0;

}

GeoFilter* GeoFilterFactory::createFilter(GeoFilter::GeoFilterType_t type)
{
  switch (type)
  {
  case GeoFilter::CIRCLE:
  {
    auto* circle = new GeoFilterCircleImpl("");
    circle->setRadius(DEFAULT_CIRCLE_RADIUS);
    return circle;
  }
  case GeoFilter::POLYGON_2D:
    return new GeoFilter2DPolygonImpl("");
  case GeoFilter::VOLUME_3D:
    return new GeoFilter3DVolumeImpl("");
  }
  // An integer cast to the type that matches no case ends here.
  return nullptr;
}

}
