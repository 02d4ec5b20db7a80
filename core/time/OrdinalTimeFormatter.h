#pragma once

#include <ostream>
#include "core/time/TimeFormatter.h"

namespace kelCore
{

class TimeTextWriter;

/// Prints and reads the ordinal time format (TIMEFORMAT_ORDINAL): the
/// three-digit day of the year, the year and the time of day, as in
/// "032 2024 12:34:56.789". The stamp's own year is printed; the reference
/// year takes no part.
class OrdinalTimeFormatter : public TimeFormatter
{
public:
  /// Returns the ordinal text of the stamp rounded to `precision` decimals.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// True for "DDD YYYY HH:MM:SS[.s]" with a day of at most three digits that exists in a four-digit
  /// year 1901..9999 and a strict time of day.
  bool canConvert(const std::string& timeString) const override;

  /// Reads "day year hours:minutes:seconds" (a '+' on the year allowed, hours of 24 and more carry
  /// into the next days); on failure sets MIN_TIME_STAMP and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

  /// Writes the ordinal text of the stamp rounded to `precision` decimals; leaves the stream's fill at '0'.
  static std::ostream& toStream(std::ostream& os, const TimeStamp& stamp, unsigned short precision);
  /// As above, into a time text writer.
  static TimeTextWriter& toStream(TimeTextWriter& out, const TimeStamp& stamp, unsigned short precision);

  /// True, with `day` set, when the year is after 1900 and the text is an unsigned integer
  /// 1..days of that year; otherwise false with `day` 0.
  static bool isValidOrdinal(const std::string& dayText, int year, int& day);

  /// The stamp with its seconds rounded to `precision` decimals, normalised into the year the
  /// rounding reaches (23:59:59.9996 on 31 December becomes 1 January at precision 3).
  static TimeStamp roundedStamp(const TimeStamp& stamp, unsigned short precision);
};

}
