#pragma once

#include <map>
#include <utility>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPoint.h"

namespace DOVeri
{

/**
 * One time-tagged state of a platform: position, orientation (yaw, pitch,
 * roll in radians), velocity and acceleration, all in referenceFrame. A point
 * with time -1 is a static point.
 */
struct PIPlatformPoint
{
  PIPoint position;     ///< LLA: rad, rad, m; ECEF and ECI: m; local systems: m from the frame's origin
  PIPoint orientation;  ///< yaw, pitch, roll in radians
  PIPoint velocity;     ///< metres per second along the frame's axes
  PIPoint acceleration; ///< metres per second squared
  double time;          ///< seconds
  PICoordReferenceFrame referenceFrame; ///< frame of the four vectors

  /// A point of the given values; everything unset and the default frame when not given.
  PIPlatformPoint(double pointTime = PI_INVALID_DOUBLE, const PIPoint& pos = PI_INVALID_POINT,
                  const PIPoint& ori = PI_INVALID_POINT, const PIPoint& vel = PI_INVALID_POINT,
                  const PIPoint& acc = PI_INVALID_POINT, const PICoordReferenceFrame& refFrame = PI_DEFAULT_REFFRAME)
    : position(pos), orientation(ori), velocity(vel), acceleration(acc), time(pointTime), referenceFrame(refFrame)
  {
  }
  /// A point in the default frame with its coordinate system and reference origin replaced.
  PIPlatformPoint(double pointTime, const PIPoint& pos, const PIPoint& ori, const PIPoint& vel, const PIPoint& acc,
                  PICoordSystem_t coords, const PIPoint& origin = PI_INVALID_POINT)
    : PIPlatformPoint(pointTime, pos, ori, vel, acc, PICoordReferenceFrame(coords, origin))
  {
  }
};

/// A platform point with the identifier of its platform.
typedef std::pair<UniqueID_t, PIPlatformPoint> PIPlatformPointAndID_t;
/// Platform points by the identifier of their platform.
typedef std::multimap<UniqueID_t, PIPlatformPoint> PIPlatformIDPointMap_t;

}
