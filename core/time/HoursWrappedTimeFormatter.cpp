/*
 * Reduces the value to its part within one day and leaves the text to the base class printer.
 * toString has to be overridden although it reads like the base version: toStream is static, so
 * the base toString would call its own.
 */
#include "core/time/HoursWrappedTimeFormatter.h"

#include "core/time/MinutesTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{

std::string HoursWrappedTimeFormatter::toString(const TimeStamp& stamp, int referenceYear,
  unsigned short precision) const
{
  const Seconds value = stamp.secondsSinceRefYear(referenceYear);
  return TimeTextWriter::compose([&](TimeTextWriter& out) { toStream(out, value, precision); });
}

std::ostream& HoursWrappedTimeFormatter::toStream(std::ostream& os, Seconds value, unsigned short precision)
{
  return TimeTextWriter::composeTo(os, [&](TimeTextWriter& out) { toStream(out, value, precision); });
}

TimeTextWriter& HoursWrappedTimeFormatter::toStream(TimeTextWriter& out, Seconds value, unsigned short precision)
{
  // The precision is passed along so that 86399.999 s at two decimals wraps to zero instead of
  // reaching 24 hours.
  const Seconds withinDay = MinutesTimeFormatter::remainderWithin(value, 86400, precision);
  return HoursTimeFormatter::toStream(out, withinDay, precision);
}

}
