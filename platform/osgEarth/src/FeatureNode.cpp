/*
 * Draws a feature's geometry as a closed outline that follows the curve of the earth. The
 * constructor sets up one drawable and fills it through dirty(), which rebuilds vertices, colour
 * and state from the feature and style as they are at that moment. Later changes to either
 * therefore show only after another call to dirty().
 */
#include <osgEarth/FeatureNode>

#include <algorithm>
#include <cmath>
#include <osg/Geode>
#include <osg/Geometry>
#include <osgEarth/GeoPoint>
#include <osgEarth/HorizonClip>

namespace osgEarth {

namespace
{

/// The longitude difference from a to b taken the shorter way round, in -180 to 180.
double shorterDelta(double a, double b)
{
  // fmod keeps the sign and leaves a value within 360 either way, so one correction is enough:
  // from 170 to -170 gives -340, which becomes 20.
  double delta = std::fmod(b - a, 360.0);
  if (delta > 180.0)
    delta -= 360.0;
  else if (delta < -180.0)
    delta += 360.0;
  return delta;
}

/// The world position of a geographic point.
osg::Vec3f world(const SpatialReference* srs, double lon, double lat, double alt)
{
  osg::Vec3d point;
  GeoPoint(srs, lon, lat, alt).toWorld(point);
  return osg::Vec3f(point);
}

}

FeatureNode::FeatureNode(Feature* feature, const Style& style, const GeometryCompilerOptions&, StyleSheet*)
  : feature_(feature),
    style_(style),
    drawable_(new osg::Geometry)
{
  drawable_->setUseDisplayList(false);
  drawable_->setUseVertexBufferObjects(true);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(drawable_.get());
  addChild(geode.get());
  dirty();
}

FeatureNode::~FeatureNode() = default;

const Style& FeatureNode::drawnStyle_() const
{
  // The node's own style wins only if it has a line symbol; otherwise the feature's style is used
  // as a whole, including its horizon clipping.
  return style_.lineSymbol() || !feature_.valid() ? style_ : feature_->style();
}

void FeatureNode::dirty()
{
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  Geometry* geometry = feature_.valid() ? feature_->getGeometry() : nullptr;
  const SpatialReference* srs = feature_.valid() ? feature_->getSRS() : nullptr;
  if (geometry && srs)
  {
    const std::vector<osg::Vec3d>& points = geometry->points();
    for (size_t i = 0; i < points.size(); ++i)
    {
      const osg::Vec3d& from = points[i];
      // The index wraps round, so the last point is joined to the first.
      const osg::Vec3d& to = points[(i + 1) % points.size()];
      const double deltaLon = shorterDelta(from.x(), to.x());
      // Steps span at most one degree in either direction: 2.5 degrees of longitude and 1 of
      // latitude give 3 steps. The minimum of 1 keeps a vertex for coinciding points and avoids
      // dividing by zero.
      const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(deltaLon),
        std::fabs(to.y() - from.y())))));
      // The end point is left out, since the next edge starts with it.
      for (int step = 0; step < steps; ++step)
      {
        const double t = static_cast<double>(step) / steps;
        const double alt = from.z() + t * (to.z() - from.z());
        if (feature_->geoInterp() == GEOINTERP_RHUMB_LINE)
        {
          // The longitude may run past 180, as from 170 to 190, which keeps the edge on the
          // shorter way.
          vertices->push_back(world(srs, from.x() + t * deltaLon, from.y() + t * (to.y() - from.y()), alt));
        }
        else
        {
          // Along the chord between the two ends, lifted back to the surface's height.
          const osg::Vec3d a = world(srs, from.x(), from.y(), 0);
          const osg::Vec3d b = world(srs, to.x(), to.y(), 0);
          osg::Vec3d chord = a + (b - a) * t;
          // The two ends can lie at different distances from the earth's centre, so the radius is
          // interpolated as well.
          const double radius = a.length() + t * (b.length() - a.length());
          chord.normalize();
          vertices->push_back(osg::Vec3f(chord * (radius + alt)));
        }
      }
    }
  }
  osg::ref_ptr<const LineSymbol> line = drawnStyle_().lineSymbol();
  if (!line.valid())
    line = new LineSymbol;
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_OVERALL);
  colors->push_back(line->strokeColor());
  drawable_->setVertexArray(vertices.get());
  drawable_->setColorArray(colors.get());
  // The old primitive set covers the previous vertex count, so it must go before the new one is
  // added.
  drawable_->removePrimitiveSet(0, drawable_->getNumPrimitiveSets());
  drawable_->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, vertices->size()));
  line->applyTo(drawable_->getOrCreateStateSet());
  if (drawnStyle_().getClipToHorizon())
    HorizonClip::apply(getOrCreateStateSet());
  else
    HorizonClip::remove(getStateSet());
  // The vertices were replaced, so the cached bounds no longer fit and culling would use them.
  drawable_->dirtyBound();
}

}
