#include "core/extras/JulianDate.h"

#include <cmath>
#include <ctime>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"

namespace kelCore
{

int julianDay()
{
  const time_t now = static_cast<time_t>(getSystemTime());
  tm broken{};
  if (gmtime_r(&now, &broken) == nullptr)
    return 2147483647;
  return broken.tm_yday + 1;
}

int julianDay(double seconds, unsigned int referenceYear)
{
  return getTimeStruct(seconds, referenceYear - 1900).tm_yday + 1;
}

double julianDayFrac()
{
  return (julianDay() - 1.0) + systemTimeToSecsBgnDay() / 86400.0;
}

double julianDate(int year, double dayOfYear)
{
  const int a = year - 1;
  const int b = static_cast<int>(365.25 * a) + 428;
  const int c = 2 - a / 100 + a / 400;
  return 1720994.5 + b + c + dayOfYear;
}

double julianDate()
{
  return julianDate(currentYear(), 1.0 + julianDayFrac());
}

int julianDate(int year, int month, int day)
{
  const int e = (month - 14) / 12;
  return (1461 * (year + 4800 + e)) / 4 + (367 * (month - 2 - 12 * e)) / 12 -
    (3 * ((year + 4900 + e) / 100)) / 4 + day - 32075;
}

void calendarDateFromJulianDate(int julianDayNumber, int& year, unsigned int& month, unsigned int& day)
{
  int l = julianDayNumber + 68569;
  const int n = (4 * l) / 146097;
  l = l - (146097 * n + 3) / 4;
  const int i = (4000 * (l + 1)) / 1461001;
  l = l - (1461 * i) / 4 + 31;
  const int k = (80 * l) / 2447;
  const int d = l - (2447 * k) / 80;
  l = k / 11;
  const int m = k + 2 - 12 * l;
  const int y = 100 * (n - 49) + i + l;
  checkValidDMY(static_cast<unsigned int>(d), static_cast<unsigned int>(m), y);
  year = y;
  month = static_cast<unsigned int>(m);
  day = static_cast<unsigned int>(d);
}

void calendarDateFromJulianDate(double julianDate, int& year, unsigned int& month, unsigned int& day, int& hour,
  int& minute, double& seconds)
{
  const double whole = static_cast<double>(static_cast<uint32_t>(static_cast<int64_t>(julianDate)));
  const double sinceNoon = julianDate - whole;
  const double hours = std::fmod(24.0 * sinceNoon + 12.0, 24.0);
  hour = static_cast<int>(hours);
  const double minutes = (hours - hour) * 60.0;
  minute = static_cast<int>(minutes);
  const double s = (minutes - minute) * 60.0;
  if (static_cast<unsigned int>(std::floor(s + 0.5)) > 59u)
  {
    seconds = 0.0;
    ++minute;
  }
  else
    seconds = s;
  if (minute > 59)
  {
    minute = 0;
    ++hour;
  }
  int dayNumber = static_cast<int>(julianDate + 0.5);
  if (hour > 23)
  {
    hour = 0;
    ++dayNumber;
  }
  calendarDateFromJulianDate(dayNumber, year, month, day);
}

void calendarDateFromJulianDate(double julianDate, double& yearFraction)
{
  if (julianDate <= 0.0)
  {
    yearFraction = 0.0;
    return;
  }
  const double x = julianDate + 0.5;
  const int dayNumber = static_cast<int>(x);
  const double elapsed = x - dayNumber;
  int year = 0;
  unsigned int month = 0;
  unsigned int day = 0;
  calendarDateFromJulianDate(dayNumber, year, month, day);
  const int leap = isLeapYear(year - 1900) ? 1 : 0;
  const int dayOfYear = static_cast<int>(day) + DAYS_IN_YEAR[leap][month] - 1;
  yearFraction = year + (dayOfYear + elapsed) / (leap ? 366 : 365);
}

double getDeltaT(double julianDate)
{
  if (julianDate < 2440586.5 || julianDate > 2469807.5)
    throw TimeException(16, "kelCore::getDeltaT, This function is valid for dates from 1970 through 2050");
  double year = 0.0;
  calendarDateFromJulianDate(julianDate, year);
  const double t = (year - 2000.0) / 100.0;
  return 62.96117620920749 +
    t * (40.72414272333056 +
      t * (-86.78906680769823 + t * (245.6252926768666 + t * (295.8460515505873 + t * (-851.1075983781398)))));
}

}
