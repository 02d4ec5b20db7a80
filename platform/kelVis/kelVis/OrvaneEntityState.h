#pragma once

#include <osg/observer_ptr>
#include "core/geodesy/Vec3.h"
#include "kelData/ObjectType.h"

namespace kelRF { class RFPropagationFacade; }

namespace kelVis {

class EntityNode;

/// One end of a range measurement: where an entity of the scene is, how it is turned and how it
/// moves, as filled by OrvaneRangeToolState::populateEntityState.
class OrvaneEntityState
{
public:
  /// Latitude, longitude (radians) and altitude (metres above the ellipsoid).
  kelCore::Vec3 lla_;
  /// Yaw, pitch and roll (radians) against north, east, down; for a beam, where it points.
  kelCore::Vec3 ypr_;
  /// Velocity (metres per second) east, north, up; a hosted entity moves with its platform.
  kelCore::Vec3 vel_;
  kelData::ObjectType type_ = kelData::NONE;
  kelData::ObjectId id_ = 0;
  /// The time of the entity's position, in seconds since the scenario's reference year.
  double time_ = 0.0;
  /// The entity's scene node (not held).
  osg::observer_ptr<EntityNode> node_;
  /// A beam's RF propagation from the scenario's RF propagation manager (not held); null for none.
  kelRF::RFPropagationFacade* rfPropagation_ = nullptr;
};

}
