#pragma once

#include "geodesy/Vec3.h"
#include "kelData/ObjectType.h"

namespace kelVis {

/// Where one entity of a range measurement is at the scene's current time: its geodetic position
/// (latitude and longitude in radians, altitude in metres) and its orientation (yaw, pitch and roll
/// in radians against north, east and down).
struct OrvaneEntityState
{
  kelData::ObjectId id = 0;
  kelData::ObjectType type = kelData::NONE;
  kelCore::Vec3 lla;
  kelCore::Vec3 ypr;
};

}
