#pragma once

// The time and date notation of SCORE range data: a time of year as day of the year, hours and
// minutes run together, and seconds ("123 1545:30.25"), and a date whose last field is a two-digit
// year ("03/15/19"). Unreadable numbers count as 0; nothing reports an error.

#include <string>

namespace UTILS
{

/// The seconds since the start of the year as "DDD HHMM:SS.ss" (the day field counts whole days from
/// 000) or, without the day, "HHMM:SS.ss"; seconds rounded to `precision` decimals carry into the
/// minutes, hours and days. A negative precision prints whole, unrounded seconds.
std::string getScoreTimeString(double seconds, bool withDay, int precision);

/// The seconds since the start of the year of "DDD HHMM:SS.ss" (the day field 1-based), "HHMM:SS.ss"
/// or "SS.ss"; 0 for a null or empty text.
double getSecondsSinceYearFromScoreTimeString(const char* text);

/// The four-digit year of a three-field date: a last field up to 84 is 20xx, else 19xx (taken as two
/// digits, so 2019 gives 3919); the current year for a null text or another number of fields.
int getReferenceYearFromScoreDateString(const char* text);

}
