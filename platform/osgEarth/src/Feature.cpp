/*
 * Keeps a feature's geometry, spatial reference, style and identifier as given.
 */
#include <osgEarth/Feature>

namespace osgEarth {

Feature::Feature(Geometry* geometry, const SpatialReference* srs, const Style& style, FeatureID fid)
  : geometry_(geometry),
    srs_(srs),
    style_(style),
    fid_(fid)
{
}

Feature::~Feature() = default;

}
