#pragma once

#include <osg/Matrixd>
#include <osg/MatrixTransform>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "kelUtil/GogShape.h"

namespace osg { class Geometry; }

namespace kelVis { namespace GOG {

/**
 * One shape of a GOG overlay as it is drawn: a frame (a matrix transform placed at the shape's first
 * point, so that single precision keeps centimetres) over one geode with the shape's geometry in
 * geocentric metres, lines with their width and stipple, points with their size; a shape without the
 * depth buffer is drawn over everything else. A shape that follows its host keeps its points as
 * offsets right, forward and up in its own frame, which starts in the east-north-up plane of the
 * reference point until the host places it (setHostFrame). The shape's colours and its drawing
 * change together. The class is drawn by the GOG overlays of this library but keeps the scene
 * library's GOG namespace, under which the GOG manager's observers receive it.
 */
class GogNodeInterface
{
public:
  /// Draws the shape; with followsHost its relative points stay in a frame the host places.
  GogNodeInterface(const kelUtil::GogShape& shape, bool followsHost);
  ~GogNodeInterface();
  GogNodeInterface(const GogNodeInterface&) = delete;
  GogNodeInterface& operator=(const GogNodeInterface&) = delete;

  /// The shape with the colours set since it was drawn.
  const kelUtil::GogShape& shape() const { return shape_; }
  /// The shape's scene node: its frame.
  osg::MatrixTransform* osgNode() const { return frame_.get(); }
  /// Whether the shape's frame is placed by its host.
  bool followsHost() const { return followsHost_; }

  /// Draws lines and points in this colour (red, green, blue, alpha from 0 to 1).
  void setLineColor(const osg::Vec4f& color);
  /// Keeps this fill colour for the shape; lines and points draw no fill.
  void setFillColor(const osg::Vec4f& color);
  /// Places the frame of a shape that follows its host (from the frame to ECEF); others stay put.
  void setHostFrame(const osg::Matrixd& frame);

private:
  kelUtil::GogShape shape_;
  bool followsHost_;
  osg::ref_ptr<osg::MatrixTransform> frame_;
  osg::ref_ptr<osg::Geometry> geometry_;
};

} }
