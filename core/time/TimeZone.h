#pragma once

namespace kelCore
{

/// The zone in which times are printed. Stored and compared as a 32-bit integer.
enum TimeZone : int
{
  TIMEZONE_UTC = 0,   ///< coordinated universal time
  TIMEZONE_LOCAL = 1  ///< the machine's local time
};

}
