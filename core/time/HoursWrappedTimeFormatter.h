#pragma once

#include "core/time/HoursTimeFormatter.h"

namespace kelCore
{

/// Hours formatter that prints only the part of the time within the current
/// day, as in "10:17:36.79" for 123456.789 s; reads as its base does.
class HoursWrappedTimeFormatter : public HoursTimeFormatter
{
public:
  /// Returns the stamp's seconds since the reference year, within the day, as hours, minutes and seconds.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Writes the value's remainder by 86400 s (keeping its sign) with the hours printer; a remainder
  /// that rounds to a whole day prints as 0:00:00.
  static std::ostream& toStream(std::ostream& os, Seconds value, unsigned short precision);
  /// As above, into a time text writer.
  static TimeTextWriter& toStream(TimeTextWriter& out, Seconds value, unsigned short precision);
};

}
