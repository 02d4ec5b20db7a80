#pragma once

// Julian dates on the astronomical scale (whole days change at noon; 2000-01-01 00:00 UTC is
// 2451544.5), Julian day numbers of civil days (2000-01-01 is 2451545), days of the year, decimal
// years and delta-T (terrestrial dynamical time minus universal time) for 1970 to 2050. The
// calendar is Gregorian for every year. The day-number conversions are exact integer arithmetic;
// delta-T is a fifth-degree polynomial in centuries from 2000.0. Clock readings are UTC.

#include <cstdint>

namespace kelCore
{

/// Days of the year before each month, [leap 0/1][month 1..12]; element 0 is 0, element 13 the year's length.
inline constexpr int32_t DAYS_IN_YEAR[2][14] = {
  {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
  {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

/// Today's 1-based day of the year from the system clock; 2147483647 when the clock cannot be broken down.
int julianDay();

/// The 1-based day of the year of the instant `seconds` after the start of `referenceYear`; throws
/// kelCore::TimeException for negative seconds or spans beyond 1000 years.
int julianDay(double seconds, unsigned int referenceYear);

/// The 0-based day of the year now, with the elapsed part of today as fraction.
double julianDayFrac();

/// The Julian date of a 1-based day of the year with fraction (1.0 is January 1st 00:00); days past
/// the year's end run on into the next year.
double julianDate(int year, double dayOfYear);

/// The Julian date now.
double julianDate();

/// The Julian day number of a Gregorian date (month 1..12); the arguments are not checked.
int julianDate(int year, int month, int day);

/// The Gregorian date of a Julian day number; throws kelCore::TimeException (outputs untouched) when
/// the date is not valid, in particular before 1900-01-01.
void calendarDateFromJulianDate(int julianDayNumber, int& year, unsigned int& month, unsigned int& day);

/// The Gregorian date and time of day of a Julian date; seconds that would round to 60 carry into
/// the minute. Throws as the day-number form (hour, minute and seconds are written first).
void calendarDateFromJulianDate(double julianDate, int& year, unsigned int& month, unsigned int& day, int& hour,
  int& minute, double& seconds);

/// The decimal year of a Julian date (2451544.5 gives 2000.0); 0 for a date of 0 or less.
void calendarDateFromJulianDate(double julianDate, double& yearFraction);

/// Delta-T in seconds at a Julian date from 2440586.5 (1969-12-31) to 2469807.5 (2050-01-01), both
/// included; throws kelCore::TimeException code 16 outside that span.
double getDeltaT(double julianDate);

}
