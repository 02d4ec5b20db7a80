/*
 * A ViewManager with one main view and one scene manager, which opens its own window or fills all
 * screens when realized without a graphics context. The navigation mode is stored here and pushed
 * to the listed views when it changes; a callback hands it to views added later.
 */
#include "kelVis/Viewer.h"

#include <iterator>
#include <osgDB/DatabasePager>
#include <osgEarth/EarthManipulator>
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"

namespace kelVis {

/// Gives every view added the viewer's navigation mode.
class Viewer::NavigationModeApplier : public ViewManager::Callback
{
public:
  explicit NavigationModeApplier(Viewer* viewer) : viewer_(viewer) {}
  void operator()(View* view, const EventType& event) override
  {
    if (event == VIEW_ADDED)
      viewer_->applyNavigationMode_(view);
  }

private:
  Viewer* viewer_;  // owns this callback
};

Viewer::Viewer(ScreenSizeMode mode, int x, int y, int width, int height)
  : mode_(mode), x_(x), y_(y), width_(width), height_(height),
    mainView_(new View),
    sceneManager_(new SceneManager)
{
  mainView_->setName(MAIN_VIEW_NAME);
  mainView_->setSceneManager(sceneManager_);
  // Must come before addView, or the main view would miss the callback and stay without the
  // navigation mode.
  addCallback(new NavigationModeApplier(this));
  addView(mainView_);
}

void Viewer::setNavigationMode(NavigationMode mode)
{
  navigationMode_ = mode;
  std::vector<View*> views;
  getViews(views);
  for (View* view : views)
    applyNavigationMode_(view);
}

void Viewer::applyNavigationMode_(View* view) const
{
  using Settings = osgEarth::Util::EarthManipulator::Settings;
  // Indexed by the mode's number, so the order here has to follow that of NavigationMode.
  static const Settings::Action kActions[] = {Settings::ACTION_PAN, Settings::ACTION_SPIN, Settings::ACTION_ZOOM,
    Settings::ACTION_CENTER};
  // The cast turns a negative mode into a huge number, so one test catches both ends; a mode
  // outside the table leaves the button as it was.
  if (view && view->getEarthManipulator() && size_t(navigationMode_) < std::size(kActions))
    view->getEarthManipulator()->getSettings()->setLeftButtonAction(kActions[navigationMode_]);
}

Viewer::~Viewer() = default;

void Viewer::setMapNode(osgEarth::MapNode* mapNode)
{
  // The scene manager gets the map before it is handed to the manipulators below, so that they
  // find the new map in it.
  sceneManager_->setMapNode(mapNode);
  // The manipulators take the map's ellipsoid.
  std::vector<View*> views;
  getViews(views);
  for (View* view : views)
    if (view->getEarthManipulator() && view->getSceneManager())
      view->getEarthManipulator()->setNode(view->getSceneManager());
}

void Viewer::addEventHandler(osgGA::GUIEventHandler* handler)
{
  mainView_->addEventHandler(handler);
}

void Viewer::removeEventHandler(osgGA::GUIEventHandler* handler)
{
  mainView_->removeEventHandler(handler);
}

void Viewer::setUpDatabasePagerThreads(unsigned int totalThreads, unsigned int httpThreads)
{
  // Reaches only the views listed at the time of the call.
  std::vector<View*> views;
  getViews(views);
  for (View* view : views)
    if (osgDB::DatabasePager* pager = view->getDatabasePager())
      pager->setUpThreads(totalThreads, httpThreads);
}

void Viewer::realize()
{
  // A main view that already has a graphics context keeps it, along with the single-threaded model
  // set by the ViewManager constructor.
  if (!mainView_->getCamera()->getGraphicsContext())
  {
    if (mode_ == FULLSCREEN)
      mainView_->setUpViewAcrossAllScreens();
    else
      mainView_->setUpViewInWindow(x_, y_, width_, height_);
    // Its own window is drawn by a thread of its own, so that the next frame is updated and culled
    // while this one is drawn.
    getViewer()->setThreadingModel(osgViewer::ViewerBase::DrawThreadPerContext);
  }
  ViewManager::realize();
}

}
