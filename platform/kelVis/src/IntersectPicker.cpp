/*
 * Picks the entity at a screen position by asking the scenario for one that fits the pick mask,
 * which starts as ALL.
 */
#include "kelVis/IntersectPicker.h"

#include "kelData/ObjectType.h"
#include "kelVis/ScenarioManager.h"

namespace kelVis {

IntersectPicker::IntersectPicker(Viewer* viewer, ScenarioManager* scenario)
  : Picker(viewer, scenario),
    pickMask_(kelData::ALL)
{
}

IntersectPicker::~IntersectPicker() = default;

void IntersectPicker::pickAt(osg::View* view, float x, float y)
{
  ScenarioManager* scenario = scenarioManager_();
  // Without a scenario the pick becomes null.
  setPicked_(scenario ? scenario->find(view, x, y, pickMask_) : nullptr);
}

}
