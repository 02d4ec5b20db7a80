#pragma once

#include <osg/Vec2f>

namespace kelUtil
{

/// Where a position of the world appears in a view: pixels from the view's lower left corner, and
/// whether it is behind the eye, outside the view, or hidden by the earth.
class ScreenCoordinate
{
public:
  ScreenCoordinate() = default;
  ScreenCoordinate(const osg::Vec2f& position, bool behindCamera, bool offScreen, bool overHorizon)
    : position_(position), behindCamera_(behindCamera), offScreen_(offScreen), overHorizon_(overHorizon) {}

  /// The pixel position; meaningless behind the camera.
  const osg::Vec2f& position() const { return position_; }
  bool isBehindCamera() const { return behindCamera_; }
  bool isOffScreen() const { return offScreen_; }
  /// The earth lies between the eye and the position.
  bool isOverHorizon() const { return overHorizon_; }

private:
  osg::Vec2f position_;
  bool behindCamera_ = true;
  bool offScreen_ = true;
  bool overHorizon_ = false;
};

}
