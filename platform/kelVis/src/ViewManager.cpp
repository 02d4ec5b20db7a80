/*
 * Keeps the list of views, mirrors it in an osgViewer::CompositeViewer and runs the frames. Views
 * come and go through add_ and remove_, which change the list and the viewer first and then tell
 * the callbacks. A frame lays out the views, realizes the viewer if needed, runs the event and
 * update traversals, lays out again, calls the post-camera handlers and draws last.
 */
#include "kelVis/ViewManager.h"

#include <algorithm>
#include <sched.h>
#include <OpenThreads/Affinity>
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"

namespace kelVis {

namespace {

/// The processors the calling thread may run on; none (which means every processor) when they cannot be read.
OpenThreads::Affinity processorsOfThisThread()
{
  OpenThreads::Affinity affinity;
  cpu_set_t processors;
  CPU_ZERO(&processors);
  if (sched_getaffinity(0, sizeof(processors), &processors) == 0)
    for (unsigned int processor = 0; processor < CPU_SETSIZE; ++processor)
      if (CPU_ISSET(processor, &processors))
        affinity.add(processor);
  return affinity;
}

}

// Stops the viewer's threads for as long as this object lives. Only threads found running are
// started again, so a nested one leaves the restart to the outermost; a null manager makes it do
// nothing. wereRunning_ reads viewer_, so viewer_ has to be declared before it.
ViewManager::DrawThreadsStopped::DrawThreadsStopped(ViewManager* manager)
  : viewer_(manager ? manager->getViewer() : nullptr),
    wereRunning_(viewer_.valid() && viewer_->areThreadsRunning())
{
  if (wereRunning_)
    viewer_->stopThreading();
}

ViewManager::DrawThreadsStopped::~DrawThreadsStopped()
{
  if (wereRunning_)
    viewer_->startThreading();
}

ViewManager::ViewManager()
  : viewer_(new osgViewer::CompositeViewer)
{
  viewer_->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
  // The thread that realizes the viewer keeps the processors the thread making it has, which are the
  // process's: the viewer's own choice would keep it on the first processor alone, and every thread
  // started from it afterwards (file reading, video, the workers) would inherit that and take turns there
  // with the drawing.
  viewer_->setUseConfigureAffinity(false);
  viewer_->setProcessorAffinity(processorsOfThisThread());
  // Frames are run by frame(); the viewer never quits on Escape by itself.
  viewer_->setKeyEventSetsDone(0);
}

ViewManager::~ViewManager()
{
  // Views can outlive the manager through references held elsewhere, so their pointers back to it
  // are cleared.
  for (const osg::ref_ptr<View>& view : views_)
    view->viewManager_ = nullptr;
}

void ViewManager::addView(View* view)
{
  if (!view || std::find(views_.begin(), views_.end(), view) != views_.end())
    return;
  // The host goes in before its insets, so callbacks hear of it first; removeView goes the other
  // way round.
  add_(view);
  for (unsigned int i = 0; i < view->getNumInsets(); ++i)
    add_(view->getInset(i));
}

void ViewManager::removeView(View* view)
{
  if (!view || std::find(views_.begin(), views_.end(), view) == views_.end())
    return;
  // The list may hold the last reference, and the view is still needed after its insets are gone.
  osg::ref_ptr<View> keep = view;
  for (unsigned int i = 0; i < view->getNumInsets(); ++i)
    remove_(view->getInset(i));
  remove_(view);
}

void ViewManager::insetAdded_(View* inset)
{
  add_(inset);
}

void ViewManager::insetRemoved_(View* inset)
{
  remove_(inset);
}

void ViewManager::add_(View* view)
{
  // An inset can arrive both through its host in addView and through insetAdded_; the second
  // arrival is ignored here.
  if (std::find(views_.begin(), views_.end(), view) != views_.end())
    return;
  views_.push_back(view);
  // Only a view without a host gets the pointer to this manager; that of an inset is left as it
  // is.
  if (!view->host_.valid())
    view->viewManager_ = this;
  viewer_->addView(view);
  fire_(view, Callback::VIEW_ADDED);
}

void ViewManager::remove_(View* view)
{
  auto it = std::find(views_.begin(), views_.end(), view);
  if (it == views_.end())
    return;
  // Keeps the view alive past the erase, for the viewer and the callbacks below.
  osg::ref_ptr<View> keep = view;
  views_.erase(it);
  if (view->viewManager_ == this)
    view->viewManager_ = nullptr;
  viewer_->removeView(view);
  fire_(view, Callback::VIEW_REMOVED);
}

void ViewManager::getViews(std::vector<View*>& views) const
{
  views.clear();
  for (const osg::ref_ptr<View>& view : views_)
    if (view->type() == View::VIEW_TOPLEVEL)
    {
      views.push_back(view.get());
      for (unsigned int i = 0; i < view->getNumInsets(); ++i)
        views.push_back(view->getInset(i));
    }
  for (const osg::ref_ptr<View>& view : views_)
    if (std::find(views.begin(), views.end(), view.get()) == views.end())
      views.push_back(view.get());
}

// Names need not be unique here: the view added first wins.
View* ViewManager::getViewByName(const std::string& name) const
{
  for (const osg::ref_ptr<View>& view : views_)
    if (view->getName() == name)
      return view.get();
  return nullptr;
}

void ViewManager::addCallback(Callback* callback)
{
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void ViewManager::removeCallback(Callback* callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

void ViewManager::addPostCameraEventHandler(PostCameraEventHandler* handler)
{
  if (handler && std::find(postCameraHandlers_.begin(), postCameraHandlers_.end(), handler) == postCameraHandlers_.end())
    postCameraHandlers_.push_back(handler);
}

void ViewManager::removePostCameraEventHandler(PostCameraEventHandler* handler)
{
  postCameraHandlers_.erase(std::remove(postCameraHandlers_.begin(), postCameraHandlers_.end(), handler),
    postCameraHandlers_.end());
}

void ViewManager::fire_(View* view, Callback::EventType event)
{
  // The copy lets a callback add or remove callbacks while being told, and its references keep a
  // removed one alive until the loop ends.
  const std::vector<osg::ref_ptr<Callback>> callbacks = callbacks_;
  for (const osg::ref_ptr<Callback>& callback : callbacks)
    (*callback)(view, event);
}

void ViewManager::layout_()
{
  // Hosts before their insets and HUDs, so that these see the host's new size.
  std::vector<View*> views;
  getViews(views);
  for (View* view : views)
    view->updateFrame();
}

void ViewManager::realize()
{
  viewer_->realize();
}

void ViewManager::frame(double simulationTime)
{
  // Without views, or once the viewer is done, nothing runs and the viewer's clock does not
  // advance.
  if (views_.empty() || viewer_->done())
    return;
  layout_();
  if (!viewer_->isRealized())
    realize();
  viewer_->advance(simulationTime);
  viewer_->eventTraversal();
  viewer_->updateTraversal();
  // Events and updates may have changed sizes or insets, so the views are laid out again before
  // the handlers and the drawing use them.
  layout_();
  std::vector<View*> views;
  getViews(views);
  // The handlers run after the update traversal, in which the manipulators move the cameras, and
  // before drawing, so they see the camera this frame is drawn with. The copy allows a handler to
  // remove itself.
  const std::vector<osg::ref_ptr<PostCameraEventHandler>> handlers = postCameraHandlers_;
  for (View* view : views)
    for (const osg::ref_ptr<PostCameraEventHandler>& handler : handlers)
      (*handler)(view);
  viewer_->renderingTraversals();
}

}
