#pragma once

#include <osg/Geode>
#include <osg/Vec4f>
#include <osg/ref_ptr>

namespace kelVis {

/// A cylinder or cone frustum along the y axis (forward), from a near end at the origin to a far end
/// at its length, each end with its radius and colour, blended between.
class CylinderGeode
{
public:
  struct ShapeData
  {
    double radiusNear = 1.0;
    double radiusFar = 1.0;
    double length = 1.0;
    osg::Vec4f colorNear{1.0f, 1.0f, 1.0f, 1.0f};
    osg::Vec4f colorFar{1.0f, 1.0f, 1.0f, 1.0f};

    osg::ref_ptr<osg::Node> draw() const;
  };

  /// The side of the frustum as a triangle strip with `SIDES` sides, lit neither way, blended.
  static osg::ref_ptr<osg::Geode> frustum(double radiusNear, double radiusFar, double length,
                                          const osg::Vec4f& colorNear, const osg::Vec4f& colorFar);
  static constexpr int SIDES = 24;
};

}
