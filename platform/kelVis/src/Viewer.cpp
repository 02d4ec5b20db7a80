#include "kelVis/Viewer.h"

#include <osgDB/DatabasePager>
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"

namespace kelVis {

Viewer::Viewer(ScreenSizeMode mode, int x, int y, int width, int height)
  : mode_(mode), x_(x), y_(y), width_(width), height_(height),
    mainView_(new View),
    sceneManager_(new SceneManager)
{
  mainView_->setName(MAIN_VIEW_NAME);
  mainView_->setSceneManager(sceneManager_);
  addView(mainView_);
}

Viewer::~Viewer() = default;

void Viewer::setMapNode(osgEarth::MapNode* mapNode)
{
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
  std::vector<View*> views;
  getViews(views);
  for (View* view : views)
    if (osgDB::DatabasePager* pager = view->getDatabasePager())
      pager->setUpThreads(totalThreads, httpThreads);
}

void Viewer::realize()
{
  if (!mainView_->getCamera()->getGraphicsContext())
  {
    if (mode_ == FULLSCREEN)
      mainView_->setUpViewAcrossAllScreens();
    else
      mainView_->setUpViewInWindow(x_, y_, width_, height_);
  }
  ViewManager::realize();
}

}
