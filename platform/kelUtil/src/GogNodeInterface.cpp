/*
 * Builds the scene graph of one shape: a transform holding a geode with a single geometry of lines
 * or points. The constructor picks the frame in which the vertices are kept. A shape that follows
 * its host keeps its raw offsets and is moved by setHostFrame, while another is placed once from
 * geocentric positions. The object also keeps its own copy of the shape, so that later colour
 * changes are there when the shape is written out. A shape without points gets no geometry, and
 * the colour setters allow for that.
 */
#include "kelUtil/GogNodeInterface.h"

#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Point>
#include <osgEarth/Color>
#include <osgEarth/LineSymbol>
#include "kelVis/GOG/Utils.h"
#include "kelVis/Math.h"

namespace kelVis { namespace GOG {

namespace
{

/// The geocentric position of a shape's point.
osg::Vec3d worldOf(const kelUtil::GogShape& shape, const kelUtil::GogShape::Point& p)
{
  static const osg::EllipsoidModel wgs84;
  if (shape.relative)
  {
    // The point is an offset along the east, north and up axes at the reference point, whose x is
    // latitude and y longitude in degrees. OSG multiplies row vectors, so the point stands left of
    // the matrix.
    osg::Matrixd enu;
    wgs84.computeLocalToWorldTransformFromLatLongHeight(osg::DegreesToRadians(shape.referencePoint.x),
                                                        osg::DegreesToRadians(shape.referencePoint.y),
                                                        shape.referencePoint.z, enu);
    return osg::Vec3d(p.x, p.y, p.z) * enu;
  }
  osg::Vec3d world;
  wgs84.convertLatLongHeightToXYZ(osg::DegreesToRadians(p.x), osg::DegreesToRadians(p.y), p.z, world.x(),
                                  world.y(), world.z());
  return world;
}

}

GogNodeInterface::GogNodeInterface(const kelUtil::GogShape& shape, bool followsHost)
  : shape_(shape), followsHost_(followsHost), frame_(new osg::MatrixTransform)
{
  if (shape_.points.empty())
    return;
  // The vertices are floats, which near the earth's surface, some 6.4 million metres from its
  // centre, are half a metre apart. Taking the first point out of them, and putting it back in the
  // double matrix, keeps the detail of the shape.
  const osg::Vec3d origin = followsHost_ ? osg::Vec3d() : worldOf(shape_, shape_.points.front());
  // This frame holds only until the first setHostFrame replaces it.
  if (followsHost_)
    frame_->setMatrix(kelVis::Math::localToWorld(worldOf(shape_, kelUtil::GogShape::Point())));
  else
    frame_->setMatrix(osg::Matrixd::translate(origin));

  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (const kelUtil::GogShape::Point& p : shape_.points)
    vertices->push_back(followsHost_ ? osg::Vec3d(p.x, p.y, p.z) : worldOf(shape_, p) - origin);
  geometry_ = new osg::Geometry;
  geometry_->setUseVertexBufferObjects(true);
  geometry_->setVertexArray(vertices.get());
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_OVERALL);
  colors->push_back(osgEarth::Color(shape_.lineColor, osgEarth::Color::ABGR));
  geometry_->setColorArray(colors.get());
  // A strip needs two vertices, so a line of one point is drawn as a point and takes pointSize
  // instead of lineWidth.
  const bool line = shape_.type == kelUtil::GogShape::LINE && shape_.points.size() > 1;
  geometry_->addPrimitiveSet(new osg::DrawArrays(line ? GL_LINE_STRIP : GL_POINTS, 0, vertices->size()));

  osg::StateSet* state = geometry_->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
  // Colours may become translucent later (setLineColor).
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
  if (line)
  {
    osg::ref_ptr<osgEarth::LineSymbol> stroke = new osgEarth::LineSymbol;
    stroke->setStrokeWidth(shape_.lineWidth);
    stroke->setStrokeStipplePattern(Utils::getStippleFromLineStyle(shape_.lineStyle));
    stroke->applyTo(state);
  }
  else
    state->setAttributeAndModes(new osg::Point(shape_.pointSize));
  if (!shape_.depthBuffer)
  {
    // Over everything drawn before it.
    state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    // Bin 20 comes after the default bin 0 and the transparent bin 10.
    state->setRenderBinDetails(20, "RenderBin");
  }

  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(geometry_.get());
  frame_->addChild(geode.get());
  if (!line)
  {
    // Points have no extent: small-feature culling would drop them.
    for (osg::Node* node : {static_cast<osg::Node*>(frame_.get()), static_cast<osg::Node*>(geode.get()),
                            static_cast<osg::Node*>(geometry_.get())})
      node->setCullingActive(false);
  }
}

GogNodeInterface::~GogNodeInterface() = default;

void GogNodeInterface::setLineColor(const osg::Vec4f& color)
{
  // Keeps the stored shape in step with what is drawn, even when there is no geometry.
  shape_.lineColor = osgEarth::Color(color).asABGR();
  if (!geometry_.valid())
    return;
  osg::Vec4Array* colors = static_cast<osg::Vec4Array*>(geometry_->getColorArray());
  (*colors)[0] = color;
  // Without this the changed colour would not be uploaded to the buffer object again.
  colors->dirty();
}

void GogNodeInterface::setFillColor(const osg::Vec4f& color)
{
  // Only the stored shape changes, because the geometry consists of lines or points.
  shape_.fillColor = osgEarth::Color(color).asABGR();
}

void GogNodeInterface::setHostFrame(const osg::Matrixd& frame)
{
  // The vertices of other shapes are relative to their own first point, so a host frame would
  // misplace them.
  if (followsHost_)
    frame_->setMatrix(frame);
}

} }
