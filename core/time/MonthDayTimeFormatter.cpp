/*
 * Converts stamps to and from month-day text, leaving the day arithmetic to the calendar
 * functions. Printing rounds, splits the result with getMonthComponents and falls back to the
 * ordinal text if that fails. Reading splits at blanks and is more lenient than canConvert, which
 * also limits field lengths. The helpers turn calendar exceptions into return values.
 */
#include "core/time/MonthDayTimeFormatter.h"

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextReader.h"
#include "core/time/TimeTextWriter.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{
void reportTimeException(const TimeException& exception)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Time exception: " << exception.what() << std::endl;
}
}

std::string MonthDayTimeFormatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  TimeTextWriter out;
  // Everything below must use the rounded stamp, so that a carry moves the date too: Feb 1
  // 23:59:59.9996 at precision 3 prints as Feb 2 with time 00:00:00.000.
  const TimeStamp rounded = OrdinalTimeFormatter::roundedStamp(stamp, precision);
  int month = 0;
  int monthDay = 0;
  Seconds timeOfDay;
  if (getMonthComponents(rounded, month, monthDay, timeOfDay) != 0)
  {
    OrdinalTimeFormatter::toStream(out, rounded, precision);
    return out.takeText();
  }
  out.writeText(monthName_(month));
  out.writeText(" ");
  out.writeInteger(monthDay);
  out.writeText(" ");
  out.writeInteger(rounded.referenceYear());
  out.writeText(" ");
  // Set only now, so that the padding falls on the hours and not on the day or the year.
  out.setFill('0');
  out.setWidth(2);
  HoursTimeFormatter::writeRounded(out, false, timeOfDay, precision);
  return out.takeText();
}

bool MonthDayTimeFormatter::canConvert(const std::string& timeString) const
{
  const TimeTextReader::Fields fields = TimeTextReader::blankSeparatedFields(timeString);
  // A day of two characters may also be "+1", since the number check below allows the plus.
  if (fields.size() != 4 || fields[0].size() != 3 || fields[1].size() > 2 || fields[2].size() != 4)
    return false;
  const int month = monthStringToInt(fields[0]);
  int year = 0;
  int32_t monthDay = 0;
  // The order matters: year and monthDay must be filled before isDayOfMonth uses them.
  return month >= 0 && TimeTextReader::isBoundedField(fields[2], 1900, 9999, year) &&
    isValidNumber(fields[1], monthDay, true) && isDayOfMonth(monthDay, month, year) &&
    HoursTimeFormatter::isStrictHoursString(fields[3]);
}

int MonthDayTimeFormatter::fromString(const std::string& timeString, TimeStamp& stamp, int) const
{
  // Set first, so that the early returns below need no cleanup.
  stamp = MIN_TIME_STAMP;
  const TimeTextReader::Fields fields = TimeTextReader::blankSeparatedFields(timeString);
  if (fields.size() != 4)
    return 1;
  const int month = monthStringToInt(fields[0]);
  int32_t monthDay = 0;
  int32_t year = 0;
  Seconds timeOfDay;
  int yearDay = 0;
  // Each test relies on the ones before it. isDayOfMonth refuses a day such as Feb 30 silently,
  // before getYearDayOfDate could report it as an error.
  if (month < 0 || !isValidNumber(fields[1], monthDay, true) || !isValidNumber(fields[2], year, true) ||
    year < 1900 || !isDayOfMonth(monthDay, month, year) || HoursTimeFormatter::fromString(fields[3], timeOfDay) != 0 ||
    getYearDayOfDate(month, monthDay, year, yearDay) != 0)
    return 1;
  // The day of the year counts from 0: Feb 1 is day 31 and adds 31 * 86400 = 2678400 s to the time
  // of day.
  return TimeTextReader::readHeldStamp(timeString, year, timeOfDay + Seconds(static_cast<int64_t>(yearDay) * 86400, 0),
           stamp)
    ? 0
    : 1;
}

int MonthDayTimeFormatter::monthStringToInt(const std::string& month)
{
  // Only whole three-letter names can compare equal. The names are held as
  // strings once, so that no comparison builds one.
  static const std::string NAMES[12] = {ABBREV_MONTH_NAME[0], ABBREV_MONTH_NAME[1], ABBREV_MONTH_NAME[2],
    ABBREV_MONTH_NAME[3], ABBREV_MONTH_NAME[4], ABBREV_MONTH_NAME[5], ABBREV_MONTH_NAME[6], ABBREV_MONTH_NAME[7],
    ABBREV_MONTH_NAME[8], ABBREV_MONTH_NAME[9], ABBREV_MONTH_NAME[10], ABBREV_MONTH_NAME[11]};
  if (month.size() != 3)
    return -1;
  for (int index = 0; index < 12; ++index)
  {
    if (caseCompare(month, NAMES[index]) == 0)
      return index;
  }
  return -1;
}

std::string MonthDayTimeFormatter::monthIntToString(int month)
{
  return monthName_(month);
}

const char* MonthDayTimeFormatter::monthName_(int month)
{
  return month >= 0 && month < 12 ? ABBREV_MONTH_NAME[month] : "Unk";
}

int MonthDayTimeFormatter::getMonthComponents(const TimeStamp& stamp, int& month, int& monthDay, Seconds& timeOfDay)
{
  const Seconds seconds = stamp.secondsSinceRefYear();
  // For Feb 1 12:34:56 the 2723696 s give day 31, and 45296 s remain as the time of day.
  const int64_t yearDay = seconds.getSeconds() / 86400;
  // Locals receive the calendar's results, so the outputs stay untouched if it throws.
  int foundMonth = 0;
  int foundMonthDay = 0;
  try
  {
    getMonthAndDayOfMonth(foundMonth, foundMonthDay, stamp.referenceYear(), static_cast<int>(yearDay));
  }
  catch (const TimeException& exception)
  {
    reportTimeException(exception);
    return 1;
  }
  month = foundMonth;
  monthDay = foundMonthDay;
  timeOfDay = seconds - Seconds(yearDay * 86400, 0);
  return 0;
}

bool MonthDayTimeFormatter::isDayOfMonth(int monthDay, int month, int year)
{
  try
  {
    return monthDay >= 1 && monthDay <= daysPerMonth(year, month);
  }
  catch (const TimeException&)
  {
    // Not reported, because here a refusal is simply the answer no.
    return false;
  }
}

int MonthDayTimeFormatter::getYearDayOfDate(int month, int monthDay, int year, int& yearDay)
{
  try
  {
    yearDay = getYearDay(month, monthDay, year);
  }
  catch (const TimeException& exception)
  {
    reportTimeException(exception);
    return 1;
  }
  return 0;
}

}
