#include "core/time/MinutesTimeFormatter.h"

#include <cmath>

#include "core/text/NumberUtils.h"
#include "core/time/SecondsTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextReader.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{

std::string MinutesTimeFormatter::toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const
{
  const Seconds value = stamp.secondsSinceRefYear(referenceYear);
  return TimeTextWriter::compose([&](TimeTextWriter& out) { toStream(out, value, precision); });
}

bool MinutesTimeFormatter::canConvert(const std::string& timeString) const
{
  const TimeTextReader::Fields fields = TimeTextReader::colonSeparatedFields(timeString);
  int32_t minutes = 0;
  return fields.size() == 2 && isValidNumber(fields[0], minutes, true) &&
    SecondsTimeFormatter::isStrictSecondsString(fields[1]);
}

int MinutesTimeFormatter::fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const
{
  Seconds value;
  if (!TimeTextReader::readColonText(timeString, 2, value))
  {
    stamp = MIN_TIME_STAMP;
    return 1;
  }
  stamp = TimeStamp(referenceYear, value);
  return 0;
}

std::ostream& MinutesTimeFormatter::toStream(std::ostream& os, Seconds value, unsigned short precision)
{
  return TimeTextWriter::composeTo(os, [&](TimeTextWriter& out) { toStream(out, value, precision); });
}

TimeTextWriter& MinutesTimeFormatter::toStream(TimeTextWriter& out, Seconds value, unsigned short precision)
{
  // Rounding the whole value first lets a carry reach the minutes: 59.9996 s
  // at precision 3 prints as 1:00.000.
  bool negative = false;
  const Seconds magnitude = roundedMagnitude(value, precision, negative);
  return writeRounded(out, negative, magnitude, precision);
}

Seconds MinutesTimeFormatter::roundedMagnitude(const Seconds& value, unsigned short precision, bool& negative)
{
  // Below zero exactly when the whole seconds are: the fraction is never negative.
  negative = value.getSeconds() < 0;
  const Seconds rounded = value.rounded(precision);
  // Below EXACT_IN_DOUBLE the trip through a double returns the exact
  // magnitude, so it is left out; every time of day takes this path.
  constexpr int64_t EXACT = SecondsTimeFormatter::EXACT_IN_DOUBLE;
  if (rounded.getSeconds() >= 0 && rounded.getSeconds() < EXACT)
    return rounded;
  if (rounded.getSeconds() < 0 && rounded.getSeconds() >= -EXACT)
    return ZERO_SECONDS - rounded;
  return Seconds(std::fabs(rounded.toDouble()));
}

Seconds MinutesTimeFormatter::remainderWithin(const Seconds& value, int64_t period, unsigned short precision)
{
  // A remainder that rounds up to a whole period starts the next one, so that
  // 3599.9996 s prints as 0:00.000 in wrapped minutes at precision 3, not as
  // 60:00.000, and 86399.9996 s as 0:00:00.000 in wrapped hours.
  const Seconds remainder = Seconds(value.getSeconds() % period, 0) + Seconds(value.getNanoseconds() * 1e-9);
  if (std::fabs(remainder.rounded(precision).toDouble()) >= static_cast<double>(period))
    return ZERO_SECONDS;
  return remainder;
}

TimeTextWriter& MinutesTimeFormatter::writeRounded(TimeTextWriter& out, bool negative, const Seconds& magnitude,
  unsigned short precision)
{
  const int64_t minutes = magnitude.getSeconds() / 60;
  if (negative)
    out.writeText("-");
  out.writeInteger(minutes);
  out.writeText(":");
  out.setWidth(precision > 0 ? precision + 3u : 2u);
  out.setFill('0');
  return SecondsTimeFormatter::toStream(out, magnitude - Seconds(minutes * 60, 0), precision);
}

bool MinutesTimeFormatter::isStrictMinutesString(const std::string& text)
{
  const TimeTextReader::Fields fields = TimeTextReader::colonSeparatedFields(text);
  int minutes = 0;
  return fields.size() == 2 && TimeTextReader::isBoundedField(fields[0], 0, 59, minutes) &&
    SecondsTimeFormatter::isStrictSecondsString(fields[1]);
}

}
