/*
 * Converts between Gregorian calendar fields and Julian day numbers or dates. caldat and juldat
 * are the integer inverse pair underneath; jd2cd, cd2jd and jd2fyr add the time of day and the
 * half-day shift between Julian dates, which turn over at noon, and civil days, which start at
 * midnight. dt_string formats what jd2cd yields. Range checks come first, so later steps can index
 * the month tables.
 */
#include "plugins/common/almanac/Calendar.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace SLAC
{

namespace
{

constexpr short MONTH_LENGTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double DAYS_BEFORE_MONTH[2][13] = {
  {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
  {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
constexpr double YEAR_LENGTH[2] = {365.0, 366.0};
constexpr const char* MONTH_NAME[12] = {
  "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
/// The day number of 32767 Dec 31, the last date whose year a 16-bit year holds.
constexpr long LAST_DAY_NUMBER = 13689325;

}

short caldat(long julianDayNumber, short& year, short& month, short& day)
{
  if (julianDayNumber <= 0 || julianDayNumber > LAST_DAY_NUMBER)
  {
    year = month = day = 0;
    return 1;
  }
  // Fliegel and Van Flandern (1968), truncating integer divisions.
  int64_t a = static_cast<int64_t>(julianDayNumber) + 68569;
  // n counts centuries, i years within one and j months with March as 1. Day 2451545 gives a =
  // 2520114, n = 68, remainder 36465, i = 99, a = 337, j = 11, day 1, k = 1, month 1 and year 1900
  // + 99 + 1 = 2000.
  const int64_t n = (4 * a) / 146097;
  a -= (146097 * n + 3) / 4;
  const int64_t i = (4000 * (a + 1)) / 1461001;
  a = a - (1461 * i) / 4 + 31;
  const int64_t j = (80 * a) / 2447;
  day = static_cast<short>(a - (2447 * j) / 80);
  const int64_t k = j / 11;
  month = static_cast<short>(j + 2 - 12 * k);
  year = static_cast<short>(100 * (n - 49) + i + k);
  return 0;
}

short juldat(short year, short month, short day, long& julianDayNumber)
{
  julianDayNumber = 0;
  const short status = is_real_date(year, month, day);
  if (status != 0)
    return status;
  const int64_t y = year;
  const int64_t m = month;
  // Truncation makes mm -1 for January and February, else 0, so both count as months 11 and 12 of
  // the year before and the leap day falls at its end. Adding 4800 keeps the year sum positive
  // from -4712 on, where truncation equals floor.
  const int64_t mm = (m - 14) / 12;
  julianDayNumber = static_cast<long>((1461 * (y + 4800 + mm)) / 4 + (367 * (m - 2 - 12 * mm)) / 12 -
    (3 * ((y + 4900 + mm) / 100)) / 4 + day - 32075);
  return 0;
}

short is_real_date(short year, short month, short day)
{
  if (year < -4712)
    return 1;
  if (month < 1 || month > 12)
    return 2;
  const short length = (month == 2 && is_leap_year(year)) ? 29 : MONTH_LENGTH[month - 1];
  if (day < 1 || day > length)
    return 3;
  return 0;
}

short is_leap_year(short year)
{
  const short century = static_cast<short>((year / 100) * 100);
  if (century == year)
    return static_cast<short>((year / 400) * 400) == year ? 1 : 0;
  return (year & 3) == 0 ? 1 : 0;
}

short jd2cd(double julianDate, short& year, short& month, short& day, short& hour, short& minute)
{
  const auto refuse = [&]() -> short {
    year = month = day = hour = minute = 0;
    return 1;
  };
  // Beyond the last date a 16-bit year holds, the year would wrap and the day number overflow.
  if (!(julianDate >= 1.0 && julianDate < LAST_DAY_NUMBER + 1.0))
    return refuse();
  const double hours = std::fmod(12.0 + (julianDate - std::trunc(julianDate)) * 24.0, 24.0);
  int h = static_cast<int>(std::trunc(hours));
  // Rounding can yield 60 minutes, which carries into the hour and then the day: 2451545.4999 is
  // 23 h 59.86 min, so it becomes January 2, 00:00.
  int m = static_cast<int>(std::trunc(0.5 + 60.0 * (hours - h)));
  if (m >= 60)
  {
    m = 0;
    ++h;
  }
  long dayNumber = static_cast<long>(std::trunc(julianDate + 0.5));
  if (h >= 24)
  {
    h = 0;
    ++dayNumber;
  }
  // The carry can step past the last day, so the limit is tested again before any output is set.
  if (dayNumber > LAST_DAY_NUMBER)
    return refuse();
  hour = static_cast<short>(h);
  minute = static_cast<short>(m);
  caldat(dayNumber, year, month, day);
  return 0;
}

short cd2jd(short year, short month, short day, short hour, short minute, double second, double& julianDate)
{
  julianDate = 0.0;
  const short status = is_real_date(year, month, day);
  if (status != 0)
    return status;
  // The cast turns a negative hour into a large value, so one comparison covers both ends.
  if (static_cast<uint16_t>(hour) > 23)
    return 4;
  if (static_cast<uint16_t>(minute) > 59)
    return 5;
  if (second < 0.0 || !(second < 60.0))
    return 6;
  long dayNumber = 0;
  juldat(year, month, day, dayNumber);
  // The half day comes off because a whole Julian date is noon, not midnight.
  julianDate = static_cast<double>(dayNumber) + ((second / 60.0 + minute) / 60.0 + hour) / 24.0 - 0.5;
  return 0;
}

short jd2fyr(double julianDate, double& fractionalYear)
{
  fractionalYear = 0.0;
  if (!(julianDate > 0.0 && julianDate < LAST_DAY_NUMBER + 0.5))
    return 1;
  const double x = julianDate + 0.5;
  const double fraction = x - std::trunc(x);
  short year = 0, month = 0, day = 0;
  // A date before 0.5 lies on day number 0, which has no calendar date.
  if (caldat(static_cast<long>(std::trunc(x)), year, month, day) != 0)
    return 1;
  const int leap = is_leap_year(year);
  // July 2, 2000 at 0h gives (182 + 2 - 1) / 366 = 0.5, hence 2000.5.
  fractionalYear = year + (DAYS_BEFORE_MONTH[leap][month - 1] + day - 1 + fraction) / YEAR_LENGTH[leap];
  return 0;
}

short dt_string(double julianDate, char* text)
{
  short year = 0, month = 0, day = 0, hour = 0, minute = 0;
  const short status = jd2cd(julianDate, year, month, day, hour, minute);
  if (status != 0)
  {
    std::memset(text, ' ', 17);
    text[17] = '\0';
    return status;
  }
  char scratch[32];
  std::snprintf(scratch, sizeof scratch, "%4d %3s %02d %02d:%02d", year, MONTH_NAME[month - 1], day, hour, minute);
  std::memcpy(text, scratch, 17);
  text[17] = '\0';
  return 0;
}

}
