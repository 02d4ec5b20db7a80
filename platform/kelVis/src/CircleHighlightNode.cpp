#include "kelVis/CircleHighlightNode.h"

#include <cmath>
#include <osg/Geode>
#include <osg/LineWidth>
#include <osg/Math>
#include "kelVis/ColorUtils.h"

namespace kelVis {

namespace {

/// Points around the ring.
constexpr int kHighlightRingPoints = 72;
/// Drawn after the scene, whatever lies in front of the platform.
constexpr int kRenderBin = 30;

}

CircleHighlightNode::CircleHighlightNode()
  : geode_(new osg::Geode)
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
  osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
  for (int i = 0; i < kHighlightRingPoints; ++i)
  {
    const double angle = 2.0 * osg::PI * i / kHighlightRingPoints;
    points->push_back(osg::Vec3(kPixelRadius * float(std::cos(angle)), kPixelRadius * float(std::sin(angle)), 0.0f));
  }
  ring_ = new osg::Geometry;
  ring_->setVertexArray(points);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(ColorUtils::RgbaToVec4(color_));
  ring_->setColorArray(colors, osg::Array::BIND_OVERALL);
  ring_->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, kHighlightRingPoints));
  geode_->addDrawable(ring_);
}

}
