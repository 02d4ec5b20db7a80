#pragma once

#include "kelVis/RocketBurn.h"
#include "kelVis/TimedShapeStorage.h"

namespace kelVis {

/// The rocket burns that entities carry, by entity, burn id and time (see TimedShapeStorage).
class RocketBurnStorage : public TimedShapeStorage<RocketBurn::ShapeData>
{
public:
  using TimedShapeStorage::TimedShapeStorage;

  void addBurnData(kelData::ObjectId entityId, uint64_t burnId, double time, const Update& state)
  {
    add(entityId, burnId, time, state);
  }
  void removeBurnsForPlatform(kelData::ObjectId entityId) { removeForEntity(entityId); }
};

}
