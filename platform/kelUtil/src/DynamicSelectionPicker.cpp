#include "kelUtil/DynamicSelectionPicker.h"

#include <cmath>
#include <vector>
#include <osg/View>
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelVis/EntityNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/Viewer.h"

namespace kelUtil
{

/// Picks at the mouse on moves, drags and presses.
class DynamicSelectionPicker::MouseHandler : public osgGA::GUIEventHandler
{
public:
  explicit MouseHandler(DynamicSelectionPicker* picker) : picker_(picker) {}

  bool handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa, osg::Object*, osg::NodeVisitor*) override
  {
    osg::ref_ptr<DynamicSelectionPicker> picker;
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
  osg::observer_ptr<DynamicSelectionPicker> picker_;
};

DynamicSelectionPicker::DynamicSelectionPicker(kelVis::Viewer* viewer, kelVis::ScenarioManager* scenario,
  int pickMask, double range)
  : Picker(scenario),
    viewer_(viewer),
    handler_(new MouseHandler(this)),
    pickMask_(pickMask),
    range_(range)
{
  if (viewer)
    viewer->addEventHandler(handler_);
}

DynamicSelectionPicker::~DynamicSelectionPicker()
{
  osg::ref_ptr<kelVis::Viewer> viewer;
  if (viewer_.lock(viewer))
    viewer->removeEventHandler(handler_);
}

void DynamicSelectionPicker::pickAt(osg::View* view, float x, float y)
{
  setPicked_(nearest_(view, x, y));
}

kelVis::EntityNode* DynamicSelectionPicker::nearest_(osg::View* view, float x, float y) const
{
  kelVis::ScenarioManager* scenario = scenarioManager_();
  if (!scenario || !view || !view->getCamera() || !view->getCamera()->getViewport())
    return nullptr;
  ScreenCoordinateCalculator calculator;
  calculator.updateMatrix(*view);
  std::vector<kelVis::EntityNode*> entities;
  scenario->getAllEntities(&entities);
  kelVis::EntityNode* nearest = nullptr;
  double nearestDistance = range_;
  for (kelVis::EntityNode* entity : entities)
  {
    if (!(entity->type() & pickMask_) || !entity->isVisible())
      continue;
    const ScreenCoordinate coordinate = calculator.calculate(*entity);
    if (coordinate.isBehindCamera() || coordinate.isOffScreen() || coordinate.isOverHorizon())
      continue;
    const double distance = std::hypot(coordinate.position().x() - x, coordinate.position().y() - y);
    // The first of equally near entities (in id order) wins.
    if (distance < nearestDistance || (!nearest && distance <= nearestDistance))
    {
      nearest = entity;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}
