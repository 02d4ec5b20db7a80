#pragma once

#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/CoordinateSystem.h"
#include "kelVis/OrvaneEntityState.h"

namespace kelVis {

class EntityNode;
class ScenarioManager;

/**
 * A pair of entity states that range measurements are taken between, from the begin entity to the
 * end entity, with the earth model (WGS-84) and a coordinate converter centred at the begin
 * entity once both are filled. The states are not held.
 */
class OrvaneRangeToolState
{
public:
  OrvaneRangeToolState(OrvaneEntityState* beginEntity, OrvaneEntityState* endEntity);

  /// Fills the state (the begin or the end one) from the entity's scene node at its current
  /// position: 0 on success, 1 for a null node, a node with no position now, or a state that is
  /// neither of this pair's. Filling the begin state centres the converter at the begin entity.
  int populateEntityState(const ScenarioManager& scenario, const EntityNode* node, OrvaneEntityState* state);

  OrvaneEntityState* beginEntity() const { return beginEntity_; }
  OrvaneEntityState* endEntity() const { return endEntity_; }
  kelCore::EarthModelCalculations earthModel() const { return earthModel_; }
  /// Centred at the begin entity.
  const kelCore::CoordinateConverter& coordinateConverter() const { return converter_; }
  /// The scenario's reference year, for measurements that depend on the date.
  int referenceYear() const { return referenceYear_; }

private:
  OrvaneEntityState* beginEntity_;
  OrvaneEntityState* endEntity_;
  kelCore::EarthModelCalculations earthModel_ = kelCore::WGS_84;
  kelCore::CoordinateConverter converter_;
  int referenceYear_ = 1970;
};

}
