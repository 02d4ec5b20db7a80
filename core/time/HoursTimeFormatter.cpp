/*
 * Turns seconds since the start of the reference year into hours, minutes and seconds, and back.
 * The printing overloads end in writeRounded, which expects a sign and an already rounded
 * magnitude; toStream prepares both. Parsing has a lenient path, fromString, and two strict
 * checks: canConvert for hours of any size and isStrictHoursString for a time of day.
 */
#include "core/time/HoursTimeFormatter.h"

#include "core/text/NumberUtils.h"
#include "core/time/MinutesTimeFormatter.h"
#include "core/time/SecondsTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextReader.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{

std::string HoursTimeFormatter::toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const
{
  const Seconds value = stamp.secondsSinceRefYear(referenceYear);
  return TimeTextWriter::compose([&](TimeTextWriter& out) { toStream(out, value, precision); });
}

bool HoursTimeFormatter::canConvert(const std::string& timeString) const
{
  const TimeTextReader::Fields fields = TimeTextReader::colonSeparatedFields(timeString);
  int32_t hours = 0;
  int minutes = 0;
  return fields.size() == 3 && isValidNumber(fields[0], hours, true) &&
    TimeTextReader::isBoundedField(fields[1], 0, 59, minutes) && SecondsTimeFormatter::isStrictSecondsString(fields[2]);
}

int HoursTimeFormatter::fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const
{
  Seconds value;
  if (fromString(timeString, value) != 0)
  {
    stamp = MIN_TIME_STAMP;
    return 1;
  }
  stamp = TimeStamp(referenceYear, value);
  return 0;
}

int HoursTimeFormatter::fromString(const std::string& timeString, Seconds& value)
{
  if (!TimeTextReader::readColonText(timeString, 3, value))
  {
    value = ZERO_SECONDS;
    return 1;
  }
  return 0;
}

std::ostream& HoursTimeFormatter::toStream(std::ostream& os, Seconds value, unsigned short precision)
{
  return TimeTextWriter::composeTo(os, [&](TimeTextWriter& out) { toStream(out, value, precision); });
}

TimeTextWriter& HoursTimeFormatter::toStream(TimeTextWriter& out, Seconds value, unsigned short precision)
{
  bool negative = false;
  // Rounding comes before the split into fields, so 3599.999 s at two decimals prints as
  // 1:00:00.00 and not with 60 in the seconds.
  const Seconds magnitude = MinutesTimeFormatter::roundedMagnitude(value, precision, negative);
  return writeRounded(out, negative, magnitude, precision);
}

TimeTextWriter& HoursTimeFormatter::writeRounded(TimeTextWriter& out, bool negative, const Seconds& magnitude,
  unsigned short precision)
{
  const int64_t hours = magnitude.getSeconds() / 3600;
  // The sign is written apart from the hours because a value such as -90 s has 0 hours, and an
  // integer 0 would lose it.
  if (negative)
    out.writeText("-");
  out.writeInteger(hours);
  out.writeText(":");
  // Fill and width are meant for the minutes that follow; the hours are already written and get no
  // padding from here.
  out.setFill('0');
  out.setWidth(2);
  // The remainder is already rounded and never negative.
  return MinutesTimeFormatter::writeRounded(out, false, magnitude - Seconds(hours * 3600, 0), precision);
}

bool HoursTimeFormatter::isStrictHoursString(const std::string& text)
{
  const TimeTextReader::Fields fields = TimeTextReader::colonSeparatedFields(text);
  int hours = 0;
  int minutes = 0;
  // LegacyTimeLayout::read relies on these bounds, since it hands the accepted text on to the
  // lenient fromString.
  return fields.size() == 3 && TimeTextReader::isBoundedField(fields[0], 0, 23, hours) &&
    TimeTextReader::isBoundedField(fields[1], 0, 59, minutes) && SecondsTimeFormatter::isStrictSecondsString(fields[2]);
}

}
