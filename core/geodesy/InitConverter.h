#pragma once

#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/Vec3.h"

namespace kelCore
{

class CoordinateConverter;

/// For the geodesy calculations only: a converter whose reference origin is `originLla`
/// (latitude, longitude in radians, altitude in metres), never null. The caller's converter
/// is returned untouched when it has a reference origin that is `originLla` itself or equals
/// it exactly in all three components; otherwise this thread's fallback converter is aimed
/// at `originLla` and returned. The fallback lives as long as its thread and is re-aimed by
/// the next call that does not bring a suitable converter.
const CoordinateConverter* initConverter(const CoordinateConverter* cc, const Vec3& originLla);

/// For the geodesy calculations only: the position of `lla` in `system` through `cc` into `out`;
/// false, `out` untouched, when the converter refuses (it has reported why).
bool convertPosition(const CoordinateConverter& cc, const Vec3& lla, CoordinateSystem system, Vec3& out);

/// For the geodesy calculations only: `toLla` - `fromLla` in the frame of a local earth model: ENU
/// at the origin of `cc` for FLAT_EARTH (needs an origin), XEAST at `fromLla` (through initConverter)
/// for TANGENT_PLANE. False for any other model or when a conversion is refused.
bool localFrameDifference(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, Vec3& delta);

}
