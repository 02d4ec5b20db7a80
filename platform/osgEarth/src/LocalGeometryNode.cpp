/*
 * Draws a geometry as a closed outline around a geographic position. Its points are offsets in a
 * local east-north-up frame, and a transform carries that frame to the world. A change of geometry
 * or style rebuilds the drawable's arrays and state, while a change of position touches just the
 * matrix. Horizon clipping goes on the node's own state set, apart from the line state on the
 * drawable.
 */
#include <osgEarth/LocalGeometryNode>

#include <cmath>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osgEarth/HorizonClip>

namespace osgEarth {

namespace
{
/// The east-north-up frame at a geographic point, placed at that point.
osg::Matrixd localToWorld(const GeoPoint& position)
{
  osg::Vec3d origin;
  position.toWorld(origin);
  // The position must be in degrees, with longitude in x and latitude in y. At 0, 0 the axes come
  // out as east (0, 1, 0), north (0, 0, 1) and up (1, 0, 0).
  const double lon = osg::DegreesToRadians(position.x());
  const double lat = osg::DegreesToRadians(position.y());
  const osg::Vec3d east(-std::sin(lon), std::cos(lon), 0.0);
  const osg::Vec3d north(-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat));
  const osg::Vec3d up(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
  // OSG multiplies row vectors from the left, so the axes are the rows and the origin is the last
  // row. A local point (0, 0, 5) thus lands 5 units above the position.
  return osg::Matrixd(east.x(), east.y(), east.z(), 0.0,
                      north.x(), north.y(), north.z(), 0.0,
                      up.x(), up.y(), up.z(), 0.0,
                      origin.x(), origin.y(), origin.z(), 1.0);
}
}

LocalGeometryNode::LocalGeometryNode(Geometry* geometry, const Style& style)
  : geometry_(geometry),
    style_(style),
    transform_(new osg::MatrixTransform),
    drawable_(new osg::Geometry)
{
  drawable_->setUseDisplayList(false);
  drawable_->setUseVertexBufferObjects(true);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(drawable_.get());
  transform_->addChild(geode.get());
  addChild(transform_.get());
  // Must come last, as it fills the drawable made above.
  rebuild_();
}

LocalGeometryNode::~LocalGeometryNode() = default;

// The points are copied during the rebuild, so later edits to the geometry show only after another
// call here or to setStyle.
void LocalGeometryNode::setGeometry(Geometry* geometry)
{
  geometry_ = geometry;
  rebuild_();
}

void LocalGeometryNode::setStyle(const Style& style)
{
  style_ = style;
  rebuild_();
}

// An invalid position is refused and the previous one stays in force.
bool LocalGeometryNode::setPosition(const GeoPoint& position)
{
  if (!position.isValid())
    return false;
  position_ = position;
  transform_->setMatrix(localToWorld(position_));
  return true;
}

void LocalGeometryNode::rebuild_()
{
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  if (geometry_.valid())
  {
    for (const osg::Vec3d& point : geometry_->points())
      vertices->push_back(osg::Vec3f(point));
  }
  osg::ref_ptr<const LineSymbol> line = style_.lineSymbol();
  // Without a line symbol the defaults of a new one apply, so the outline is still drawn.
  if (!line.valid())
    line = new LineSymbol;
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_OVERALL);
  colors->push_back(line->strokeColor());
  drawable_->setVertexArray(vertices.get());
  drawable_->setColorArray(colors.get());
  // The old primitive set has to go, or it would be drawn as well, with a count that may exceed
  // the new vertices.
  drawable_->removePrimitiveSet(0, drawable_->getNumPrimitiveSets());
  drawable_->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, vertices->size()));
  line->applyTo(drawable_->getOrCreateStateSet());
  if (style_.getClipToHorizon())
    HorizonClip::apply(getOrCreateStateSet());
  else
    HorizonClip::remove(getStateSet());
  drawable_->dirtyBound();
}

}
