#pragma once

#include <memory>
#include <string>
#include <vector>
#include <osg/Vec2d>
#include "kelUtil/HudPositionManager.h"

namespace kelUtil
{

class MouseDispatcher;
class MouseManipulator;

/**
 * The program's editor of HUD window positions: the windows of its HudPositionManager, kept at
 * their positions as the display's size changes. Bound to a mouse dispatcher, it learns that size
 * from the frames of the view it serves. Operations on windows answer 0 when done and 1 for an
 * unknown name.
 */
class HudPositionEditor
{
public:
  HudPositionEditor();
  ~HudPositionEditor();
  HudPositionEditor(const HudPositionEditor&) = delete;
  HudPositionEditor& operator=(const HudPositionEditor&) = delete;

  /// Follows the display's size through the dispatcher, at the weight; a second call moves the
  /// editor to the new dispatcher. The dispatcher must outlive the binding.
  void bindAll(MouseDispatcher& dispatcher, int weight);
  /// Leaves the dispatcher it was bound to.
  void unbind();

  void addWindow(const std::string& name, const osg::Vec2d& defaultPosition,
                 HudPositionManager::RepositionCallback* callback);
  int removeWindow(const std::string& name);
  int setPosition(const std::string& name, const osg::Vec2d& position);
  int resetPosition(const std::string& name);
  void resetAllPositions();
  int setSize(const std::string& name, const osg::Vec2d& minXy, const osg::Vec2d& maxXy);

  /// The windows and their positions and sizes.
  HudPositionManager* hud() { return &hud_; }
  const HudPositionManager* hud() const { return &hud_; }

private:
  class SizeFollower;

  HudPositionManager hud_;
  std::shared_ptr<MouseManipulator> follower_;
  MouseDispatcher* dispatcher_ = nullptr;
};

}
