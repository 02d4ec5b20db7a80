#pragma once

#include <osg/Node>
#include <osg/Vec4f>
#include <osg/ref_ptr>

namespace kelVis {

/// The flame of a rocket burn: a cone frustum along the y axis (forward) from a near end at the
/// origin to a far end at its length, in one colour that fades out towards the far end when its
/// alpha is scaled.
class RocketBurn
{
public:
  struct ShapeData
  {
    float radiusNear = 1.0f;
    float radiusFar = 0.0f;
    float length = 1.0f;
    osg::Vec4f color{1.0f, 0.5f, 0.0f, 1.0f};
    bool scaleAlpha = false;

    osg::ref_ptr<osg::Node> draw() const;
  };
};

}
