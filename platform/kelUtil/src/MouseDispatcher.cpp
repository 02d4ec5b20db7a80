/*
 * Passes the mouse and frame events of any number of views to a set of manipulators. One shared
 * Handler sits in each served view and calls dispatch, which offers the event to the active
 * exclusive manipulator or else to the weighted ones in order, until one consumes it. At most one
 * exclusive manipulator is active at a time. Views are added by hand or followed through a view
 * manager, whose callback keeps the handler in step with its views. Manipulators may call back
 * into the dispatcher from their own methods, so state is updated or copied before they are
 * called.
 */
#include "kelUtil/MouseDispatcher.h"

#include <algorithm>
#include <osgViewer/View>
#include "kelUtil/MouseManipulator.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"

namespace kelUtil
{

namespace
{

// A pointer to a virtual member still calls the override of the actual manipulator, so dispatch
// can choose the method once and use it for all receivers.
typedef int (MouseManipulator::*EventCall)(const osgGA::GUIEventAdapter&, osgGA::GUIActionAdapter&);

/// The manipulator call of an event type, or null for events the manipulators do not take.
EventCall callFor(osgGA::GUIEventAdapter::EventType type)
{
  switch (type)
  {
  case osgGA::GUIEventAdapter::PUSH: return &MouseManipulator::push;
  case osgGA::GUIEventAdapter::RELEASE: return &MouseManipulator::release;
  case osgGA::GUIEventAdapter::MOVE: return &MouseManipulator::move;
  case osgGA::GUIEventAdapter::DRAG: return &MouseManipulator::drag;
  case osgGA::GUIEventAdapter::DOUBLECLICK: return &MouseManipulator::doubleClick;
  case osgGA::GUIEventAdapter::SCROLL: return &MouseManipulator::scroll;
  case osgGA::GUIEventAdapter::FRAME: return &MouseManipulator::frame;
  default: return nullptr;
  }
}

}

class MouseDispatcher::Handler : public osgGA::GUIEventHandler
{
public:
  explicit Handler(MouseDispatcher& dispatcher) : dispatcher_(&dispatcher) {}

  bool handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override
  {
    // After detach a view that still holds this handler gets false, and its events go on to its
    // other handlers.
    return dispatcher_ && dispatcher_->dispatch(ea, aa);
  }

  void detach() { dispatcher_ = nullptr; }

private:
  MouseDispatcher* dispatcher_;
};

/// Serves the views a view manager gains and stops serving those it loses.
class MouseDispatcher::ViewWatch : public kelVis::ViewManager::Callback
{
public:
  explicit ViewWatch(MouseDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void operator()(kelVis::View* view, const EventType& event) override
  {
    // Any event other than VIEW_ADDED takes the handler out of the view.
    if (event == VIEW_ADDED)
      dispatcher_.addToView(view);
    else
      dispatcher_.removeFromView(view);
  }

private:
  MouseDispatcher& dispatcher_;
};

MouseDispatcher::MouseDispatcher() : handler_(new Handler(*this)), viewWatch_(new ViewWatch(*this)) {}

MouseDispatcher::~MouseDispatcher()
{
  setViewManager(nullptr);
  // Views may keep the handler longer than the dispatcher lives.
  handler_->detach();
}

void MouseDispatcher::addManipulator(int weight, std::shared_ptr<MouseManipulator> manipulator)
{
  if (!manipulator)
    return;
  // Adding a manipulator again moves it to its new weight instead of listing it twice.
  manipulators_.erase(std::remove_if(manipulators_.begin(), manipulators_.end(),
                                     [&](const Entry& e) { return e.manipulator == manipulator; }),
                      manipulators_.end());
  // The list stays sorted by rising weight, and lower weights are asked first. upper_bound puts
  // equal weights in order of arrival: adding 20 to 10, 20, 30 places it after the existing 20.
  const auto after = std::upper_bound(manipulators_.begin(), manipulators_.end(), weight,
                                      [](int w, const Entry& e) { return w < e.weight; });
  manipulators_.insert(after, Entry{weight, manipulator});
}

void MouseDispatcher::addExclusiveManipulator(std::shared_ptr<MouseManipulator> manipulator)
{
  // Registering does not activate: dispatch looks only at active_, and this list merely holds the
  // manipulator.
  if (manipulator && std::find(exclusive_.begin(), exclusive_.end(), manipulator) == exclusive_.end())
    exclusive_.push_back(manipulator);
}

void MouseDispatcher::removeManipulator(std::shared_ptr<MouseManipulator> manipulator)
{
  if (!manipulator)
    return;
  // The mode ends first, so that a removed manipulator gets its deactivate call and no further
  // events. The by-value argument keeps it alive until the end.
  deactivateExclusive(manipulator);
  manipulators_.erase(std::remove_if(manipulators_.begin(), manipulators_.end(),
                                     [&](const Entry& e) { return e.manipulator == manipulator; }),
                      manipulators_.end());
  exclusive_.erase(std::remove(exclusive_.begin(), exclusive_.end(), manipulator), exclusive_.end());
}

void MouseDispatcher::activateExclusive(std::shared_ptr<MouseManipulator> manipulator)
{
  if (!manipulator || manipulator == active_)
    return;
  addExclusiveManipulator(manipulator);
  if (active_)
  {
    const std::shared_ptr<MouseManipulator> previous = active_;
    // Cleared before the call, so a deactivate that itself calls deactivateExclusive returns at
    // once instead of recursing.
    active_.reset();
    previous->deactivate();
    // The previous manipulator may have started another mode from its deactivate.
    if (active_)
      return;
  }
  // Set before activate runs, so the manipulator already counts as active there and can end its
  // own mode again.
  active_ = manipulator;
  manipulator->activate();
}

void MouseDispatcher::deactivateExclusive(std::shared_ptr<MouseManipulator> manipulator)
{
  if (!manipulator || manipulator != active_)
    return;
  active_.reset();
  manipulator->deactivate();
}

std::shared_ptr<MouseManipulator> MouseDispatcher::activeExclusiveManipulator() const
{
  return active_;
}

osgGA::GUIEventHandler* MouseDispatcher::eventHandler() const
{
  return handler_.get();
}

void MouseDispatcher::addToView(osgViewer::View* view)
{
  if (!view)
    return;
  osgViewer::View::EventHandlers& handlers = view->getEventHandlers();
  // The handler goes in once, and in front, so manipulators get events ahead of the handlers
  // already in the view.
  if (std::find(handlers.begin(), handlers.end(), handler_) == handlers.end())
    handlers.push_front(handler_);
}

void MouseDispatcher::removeFromView(osgViewer::View* view)
{
  if (view)
    view->removeEventHandler(handler_.get());
}

void MouseDispatcher::setViewManager(kelVis::ViewManager* viewManager)
{
  osg::ref_ptr<kelVis::ViewManager> previous;
  if (viewManager_.lock(previous))
  {
    if (previous == viewManager)
      return;
    // The callback goes first, then the handler leaves every view the old manager still has. The
    // new manager is taken on in the opposite order: existing views first, then the callback for
    // later ones.
    previous->removeCallback(viewWatch_.get());
    std::vector<kelVis::View*> views;
    previous->getViews(views);
    for (kelVis::View* view : views)
      removeFromView(view);
  }
  viewManager_ = viewManager;
  if (!viewManager)
    return;
  std::vector<kelVis::View*> views;
  viewManager->getViews(views);
  for (kelVis::View* view : views)
    addToView(view);
  viewManager->addCallback(viewWatch_.get());
}

bool MouseDispatcher::dispatch(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  const EventCall call = callFor(ea.getEventType());
  if (!call)
    return false;
  // Frames are no mouse events: every manipulator sees each frame, and none consumes it.
  const bool frame = ea.getEventType() == osgGA::GUIEventAdapter::FRAME;
  if (active_)
  {
    // Held here: the manipulator may end its own mode while it handles the event.
    const std::shared_ptr<MouseManipulator> exclusive = active_;
    const bool consumed = ((*exclusive).*call)(ea, aa) != 0;
    // In exclusive mode the weighted manipulators get no mouse event, even one the exclusive
    // manipulator did not consume. Frames continue to them below.
    if (!frame)
      return consumed;
  }
  // A copy: manipulators may add or remove manipulators while they handle the event.
  const std::vector<Entry> receivers = manipulators_;
  for (const Entry& entry : receivers)
    if (((*entry.manipulator).*call)(ea, aa) != 0 && !frame)
      return true;
  return false;
}

}
