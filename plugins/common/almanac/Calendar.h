#pragma once

// The almanac's calendar: Gregorian dates (proleptic, no switch to the Julian calendar), Julian day
// numbers (the civil day 2000-01-01 is 2451545) and Julian dates (2451545.0 is 2000-01-01 12:00),
// the leap-year rule, the fractional year and a fixed-width date-time text. Every function reports
// through a status (0 success), leaves defined outputs on failure, keeps no state and never throws.

namespace SLAC
{

/// The Gregorian date of a Julian day number; 1 (all outputs 0) for a number of zero or below, or after
/// 32767 Dec 31, whose year the 16-bit year could not hold.
short caldat(long julianDayNumber, short& year, short& month, short& day);

/// The Julian day number of a date; the status of is_real_date, the output 0 on failure.
short juldat(short year, short month, short day, long& julianDayNumber);

/// 0 for a real date; 1 a year before -4712, 2 a month outside 1..12, 3 a day the month lacks.
short is_real_date(short year, short month, short day);

/// 1 for a leap year, else 0.
short is_leap_year(short year);

/// Date and time to the nearest minute of a Julian date; 1 (all outputs 0) below 1.0, for a value that
/// is not a number, and for a date after 32767 Dec 31 23:59, the last whose year the 16-bit year holds.
short jd2cd(double julianDate, short& year, short& month, short& day, short& hour, short& minute);

/// The Julian date of a date and time; 0, the status of is_real_date, 4 hour, 5 minute, 6 second
/// invalid; the output 0 on failure.
short cd2jd(short year, short month, short day, short hour, short minute, double second, double& julianDate);

/// The fractional year of a Julian date (2451544.5 gives 2000.0); 1 (output 0) for a date below 0.5,
/// whose day number 0 has no calendar date, for a value that is not a number, and after year 32767.
short jd2fyr(double julianDate, double& fractionalYear);

/// "YYYY Mon DD hh:mm" (17 characters and a terminator) into a buffer of at least 18 bytes; the
/// status of jd2cd, 17 blanks on failure.
short dt_string(double julianDate, char* text);

}
