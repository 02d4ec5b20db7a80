#pragma once

#include <ostream>
#include "core/time/Seconds.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{

class TimeTextWriter;

/// Prints and reads hours, minutes and seconds since the start of the
/// reference year (TIMEFORMAT_HOURS), as in "34:17:36.79"; its static
/// operations print and read the time of day of the calendar formats.
///
/// Reading: a leading '-' on the hours applies to the whole value, so that
/// every printed text reads back to the value printed ("-0:01:30" is -90 s).
class HoursTimeFormatter : public TimeFormatter
{
public:
  /// Returns the stamp's seconds since the reference year as hours, minutes and seconds.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// True for "hours:minutes:seconds" with any integer hours, minutes 0..59 and strict seconds.
  bool canConvert(const std::string& timeString) const override;

  /// Reads "hours:minutes:seconds" leniently (any integers, any seconds); on failure sets
  /// MIN_TIME_STAMP and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

  /// Reads "hours:minutes:seconds" leniently into `value`; returns 0, or 1 with zero seconds.
  static int fromString(const std::string& timeString, Seconds& value);

  /// Writes the value rounded to `precision` decimals as an optional '-', the hours (under any width
  /// the stream holds), ':', two-digit minutes, ':' and two-digit seconds with `precision` decimals.
  static std::ostream& toStream(std::ostream& os, Seconds value, unsigned short precision);
  /// As above, into a time text writer.
  static TimeTextWriter& toStream(TimeTextWriter& out, Seconds value, unsigned short precision);

  /// As toStream, for a value already rounded to `precision` decimals given as its sign and its
  /// magnitude (from MinutesTimeFormatter::roundedMagnitude, or a time of day of a rounded stamp).
  static TimeTextWriter& writeRounded(TimeTextWriter& out, bool negative, const Seconds& magnitude,
    unsigned short precision);

  /// True for a time of day "HH:MM:SS[.s]": hours 0..23, minutes 0..59, strict seconds, no signs.
  static bool isStrictHoursString(const std::string& text);
};

}
