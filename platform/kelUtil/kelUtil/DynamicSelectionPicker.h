#pragma once

#include "kelVis/Picker.h"

namespace kelUtil
{

/**
 * Picks the entity nearest the mouse on the screen, as the mouse moves or is pressed in the
 * viewer's views: among the shown entities of the kinds in the pick mask whose position is on the
 * screen and not hidden by the earth, the nearest within the range (pixels) of the mouse. Nothing
 * is picked when none is that near.
 */
class DynamicSelectionPicker : public kelVis::Picker
{
public:
  /// Listens to the viewer's events (the viewer is not held) and picks among the scenario's
  /// entities of the kinds in `pickMask` (kelData::ObjectType bits) within `range` pixels.
  DynamicSelectionPicker(kelVis::Viewer* viewer, kelVis::ScenarioManager* scenario, int pickMask, double range);

  /// The greatest distance on the screen, in pixels, from the mouse to a picked entity.
  void setRange(double pixels) { range_ = pixels; }
  double range() const { return range_; }
  int pickMask() const { return pickMask_; }

  void pickAt(osg::View* view, float x, float y) override;

protected:
  ~DynamicSelectionPicker() override;

private:
  kelVis::EntityNode* nearest_(osg::View* view, float x, float y) const;

  int pickMask_;
  double range_;
};

}
