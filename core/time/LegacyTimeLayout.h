#pragma once

#include <initializer_list>
#include <string>
#include <vector>
#include "core/time/Seconds.h"

namespace kelCore
{

class TimeStamp;
class TimeTextWriter;

namespace Deprecated
{

/// The fields of the older fixed time layouts, named as in the formatter class names.
enum class LegacyTimeField
{
  WKD,     ///< three-letter week day
  MON,     ///< three-letter month
  MD,      ///< day of the month, 1..31
  DDD,     ///< day of the year, 1..366, three digits when printed
  HHMMSS,  ///< time of day, hours:minutes:seconds
  YYYY     ///< calendar year
};

/// The values read from the fields of a fixed-layout text.
struct LegacyTimeFields
{
  int weekDay = -1;   ///< 0 Monday .. 6 Sunday
  int month = -1;     ///< 0 January .. 11 December
  int monthDay = 0;   ///< 1..31
  int yearDay = 0;    ///< 1..366
  Seconds timeOfDay;  ///< seconds since midnight
  int year = 0;       ///< the year read, or the reference year in a layout without a year field
};

/// One fixed time layout: an ordered list of blank-separated fields, with the
/// one printer and the one reader that every legacy fixed-layout formatter uses.
///
/// The printer takes a stamp already rounded to the precision
/// (OrdinalTimeFormatter::roundedStamp) and takes every field from it, so a
/// rounding that reaches midnight moves the date on instead of printing an
/// hour of 24. Layouts with a month fall back to the
/// ordinal text when the calendar cannot split the stamp. The hour is two
/// digits in the month layouts and as many as it needs after a day of the year.
///
/// Reading accepts exactly the layout's fields, separated by runs of blanks,
/// each checked strictly (no '+' signs, year 1900..9999, a day that exists in
/// its month or year, a time of day below 24:00:00).
class LegacyTimeLayout
{
public:
  /// The layout of the given fields, in text order.
  LegacyTimeLayout(std::initializer_list<LegacyTimeField> fields);

  /// Writes the already rounded stamp in this layout; leaves the writer's fill character at '0'.
  void write(TimeTextWriter& out, const TimeStamp& roundedStamp, unsigned short precision) const;

  /// Checks a text (quotes and surrounding white space removed first) against this layout and reads
  /// its fields; 0 when valid, 1 when not. The reference year stands in for the year in a layout
  /// without a year field.
  int read(const std::string& timeString, int referenceYear, LegacyTimeFields& fields) const;

  /// Sets the stamp from month, day of the month, year and time of day read from `timeString`; returns 0,
  /// or 1 with the start of the current UTC year when the calendar refuses or no stamp holds the time
  /// (reported at severity 2).
  static int stampFromMonthDay(const std::string& timeString, const LegacyTimeFields& fields, TimeStamp& stamp);

  /// Sets the stamp from day of the year, year and time of day read from `timeString`; returns 0, or 1 with
  /// MIN_TIME_STAMP when no stamp holds the time (reported at severity 2).
  static int stampFromYearDay(const std::string& timeString, const LegacyTimeFields& fields, TimeStamp& stamp);

private:
  /// Whether the layout holds the field.
  bool has_(LegacyTimeField field) const;

  std::vector<LegacyTimeField> fields_;
};

}
}
