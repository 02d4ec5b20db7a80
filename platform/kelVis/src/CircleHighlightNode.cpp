#include "kelVis/CircleHighlightNode.h"

#include <algorithm>
#include <cmath>
#include <osg/Geode>
#include <osg/LineWidth>
#include <osg/Math>
#include "kelVis/ColorUtils.h"
#include "kelVis/PlatformModelNode.h"

namespace kelVis {

namespace {

/// Points around the ring.
constexpr int kHighlightRingPoints = 72;
/// Drawn after the scene, whatever lies in front of the platform.
constexpr int kRenderBin = 30;
/// A change of radius smaller than this, in pixels, leaves the ring as it is.
constexpr float kRadiusStep = 0.5f;

/// Fits the ring to its figure at every update.
class FitToFigure : public osg::NodeCallback
{
public:
  void operator()(osg::Node* node, osg::NodeVisitor* nv) override
  {
    static_cast<CircleHighlightNode*>(node)->fitToFigure();
    traverse(node, nv);
  }
};

}

CircleHighlightNode::CircleHighlightNode(const PlatformModelNode* figure)
  : figure_(figure), geode_(new osg::Geode)
{
  setName("CircleHighlightNode");
  setAutoScaleToScreen(true);
  setAutoRotateMode(osg::AutoTransform::ROTATE_TO_SCREEN);
  // Its bound is in pixels, not in the metres around it: culled as a whole it would be too small.
  setCullingActive(false);
  osg::StateSet* state = geode_->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
  state->setAttributeAndModes(new osg::LineWidth(kLineWidth));
  state->setRenderBinDetails(kRenderBin, "RenderBin");
  addChild(geode_);
  if (figure)
    addUpdateCallback(new FitToFigure);
}

CircleHighlightNode::~CircleHighlightNode() = default;

void CircleHighlightNode::update(const kelData::PlatformPrefs& prefs)
{
  const bool drawn = prefs.drawcirclehilight();
  if (drawn == isDrawn() && (!drawn || prefs.circlehilightcolor() == color_))
    return;
  geode_->removeDrawables(0, geode_->getNumDrawables());
  ring_ = nullptr;
  if (!drawn)
    return;
  color_ = prefs.circlehilightcolor();
  ring_ = new osg::Geometry;
  // Its points move when the figure's size on the screen changes.
  ring_->setDataVariance(osg::Object::DYNAMIC);
  ring_->setVertexArray(new osg::Vec3Array(kHighlightRingPoints));
  placePoints_();
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(ColorUtils::RgbaToVec4(color_));
  ring_->setColorArray(colors, osg::Array::BIND_OVERALL);
  ring_->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, kHighlightRingPoints));
  geode_->addDrawable(ring_);
}

void CircleHighlightNode::fitToFigure()
{
  if (!ring_ || !figure_.valid())
    return;
  const float radius = std::max(kPixelRadius, figure_->getIconHalfExtent().length() + kLineWidth);
  if (std::abs(radius - radius_) < kRadiusStep)
    return;
  radius_ = radius;
  placePoints_();
}

void CircleHighlightNode::placePoints_()
{
  osg::Vec3Array& points = static_cast<osg::Vec3Array&>(*ring_->getVertexArray());
  for (int i = 0; i < kHighlightRingPoints; ++i)
  {
    const double angle = 2.0 * osg::PI * i / kHighlightRingPoints;
    points[i].set(radius_ * float(std::cos(angle)), radius_ * float(std::sin(angle)), 0.0f);
  }
  points.dirty();
  ring_->dirtyBound();
}

}
