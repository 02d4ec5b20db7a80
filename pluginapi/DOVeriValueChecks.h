#pragma once

#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/PIPlatformPoint.h"
#include "pluginapi/PIPoint.h"

/**
 * Whether scenario values are usable: finite, and given (different from the
 * unset marker PI_INVALID_DOUBLE). The host refuses data points that are not
 * defined in this sense.
 */
namespace DOVeri
{

/// Whether x, y and z are all finite (an unset member is finite).
bool isFinite(const PIPoint& point);

/// Whether the value is finite and not unset.
bool isDefined(double value);
/// Whether x, y and z are all defined.
bool isDefined(const PIPoint& point);
/// Whether time and position are defined and orientation, velocity and acceleration are finite (they may be unset).
bool isDefined(const PIPlatformPoint& point);
/// Whether time, azimuth, elevation and length are defined.
bool isDefined(const PIBeamPoint& point);
/// Whether time, azimuth, elevation, width, height, minRange and maxRange are defined; the centroid may be unset.
bool isDefined(const PIGatePoint& point);
/// Whether time, azimuth, elevation and roll are defined.
bool isDefined(const PILaserPoint& point);
/// Whether time, x, y and z are defined.
bool isDefined(const PILaserOffset& point);
/// Whether time, azimuth, elevation and range are defined.
bool isDefined(const PILobPoint& point);

}
