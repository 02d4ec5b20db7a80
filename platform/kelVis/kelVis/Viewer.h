#pragma once

#include <osg/ref_ptr>
#include <osgEarth/MapNode>
#include <osgGA/GUIEventHandler>
#include "kelVis/ViewManager.h"

namespace kelVis {

class SceneManager;
class View;

/// The viewer of the program: a view manager with one main view named MAIN_VIEW_NAME over one scene
/// manager. The main view's window is made by whoever embeds the view (the view widget), or at
/// realize() from the screen-size mode and rectangle given. A window it makes itself is drawn by a
/// draw thread (DrawThreadPerContext): frame() returns once the frame's DYNAMIC drawables and state
/// sets are drawn, and the next frame is updated while the rest is drawn. A window made elsewhere
/// keeps the view manager's threading model (single-threaded unless set otherwise).
class Viewer : public ViewManager
{
public:
  /// How realize() makes the main view's window when it has none.
  enum ScreenSizeMode
  {
    FULLSCREEN = 0,  ///< across the screen
    WINDOWED = 1     ///< a window at the rectangle given
  };
  /// How the mouse moves the camera.
  enum NavigationMode
  {
    NAVMODE_ROTATEPAN = 0,  ///< the left button drags the globe, the right zooms
    NAVMODE_GLOBESPIN = 1,  ///< the left button spins the globe about its axis
    NAVMODE_ZOOM = 2,       ///< the left button zooms
    NAVMODE_CENTERVIEW = 3  ///< a click centres on the point
  };

  /// A viewer with its main view and scene; the rectangle is in screen pixels.
  explicit Viewer(ScreenSizeMode mode = WINDOWED, int x = 0, int y = 0, int width = 800, int height = 600);

  View* getMainView() const { return mainView_.get(); }
  SceneManager* getSceneManager() const { return sceneManager_.get(); }

  /// Shows the map node in the scene (null: no globe) and points the views' manipulators at it.
  void setMapNode(osgEarth::MapNode* mapNode);

  /// Adds an event handler to the main view.
  void addEventHandler(osgGA::GUIEventHandler* handler);
  void removeEventHandler(osgGA::GUIEventHandler* handler);

  /// Sets the database pager of every view to `totalThreads` threads, `httpThreads` of them for
  /// network reads.
  void setUpDatabasePagerThreads(unsigned int totalThreads, unsigned int httpThreads);

  /// What the left mouse button does in every view, now and in views added later.
  void setNavigationMode(NavigationMode mode);
  NavigationMode getNavigationMode() const { return navigationMode_; }

  /// Makes the main view's window when it has none, drawn by a draw thread, then realizes the viewer.
  void realize() override;

protected:
  ~Viewer() override;

private:
  class NavigationModeApplier;
  /// Gives the view's manipulator the left-button action of the navigation mode.
  void applyNavigationMode_(View* view) const;

  ScreenSizeMode mode_;
  int x_, y_, width_, height_;
  osg::ref_ptr<View> mainView_;
  osg::ref_ptr<SceneManager> sceneManager_;
  NavigationMode navigationMode_ = NAVMODE_ROTATEPAN;
};

}
