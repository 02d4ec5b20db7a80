#pragma once

// The field parsers every WAM record uses. Numbers are read with the C library (strtod, strtol in
// base 10) in the "C" locale, whatever locale the program runs in: leading white space is skipped,
// reading stops at the first character that cannot continue the number, and a text without a
// number reads as 0.

#include <string>
#include <vector>

namespace WAMLib
{

/// Advances the iterator to the next field; true at the end of the fields (the output untouched),
/// otherwise false with the field cleaned into the output: every double quote removed, then
/// blanks, line feeds, carriage returns and tabs trimmed from both ends.
bool parseField(std::vector<std::string>::const_iterator& field, const std::vector<std::string>& fields,
  std::string& text);

/// The leading real number of a field text, with a full stop as its decimal point; 0 for none.
double readReal(const std::string& text);

}

/// Seconds since the start of the year of a yyyymmdd date, an hhmmss time of day and milliseconds.
/// Reports empty or wrongly sized texts on the standard error stream (0, or the start of the day
/// for a malformed time of day); throws kelCore::TimeException for a date that is no calendar date
/// or a year before 1900.
double parseTime(int year, const std::string& date, const std::string& hhmmss, const std::string& milliseconds);

/// Degrees of a DDMM.mmm latitude or DDDMM.mmm longitude; negative for the hemisphere "S", "W",
/// "s" or "w" exactly; 0 when either text is empty.
double parseLatLon(const std::string& value, const std::string& hemisphere);

/// False for an empty text, else whether its decimal integer value is not 0.
bool parseBool(const std::string& text);
