#include "kelUtil/GogObject.h"

#include <cmath>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/MatrixTransform>
#include <osg/Point>
#include "kelVis/Math.h"

namespace kelUtil
{

namespace
{

/// Stipple patterns of the line styles (solid, dashed, dotted), with repeat factor 1.
const unsigned short stipplePatterns[] = {0xFFFF, 0xFF00, 0xAAAA};

/// The geocentric position of a shape's point.
osg::Vec3d worldOf(const GogShape& shape, const GogShape::Point& p)
{
  static const osg::EllipsoidModel wgs84;
  if (shape.relative)
  {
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

/// One shape: a transform to its first point over the geometry of its points. A shape that follows
/// its host keeps its points in its own frame (east, north, up of the reference point until the
/// host is placed).
osg::ref_ptr<osg::Node> shapeNode(const GogShape& shape, bool followsHost)
{
  osg::ref_ptr<osg::MatrixTransform> frame = new osg::MatrixTransform;
  if (shape.points.empty())
    return frame;
  const osg::Vec3d origin = followsHost ? osg::Vec3d() : worldOf(shape, shape.points.front());
  if (followsHost)
    frame->setMatrix(kelVis::Math::localToWorld(worldOf(shape, GogShape::Point())));
  else
    frame->setMatrix(osg::Matrixd::translate(origin));

  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (const GogShape::Point& p : shape.points)
    vertices->push_back(followsHost ? osg::Vec3d(p.x, p.y, p.z) : worldOf(shape, p) - origin);
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setUseVertexBufferObjects(true);
  geometry->setVertexArray(vertices.get());
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_OVERALL);
  colors->push_back(GogObject::toVec4(shape.lineColor));
  geometry->setColorArray(colors.get());
  const bool line = shape.type == GogShape::LINE && shape.points.size() > 1;
  geometry->addPrimitiveSet(new osg::DrawArrays(line ? GL_LINE_STRIP : GL_POINTS, 0, vertices->size()));

  osg::StateSet* state = geometry->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
  // Colours may become translucent later (setLineColor).
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
  if (line)
  {
    state->setAttributeAndModes(new osg::LineWidth(shape.lineWidth));
    if (shape.lineStyle != GogShape::SOLID)
      state->setAttributeAndModes(new osg::LineStipple(1, stipplePatterns[shape.lineStyle]));
  }
  else
    state->setAttributeAndModes(new osg::Point(shape.pointSize));
  if (!shape.depthBuffer)
  {
    // Over everything drawn before it.
    state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state->setRenderBinDetails(20, "RenderBin");
  }

  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(geometry.get());
  frame->addChild(geode.get());
  if (!line)
  {
    // Points have no extent: small-feature culling would drop them.
    for (osg::Node* node : {static_cast<osg::Node*>(frame.get()), static_cast<osg::Node*>(geode.get()),
                            static_cast<osg::Node*>(geometry.get())})
      node->setCullingActive(false);
  }
  return frame;
}

/// The geometry of a shape node built by shapeNode, or null.
osg::Geometry* geometryOf(osg::Node* node)
{
  osg::Group* frame = node->asGroup();
  if (!frame || frame->getNumChildren() == 0)
    return nullptr;
  osg::Geode* geode = frame->getChild(0)->asGeode();
  return geode && geode->getNumDrawables() ? geode->getDrawable(0)->asGeometry() : nullptr;
}

uint8_t byteOf(float component)
{
  return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, component)) * 255.0f));
}

}

GogObject::GogObject(const std::string& fileName, uint64_t hostId, const std::vector<GogShape>& shapes)
  : fileName_(fileName), hostId_(hostId), shapes_(shapes), node_(new osg::Switch)
{
  node_->setName(fileName);
  for (const GogShape& shape : shapes_)
    node_->addChild(shapeNode(shape, followsHost_(shape)).get(), true);
}

bool GogObject::followsHost_(const GogShape& shape) const
{
  return hostId_ != 0 && shape.relative;
}

void GogObject::followHost(const osg::Vec3d& ecef, const osg::Vec3d& orientation)
{
  double angles[3];
  for (int i = 0; i < 3; ++i)
    angles[i] = (follow_[i] ? orientation[i] : 0.0) + osg::DegreesToRadians(offsets_[i]);
  const osg::Matrixd frame =
    osg::Matrixd::rotate(kelVis::Math::eulerRadToQuat(angles[0], angles[1], angles[2])) * kelVis::Math::localToWorld(ecef);
  for (unsigned i = 0; i < node_->getNumChildren(); ++i)
    if (followsHost_(shapes_[i]))
      static_cast<osg::MatrixTransform*>(node_->getChild(i))->setMatrix(frame);
}

GogObject::~GogObject() = default;

void GogObject::setVisible(bool visible)
{
  if (visible)
    node_->setAllChildrenOn();
  else
    node_->setAllChildrenOff();
}

bool GogObject::isVisible() const
{
  return node_->getNumChildren() == 0 ? node_->getNewChildDefaultValue() : node_->getValue(0);
}

void GogObject::setLineColor(const osg::Vec4f& color)
{
  for (GogShape& shape : shapes_)
    shape.lineColor = toAbgr(color);
  for (unsigned i = 0; i < node_->getNumChildren(); ++i)
    if (osg::Geometry* geometry = geometryOf(node_->getChild(i)))
    {
      osg::Vec4Array* colors = static_cast<osg::Vec4Array*>(geometry->getColorArray());
      (*colors)[0] = color;
      colors->dirty();
    }
}

void GogObject::setFillColor(const osg::Vec4f& color)
{
  for (GogShape& shape : shapes_)
    shape.fillColor = toAbgr(color);
}

int GogObject::setOrientationOffsets(bool followYaw, bool followPitch, bool followRoll, const osg::Vec3d& offsets)
{
  follow_[0] = followYaw;
  follow_[1] = followPitch;
  follow_[2] = followRoll;
  offsets_ = offsets;
  return 0;
}

int GogObject::getOrientationOffsets(bool& followYaw, bool& followPitch, bool& followRoll, osg::Vec3d& offsets) const
{
  followYaw = follow_[0];
  followPitch = follow_[1];
  followRoll = follow_[2];
  offsets = offsets_;
  return 0;
}

void GogObject::serialize(std::ostream& out) const
{
  for (const GogShape& shape : shapes_)
    shape.write(out);
}

osg::Vec4f GogObject::toVec4(uint32_t abgr)
{
  return osg::Vec4f((abgr & 0xFF) / 255.0f, ((abgr >> 8) & 0xFF) / 255.0f, ((abgr >> 16) & 0xFF) / 255.0f,
                    ((abgr >> 24) & 0xFF) / 255.0f);
}

uint32_t GogObject::toAbgr(const osg::Vec4f& color)
{
  return static_cast<uint32_t>(byteOf(color.a())) << 24 | static_cast<uint32_t>(byteOf(color.b())) << 16 |
         static_cast<uint32_t>(byteOf(color.g())) << 8 | byteOf(color.r());
}

}
