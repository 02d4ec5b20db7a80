#pragma once

#include "core/geodesy/CoordinateSystem.h"
#include "pluginapi/DOVeriTypes.h"

/**
 * The plug-in interface numbers coordinate systems differently from the core
 * library (LLA is 3 here and 4 there, ECI 9 here and 6 there, ...); these two
 * functions are the one translation between the numberings.
 */
namespace DOVeri
{

/// The core library's system for a plug-in system; COORD_SYS_NONE for a value the plug-in numbering lacks.
kelCore::CoordinateSystem toCoordinateSystem(PICoordSystem_t system);
/// The plug-in system for a core library system; PI_COORDSYS_LLA for one the plug-in numbering lacks.
PICoordSystem_t toPICoordSystem(kelCore::CoordinateSystem system);

}
