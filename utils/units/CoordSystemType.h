#pragma once

namespace UTILS
{

/// The coordinate-system codes of the file reader's scenario model. The values are stored in
/// scenario records and never change; sdkAdapter maps them to kelCore::CoordinateSystem.
enum ECoordSystemType
{
  CS_NED = 0,      ///< flat earth: north, east, down
  CS_NWU = 1,      ///< flat earth: north, west, up
  CS_ENU = 2,      ///< flat earth: east, north, up
  CS_LLA = 3,      ///< geodetic latitude, longitude, altitude
  CS_ECEF = 4,     ///< earth-centred, earth-fixed
  CS_XEAST = 5,    ///< tangent plane, x east
  CS_LLA_DMS = 6,  ///< geodetic, read as LLA
  CS_LLA_DMD = 7,  ///< geodetic, read as LLA
  CS_GTP = 8,      ///< generic tangent plane
  CS_ECI = 9       ///< earth-centred inertial
};

}
