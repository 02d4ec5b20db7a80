#pragma once

#include "kelVis/CylinderGeode.h"
#include "kelVis/TimedShapeStorage.h"

namespace kelVis {

/// The cylinders that entities carry, by entity, cylinder id and time (see TimedShapeStorage).
class CylinderStorage : public TimedShapeStorage<CylinderGeode::ShapeData>
{
public:
  using TimedShapeStorage::TimedShapeStorage;

  void addCylinderData(kelData::ObjectId entityId, uint64_t cylinderId, double time, const Update& state)
  {
    add(entityId, cylinderId, time, state);
  }
  void removeCylindersForPlatform(kelData::ObjectId entityId) { removeForEntity(entityId); }
};

}
