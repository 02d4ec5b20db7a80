/*
 * Builds a coloured frustum whose far end turns fully transparent when scaleAlpha is set.
 */
#include "kelVis/RocketBurn.h"
#include "kelVis/CylinderGeode.h"

namespace kelVis {

osg::ref_ptr<osg::Node> RocketBurn::ShapeData::draw() const
{
  osg::Vec4f far = color;
  if (scaleAlpha)
    far.a() = 0.0f;
  return CylinderGeode::frustum(radiusNear, radiusFar, length, color, far);
}

}
