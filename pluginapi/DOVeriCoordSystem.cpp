#include "pluginapi/DOVeriCoordSystem.h"

namespace DOVeri
{

namespace
{

struct SystemPair
{
  PICoordSystem_t plugin;
  kelCore::CoordinateSystem core;
};

const SystemPair SYSTEM_PAIRS[] = {
  {PI_COORDSYS_NED, kelCore::COORD_SYS_NED},     {PI_COORDSYS_NWU, kelCore::COORD_SYS_NWU},
  {PI_COORDSYS_ENU, kelCore::COORD_SYS_ENU},     {PI_COORDSYS_LLA, kelCore::COORD_SYS_LLA},
  {PI_COORDSYS_ECEF, kelCore::COORD_SYS_ECEF},   {PI_COORDSYS_XEAST, kelCore::COORD_SYS_XEAST},
  {PI_COORDSYS_GTP, kelCore::COORD_SYS_GTP},     {PI_COORDSYS_ECI, kelCore::COORD_SYS_ECI},
};

}

kelCore::CoordinateSystem toCoordinateSystem(PICoordSystem_t system)
{
  for (const SystemPair& pair : SYSTEM_PAIRS)
    if (pair.plugin == system)
      return pair.core;
  return kelCore::COORD_SYS_NONE;
}

PICoordSystem_t toPICoordSystem(kelCore::CoordinateSystem system)
{
  for (const SystemPair& pair : SYSTEM_PAIRS)
    if (pair.core == system)
      return pair.plugin;
  return PI_COORDSYS_LLA;
}

}
