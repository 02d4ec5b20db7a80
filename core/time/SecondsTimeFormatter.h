#pragma once

#include <cstdint>
#include <ostream>
#include "core/time/TimeFormatter.h"

namespace kelCore
{

class Seconds;
class TimeTextWriter;

/// Prints and reads decimal seconds since the start of the reference year
/// (TIMEFORMAT_SECONDS), as in "3725.5".
class SecondsTimeFormatter : public TimeFormatter
{
public:
  /// Whole seconds below which a double holds any Seconds value to within 5e-10 s, so that the
  /// value comes back unchanged from a double and prints the digits it has (2^21 s, about 24 days).
  static constexpr int64_t EXACT_IN_DOUBLE = int64_t{1} << 21;

  /// Returns the stamp's seconds since the reference year in fixed notation with `precision` decimals.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// True when the unquoted, trimmed text is one finite decimal number ('+' and an exponent allowed).
  bool canConvert(const std::string& timeString) const override;

  /// Reads the number as seconds since the reference year; on failure sets MIN_TIME_STAMP and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

  /// Writes the value in fixed notation with `precision` decimals, padded with '0' to any width the
  /// stream holds; leaves the stream's precision, fill '0' and fixed notation set.
  static std::ostream& toStream(std::ostream& os, const Seconds& value, unsigned short precision);
  /// As above, into a time text writer.
  static TimeTextWriter& toStream(TimeTextWriter& out, const Seconds& value, unsigned short precision);

  /// True when the text, as it stands, is a number 0 <= s < 60 without a sign that does not start with '.'.
  static bool isStrictSecondsString(const std::string& text);
};

}
