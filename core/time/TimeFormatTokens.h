#pragma once

namespace kelCore
{

// Short tokens that name the time formats in option values, unit columns and
// pickers. Stored in files, so their spelling never changes.

/// Seconds (TIMEFORMAT_SECONDS).
inline constexpr char SECONDS_STRING[] = "secs";
/// Minutes and seconds (TIMEFORMAT_MINUTES).
inline constexpr char MINUTES_STRING[] = "mins";
/// Hours, minutes and seconds (TIMEFORMAT_HOURS).
inline constexpr char HOURS_STRING[] = "hrs";
/// Day of the year with year and time of day (TIMEFORMAT_ORDINAL).
inline constexpr char JULIAN_STRING[] = "jul";
/// A second name of the day-of-year format; the format-name conversions do not use it.
inline constexpr char ORDINAL_STRING[] = "ord";
/// Month, day, year and time of day (TIMEFORMAT_MONTHDAY).
inline constexpr char MONTHDAY_STRING[] = "mon";
/// Date-time group (TIMEFORMAT_DTG).
inline constexpr char DTG_STRING[] = "dtg";

}
