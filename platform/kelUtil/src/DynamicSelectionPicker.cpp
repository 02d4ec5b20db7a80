/*
 * Picks the entity drawn nearest to a point of the view by comparing pixel distances rather than
 * intersecting geometry. Each pick takes the view's matrices afresh, projects the scenario's
 * entities that pass the mask and are visible, and hands the nearest one within range, or null, to
 * the base class.
 */
#include "kelUtil/DynamicSelectionPicker.h"

#include <cmath>
#include <vector>
#include <osg/View>
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelVis/EntityNode.h"
#include "kelVis/ScenarioManager.h"

namespace kelUtil
{

DynamicSelectionPicker::DynamicSelectionPicker(kelVis::Viewer* viewer, kelVis::ScenarioManager* scenario,
  int pickMask, double range)
  : Picker(viewer, scenario),
    pickMask_(pickMask),
    range_(range)
{
}

DynamicSelectionPicker::~DynamicSelectionPicker() = default;

void DynamicSelectionPicker::pickAt(osg::View* view, float x, float y)
{
  setPicked_(nearest_(view, x, y));
}

kelVis::EntityNode* DynamicSelectionPicker::nearest_(osg::View* view, float x, float y) const
{
  kelVis::ScenarioManager* scenario = scenarioManager_();
  // Without a viewport there are no pixels to measure in, so nothing is picked.
  if (!scenario || !view || !view->getCamera() || !view->getCamera()->getViewport())
    return nullptr;
  ScreenCoordinateCalculator calculator;
  calculator.updateMatrix(*view);
  std::vector<kelVis::EntityNode*> entities;
  scenario->getAllEntities(&entities);
  kelVis::EntityNode* nearest = nullptr;
  // The range serves as the first distance to beat and is inclusive. With a range of 10, an entity
  // exactly 10 pixels away is taken while nothing else has been; after that another must be
  // strictly nearer.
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
