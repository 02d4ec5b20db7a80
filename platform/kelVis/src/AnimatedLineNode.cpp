/*
 * Draws two stippled lines over each other between two end points and makes them crawl by rotating
 * their bit patterns with simulation time. The ends come either from a pair of locators, read
 * again at each update, or from fixed coordinates turned into ECEF once. The node's matrix carries
 * the large ECEF position, and the vertices hold only the offset from the first end. The update
 * traversal drives the animation before it visits the children.
 */
#include "kelVis/AnimatedLineNode.h"

#include <cmath>
#include <osg/Geode>
#include <osg/NodeVisitor>
#include "core/geodesy/CoordinateConverter.h"
#include "kelVis/Math.h"

namespace kelVis {

namespace {

/// The pattern turned left by `shifts` bits: the stipple's first bit is drawn first along the line.
uint16_t rotated(uint16_t pattern, unsigned shifts)
{
  shifts %= 16;
  // The shift is done in int, so the cast drops the bits pushed above bit 15: 0xF00F turned by 4
  // gives 0x00F0 from the left part and 0x000F from the right, together 0x00FF.
  return shifts == 0 ? pattern : static_cast<uint16_t>((pattern << shifts) | (pattern >> (16 - shifts)));
}

/// A coordinate's ECEF position; `from` anchors a tangent-plane (X-East) offset.
osg::Vec3d ecefOf(const kelCore::Coordinate& coordinate, const osg::Vec3d& from)
{
  const kelCore::Vec3& p = coordinate.position();
  switch (coordinate.coordinateSystem())
  {
  case kelCore::COORD_SYS_LLA:
  {
    kelCore::Vec3 ecef;
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(p, ecef);
    return osg::Vec3d(ecef[0], ecef[1], ecef[2]);
  }
  case kelCore::COORD_SYS_XEAST:
    return osg::Vec3d(p[0], p[1], p[2]) * Math::localToWorld(from);
  default:
    return osg::Vec3d(p[0], p[1], p[2]);
  }
}

}

AnimatedLineNode::AnimatedLineNode(float lineWidth, bool depthTest)
  : stipple1_(new osg::LineStipple(1, pattern1_)),
    stipple2_(new osg::LineStipple(1, pattern2_)),
    width_(new osg::LineWidth(lineWidth))
{
  setName("AnimatedLineNode");
  line1_ = line_(osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f), stipple1_);
  line2_ = line_(osg::Vec4f(0.0f, 0.0f, 1.0f, 1.0f), stipple2_);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(line1_);
  geode->addDrawable(line2_);
  addChild(geode);
  osg::StateSet* state = getOrCreateStateSet();
  // Its line width changes while it is drawn, as do the lines and their stipples.
  state->setDataVariance(osg::Object::DYNAMIC);
  state->setAttributeAndModes(width_);
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setMode(GL_DEPTH_TEST, depthTest ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
  // The update visitor skips a node whose count is zero, so without this traverse() would not be
  // reached and the lines would stand still.
  setNumChildrenRequiringUpdateTraversal(getNumChildrenRequiringUpdateTraversal() + 1);
}

AnimatedLineNode::~AnimatedLineNode() = default;

osg::Geometry* AnimatedLineNode::line_(const osg::Vec4f& color, osg::LineStipple* stipple)
{
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setDataVariance(osg::Object::DYNAMIC);
  osg::ref_ptr<osg::Vec3Array> ends = new osg::Vec3Array(2);
  geometry->setVertexArray(ends);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(color);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 2));
  geometry->getOrCreateStateSet()->setAttributeAndModes(stipple);
  return geometry.release();
}

void AnimatedLineNode::setStipple1(uint16_t pattern)
{
  pattern1_ = pattern;
  stipple1_->setPattern(pattern);
}

void AnimatedLineNode::setStipple2(uint16_t pattern)
{
  pattern2_ = pattern;
  stipple2_->setPattern(pattern);
}

void AnimatedLineNode::setColor1(const osg::Vec4f& color)
{
  auto* colors = static_cast<osg::Vec4Array*>(line1_->getColorArray());
  (*colors)[0] = color;
  // The array is bound overall and holds a single colour; dirty() is what gets the changed value
  // sent to the graphics card again.
  colors->dirty();
}

void AnimatedLineNode::setColor2(const osg::Vec4f& color)
{
  auto* colors = static_cast<osg::Vec4Array*>(line2_->getColorArray());
  (*colors)[0] = color;
  colors->dirty();
}

void AnimatedLineNode::setLineWidth(float width)
{
  width_->setWidth(width);
}

void AnimatedLineNode::setEndPoints(Locator* first, Locator* second)
{
  firstLocator_ = first;
  secondLocator_ = second;
  placeLine_();
}

void AnimatedLineNode::setEndPoints(const kelCore::Coordinate& first, const kelCore::Coordinate& second)
{
  // With locators still set, placeLine_() would overwrite the fixed positions stored below.
  firstLocator_ = nullptr;
  secondLocator_ = nullptr;
  first_ = ecefOf(first, osg::Vec3d());
  // An X-East second end is an offset in the tangent plane at the first end, so first_ must be
  // worked out before it.
  second_ = ecefOf(second, first_);
  placeLine_();
}

void AnimatedLineNode::placeLine_()
{
  // Both locators are needed; otherwise the stored positions stand.
  if (firstLocator_ && secondLocator_)
  {
    first_ = firstLocator_->getLocatorPosition();
    second_ = secondLocator_->getLocatorPosition();
  }
  // Vertices relative to the first end, exact in single precision.
  setMatrix(osg::Matrixd::translate(first_));
  for (osg::Geometry* line : {line1_.get(), line2_.get()})
  {
    // Near 6.4 million metres a float can only step by 0.5 m, so raw ECEF vertices would jitter.
    // The difference is taken in double and narrowed afterwards.
    auto* ends = static_cast<osg::Vec3Array*>(line->getVertexArray());
    (*ends)[0] = osg::Vec3();
    (*ends)[1] = osg::Vec3(second_ - first_);
    ends->dirty();
    line->dirtyBound();
  }
}

void AnimatedLineNode::advance(double seconds)
{
  // The modulo comes before the cast, so a long running time can't overflow the unsigned value. At
  // 10 shifts per second and 2.55 s, 25.5 floors to 25 and leaves 9 shifts. A rate of zero or less
  // shows the base patterns.
  const unsigned shifts = shiftsPerSecond_ > 0.0 ? static_cast<unsigned>(std::fmod(std::floor(seconds * shiftsPerSecond_), 16.0)) : 0u;
  // Rotates the base pattern, not the one now in the stipple, so the result depends on the time
  // alone and skipped frames do no harm.
  stipple1_->setPattern(rotated(pattern1_, shifts));
  stipple2_->setPattern(rotated(pattern2_, shifts));
  if (firstLocator_ && secondLocator_)
    placeLine_();
}

void AnimatedLineNode::traverse(osg::NodeVisitor& nv)
{
  if (nv.getVisitorType() == osg::NodeVisitor::UPDATE_VISITOR && nv.getFrameStamp())
    advance(nv.getFrameStamp()->getSimulationTime());
  osg::MatrixTransform::traverse(nv);
}

}
