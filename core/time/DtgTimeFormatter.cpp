/*
 * Converts between stamps and three blank-separated groups: day, hour, minute and seconds run
 * together, then the zone, then month and year. Printing splits a stamp that is already rounded.
 * canConvert and fromString share the shape test but differ in strictness: the first bounds the
 * fields, the second adds the numbers up and lets excess hours or minutes carry, so it can accept
 * text that canConvert refuses.
 */
#include "core/time/DtgTimeFormatter.h"

#include "core/text/NumberUtils.h"
#include "core/time/MinutesTimeFormatter.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/SecondsTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextReader.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{

namespace
{
/// The calendar year of a two-digit year: 00..69 are 2000..2069, 70..99 are 1970..1999.
int yearOfTwoDigitYear(int twoDigitYear)
{
  return twoDigitYear <= 69 ? twoDigitYear + 2000 : twoDigitYear + 1900;
}

/// True when the groups have the shape of a date-time group: "DDHHMM:SS..." of at least nine
/// characters, the zone "Z" and a five-character month and year.
bool hasGroupShape(const TimeTextReader::Fields& groups)
{
  // The minimum of nine characters keeps dayTime[8] and the substr calls at 2, 4 and 7 in range,
  // so this test has to come before them in both callers.
  return groups.size() == 3 && groups[1] == "Z" && groups[2].size() == 5 && groups[0].size() >= 9;
}
}

std::string DtgTimeFormatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  TimeTextWriter out;
  // Rounding before the split lets 23:59:59.999 at two decimals become 00:00:00.00 of the next
  // day, with day, month and year all taken from the moved stamp.
  const TimeStamp rounded = OrdinalTimeFormatter::roundedStamp(stamp, precision);
  int month = 0;
  int monthDay = 0;
  Seconds timeOfDay;
  if (MonthDayTimeFormatter::getMonthComponents(rounded, month, monthDay, timeOfDay) != 0)
  {
    OrdinalTimeFormatter::toStream(out, rounded, precision);
    return out.takeText();
  }
  const int64_t hour = timeOfDay.getSeconds() / 3600;
  out.setFill('0');
  out.setWidth(2);
  out.writeInteger(monthDay);
  out.setWidth(2);
  out.writeInteger(hour);
  out.setWidth(2);
  // Only what is left after the whole hours goes to the minutes writer: 12:30:15.25 is 45015.25 s,
  // and hour 12 leaves 1815.25 s, printed as 30:15.250 at three decimals.
  MinutesTimeFormatter::writeRounded(out, false, timeOfDay - Seconds(hour * 3600, 0), precision);
  out.writeText(" Z ");
  out.writeText(MonthDayTimeFormatter::monthIntToString(month));
  out.setFill('0');
  out.setWidth(2);
  out.writeInteger(rounded.referenceYear() % 100);
  return out.takeText();
}

bool DtgTimeFormatter::canConvert(const std::string& timeString) const
{
  const TimeTextReader::Fields groups = TimeTextReader::blankSeparatedFields(timeString);
  if (!hasGroupShape(groups))
    return false;
  const std::string& dayTime = groups[0];
  // No decimal point may stand at characters 7 and 8, which forces two characters of whole
  // seconds: 05.5 gets past this test, 5.25 does not.
  if (dayTime[6] != ':' || dayTime[7] == '.' || dayTime[8] == '.')
    return false;
  const int month = MonthDayTimeFormatter::monthStringToInt(groups[2].substr(0, 3));
  int twoDigitYear = 0;
  int monthDay = 0;
  int hour = 0;
  int minute = 0;
  // The order of the terms matters: month, two-digit year and day are filled before isDayOfMonth
  // uses them.
  return month >= 0 && TimeTextReader::isBoundedField(groups[2].substr(3), 0, 99, twoDigitYear) &&
    SecondsTimeFormatter::isStrictSecondsString(dayTime.substr(7)) &&
    TimeTextReader::isBoundedField(dayTime.substr(0, 2), 1, 31, monthDay) &&
    MonthDayTimeFormatter::isDayOfMonth(monthDay, month, yearOfTwoDigitYear(twoDigitYear)) &&
    TimeTextReader::isBoundedField(dayTime.substr(2, 2), 0, 23, hour) &&
    TimeTextReader::isBoundedField(dayTime.substr(4, 2), 0, 59, minute);
}

int DtgTimeFormatter::fromString(const std::string& timeString, TimeStamp& stamp, int) const
{
  // Assigned first so that the early returns below leave this default in the stamp.
  stamp = TimeStamp();
  const TimeTextReader::Fields groups = TimeTextReader::blankSeparatedFields(timeString);
  if (!hasGroupShape(groups))
    return 1;
  // The separator at character 6 is not examined and hour and minute are not
  // range-checked: an hour of 24 carries into the next day.
  const std::string& dayTime = groups[0];
  const int month = MonthDayTimeFormatter::monthStringToInt(groups[2].substr(0, 3));
  int32_t twoDigitYear = 0;
  int32_t monthDay = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  double seconds = 0.0;
  if (!isValidNumber(groups[2].substr(3), twoDigitYear, true) || !isValidNumber(dayTime.substr(0, 2), monthDay, true) ||
    !isValidNumber(dayTime.substr(2, 2), hour, true) || !isValidNumber(dayTime.substr(4, 2), minute, true) ||
    !isValidNumber(dayTime.substr(7), seconds, true))
    return 1;
  const int year = yearOfTwoDigitYear(twoDigitYear);
  int yearDay = 0;
  if (MonthDayTimeFormatter::getYearDayOfDate(month, monthDay, year, yearDay) != 0)
    return 1;
  // yearDay counts from 0, so 1 February is 31: 011230:15.250 gives 31 * 86400 + 12 * 3600 + 30 *
  // 60 = 2723400, and the seconds bring it to 2723415.25.
  const int64_t wholeSeconds = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(yearDay) * 86400 + minute * 60;
  return TimeTextReader::readHeldStamp(timeString, year, Seconds(static_cast<double>(wholeSeconds) + seconds), stamp) ? 0
                                                                                                               : 1;
}

}
