#pragma once

#include <cstdint>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/MatrixTransform>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "core/geodesy/Coordinate.h"
#include "kelVis/Locator.h"

namespace kelVis {

/// A line between two points drawn in two colours with two stipple patterns over each other (the
/// first pattern's bits in colour 1, the second's in colour 2), whose patterns move along the line a
/// bit at a time, `shiftsPerSecond` times a second of frame time, so that the line seems to flow from
/// its first end to its second. The ends are two locators (the line follows them) or two coordinates:
/// LLA or ECEF, and a second end in the X-East tangent plane (x east, y north, z up) is an offset
/// from the first end. Depth testing is fixed when the node is made.
class AnimatedLineNode : public osg::MatrixTransform
{
public:
  AnimatedLineNode(float lineWidth = 1.0f, bool depthTest = true);

  void setStipple1(uint16_t pattern);
  void setStipple2(uint16_t pattern);
  void setColor1(const osg::Vec4f& color);
  void setColor2(const osg::Vec4f& color);
  void setLineWidth(float width);
  void setShiftsPerSecond(double shifts) { shiftsPerSecond_ = shifts; }
  double shiftsPerSecond() const { return shiftsPerSecond_; }

  /// The line runs between the two locators and follows them.
  void setEndPoints(Locator* first, Locator* second);
  /// The line runs between the two coordinates (see the class comment).
  void setEndPoints(const kelCore::Coordinate& first, const kelCore::Coordinate& second);

  /// The ends now (ECEF metres).
  const osg::Vec3d& firstEnd() const { return first_; }
  const osg::Vec3d& secondEnd() const { return second_; }
  /// The stipple patterns drawn now, after the shifts so far.
  uint16_t drawnStipple1() const { return stipple1_->getPattern(); }
  uint16_t drawnStipple2() const { return stipple2_->getPattern(); }

  /// Moves the patterns to frame time `seconds` and follows the locators.
  void advance(double seconds);
  void traverse(osg::NodeVisitor& nv) override;

protected:
  ~AnimatedLineNode() override;

private:
  void placeLine_();
  static osg::Geometry* line_(const osg::Vec4f& color, osg::LineStipple* stipple);

  // The patterns come first: the stipples are made from them.
  uint16_t pattern1_ = 0xFF00;
  uint16_t pattern2_ = 0x00FF;
  osg::ref_ptr<osg::Geometry> line1_;
  osg::ref_ptr<osg::Geometry> line2_;
  osg::ref_ptr<osg::LineStipple> stipple1_;
  osg::ref_ptr<osg::LineStipple> stipple2_;
  osg::ref_ptr<osg::LineWidth> width_;
  osg::ref_ptr<Locator> firstLocator_;
  osg::ref_ptr<Locator> secondLocator_;
  osg::Vec3d first_;
  osg::Vec3d second_;
  double shiftsPerSecond_ = 10.0;
};

}
