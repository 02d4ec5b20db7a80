/*
 * Drops whole hours before printing; reading is inherited, so they do not come back: 3725.5 s
 * prints as 2:05.5 and reads as 125.5 s.
 */
#include "core/time/MinutesWrappedTimeFormatter.h"

#include "core/time/TimeStamp.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{

std::string MinutesWrappedTimeFormatter::toString(const TimeStamp& stamp, int referenceYear,
  unsigned short precision) const
{
  const Seconds value = stamp.secondsSinceRefYear(referenceYear);
  return TimeTextWriter::compose([&](TimeTextWriter& out) { toStream(out, value, precision); });
}

std::ostream& MinutesWrappedTimeFormatter::toStream(std::ostream& os, Seconds value, unsigned short precision)
{
  return TimeTextWriter::composeTo(os, [&](TimeTextWriter& out) { toStream(out, value, precision); });
}

TimeTextWriter& MinutesWrappedTimeFormatter::toStream(TimeTextWriter& out, Seconds value, unsigned short precision)
{
  const Seconds withinHour = remainderWithin(value, 3600, precision);
  // The base is named because an unqualified call would pick this same function and recurse
  // without end.
  return MinutesTimeFormatter::toStream(out, withinHour, precision);
}

}
