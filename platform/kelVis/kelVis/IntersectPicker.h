#pragma once

#include "kelVis/Picker.h"

namespace kelVis {

/// Picks the entity under the mouse in the viewer's main view as the mouse moves or is pressed: the
/// scenario manager's entity at that window point (near its position, or under its drawing), of the
/// kinds in the pick mask. Leaving the window or a point with no entity leaves nothing picked.
class IntersectPicker : public Picker
{
public:
  /// Listens to the viewer's main view (not held) and picks among the scenario's entities.
  IntersectPicker(Viewer* viewer, ScenarioManager* scenario);

  /// The kinds picked (kelData::ObjectType bits); all unless changed.
  void setPickMask(int mask) { pickMask_ = mask; }
  int pickMask() const { return pickMask_; }
  void pickAt(osg::View* view, float x, float y) override;

protected:
  ~IntersectPicker() override;

private:
  int pickMask_;
};

}
