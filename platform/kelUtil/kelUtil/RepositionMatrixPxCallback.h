#pragma once

#include <osg/MatrixTransform>
#include <osg/observer_ptr>
#include "kelUtil/HudPositionManager.h"

namespace kelUtil
{

/// A reposition callback that moves a transform of the HUD to the window's position in pixels.
class RepositionMatrixPxCallback : public HudPositionManager::RepositionCallback
{
public:
  explicit RepositionMatrixPxCallback(osg::MatrixTransform* transform);
  void setPosition(const std::string& name, const osg::Vec2d& positionPx) override;

private:
  osg::observer_ptr<osg::MatrixTransform> transform_;
};

}
