/*
 * Turns time stamps into day-of-year text and back. Printing ends in the writer overload of
 * toStream, which rounds the stamp once and takes day, year and time of day from that result.
 * Reading splits the text into three blank-separated fields; both canConvert and fromString let
 * isValidOrdinal check the day against the length of its year, so the year has to be parsed before
 * the day.
 */
#include "core/time/OrdinalTimeFormatter.h"

#include "core/text/NumberUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextReader.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{

std::string OrdinalTimeFormatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  return TimeTextWriter::compose([&](TimeTextWriter& out) { toStream(out, stamp, precision); });
}

bool OrdinalTimeFormatter::canConvert(const std::string& timeString) const
{
  const TimeTextReader::Fields fields = TimeTextReader::blankSeparatedFields(timeString);
  int year = 0;
  int day = 0;
  // The tests run left to right: the field count guards the indexing, and isBoundedField fills the
  // year that isValidOrdinal needs.
  return fields.size() == 3 && fields[0].size() <= 3 && fields[1].size() == 4 &&
    TimeTextReader::isBoundedField(fields[1], 1900, 9999, year) && isValidOrdinal(fields[0], year, day) &&
    HoursTimeFormatter::isStrictHoursString(fields[2]);
}

int OrdinalTimeFormatter::fromString(const std::string& timeString, TimeStamp& stamp, int) const
{
  // Set first, so that the early return below leaves this value in the stamp.
  stamp = MIN_TIME_STAMP;
  const TimeTextReader::Fields fields = TimeTextReader::blankSeparatedFields(timeString);
  int32_t year = 0;
  int day = 0;
  Seconds timeOfDay;
  if (fields.size() != 3 || !isValidNumber(fields[1], year, true) || !isValidOrdinal(fields[0], year, day) ||
    HoursTimeFormatter::fromString(fields[2], timeOfDay) != 0)
    return 1;
  // Day 1 starts at zero seconds, so day 32 at 12:34:56 lies 31 * 86400 + 45296 = 2723696 s into
  // the year.
  return TimeTextReader::readHeldStamp(timeString, year, timeOfDay + Seconds(static_cast<int64_t>(day - 1) * 86400, 0),
           stamp)
    ? 0
    : 1;
}

std::ostream& OrdinalTimeFormatter::toStream(std::ostream& os, const TimeStamp& stamp, unsigned short precision)
{
  return TimeTextWriter::composeTo(os, [&](TimeTextWriter& out) { toStream(out, stamp, precision); });
}

TimeTextWriter& OrdinalTimeFormatter::toStream(TimeTextWriter& out, const TimeStamp& stamp, unsigned short precision)
{
  // Day, year and time of day all come from the rounded stamp, so a rounding
  // that reaches the end of the year prints 001 of the next year.
  const TimeStamp rounded = roundedStamp(stamp, precision);
  const Seconds seconds = rounded.secondsSinceRefYear();
  // Zero-based day of the year: 2723696 / 86400 gives 31, which is printed as 032.
  const int64_t day = seconds.getSeconds() / 86400;
  out.setFill('0');
  out.setWidth(3);
  out.writeInteger(day + 1);
  out.writeText(" ");
  out.writeInteger(rounded.referenceYear());
  out.writeText(" ");
  out.setWidth(2);
  return HoursTimeFormatter::writeRounded(out, false, seconds - Seconds(day * 86400, 0), precision);
}

bool OrdinalTimeFormatter::isValidOrdinal(const std::string& dayText, int year, int& day)
{
  day = 0;
  int32_t value = 0;
  if (year <= 1900 || !isValidNumber(dayText, value, false))
    return false;
  // Day 366 passes for 2024 and fails for 2023. A TimeException from daysPerYear counts as an
  // invalid day, so callers get false instead of the exception.
  try
  {
    if (value < 1 || value > daysPerYear(year))
      return false;
  }
  catch (const TimeException&)
  {
    return false;
  }
  day = value;
  return true;
}

TimeStamp OrdinalTimeFormatter::roundedStamp(const TimeStamp& stamp, unsigned short precision)
{
  return TimeStamp(stamp.referenceYear(), stamp.secondsSinceRefYear().rounded(precision));
}

}
