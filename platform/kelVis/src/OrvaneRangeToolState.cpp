#include "kelVis/OrvaneRangeToolState.h"

#include "geodesy/Coordinate.h"
#include "kelVis/EntityNode.h"

namespace kelVis {

int OrvaneRangeToolState::populateEntityState(const EntityNode& node, OrvaneEntityState* state) const
{
  osg::Vec3d ecef;
  kelCore::Coordinate lla;
  if (!state || node.getPosition(&ecef) != 0 || !node.getLocator()->getCoordinate(&lla, kelCore::COORD_SYS_LLA))
    return 1;
  state->id = node.getId();
  state->type = node.type();
  state->lla = lla.position();
  state->ypr = lla.orientation();
  return 0;
}

}
