/*
 * Stores a date as a single day count, so that comparing, streaming and finding the weekday need
 * only integer arithmetic. greg2jul packs year, month and day into the count and jul2greg unpacks
 * them; year(), month() and day() unpack anew at each call. Both conversions use years that begin
 * in March, which puts the leap day last.
 */
#include "plugins/videorecorder/FXJulianDate.h"

#include <ctime>

#include <fx.h>

namespace FXEX {

const char* const FXJulianDate::monthNames[12] = {"January", "February", "March", "April", "May", "June", "July",
  "August", "September", "October", "November", "December"};
const char* const FXJulianDate::dayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const uint16_t FXJulianDate::monthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

FXJulianDate::FXJulianDate()
{
  today();
}

FXJulianDate::FXJulianDate(int year, int month, int day)
{
  setDate(year, month, day);
}

void FXJulianDate::setDate(int year, int month, int day)
{
  julianDay_ = greg2jul(year, month, day);
}

void FXJulianDate::today()
{
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 10 mean November 2024.
  setDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

uint32_t FXJulianDate::greg2jul(int year, int month, int day)
{
  // Gregorian calendar to Julian day number, after the ACM's Collected Algorithms, number 199.
  if (year < 100)
    year += 1900;
  // March becomes month 0, and January and February months 10 and 11 of the year before.
  if (month > 2)
  {
    month -= 3;
  }
  else
  {
    month += 9;
    --year;
  }
  const uint32_t century = static_cast<uint32_t>(year) / 100;
  const uint32_t yearOfCentury = static_cast<uint32_t>(year) - 100 * century;
  // 146097 days make 400 years and 1461 make four; (153 * month + 2) / 5 is the number of days
  // before the month. For 1 January 2000: 693960 + 36159 + 306 + 1 + 1721119 = 2451545.
  return (146097 * century) / 4 + (1461 * yearOfCentury) / 4 + (153 * static_cast<uint32_t>(month) + 2) / 5 +
         static_cast<uint32_t>(day) + 1721119;
}

void FXJulianDate::jul2greg(uint32_t julianDay, int& year, int& month, int& day)
{
  // The subtraction is unsigned, so day numbers below 1721120 would wrap.
  uint32_t j = 4 * julianDay - 6884477;
  const uint32_t century = j / 146097;
  const uint32_t rest = j - 146097 * century;
  uint32_t d = rest / 4;
  j = (4 * d + 3) / 1461;
  year = static_cast<int>(100 * century + j);
  d = (4 * d + 3 - 1461 * j + 4) / 4;
  const uint32_t m = (5 * d - 3) / 153;
  day = static_cast<int>((5 * d - 3 - 153 * m + 5) / 5);
  // Back to years from January: 1 January 2000 arrives here as month 10 of 1999.
  if (m < 10)
  {
    month = static_cast<int>(m + 3);
  }
  else
  {
    month = static_cast<int>(m - 9);
    ++year;
  }
}

bool FXJulianDate::leapYear(int year)
{
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int FXJulianDate::year() const
{
  int year = 0, month = 0, day = 0;
  jul2greg(julianDay_, year, month, day);
  return year;
}

int FXJulianDate::month() const
{
  int year = 0, month = 0, day = 0;
  jul2greg(julianDay_, year, month, day);
  return month;
}

int FXJulianDate::day() const
{
  int year = 0, month = 0, day = 0;
  jul2greg(julianDay_, year, month, day);
  return day;
}

int FXJulianDate::dayOfWeek() const
{
  // Day 2451545 gives 5, a Saturday.
  return static_cast<int>(((julianDay_ + 1) % 7 + 6) % 7);
}

int FXJulianDate::dayOfYear() const
{
  return static_cast<int>(julianDay_ - greg2jul(year(), 1, 1) + 1);
}

int FXJulianDate::daysInMonth() const
{
  const int thisMonth = month();
  return thisMonth == 2 && leapYear(year()) ? 29 : monthDays[thisMonth];
}

FX::FXStream& operator<<(FX::FXStream& store, const FXJulianDate& date)
{
  store << static_cast<FX::FXuint>(date.julianDay_);
  return store;
}

FX::FXStream& operator>>(FX::FXStream& store, FXJulianDate& date)
{
  FX::FXuint julianDay = 0;
  store >> julianDay;
  date.julianDay_ = julianDay;
  return store;
}

}
