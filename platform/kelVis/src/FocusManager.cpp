/*
 * Keeps track of which view has the focus, among a top view and its insets, and marks it with a
 * border. A mouse press reaches PressHandler, which calls focus(); that stores the view, redoes
 * the borders and then tells the callbacks, the view losing focus first. Borders go to the insets
 * present when applyBorders() runs.
 */
#include "kelVis/FocusManager.h"

#include <algorithm>

namespace kelVis {

/// Focuses the view that a mouse press lands in; the composite viewer gives events to that view.
class FocusManager::PressHandler : public osgGA::GUIEventHandler
{
public:
  explicit PressHandler(FocusManager* manager) : manager_(manager) {}

  bool handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa, osg::Object*, osg::NodeVisitor*) override
  {
    // The handler only observes the manager, so it does not keep it alive; this reference holds it
    // for the length of the call.
    osg::ref_ptr<FocusManager> manager;
    if (ea.getEventType() == osgGA::GUIEventAdapter::PUSH && manager_.lock(manager))
      if (View* view = dynamic_cast<View*>(aa.asView()))
        if (view != manager->getFocusedView())
          manager->focus(view);
    // The press is not marked as handled, so other handlers can still act on it.
    return false;
  }

private:
  osg::observer_ptr<FocusManager> manager_;
};

FocusManager::FocusManager(View* topView)
  : top_(topView),
    handler_(new PressHandler(this))
{
}

FocusManager::~FocusManager() = default;

void FocusManager::focus(View* view)
{
  if (view == focused_.get())
    return;
  // Null is let through and clears the focus. A view that is neither the top view nor one of its
  // insets changes nothing.
  if (view && view != top_.get() && (!top_.valid() || top_->getIndexOfInset(view) < 0))
    return;
  // Keeps the old view alive until its callbacks have run.
  osg::ref_ptr<View> previous = focused_.get();
  focused_ = view;
  applyBorders();
  if (previous)
    fire_(previous.get(), Callback::VIEW_UNFOCUSED);
  if (view)
    fire_(view, Callback::VIEW_FOCUSED);
}

void FocusManager::setFocusedBorderProperties(const View::BorderProperties& border)
{
  focusedBorder_ = border;
  applyBorders();
}

void FocusManager::setUnfocusedBorderProperties(const View::BorderProperties& border)
{
  unfocusedBorder_ = border;
  applyBorders();
}

void FocusManager::applyBorders()
{
  osg::ref_ptr<View> top;
  if (!top_.lock(top))
    return;
  // A view alone in its window needs no border to tell it from others.
  if (top->getNumInsets() == 0)
  {
    top->setBorderProperties(View::BorderProperties());
    return;
  }
  auto apply = [this](View* view) {
    view->setBorderProperties(view == focused_.get() ? focusedBorder_ : unfocusedBorder_);
  };
  apply(top.get());
  for (unsigned int i = 0; i < top->getNumInsets(); ++i)
    apply(top->getInset(i));
}

void FocusManager::addCallback(Callback* callback)
{
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void FocusManager::removeCallback(Callback* callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

void FocusManager::fire_(View* view, Callback::EventType event)
{
  // A callback may add or remove callbacks while this runs, so the loop goes over a copy. One
  // removed midway still gets this event.
  const std::vector<osg::ref_ptr<Callback>> callbacks = callbacks_;
  for (const osg::ref_ptr<Callback>& callback : callbacks)
    (*callback)(view, event);
}

}
