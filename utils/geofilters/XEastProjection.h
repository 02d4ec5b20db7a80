#pragma once

#include "core/geodesy/Vec3.h"

namespace kelCore
{
class CoordinateConverter;
}

namespace UTILS
{

/// The geodetic position (lat rad, lon rad, alt m) on the X-East tangent plane of the converter's origin (east, north, up in m).
kelCore::Vec3 toXEast(const kelCore::CoordinateConverter& converter, const kelCore::Vec3& lla);

}
