#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include <osg/Switch>
#include <osg/Vec3d>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "kelUtil/GogNodeInterface.h"
#include "kelUtil/GogShape.h"

namespace kelUtil
{

/**
 * One loaded GOG overlay: its shapes, each drawn as a kelVis::GOG::GogNodeInterface (lines and
 * points on the WGS-84 earth), under one switch that turns the whole overlay on or off. Relative
 * shapes lie in the east-north-up plane of their reference point; those of an overlay attached to a
 * platform follow the platform instead (followHost), as offsets right, forward and up of it, while
 * shapes with positions of their own stay where they are. Shapes drawn over everything else are still
 * hidden where the earth stands between them and the eye (osgEarth::HorizonClip).
 */
class GogObject
{
public:
  /// An overlay of the shapes, read from the file (empty for a stream) and attached to the
  /// platform of that id (0: not attached).
  GogObject(const std::string& fileName, uint64_t hostId, const std::vector<GogShape>& shapes);
  ~GogObject();
  GogObject(const GogObject&) = delete;
  GogObject& operator=(const GogObject&) = delete;

  /// The name the overlay was loaded under.
  const std::string& fileName() const { return fileName_; }
  /// The platform the overlay is attached to; 0 when it is not attached.
  uint64_t hostId() const { return hostId_; }
  /// The shapes as drawn, in the file's order, with the colours set since loading.
  const std::vector<std::shared_ptr<kelVis::GOG::GogNodeInterface>>& shapes() const { return shapes_; }

  /// The overlay's scene node (a switch over the shapes' nodes, in the file's order).
  osg::Switch* node() const { return node_.get(); }
  /// Turns the overlay's drawing on or off.
  void setVisible(bool visible);
  bool isVisible() const;

  /// Gives every shape this line colour (red, green, blue, alpha from 0 to 1).
  void setLineColor(const osg::Vec4f& color);
  /// Gives every shape this fill colour; lines and points draw no fill.
  void setFillColor(const osg::Vec4f& color);

  /// How an attached overlay turns with its platform: which of its yaw, pitch and roll it follows,
  /// and the offsets (yaw, pitch, roll in degrees) added to them. Returns 0.
  int setOrientationOffsets(bool followYaw, bool followPitch, bool followRoll, const osg::Vec3d& offsets);
  /// The values of setOrientationOffsets (none followed and no offsets until set). Returns 0.
  int getOrientationOffsets(bool& followYaw, bool& followPitch, bool& followRoll, osg::Vec3d& offsets) const;

  /// Places the relative shapes of an attached overlay at the platform's position (ECEF metres),
  /// turned with the platform's yaw, pitch and roll (radians) as setOrientationOffsets says.
  void followHost(const osg::Vec3d& ecef, const osg::Vec3d& orientation);

  /// Writes the overlay as GOG text that reads back as the same shapes.
  void serialize(std::ostream& out) const;

private:
  std::string fileName_;
  uint64_t hostId_;
  std::vector<std::shared_ptr<kelVis::GOG::GogNodeInterface>> shapes_;
  osg::ref_ptr<osg::Switch> node_;
  bool follow_[3] = {false, false, false};
  osg::Vec3d offsets_;
};

}
