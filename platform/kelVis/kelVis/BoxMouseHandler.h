#pragma once

#include <osg/Geometry>
#include <osg/Vec2d>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgGA/GUIEventHandler>

namespace kelVis {

class View;

/// Follows a drag of the left mouse button in a view and draws the box dragged, as an outline in
/// the view's HUD. When the button is released the box goes to processGeometry_: the corner where
/// the drag began (x, y) and its width and height, in the view's pixels (0, 0 at the lower left);
/// width and height are negative where the drag went left or down. While a drag is followed its
/// mouse events are taken (the camera does not move). Views that validateView_ refuses are left
/// alone.
class BoxMouseHandler : public osgGA::GUIEventHandler
{
public:
  BoxMouseHandler();

  bool handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  /// Whether a drag is being followed.
  bool isDragging() const { return view_.valid(); }

protected:
  ~BoxMouseHandler() override;

  /// Whether boxes may be dragged in `view`; all views by default.
  virtual bool validateView_(View* view);
  /// Takes a finished box.
  virtual void processGeometry_(double x, double y, double width, double height) = 0;
  /// Ends the drag being followed, if any, without a box.
  void stopDrag_();
  /// The view of the last drag begun, also while its box is processed; null before the first
  /// drag and once that view is destroyed.
  View* boxView_() const { return lastView_.get(); }

private:
  void drawBox_();

  osg::observer_ptr<View> view_;
  osg::observer_ptr<View> lastView_;
  osg::Vec2d start_;
  osg::Vec2d end_;
  osg::ref_ptr<osg::Geometry> box_;
};

}
