#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace kelCore
{

class TimeStamp;

// Gregorian calendar arithmetic, the system clock in UTC, broken-down time and
// the ladder of time-scale steps. Invalid arguments throw kelCore::TimeException
// with the codes 4 (month), 5 (day of month), 7 (year or date), 11 (seconds)
// and 13 (day of year).
//
// Year conventions: "calendar year" is the full year (2024); "years since 1900"
// is the tm convention (124). Functions taking "either" treat a value at or
// below 1900 as years since 1900 and a larger one as a calendar year.

/// Days per month, indexed [leap year 0/1][month 1..12]; column 0 is unused.
inline constexpr int DAYS_IN_MONTHS[2][13] = {
  {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
  {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

/// Source of the current time in seconds since 1970-01-01 00:00:00 UTC.
using SystemTimeSource = std::function<double()>;

/// Replaces the source of the current time for every function here; an empty function restores the system clock.
void setSystemTimeSource(SystemTimeSource source);

/// Seconds since 1970-01-01 00:00:00 UTC, with microsecond resolution.
double getSystemTime();
/// As getSystemTime, read from the system's coarse clock, which costs a few nanoseconds where the fine one costs tens:
/// it lies behind the time by less than coarseSystemTimeResolution. For checks of elapsed seconds made at every event.
double getCoarseSystemTime();
/// The coarse clock's tick, the most getCoarseSystemTime lies behind the time (a few milliseconds); 0 while the source
/// of the time is replaced, which both read.
double coarseSystemTimeResolution();
/// The current UTC calendar year; 2,147,483,647 when the time cannot be broken down.
int currentYear();
/// Seconds since the start of the current UTC year; the largest finite double on failure.
double systemTimeToSecsBgnYr();
/// Whole seconds and milliseconds since the start of the current UTC year; 4,294,967,295 and 65,535 on failure.
void systemTimeToSecsBgnYr(uint32_t& seconds, uint16_t& milliseconds);
/// Seconds since the start of the current UTC day; the largest finite double on failure.
double systemTimeToSecsBgnDay();
/// Splits seconds since 1970 into whole seconds and milliseconds since the start of their UTC year, and that calendar year; 0, 0, 1970 on failure.
void timeSinceJan1970ToSecsBgnYr(double time, uint32_t& secondsSinceBgnYr, uint16_t& milliseconds, uint32_t& year);

/// Whether the year (either convention) is a leap year; throws code 7 for a negative year.
bool isLeapYear(int year);
/// 366 for a leap year, else 365 (either convention); throws as isLeapYear.
int daysPerYear(int year);
/// Number of leap years among the n years 1900 .. 1899 + n; 0 for n <= 0.
int leapDays(int n);
/// Length of the 0-based month of the year (either convention); throws code 7 or 4.
int daysPerMonth(int year, int month);
/// 0-based day of year of a 0-based month and 1-based day of month (year either convention); throws code 7, 4 or 5.
int getYearDay(int month, int monthDay, int year);
/// 0-based month and 1-based day of month of a 0-based day of year (year either convention); throws code 7 or 13.
void getMonthAndDayOfMonth(int& month, int& monthDay, int year, int yearDay);
/// Day of week, 0 Sunday .. 6 Saturday, of a day of year in a year since 1900; throws code 7 or 13.
int getWeekDay(int year, int yearDay);
/// Week-day offset of the leap years up to a year since 1900 (above 3), -1..6; throws code 7.
int getLeapDay(int year);
/// Whether day 1..31, month 1..12 and calendar year 1900 or later form a real date.
bool isValidDMY(unsigned int day, unsigned int month, int year);
/// Throws code 5, 4 or 7 naming the first failing check of isValidDMY.
void checkValidDMY(unsigned int day, unsigned int month, int year);

/// UTC breakdown of a time stamp (tm_year years since 1900; nanoseconds dropped).
tm getTimeStruct(const TimeStamp& timeStamp);
/// The local zone's offset from UTC at the instant of the stamp, daylight saving included, in seconds; 0 when the
/// instant has no local breakdown. It is the offset in force at that instant, not the one of a local wall-clock
/// time with the stamp's UTC fields: the two differ for the hours next to a change of the zone's offset.
int64_t localOffsetFromUtc(const TimeStamp& time);
/// UTC breakdown of seconds since the start of a year since 1900; throws code 11 below 0 or above 1000 years.
tm getTimeStruct(double seconds, unsigned int referenceYear);
/// Seconds from a to b, reading only the years, days of year, hours, minutes and seconds.
double getTimeStructDifferenceInSeconds(const tm& a, const tm& b);
/// Rewrites a calendar year and seconds so that the seconds lie within that year; throws code 11 or 7.
void normalizeTime(int& referenceYear, double& seconds);
/// Text "DDD HH:MM:SS" of a non-negative span; fills the five outputs only when none is null. Ordinal days count
/// from 1. A span that is not a finite number is shown as zero.
std::string getTimeComponents(double seconds, uint32_t* day, uint32_t* hour, uint32_t* minute, uint32_t* second,
  uint32_t* tenths, bool ordinal);

/// Next rung of the time-scale ladder (... 0.05, 0.1, 0.25, 0.5, 1, 2, 3 ...), faster or slower, from the
/// magnitude of the step; never negative. A step of 0 or NaN gives 0.
double getNextTimeStep(bool faster, double step);

}
