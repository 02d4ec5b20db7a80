#pragma once

#include "core/geodesy/CoordinateSystem.h"
#include "utils/units/CoordSystemType.h"

/// The mappings between the scenario model's coordinate-system codes and the core library's.
namespace sdkAdapter
{

/// The core system of a scenario-model code; both further geodetic codes are LLA; COORD_SYS_NONE above 9.
kelCore::CoordinateSystem toCoordinateSystem(UTILS::ECoordSystemType system);

/// The scenario-model code of a core system; CS_LLA for a value that is no system.
UTILS::ECoordSystemType toCoordinateSystem(kelCore::CoordinateSystem system);

}
