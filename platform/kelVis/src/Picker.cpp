/*
 * Forwards mouse events as window pixels to the picker, and tells registered callbacks when the
 * picked entity changes. The handler stays attached to the viewer for the picker's lifetime.
 * Picker, viewer and scenario are reached through weak pointers that are locked before use, so any
 * of them may go first.
 */
#include "kelVis/Picker.h"

#include <algorithm>
#include <osgGA/GUIEventHandler>
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/Viewer.h"

namespace kelVis {

/// Picks at the mouse on moves, drags and presses.
class Picker::MouseHandler : public osgGA::GUIEventHandler
{
public:
  explicit MouseHandler(Picker* picker) : picker_(picker) {}

  bool handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa, osg::Object*, osg::NodeVisitor*) override
  {
    osg::ref_ptr<Picker> picker;
    if (!picker_.lock(picker))
      return false;
    switch (ea.getEventType())
    {
    case osgGA::GUIEventAdapter::MOVE:
    case osgGA::GUIEventAdapter::DRAG:
    case osgGA::GUIEventAdapter::PUSH:
      if (osg::View* view = aa.asView())
      {
        // Window pixels from the lower left, whatever the event's input range.
        const float x = (ea.getXnormalized() + 1.0f) / 2.0f * ea.getWindowWidth();
        // Normalised coordinates run from -1 to 1: 0 in a window 800 pixels high gives y = 400.
        const float y = (ea.getYnormalized() + 1.0f) / 2.0f * ea.getWindowHeight();
        picker->pickAt(view, x, y);
      }
      break;
    default:
      break;
    }
    // Left unhandled even after a pick, so that camera manipulators and other handlers still get
    // the event.
    return false;
  }

private:
  osg::observer_ptr<Picker> picker_;
};

Picker::Picker(Viewer* viewer, ScenarioManager* scenario)
  : viewer_(viewer),
    handler_(new MouseHandler(this)),
    scenario_(scenario)
{
  if (viewer)
    viewer->addEventHandler(handler_);
}

Picker::~Picker()
{
  osg::ref_ptr<Viewer> viewer;
  if (viewer_.lock(viewer))
    viewer->removeEventHandler(handler_);
}

PlatformNode* Picker::pickedPlatform() const
{
  osg::ref_ptr<ScenarioManager> scenario;
  EntityNode* picked = picked_.get();
  return picked && scenario_.lock(scenario) ? scenario->getHostPlatform(picked) : nullptr;
}

void Picker::addCallback(Callback* callback)
{
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void Picker::removeCallback(Callback* callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

void Picker::setPicked_(EntityNode* entity)
{
  if (entity == picked_.get())
    return;
  picked_ = entity;
  // Iterates over a copy, so that a callback may add or remove callbacks while it runs; one
  // removed during the round is still called in it, kept alive by the copy's reference.
  const std::vector<osg::ref_ptr<Callback>> callbacks = callbacks_;
  for (const osg::ref_ptr<Callback>& callback : callbacks)
    callback->pickChanged(entity);
}

}
