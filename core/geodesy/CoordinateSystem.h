#pragma once

#include <string>

namespace kelCore
{

/// The systems a Coordinate can be expressed in.
enum CoordinateSystem : int
{
  COORD_SYS_NONE = 0,   ///< no system (an empty coordinate)
  COORD_SYS_NED = 1,    ///< flat-earth frame at the reference origin: x north, y east, z down
  COORD_SYS_NWU = 2,    ///< flat-earth frame: x north, y west, z up
  COORD_SYS_ENU = 3,    ///< flat-earth frame: x east, y north, z up
  COORD_SYS_LLA = 4,    ///< geodetic latitude, longitude (rad), altitude (m) on WGS-84
  COORD_SYS_ECEF = 5,   ///< earth-centred, earth-fixed Cartesian frame of WGS-84
  COORD_SYS_ECI = 6,    ///< earth-centred inertial frame, equal to ECEF at elapsed ECI time 0
  COORD_SYS_XEAST = 7,  ///< plane tangent to the ellipsoid at the reference origin: x east, y north, z up
  COORD_SYS_GTP = 8     ///< the XEAST plane shifted by two offsets and turned by a rotation
};

/// Whether the system is one of the flat-earth frames NED, NWU and ENU, laid about a reference origin.
constexpr bool isFlatEarth(CoordinateSystem system)
{
  return system == COORD_SYS_NED || system == COORD_SYS_NWU || system == COORD_SYS_ENU;
}

/// Local-level axes used for orientations and local vectors; any other value acts as ENU.
enum LocalLevelFrame : int
{
  LOCAL_LEVEL_FRAME_NED = 0,  ///< north, east, down
  LOCAL_LEVEL_FRAME_NWU = 1,  ///< north, west, up
  LOCAL_LEVEL_FRAME_ENU = 2   ///< east, north, up
};

/// Earth model of the geodesic and relative-geometry calculations.
enum EarthModelCalculations : int
{
  WGS_84 = 0,          ///< WGS-84 ellipsoid
  FLAT_EARTH = 1,      ///< flat earth around a converter's reference origin (positions go to ENU)
  TANGENT_PLANE = 2,   ///< tangent plane (XEAST) at the first position
  SPHERICAL_EARTH = 3  ///< sphere of radius 6378137 m
};

/// Names of the coordinate systems as written and read in text.
inline constexpr const char* COORD_SYS_NED_STR = "Topo_NED";
inline constexpr const char* COORD_SYS_NWU_STR = "Topo_NWU";
inline constexpr const char* COORD_SYS_ENU_STR = "Topo_ENU";
inline constexpr const char* COORD_SYS_LLA_STR = "LLA_DD";
inline constexpr const char* COORD_SYS_LLA_DMD_STR = "LLA_DMD";
inline constexpr const char* COORD_SYS_LLA_DMS_STR = "LLA_DMS";
inline constexpr const char* COORD_SYS_ECEF_STR = "ECEF_WGS84";
inline constexpr const char* COORD_SYS_ECI_STR = "ECI_WGS84";
inline constexpr const char* COORD_SYS_XEAST_STR = "TangentPlane_XEast";
inline constexpr const char* COORD_SYS_GTP_STR = "TangentPlane_Generic";

/// Name of a system; "Topo_ENU" for COORD_SYS_NONE and any value outside 0 to 8.
std::string coordinateSystemToString(CoordinateSystem system);

/// Reads a system name, ignoring case ("LLA_DMS", "LLA_DMD" and "LLA_DD" all mean LLA).
/// Returns 0, or 1 when the text names no system, in which case system is set to COORD_SYS_LLA.
int coordinateSystemFromString(const std::string& text, CoordinateSystem& system);

}
