/*
 * Translates coordinate-system codes through two tables indexed by enumerator value, so the order
 * of the entries must follow the enumerations. The round trip loses detail: codes 3, 6 and 7
 * become LLA, which comes back as CS_LLA.
 */
#include "plugins/filereader/support/SdkAdapter.h"

namespace sdkAdapter
{

namespace
{
/// Indexed by the scenario-model code.
const kelCore::CoordinateSystem CORE_OF_LEGACY[] = {kelCore::COORD_SYS_NED, kelCore::COORD_SYS_NWU,
  kelCore::COORD_SYS_ENU, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_ECEF, kelCore::COORD_SYS_XEAST,
  kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_GTP, kelCore::COORD_SYS_ECI};
/// Indexed by the core system; entry 0 (no system) stands for every value outside 1..8.
const UTILS::ECoordSystemType LEGACY_OF_CORE[] = {UTILS::CS_LLA, UTILS::CS_NED, UTILS::CS_NWU, UTILS::CS_ENU,
  UTILS::CS_LLA, UTILS::CS_ECEF, UTILS::CS_ECI, UTILS::CS_XEAST, UTILS::CS_GTP};
}

kelCore::CoordinateSystem toCoordinateSystem(UTILS::ECoordSystemType system)
{
  const int code = static_cast<int>(system);
  // The check precedes the indexing because the table ends at 9; -1 or 10 gives COORD_SYS_NONE.
  return (code < 0 || code > 9) ? kelCore::COORD_SYS_NONE : CORE_OF_LEGACY[code];
}

UTILS::ECoordSystemType toCoordinateSystem(kelCore::CoordinateSystem system)
{
  const int code = static_cast<int>(system);
  return (code < 1 || code > 8) ? UTILS::CS_LLA : LEGACY_OF_CORE[code];
}

}
