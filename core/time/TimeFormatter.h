#pragma once

#include <string>

namespace kelCore
{

class TimeStamp;

/// The textual time formats of the system. The numbers are stored and passed
/// between subsystems, so they never change; there is no value 0.
enum TimeFormat : int
{
  TIMEFORMAT_SECONDS = 1,   ///< decimal seconds since the start of the reference year
  TIMEFORMAT_MINUTES = 2,   ///< minutes and seconds since the start of the reference year
  TIMEFORMAT_HOURS = 3,     ///< hours, minutes and seconds since the start of the reference year
  TIMEFORMAT_ORDINAL = 4,   ///< day of the year with year and time of day
  TIMEFORMAT_MONTHDAY = 5,  ///< month, day, year and time of day
  TIMEFORMAT_DTG = 6        ///< date-time group
};

/// Stateless printer and parser of one time format.
///
/// The reference year is the year against which the relative formats count:
/// they print the stamp's seconds since the start of that year, and a parsed
/// count of seconds becomes a stamp of that year. The calendar formats
/// define their own use of it. The precision is the number of digits after
/// the decimal point of the seconds field.
///
/// No formatter holds data, so instances may be shared between threads.
class TimeFormatter
{
public:
  virtual ~TimeFormatter() {}

  /// Returns the text of the stamp in this format.
  virtual std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const = 0;

  /// Returns true if the text has this formatter's layout. The layout alone is checked: a text of
  /// the layout whose time lies outside the times a stamp holds (before 1970, after 2200) is
  /// taken here, so that the lookup by text chooses its formatter, whose fromString then refuses
  /// it and says why.
  virtual bool canConvert(const std::string& timeString) const = 0;

  /// Reads the text into the stamp; returns 0 on success, 1 on failure (the
  /// stamp then holds the formatter's failure value).
  virtual int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const = 0;
};

/// Fallback formatter: prints the stamp's own seconds with the precision as
/// significant digits (in the manner of "%g") and reads nothing.
class NullTimeFormatter : public TimeFormatter
{
public:
  /// Returns the stamp's seconds since its own reference year with at most
  /// `precision` significant digits; the reference year is ignored.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Always false.
  bool canConvert(const std::string& timeString) const override;

  /// Sets the stamp to MIN_TIME_STAMP and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;
};

}
