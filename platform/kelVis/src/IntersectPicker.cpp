#include "kelVis/IntersectPicker.h"

#include "kelData/ObjectType.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"

namespace kelVis {

/// Picks at the mouse on moves, drags and presses.
class IntersectPicker::MouseHandler : public osgGA::GUIEventHandler
{
public:
  explicit MouseHandler(IntersectPicker* picker) : picker_(picker) {}

  bool handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa, osg::Object*, osg::NodeVisitor*) override
  {
    osg::ref_ptr<IntersectPicker> picker;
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
        const float y = (ea.getYnormalized() + 1.0f) / 2.0f * ea.getWindowHeight();
        picker->pickAt(view, x, y);
      }
      break;
    default:
      break;
    }
    return false;
  }

private:
  osg::observer_ptr<IntersectPicker> picker_;
};

IntersectPicker::IntersectPicker(Viewer* viewer, ScenarioManager* scenario)
  : Picker(scenario),
    viewer_(viewer),
    handler_(new MouseHandler(this)),
    pickMask_(kelData::ALL)
{
  if (viewer)
    viewer->addEventHandler(handler_);
}

IntersectPicker::~IntersectPicker()
{
  osg::ref_ptr<Viewer> viewer;
  if (viewer_.lock(viewer))
    viewer->removeEventHandler(handler_);
}

void IntersectPicker::pickAt(osg::View* view, float x, float y)
{
  ScenarioManager* scenario = scenarioManager_();
  setPicked_(scenario ? scenario->find(view, x, y, pickMask_) : nullptr);
}

}
