#pragma once

#include <memory>
#include <string>
#include <vector>
#include <osg/Group>
#include <osg/Vec2d>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelUtil/HudPositionManager.h"

namespace kelUtil
{

class MouseDispatcher;
class MouseManipulator;

/**
 * The program's editor of HUD window positions: the windows of its HudPositionManager, kept at
 * their positions as the display's size changes. Bound to a HUD group and a mouse dispatcher, it
 * learns that size from the frames of the view it serves. In edit mode it outlines each window that
 * has a size in the HUD group, and the left mouse button drags a window by its box to a new
 * position; those presses, drags and releases are consumed. Out of edit mode it consumes no event.
 * Operations on windows answer 0 when done and 1 for an unknown name.
 */
class HudPositionEditor
{
public:
  HudPositionEditor();
  ~HudPositionEditor();
  HudPositionEditor(const HudPositionEditor&) = delete;
  HudPositionEditor& operator=(const HudPositionEditor&) = delete;

  /// Follows the display's size and the mouse through the dispatcher, at the weight, and draws the
  /// edit-mode outlines in the HUD group (not held); a second call moves the editor to the new group
  /// and dispatcher. The dispatcher must outlive the binding.
  void bindAll(osg::Group& hudGroup, MouseDispatcher& dispatcher, int weight);
  /// Leaves the group and the dispatcher it was bound to.
  void unbind();

  /// Turns the edit mode on or off; off ends a drag where it is.
  void setEditMode(bool editing);
  bool isEditMode() const { return editing_; }
  /// The outlines of the windows, shown in edit mode.
  osg::Node* outlines() const { return outlines_.get(); }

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
  class Manipulator;

  /// The pixel corners of the window's box; false for an unknown window or one without a size.
  bool boxOf_(const std::string& name, osg::Vec2d& low, osg::Vec2d& high) const;
  /// The name of the first window (in name order) whose box holds the pixel, or empty.
  std::string windowAt_(const osg::Vec2d& pixel) const;
  /// Draws the outlines of the windows' boxes again.
  void drawOutlines_();

  HudPositionManager hud_;
  std::shared_ptr<MouseManipulator> manipulator_;
  MouseDispatcher* dispatcher_ = nullptr;
  osg::observer_ptr<osg::Group> hudGroup_;
  osg::ref_ptr<osg::Group> outlines_;
  bool editing_ = false;
  /// The window being dragged (empty for none), where the drag began and the window's position then.
  std::string dragged_;
  osg::Vec2d dragStart_;
  osg::Vec2d dragFrom_;
};

}
