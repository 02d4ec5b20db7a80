#pragma once

#include "core/time/MinutesTimeFormatter.h"

namespace kelCore
{

/// Minutes formatter that prints only the part of the time within the
/// current hour, as in "2:05.5" for 3725.5 s; reads as its base does.
class MinutesWrappedTimeFormatter : public MinutesTimeFormatter
{
public:
  /// Returns the stamp's seconds since the reference year, within the hour, as minutes and seconds.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Writes the value's remainder by 3600 s (keeping its sign) with the minutes printer; a remainder
  /// that rounds to a whole hour prints as 0:00.
  static std::ostream& toStream(std::ostream& os, Seconds value, unsigned short precision);
  /// As above, into a time text writer.
  static TimeTextWriter& toStream(TimeTextWriter& out, Seconds value, unsigned short precision);
};

}
