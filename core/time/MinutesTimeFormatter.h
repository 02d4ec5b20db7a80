#pragma once

#include <ostream>
#include "core/time/Seconds.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{

class TimeTextWriter;

/// Prints and reads minutes and seconds since the start of the reference
/// year (TIMEFORMAT_MINUTES), as in "62:05.5" or "-1:30".
///
/// Reading: a leading '-' on the minutes applies to the whole value, so that
/// every printed text reads back to the value printed ("-1:30" is -90 s).
class MinutesTimeFormatter : public TimeFormatter
{
public:
  /// Returns the stamp's seconds since the reference year as minutes and seconds.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// True for "minutes:seconds" with any integer minutes and strict seconds (0 <= s < 60).
  bool canConvert(const std::string& timeString) const override;

  /// Reads "minutes:seconds" leniently (any number of seconds); on failure sets MIN_TIME_STAMP and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

  /// Writes the value rounded to `precision` decimals as an optional '-', the minutes (under any width
  /// the stream holds), ':' and two-digit seconds with `precision` decimals.
  static std::ostream& toStream(std::ostream& os, Seconds value, unsigned short precision);
  /// As above, into a time text writer.
  static TimeTextWriter& toStream(TimeTextWriter& out, Seconds value, unsigned short precision);

  /// The magnitude of the value rounded to `precision` decimals, passed through a double, as the
  /// minutes and hours printers print it; `negative` tells whether the value is below zero.
  static Seconds roundedMagnitude(const Seconds& value, unsigned short precision, bool& negative);

  /// The value's remainder by `period` seconds, keeping its sign, as the wrapped printers print it; a
  /// remainder that rounds to a whole period at `precision` is zero, the start of the next period.
  static Seconds remainderWithin(const Seconds& value, int64_t period, unsigned short precision);

  /// As toStream, for a value already rounded to `precision` decimals given as its sign and its
  /// magnitude (from roundedMagnitude, or a part of one).
  static TimeTextWriter& writeRounded(TimeTextWriter& out, bool negative, const Seconds& magnitude,
    unsigned short precision);

  /// True for "MM:SS[.s]" with minutes 0..59 and strict seconds.
  static bool isStrictMinutesString(const std::string& text);
};

}
