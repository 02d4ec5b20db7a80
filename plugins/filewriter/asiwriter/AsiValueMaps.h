#pragma once

#include <cstdint>
#include <string>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPlatformPoint.h"
#include "pluginapi/PIPoint.h"

namespace FileWriterLib
{

// The plug-in interface's numbers as the ASI line writers take them.

/// The core coordinate system of a plug-in system: NED, NWU, ENU, LLA, ECEF, XEAST, GTP and ECI as they
/// are; LLA for 6, 7 and any number above 9.
kelCore::CoordinateSystem coreCoordinateSystem(DOVeri::PICoordSystem_t system);

/// The core vertical datum of a plug-in datum: mean sea level and the user offset as they are, WGS-84 for
/// WGS-84 and any other number.
kelCore::VerticalDatum coreVerticalDatum(DOVeri::PIVerticalDatum_t datum);

/// The colour with its four bytes in reverse order (0x11223344 becomes 0x44332211).
uint32_t reversedColor(uint32_t color);

/// Whether the vector holds three usable values: none invalid, none infinite or NaN.
bool isSet(const DOVeri::PIPoint& vector);

/// The point as the core converter takes it: its position in the system of its own frame, its orientation and
/// velocity where set, and the time elapsed since its frame's ECI reference time (none for a static point), which
/// an earth-fixed position needs to be taken into ECI or out of it.
kelCore::Coordinate coreCoordinate(const DOVeri::PIPlatformPoint& point);

/// The separator between a keyword and its values.
inline const std::string SEP = " ";

}
