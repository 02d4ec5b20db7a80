#include "core/time/SecondsTimeFormatter.h"

#include "core/text/NumberUtils.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextReader.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{

std::string SecondsTimeFormatter::toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const
{
  const Seconds value = stamp.secondsSinceRefYear(referenceYear);
  return TimeTextWriter::compose([&](TimeTextWriter& out) { toStream(out, value, precision); });
}

bool SecondsTimeFormatter::canConvert(const std::string& timeString) const
{
  double seconds = 0.0;
  return isValidNumber(TimeTextReader::prepare(timeString), seconds, true);
}

int SecondsTimeFormatter::fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const
{
  double seconds = 0.0;
  if (!isValidNumber(TimeTextReader::prepare(timeString), seconds, true))
  {
    stamp = MIN_TIME_STAMP;
    return 1;
  }
  stamp = TimeStamp(referenceYear, Seconds(seconds));
  return 0;
}

std::ostream& SecondsTimeFormatter::toStream(std::ostream& os, const Seconds& value, unsigned short precision)
{
  return TimeTextWriter::composeTo(os, [&](TimeTextWriter& out) { toStream(out, value, precision); });
}

TimeTextWriter& SecondsTimeFormatter::toStream(TimeTextWriter& out, const Seconds& value, unsigned short precision)
{
  out.setFill('0');
  // A value with at most `precision` decimals, as the other printers hand over
  // after rounding, is written from its digits: below EXACT_IN_DOUBLE its
  // double lies within 5e-10 s of it, far inside half a unit of the eighth
  // decimal, so the fixed-point conversion of the double gives these digits.
  constexpr int32_t DECIMAL_UNIT[9] = {1000000000, 100000000, 10000000, 1000000, 100000, 10000, 1000, 100, 10};
  if (precision <= 8 && value.getSeconds() >= 0 && value.getSeconds() < EXACT_IN_DOUBLE &&
    value.getNanoseconds() % DECIMAL_UNIT[precision] == 0)
  {
    out.writeDecimal(value.getSeconds(), static_cast<uint32_t>(value.getNanoseconds() / DECIMAL_UNIT[precision]),
      precision);
    return out;
  }
  out.writeFixed(value.toDouble(), precision);
  return out;
}

bool SecondsTimeFormatter::isStrictSecondsString(const std::string& text)
{
  // The sign test also refuses "-0", which compares equal to 0.
  double seconds = 0.0;
  return !text.empty() && text[0] != '.' && text[0] != '-' && isValidNumber(text, seconds, false) && seconds >= 0.0 &&
    seconds < 60.0;
}

}
