#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The range units of CSV track and event lines and their conversion factors into the scenario
// model's radians, metres and metres per second (these exact constants: the range's own values,
// not 0.9144, 0.3048 or 1852/3600), the lenient number reading of line tokens, and the time of a
// line's date and time fields.

namespace CSVUnits
{

inline constexpr double YARDS_TO_METRES = 0.91439997;
inline constexpr double FEET_TO_METRES = 0.30479999;
inline constexpr double METRES_TO_FEET = 3.28084;
inline constexpr double KNOTS_TO_MPS = 0.51444444;

/// The leading decimal number of a token as the C library's strtod reads it (blanks skipped,
/// longest valid prefix); 0 when there is none. Independent of the process locale.
double toDouble(const std::string& token);
/// The leading base-10 integer of a token as strtol reads it, limited to 32 bits; 0 when there is none.
int32_t toInt(const std::string& token);
/// The leading decimal number truncated toward zero, limited to 32 bits (0 for a NaN).
int32_t toTruncatedInt(const std::string& token);
/// Degrees to radians, wrapped into [-pi, pi] (pi and -pi stay; a remainder below 1e-10 becomes 0).
double toWrappedRadians(const std::string& degrees);

/// Seconds since 00:00 of 1 January of the year of tokens first .. first + 5 (year, month 1 to 12,
/// day of month, hours, minutes, seconds): the whole days of the date times 86400 plus the time of
/// day. Throws kelCore::TimeException for a date that is not in the calendar (month outside 1 to
/// 12, day outside its month, year before 1900). The tokens must exist.
double lineTime(const std::vector<std::string>& tokens, size_t first);

}
