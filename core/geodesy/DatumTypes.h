#pragma once

namespace kelCore
{

/// Vertical reference of altitudes. Stored and compared as a 32-bit integer.
enum VerticalDatum : int
{
  VERTDATUM_WGS84 = 0,  ///< height above the WGS-84 ellipsoid
  VERTDATUM_MSL = 1,    ///< mean sea level
  VERTDATUM_USER = 2    ///< the ellipsoid shifted by a user-defined offset
};

/// Reference of bearings. Stored and compared as a 32-bit integer.
enum MagneticVariance : int
{
  MAGVAR_TRUE = 1,  ///< true north
  MAGVAR_WMM = 2,   ///< magnetic north by the world magnetic model
  MAGVAR_USER = 3   ///< true north shifted by a user-defined variance
};

}
