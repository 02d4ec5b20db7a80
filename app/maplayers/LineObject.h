#pragma once

#include <cstdint>
#include <osg/ref_ptr>
#include "app/maplayers/DrawnObjectManager.h"

namespace kelVis { class AnimatedLineNode; }

namespace Orvane::Plugin
{

/// An animated line between two geodetic points, shown inside its time window.
class LineObject : public DrawnObjectManager::PluginDrawable
{
public:
  /// Every argument of a line but the depth setting, which is fixed at creation.
  struct Settings
  {
    double beginLat, beginLon, beginAlt, endLat, endLon, endAlt;
    uint32_t stipple1, stipple2, color1, color2;
    double lineWidth, shiftsPerSecond, beginTime, endTime;
  };

  LineObject(const Settings& settings, bool disableDepth);
  ~LineObject() override;

  /// Takes all the settings; a negative end time means no end.
  void update(const Settings& settings);
  bool disableDepth() const { return disableDepth_; }

  void updateTime(double time) override;
  osg::Node* node() const override;
  int type() const override { return LINE; }

private:
  osg::ref_ptr<kelVis::AnimatedLineNode> node_;
  double beginTime_ = 0.0;
  double endTime_ = 0.0;
  bool disableDepth_;
};

}
