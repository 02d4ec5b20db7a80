#include "kelUtil/HudPositionEditor.h"

#include <osgGA/GUIEventAdapter>
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorAdapter.h"

namespace kelUtil
{

/// Passes the window size of every frame on to the windows; consumes nothing.
class HudPositionEditor::SizeFollower : public MouseManipulatorAdapter
{
public:
  explicit SizeFollower(HudPositionManager& hud) : hud_(hud) {}

  int frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&) override
  {
    hud_.setWindowSize(ea.getWindowWidth(), ea.getWindowHeight());
    return 0;
  }

private:
  HudPositionManager& hud_;
};

HudPositionEditor::HudPositionEditor() : follower_(std::make_shared<SizeFollower>(hud_)) {}

HudPositionEditor::~HudPositionEditor()
{
  unbind();
}

void HudPositionEditor::bindAll(MouseDispatcher& dispatcher, int weight)
{
  unbind();
  dispatcher_ = &dispatcher;
  dispatcher.addManipulator(weight, follower_);
}

void HudPositionEditor::unbind()
{
  if (dispatcher_)
    dispatcher_->removeManipulator(follower_);
  dispatcher_ = nullptr;
}

void HudPositionEditor::addWindow(const std::string& name, const osg::Vec2d& defaultPosition,
                                  HudPositionManager::RepositionCallback* callback)
{
  hud_.addWindow(name, defaultPosition, callback);
}

int HudPositionEditor::removeWindow(const std::string& name)
{
  return hud_.removeWindow(name);
}

int HudPositionEditor::setPosition(const std::string& name, const osg::Vec2d& position)
{
  return hud_.setPosition(name, position);
}

int HudPositionEditor::resetPosition(const std::string& name)
{
  return hud_.resetPosition(name);
}

void HudPositionEditor::resetAllPositions()
{
  hud_.resetAllPositions();
}

int HudPositionEditor::setSize(const std::string& name, const osg::Vec2d& minXy, const osg::Vec2d& maxXy)
{
  return hud_.setSize(name, minXy, maxXy);
}

}
