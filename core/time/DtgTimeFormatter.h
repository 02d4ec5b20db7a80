#pragma once

#include "core/time/TimeFormatter.h"

namespace kelCore
{

/// Prints and reads the date-time group (TIMEFORMAT_DTG): day of the month,
/// hour and minute as two digits each, ':' and the seconds, the zone "Z", and
/// the month name with a two-digit year, as in "011230:15.250 Z Feb24".
/// Times are UTC. Two-digit years 00..69 are 2000..2069 and 70..99 are
/// 1970..1999; the reference year takes no part.
class DtgTimeFormatter : public TimeFormatter
{
public:
  /// Returns the date-time group of the stamp rounded to `precision` decimals (the ordinal text if
  /// the calendar cannot split it).
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// True for "DDHHMM:SS[.s] Z MonYY" with a day that exists in that month, hour 0..23, minute
  /// 0..59 and strict seconds.
  bool canConvert(const std::string& timeString) const override;

  /// Reads the group leniently (hour and minute unchecked, so they carry); on failure leaves the
  /// start of the current year in the stamp and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;
};

}
