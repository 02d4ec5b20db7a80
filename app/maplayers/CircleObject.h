#pragma once

#include <cstdint>
#include <osg/ref_ptr>
#include "app/maplayers/DrawnObjectManager.h"

namespace osgEarth { class LocalGeometryNode; class MapNode; }

namespace Orvane::Plugin
{

/// A circle lying on the globe, drawn as a line, shown inside its time window.
class CircleObject : public DrawnObjectManager::PluginDrawable
{
public:
  /// Every argument of a circle.
  struct Settings
  {
    double lat, lon, alt, radius;
    uint32_t color;
    double lineWidth, beginTime, endTime;
    bool disableDepth;
  };

  CircleObject(const Settings& settings, osgEarth::MapNode* mapNode);
  ~CircleObject() override;

  /// Takes the settings, changing only what differs; a negative end time means no end.
  void update(const Settings& settings);
  /// How many of centre, radius and look (colour with line width) equal the settings' (0 to 3).
  int score(const Settings& settings) const;
  /// Moves the circle to another map node.
  void setMapNode(osgEarth::MapNode* mapNode);

  void updateTime(double time) override;
  osg::Node* node() const override;
  int type() const override { return CIRCLE; }

private:
  void setDepthAndLighting_(bool disableDepth);
  void setTimes_(double beginTime, double endTime);

  osg::ref_ptr<osgEarth::LocalGeometryNode> node_;
  double beginTime_ = 0.0;
  double endTime_ = 0.0;
  double lat_, lon_, alt_, radius_;
  uint32_t color_;
  double lineWidth_;
};

}
