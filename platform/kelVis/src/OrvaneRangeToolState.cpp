/*
 * Fills the begin and end states that the measurements read, copying position, orientation,
 * velocity, time and radar propagation from a scene entity. The begin state also sets the origin
 * of the coordinate converter.
 */
#include "kelVis/OrvaneRangeToolState.h"

#include "core/geodesy/Coordinate.h"
#include "kelData/DataStore.h"
#include "kelRF/RFPropagationManager.h"
#include "kelVis/EntityNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"

namespace kelVis {

namespace {

/// The platform's velocity east, north, up; zero when its update gives none.
kelCore::Vec3 platformVelocity(const PlatformNode& platform)
{
  const kelData::PlatformUpdate& update = platform.getLastUpdate();
  kelCore::Coordinate lla;
  kelCore::Vec3 velocity;
  // A velocity missing any component, or a platform without a position to convert it at, leaves
  // the result as constructed.
  if (update.has_vx() && update.has_vy() && update.has_vz() &&
      platform.getLocator()->getCoordinate(&lla, kelCore::COORD_SYS_LLA))
    kelCore::CoordinateConverter::convertEcefToGeodeticVel(lla.position(),
      kelCore::Vec3(update.vx(), update.vy(), update.vz()), velocity);
  return velocity;
}

}

OrvaneRangeToolState::OrvaneRangeToolState(OrvaneEntityState* beginEntity, OrvaneEntityState* endEntity)
  : beginEntity_(beginEntity),
    endEntity_(endEntity)
{
}

int OrvaneRangeToolState::populateEntityState(const ScenarioManager& scenario, const EntityNode* node,
  OrvaneEntityState* state)
{
  // Only the two states this object was built with may be filled. A failure returns 1 before
  // anything is written, so the state keeps its former values.
  if (!node || !state || (state != beginEntity_ && state != endEntity_))
    return 1;
  kelCore::Coordinate lla;
  if (!node->isActive() || !node->getLocator()->getCoordinate(&lla, kelCore::COORD_SYS_LLA))
    return 1;
  state->lla_ = lla.position();
  state->ypr_ = lla.orientation();
  const PlatformNode* platform = scenario.getHostPlatform(node);
  // A beam or other attached entity takes the velocity of its host platform.
  state->vel_ = platform ? platformVelocity(*platform) : kelCore::Vec3();
  state->type_ = node->type();
  state->id_ = node->getId();
  state->time_ = node->getLocator()->getTime();
  state->node_ = const_cast<EntityNode*>(node);
  const std::shared_ptr<kelRF::RFPropagationManager>& rf = scenario.rfPropagationManager();
  state->rfPropagation_ = rf && node->type() == kelData::BEAM ? rf->getRFPropagation(node->getId()) : nullptr;
  if (const kelData::DataStore* store = scenario.getDataStore())
    referenceYear_ = store->referenceYear();
  // Comes after the position is stored, since the origin is read from it.
  if (state == beginEntity_)
    converter_.setReferenceOrigin(state->lla_);
  return 0;
}

}
