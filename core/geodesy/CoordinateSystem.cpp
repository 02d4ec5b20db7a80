#include "core/geodesy/CoordinateSystem.h"

#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{

struct SystemName
{
  const char* name;
  CoordinateSystem system;
};

// Read order of the names; the three LLA notations all mean LLA.
constexpr SystemName SYSTEM_NAMES[] = {
  {COORD_SYS_NED_STR, COORD_SYS_NED},     {COORD_SYS_NWU_STR, COORD_SYS_NWU},
  {COORD_SYS_LLA_DMS_STR, COORD_SYS_LLA}, {COORD_SYS_LLA_DMD_STR, COORD_SYS_LLA},
  {COORD_SYS_LLA_STR, COORD_SYS_LLA},     {COORD_SYS_ECEF_STR, COORD_SYS_ECEF},
  {COORD_SYS_ECI_STR, COORD_SYS_ECI},     {COORD_SYS_ENU_STR, COORD_SYS_ENU},
  {COORD_SYS_XEAST_STR, COORD_SYS_XEAST}, {COORD_SYS_GTP_STR, COORD_SYS_GTP},
};

}

std::string coordinateSystemToString(CoordinateSystem system)
{
  switch (system)
  {
  case COORD_SYS_NED: return COORD_SYS_NED_STR;
  case COORD_SYS_NWU: return COORD_SYS_NWU_STR;
  case COORD_SYS_LLA: return COORD_SYS_LLA_STR;
  case COORD_SYS_ECEF: return COORD_SYS_ECEF_STR;
  case COORD_SYS_ECI: return COORD_SYS_ECI_STR;
  case COORD_SYS_XEAST: return COORD_SYS_XEAST_STR;
  case COORD_SYS_GTP: return COORD_SYS_GTP_STR;
  default: return COORD_SYS_ENU_STR;
  }
}

int coordinateSystemFromString(const std::string& text, CoordinateSystem& system)
{
  for (const SystemName& entry : SYSTEM_NAMES)
  {
    if (caseCompare(text, entry.name) == 0)
    {
      system = entry.system;
      return 0;
    }
  }
  system = COORD_SYS_LLA;
  return 1;
}

}
