#pragma once

#include <osg/Group>
#include <osg/Vec3d>
#include <osg/observer_ptr>
#include <osgEarth/GeoPoint>
#include <osgEarth/MapNode>
#include "kelUtil/MouseManipulatorAdapter.h"

namespace osgViewer { class View; }

namespace kelUtil
{

/**
 * Keeps the last mouse position over a view and answers where on the earth it is. The ray from the
 * eye through the pointer is cut with the WGS-84 ellipsoid (the nearer crossing; exact to rounding),
 * giving latitude and longitude in degrees; the altitude there is the terrain elevation of the map's
 * elevation layers, sampled bilinearly from the topmost open, visible layer that has data there at
 * the terrain resolution. Values that cannot be known are INVALID_POSITION_VALUE. The manipulator
 * consumes no event. It learns of new map nodes through an observer node it puts into the attach
 * group.
 */
class MousePositionManipulator : public MouseManipulatorAdapter
{
public:
  /// Marks a latitude, longitude or altitude that is not known; below -360.
  static constexpr double INVALID_POSITION_VALUE = -1.0e10;

  MousePositionManipulator(osgEarth::MapNode* mapNode, osg::Group* attachGroup);
  ~MousePositionManipulator() override;

  /// The map whose terrain is sampled; null: none.
  void setMapNode(osgEarth::MapNode* mapNode);
  osgEarth::MapNode* mapNode() const { return mapNode_.get(); }

  /// The finest elevation data wanted, in degrees per sample; 0 asks for the best there is.
  void setTerrainResolution(double degrees) { resolution_ = degrees; }
  double terrainResolution() const { return resolution_; }

  int move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;

  /// The last mouse position in the view's pixels from its lower left corner; (0, 0) before any.
  void getLastXY(double& x, double& y) const;
  /// Latitude, longitude (degrees) and, when asked for, the altitude (metres) under the last mouse
  /// position; the altitude is INVALID_POSITION_VALUE when not asked for or not known.
  osg::Vec3d getLLA(bool queryElevation = true) const;
  /// The same under a point of the view, in pixels from its lower left corner.
  osg::Vec3d getLLA(double x, double y, bool queryElevation) const;
  /// The terrain elevation at the point (metres): 0 when found, 1 when no layer has it.
  int getElevation(const osgEarth::GeoPoint& point, double& elevation) const;

private:
  class MapNodeFollower;

  void record_(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa);

  osg::observer_ptr<osgEarth::MapNode> mapNode_;
  osg::observer_ptr<osg::Group> attachGroup_;
  osg::ref_ptr<osg::Node> follower_;
  osg::observer_ptr<osgViewer::View> view_;
  double resolution_ = 0.0;
  double lastX_ = 0.0;
  double lastY_ = 0.0;
};

}
