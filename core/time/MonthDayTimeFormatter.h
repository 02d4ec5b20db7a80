#pragma once

#include <string>
#include "core/time/TimeFormatter.h"

namespace kelCore
{

class Seconds;
class TimeTextWriter;

/// Month names, indexed 0 (January) to 11 (December).
inline constexpr const char* MONTH_NAME[12] = {"January", "February", "March", "April", "May", "June", "July",
  "August", "September", "October", "November", "December"};

/// Three-letter month names, indexed 0 (January) to 11 (December).
inline constexpr const char* ABBREV_MONTH_NAME[12] = {
  "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Prints and reads the month-day time format (TIMEFORMAT_MONTHDAY): the
/// month name, the day of the month, the year and the time of day, as in
/// "Feb 1 2024 12:34:56.789". The stamp's own year is printed; the reference
/// year takes no part.
class MonthDayTimeFormatter : public TimeFormatter
{
public:
  /// Returns the month-day text of the stamp rounded to `precision` decimals (the ordinal text if
  /// the calendar cannot split it).
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// True for "Mon D YYYY HH:MM:SS[.s]" with a known month name, a day of at most two digits that
  /// exists in that month of a four-digit year 1900..9999, and a strict time of day.
  bool canConvert(const std::string& timeString) const override;

  /// Reads "month day year hours:minutes:seconds" ('+' on day and year allowed, hours of 24 and more
  /// carry into the next days); on failure sets MIN_TIME_STAMP and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

  /// Index 0..11 of the month name, compared without regard to case; -1 for anything else.
  static int monthStringToInt(const std::string& month);

  /// Three-letter name of the month 0..11; "Unk" for any other value.
  static std::string monthIntToString(int month);

  /// Splits the stamp into month 0..11, day of the month and time of day; returns 0, or 1 (reported
  /// at severity 2, outputs untouched) when the calendar refuses.
  static int getMonthComponents(const TimeStamp& stamp, int& month, int& monthDay, Seconds& timeOfDay);

  /// True when the day of the month exists in the month 0..11 of the year; false too when the
  /// calendar refuses the month or the year.
  static bool isDayOfMonth(int monthDay, int month, int year);

  /// Sets the 0-based day of the year of the date; returns 0, or 1 (reported at severity 2,
  /// output untouched) when the calendar refuses the date.
  static int getYearDayOfDate(int month, int monthDay, int year, int& yearDay);

private:
  /// The name monthIntToString returns, without building a string.
  static const char* monthName_(int month);
};

}
