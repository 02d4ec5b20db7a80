#pragma once

#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/CoordinateSystem.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"

namespace PIServer
{

/**
 * Coordinate conversions between the plug-in API's reference frames and the
 * core library, for code that converts positions outside the data calls: the
 * drawn landmarks of the map and the plug-ins that compile in the plug-in
 * utilities. Pure functions; no state.
 */
class PUCoordConvert
{
public:
  /// The core coordinate system of a plug-in system; LLA for 6, 7 and any value without one.
  static kelCore::CoordinateSystem convertKelCore(DOVeri::PICoordSystem_t system);
  /// The plug-in coordinate system of a core system; LLA for any value without one.
  static DOVeri::PICoordSystem_t convertPICoordSystem(kelCore::CoordinateSystem system);
  /// A converter for the frame. An existing converter (may be null) is kept when the frame needs no origin
  /// (LLA, ECEF, ECI), gives none, or has the existing converter's origin outside the generic tangent plane;
  /// otherwise the converter is new, at the frame's origin ((0, 0, 0) when it gives none) and with the
  /// frame's tangent plane when all three of its values are set.
  static kelCore::CoordinateConverter makeCoordConvert(const DOVeri::PICoordReferenceFrame& frame,
                                                        const kelCore::CoordinateConverter* existing);
  /// The coordinate as a point of the frame at the time: converted into the frame's system (taken as it is
  /// for LLA), orientation and velocity where the coordinate has them, no acceleration. The point's frame
  /// becomes the frame when it gives an origin; otherwise it takes the frame's system, the converter's
  /// origin and the frame's tangent plane where it is set, and keeps its other fields.
  static void convertToRefFrame(double time, const kelCore::Coordinate& coordinate,
                                const DOVeri::PICoordReferenceFrame& frame, DOVeri::PIPlatformPoint& point,
                                const kelCore::CoordinateConverter& converter);
};

}
