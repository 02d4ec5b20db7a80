#pragma once

#include <map>
#include <string>
#include <vector>
#include <osg/Referenced>
#include <osg/Vec2d>
#include <osg/ref_ptr>

namespace kelUtil
{

/**
 * The named windows of the head-up display and where they are. A position is a fraction of the
 * window's width and height from its lower left corner (0.01, 0.96: near the upper left corner);
 * a window's size is the box between two corners in pixels, relative to its position. Whenever a
 * window moves, or the display's size changes, its reposition callback is given the position in
 * pixels. Operations on windows answer 0 when done and 1 for an unknown name.
 */
class HudPositionManager
{
public:
  /// Moves one window's drawing.
  class RepositionCallback : public osg::Referenced
  {
  public:
    /// The window of that name now lies at that position, in pixels from the lower left corner.
    virtual void setPosition(const std::string& name, const osg::Vec2d& positionPx) = 0;
  };

  HudPositionManager();
  ~HudPositionManager();

  /// Adds the window at its default position, or gives a window of that name a new default
  /// position and callback and moves it there; the callback (may be null) is called at once.
  void addWindow(const std::string& name, const osg::Vec2d& defaultPosition, RepositionCallback* callback);
  int removeWindow(const std::string& name);
  int setPosition(const std::string& name, const osg::Vec2d& position);
  int getPosition(const std::string& name, osg::Vec2d& position) const;
  /// Moves the window back to its default position.
  int resetPosition(const std::string& name);
  void resetAllPositions();
  /// The corners of the window's box, in pixels relative to its position.
  int setSize(const std::string& name, const osg::Vec2d& minXy, const osg::Vec2d& maxXy);
  /// The box of setSize; zeros until set.
  int getSize(const std::string& name, osg::Vec2d& minXy, osg::Vec2d& maxXy) const;
  /// The window names in name order; with clearFirst the list is emptied first, else they are
  /// appended. Returns 0.
  int getAllWindows(std::vector<std::string>& names, bool clearFirst) const;

  /// The display's size in pixels; every window is told its position anew when it changes.
  void setWindowSize(int width, int height);
  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }

private:
  struct Window
  {
    osg::Vec2d defaultPosition;
    osg::Vec2d position;
    osg::Vec2d minXy;
    osg::Vec2d maxXy;
    osg::ref_ptr<RepositionCallback> callback;
  };

  int move_(const std::string& name, Window* window, const osg::Vec2d& position);
  void tell_(const std::string& name, const Window& window) const;

  std::map<std::string, Window> windows_;
  int width_ = 0;
  int height_ = 0;
};

}
