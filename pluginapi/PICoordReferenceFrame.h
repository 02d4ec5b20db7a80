#pragma once

#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPoint.h"

namespace DOVeri
{

/**
 * The frame in which a platform point's position, orientation and velocity
 * are given: the coordinate system, the reference origin of the local
 * systems, the vertical datum and magnetic reference with their user values,
 * the generic tangent plane's offsets and rotation, and the inertial frame's
 * reference time. Local systems (NED, NWU, ENU, XEAST, GTP) are relative to
 * originLLA; ECI values are taken at the point's time minus referenceTimeECI.
 */
struct PICoordReferenceFrame
{
  PICoordSystem_t coordSystem;         ///< system of the values
  PIPoint originLLA;                   ///< reference origin: latitude rad, longitude rad, altitude m
  PIVerticalDatum_t verticalDatum;     ///< datum of altitudes
  double userVertOffsetValue;          ///< offset in metres used with PI_VERTDATA_USER
  PIMagneticVariance_t magneticVariance; ///< reference of headings
  double userMagVarValue;              ///< variance in radians used with PI_MAGVAR_USER
  double tpXOffset;                    ///< tangent-plane x offset, metres
  double tpYOffset;                    ///< tangent-plane y offset, metres
  double tpAngle;                      ///< tangent-plane rotation, radians
  double referenceTimeECI;             ///< reference time of the inertial frame, seconds

  /// A frame of the given values; the defaults make an ECEF frame without origin on WGS-84, true north.
  PICoordReferenceFrame(PICoordSystem_t coords = PI_COORDSYS_ECEF, const PIPoint& origin = PI_INVALID_POINT,
                        PIVerticalDatum_t vertData = PI_VERTDATA_WGS84, double vdOffset = 0.0,
                        PIMagneticVariance_t magVar = PI_MAGVAR_TRUE, double magVarOffset = 0.0, double tpx = 0.0,
                        double tpy = 0.0, double tpAng = 0.0, double eciRef = 0.0)
    : coordSystem(coords),
      originLLA(origin),
      verticalDatum(vertData),
      userVertOffsetValue(vdOffset),
      magneticVariance(magVar),
      userMagVarValue(magVarOffset),
      tpXOffset(tpx),
      tpYOffset(tpy),
      tpAngle(tpAng),
      referenceTimeECI(eciRef)
  {
  }

  /// Sets the reference origin.
  void setOriginLLA(double latRad, double lonRad, double altMeters) { originLLA.set(latRad, lonRad, altMeters); }
};

/// A default-constructed frame.
inline const PICoordReferenceFrame PI_DEFAULT_REFFRAME;

}
