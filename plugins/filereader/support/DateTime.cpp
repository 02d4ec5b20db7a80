/*
 * Keeps a date in two forms, calendar fields and Julian day number, next to the seconds of the
 * day. Setting a time goes date first, then _setSeconds, which carries surplus days into the day
 * number and derives the calendar fields from it again. The elapsed time stamp stays apart from
 * the date: getTime and asString add it, for calendar views through the carried copy that shifted_
 * makes. asString builds its printf formats at run time, so that the number of decimals can vary.
 */
#include "plugins/filereader/support/DateTime.h"

#include <cmath>
#include <cstdio>
#include "core/extras/JulianDate.h"
#include "core/time/Calendar.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"
#include "utils/text/CLocale.h"

namespace
{
// The day's length in two types: the floating-point one serves the fractions of a day, the integer
// one keeps products with whole days exact.
const double SECONDS_PER_DAY = 86400.0;
const int64_t WHOLE_SECONDS_PER_DAY = 86400;
/// The Julian day numbers of 1900-01-01 and 1970-01-01.
const int64_t DAY_NUMBER_1900 = 2415021;
// Lies 25567 days after the 1900 number: 70 years of 365 days and 17 leap days. The default day
// number in the class must be this same value.
const int64_t DAY_NUMBER_1970 = 2440588;
/// The buffers of the text layouts; longer text is cut.
const size_t CONVERSION_SIZE = 32;
const size_t TEXT_SIZE = 64;
/// The buffer of formatString, its terminating zero included.
const size_t FORMAT_SIZE = 127;

/// The printf conversion of the seconds field: two whole digits, zero-filled, and `precision` decimals.
std::string secondsConversion(int precision)
{
  const int decimals = precision > 0 ? precision : 0;
  // The width counts the two whole digits, the point and the decimals. Precision 3 gives "%06.3f",
  // which prints 5.25 as "05.250"; precision 0 or less gives "%02.0f", without a point.
  const int width = precision > 0 ? precision + 3 : 2;
  char conversion[CONVERSION_SIZE];
  std::snprintf(conversion, sizeof conversion, "%%0%d.%df", width, decimals);
  return conversion;
}

/// The printf format of a layout template whose "%s" takes the seconds conversion.
std::string layout(const char* layoutTemplate, int precision)
{
  char format[TEXT_SIZE];
  // This first pass turns each "%%" into "%" and fills in the seconds, so "%%02d:%s" with
  // precision 2 becomes "%02d:%05.2f", ready for printed.
  std::snprintf(format, sizeof format, layoutTemplate, secondsConversion(precision).c_str());
  return format;
}

// The format is not a literal, so the compiler cannot check it: each value must have exactly the
// type its conversion expects, which is why callers cast to int.
template <typename... Values>
std::string printed(const std::string& format, Values... values)
{
  char text[TEXT_SIZE];
  std::snprintf(text, sizeof text, format.c_str(), values...);
  return text;
}
}

InvalidDateTimeDMY::InvalidDateTimeDMY(const std::string& name, const std::string& description, int lineNumber)
  : Exception(name, description, lineNumber)
{
  addName_();
}

DateTime::DateTime()
{
  // If the clock cannot be read, the member initialisers stand and the object is 1970-01-01 00:00.
  setSystemTimeStamp();
}

DateTime::DateTime(unsigned int julianDayNumber)
  : julianDayNumber_(julianDayNumber)
{
  // The seconds keep their initial 0, so no carry is needed; day number 2440588 gives 1970-01-01.
  setDateFromDayNumber_();
}

DateTime::DateTime(int year, unsigned int month, unsigned int day, unsigned int hour, unsigned int minute,
  double seconds, double timeOffsetHours, bool daylightSaving)
{
  setDate_(year, month, day);
  // Widened to 64 bits before multiplying, so large hours do not wrap. Hour 25 gives 90000
  // seconds, which _setSeconds turns into 01:00 of the next day.
  _setSeconds(static_cast<double>(int64_t{hour} * 3600 + int64_t{minute} * 60) + seconds);
  timeOffsetHours_ = timeOffsetHours;
  daylightSaving_ = daylightSaving;
}

DateTime::DateTime(int year, unsigned int month, unsigned int day, double secondsOfDay, double timeOffsetHours,
  bool daylightSaving)
{
  // The date has to be stored first, because _setSeconds moves the stored day; shifted_ relies on
  // this carry.
  setDate_(year, month, day);
  _setSeconds(secondsOfDay);
  timeOffsetHours_ = timeOffsetHours;
  daylightSaving_ = daylightSaving;
}

DateTime::DateTime(const kelCore::TimeStamp& stamp)
{
  year_ = stamp.referenceYear();
  // Full days since the start of the year, counted from 0: 2682061 seconds are 31 days, so 1
  // February, and a rest of 3661 seconds, 01:01:01.
  const int64_t days = stamp.secondsSinceRefYear().getSeconds() / WHOLE_SECONDS_PER_DAY;
  int month = 0;
  int day = 0;
  kelCore::getMonthAndDayOfMonth(month, day, year_, static_cast<int>(days));
  // The calendar function counts months from 0, this class from 1.
  month_ = static_cast<uint32_t>(month + 1);
  day_ = static_cast<uint32_t>(day);
  julianDayNumber_ = static_cast<uint32_t>(kelCore::julianDate(year_, month + 1, day));
  // The full days are taken off while the value is still a Seconds, so the conversion to double
  // has a small number to hold and keeps more of the fraction.
  const kelCore::Seconds rest =
    stamp.secondsSinceRefYear() - kelCore::Seconds(days * WHOLE_SECONDS_PER_DAY, 0);
  _setSeconds(rest.toDouble());
}

DateTime::DateTime(double julianDate)
{
  int year = 0;
  unsigned int month = 0;
  unsigned int day = 0;
  int hour = 0;
  int minute = 0;
  double seconds = 0.0;
  kelCore::calendarDateFromJulianDate(julianDate, year, month, day, hour, minute, seconds);
  year_ = year;
  month_ = month;
  day_ = day;
  julianDayNumber_ = static_cast<uint32_t>(kelCore::julianDate(year, static_cast<int>(month), static_cast<int>(day)));
  _setSeconds(hour * 3600.0 + minute * 60.0 + seconds);
}

DateTime::DateTime(const tm* broken)
{
  if (broken == nullptr)
    throw InvalidDateTimeDMY("<Utils/Time/DateTime>", "DateTime::DateTime, Invalid struct tm", 117);
  setBrokenDown_(*broken);
}

void DateTime::setSystemTimeStamp()
{
  const time_t now = static_cast<time_t>(kelCore::getSystemTime());
  tm broken{};
  if (gmtime_r(&now, &broken) == nullptr)
    return;
  // The extra elapsed time stamp is the caller's and stays as it was.
  setBrokenDown_(broken);
  // The clock was broken down as UTC, so an offset or flag left from an earlier value must not
  // stay.
  timeOffsetHours_ = 0.0;
  daylightSaving_ = false;
}

void DateTime::setTimeStamp(double seconds)
{
  // Does not move the date. getReference1900, getUT, getTDT and convert2TM leave the stamp out.
  timeStamp_ = kelCore::Seconds(seconds);
}

const char* DateTime::getMonthName(bool abbreviated) const
{
  return abbreviated ? kelCore::ABBREV_MONTH_NAME[month_ - 1] : kelCore::MONTH_NAME[month_ - 1];
}

const char* DateTime::getWeekdayName(bool abbreviated) const
{
  // Remainder 0 is a Monday: 2440588 % 7 is 3, and 1970-01-01 was a Thursday.
  const uint32_t weekday = julianDayNumber_ % 7;
  return abbreviated ? kelCore::ABBREV_WEEKDAY_NAME[weekday] : kelCore::WEEKDAY_NAME[weekday];
}

unsigned int DateTime::getDayOfYear() const
{
  const int leap = kelCore::isLeapYear(year_) ? 1 : 0;
  // The table entry, indexed by the 1-based month, counts the days before that month: 1 March of a
  // leap year is 60 + 1 = 61.
  return static_cast<unsigned int>(kelCore::DAYS_IN_YEAR[leap][month_]) + day_;
}

void DateTime::convert2TM(tm* broken) const
{
  *broken = tm{};
  broken->tm_mon = static_cast<int>(month_) - 1;
  broken->tm_mday = static_cast<int>(day_);
  broken->tm_year = year_ - 1900;
  // The week-day counts from Monday here and from Sunday in the C library.
  const int weekday = static_cast<int>(julianDayNumber_ % 7) + 1;
  // Thursday is 3 + 1 = 4 in both countings; Sunday comes out as 7 and becomes 0.
  broken->tm_wday = weekday == 7 ? 0 : weekday;
  broken->tm_yday = static_cast<int>(getDayOfYear()) - 1;
  // Each cast drops the fraction, and the next field works on what is left: 3725.9 seconds give 1
  // hour, 2 minutes and 5 seconds.
  broken->tm_hour = static_cast<int>(secondsOfDay_ / 3600.0);
  broken->tm_min = static_cast<int>((secondsOfDay_ - 3600.0 * broken->tm_hour) / 60.0);
  broken->tm_sec = static_cast<int>(secondsOfDay_ - 3600.0 * broken->tm_hour - 60.0 * broken->tm_min);
  broken->tm_isdst = daylightSaving_ ? 1 : 0;
}

std::string DateTime::formatString(const char* format) const
{
  tm broken;
  convert2TM(&broken);
  char text[FORMAT_SIZE];
  // strftime returns 0 both for empty text and for text that does not fit, and in the second case
  // the buffer's content is unspecified, so it must not be returned.
  if (std::strftime(text, sizeof text, format, &broken) == 0)
    return std::string();
  return text;
}

double DateTime::getReference1900() const
{
  // For 1970-01-01 00:00 this is 25567 * 86400 = 2208988800.
  return secondsOfDay_ + SECONDS_PER_DAY * static_cast<double>(int64_t{julianDayNumber_} - DAY_NUMBER_1900);
}

DateTime DateTime::shifted_() const
{
  // 23:00 on 31 December with a stamp of 7200 makes 90000 seconds, so the constructor returns
  // 01:00 on 1 January of the next year.
  const kelCore::Seconds elapsed = kelCore::Seconds(secondsOfDay_) + timeStamp_;
  return DateTime(year_, month_, day_, elapsed.toDouble(), 0.0, false);
}

double DateTime::getTime(EEpochTime epoch, bool applyOffset) const
{
  switch (epoch)
  {
  case EPOCH_YEAR:
  {
    // Day and seconds both come from the shifted copy, so a stamp that crosses New Year counts
    // from the new year.
    const DateTime t = shifted_();
    return static_cast<double>((int64_t{t.getDayOfYear()} - 1) * WHOLE_SECONDS_PER_DAY) + t.secondsOfDay_;
  }
  case EPOCH_MONTH:
  {
    const DateTime t = shifted_();
    return static_cast<double>((int64_t{t.day_} - 1) * WHOLE_SECONDS_PER_DAY) + t.secondsOfDay_;
  }
  case EPOCH_DAY:
    return shifted_().secondsOfDay_;
  // A running count needs no calendar carry, so the stamp is simply added to the seconds.
  case EPOCH_1970:
    return static_cast<double>((int64_t{julianDayNumber_} - DAY_NUMBER_1970) * WHOLE_SECONDS_PER_DAY) +
      (kelCore::Seconds(secondsOfDay_) + timeStamp_).toDouble();
  // Also takes EPOCH_TIMESTAMP. This is the one case that looks at applyOffset.
  default:
    return timeStamp_.toDouble() + (applyOffset ? 3600.0 * timeOffsetHours_ : 0.0);
  }
}

std::string DateTime::asString(ETimeFormat format, EEpochTime epoch, bool applyOffset, int precision) const
{
  // The seconds always show a full stop, whatever the program's locale.
  const UTILS::CLocaleScope inCLocale;
  switch (format)
  {
  case FORMAT_MINUTES:
  {
    const double t = getTime(epoch, applyOffset);
    // Minutes are not wrapped at 60: 3725.5 seconds with precision 2 print as "62:05.50". Rounding
    // down keeps the seconds from going negative when t is.
    const double minutes = std::floor(t / 60.0);
    return printed(layout("%%02d:%s", precision), static_cast<int>(minutes), t - 60.0 * minutes);
  }
  case FORMAT_HOURS:
  {
    const double t = getTime(epoch, applyOffset);
    // Hours are not wrapped at 24: 90061 seconds print as "25:01:01" with precision 0.
    const double hours = std::floor(t / 3600.0);
    const double rest = t - 3600.0 * hours;
    const double minutes = std::floor(rest / 60.0);
    return printed(layout("%%02d:%%02d:%s", precision), static_cast<int>(hours), static_cast<int>(minutes),
      rest - 60.0 * minutes);
  }
  case FORMAT_ORDINAL:
  case FORMAT_MONTHDAY:
  case FORMAT_MONTHDAYYEAR:
  {
    // These three layouts show the shifted date and ignore epoch and applyOffset. 3661 seconds
    // into 1970-01-01 give "001 01:01:01", "Thu Jan 01 01:01:01" or the latter followed by "
    // 1970".
    const DateTime t = shifted_();
    const double s = t.secondsOfDay_;
    const double hours = std::floor(s / 3600.0);
    const double minutes = std::floor((s - 3600.0 * hours) / 60.0);
    const double seconds = s - 3600.0 * hours - 60.0 * minutes;
    const int h = static_cast<int>(hours);
    const int m = static_cast<int>(minutes);
    if (format == FORMAT_ORDINAL)
      return printed(layout("%%03d %%02d:%%02d:%s", precision), static_cast<int>(t.getDayOfYear()), h, m, seconds);
    if (format == FORMAT_MONTHDAY)
      return printed(layout("%%s %%s %%02d %%02d:%%02d:%s", precision), t.getWeekdayName(true), t.getMonthName(true),
        static_cast<int>(t.day_), h, m, seconds);
    return printed(layout("%%s %%s %%02d %%02d:%%02d:%s %%04d", precision), t.getWeekdayName(true),
      t.getMonthName(true), static_cast<int>(t.day_), h, m, seconds, t.year_);
  }
  default:
  {
    char conversion[CONVERSION_SIZE];
    // No width here, so 5 seconds print as "5" and not "05".
    std::snprintf(conversion, sizeof conversion, "%%.%df", precision > 0 ? precision : 0);
    return printed(conversion, getTime(epoch, applyOffset));
  }
  }
}

double DateTime::getUT() const
{
  // Julian days begin at noon, so midnight lies half a day before the day number: 1970-01-01 00:00
  // is 2440587.5.
  return julianDayNumber_ + (secondsOfDay_ / SECONDS_PER_DAY - 0.5) + timeOffsetHours_ / 24.0;
}

double DateTime::getTDT() const
{
  const double x = julianDayNumber_ + (secondsOfDay_ / SECONDS_PER_DAY - 0.5);
  // getDeltaT answers in seconds and is scaled to days; the time offset is not part of this date.
  return x + kelCore::getDeltaT(x) / SECONDS_PER_DAY;
}

bool DateTime::isEqual(const DateTime& other) const
{
  // Compares the stored form, not the instant: second 86400 of one day and second 0 of the next
  // are unequal.
  return year_ == other.year_ && month_ == other.month_ && day_ == other.day_ &&
    secondsOfDay_ == other.secondsOfDay_ && julianDayNumber_ == other.julianDayNumber_ &&
    timeOffsetHours_ == other.timeOffsetHours_ && timeStamp_.toDouble() == other.timeStamp_.toDouble() &&
    daylightSaving_ == other.daylightSaving_;
}

void DateTime::_setSeconds(double seconds)
{
  // 90000 moves one day on and leaves 3600. Exactly 86400 is not above the limit and stays on the
  // stored day.
  if (seconds > SECONDS_PER_DAY)
  {
    const int64_t days = static_cast<int64_t>(seconds / SECONDS_PER_DAY);
    julianDayNumber_ = static_cast<uint32_t>(julianDayNumber_ + days);
    setDateFromDayNumber_();
    secondsOfDay_ = seconds - static_cast<double>(days * WHOLE_SECONDS_PER_DAY);
  }
  else if (seconds < 0.0)
  {
    // The cast rounds towards zero, so one more day is needed to lift the result to 0 or above: -1
    // goes back one day and becomes 86399.
    const int64_t days = static_cast<int64_t>(-seconds / SECONDS_PER_DAY) + 1;
    julianDayNumber_ = static_cast<uint32_t>(julianDayNumber_ - days);
    setDateFromDayNumber_();
    secondsOfDay_ = seconds + static_cast<double>(days * WHOLE_SECONDS_PER_DAY);
  }
  else
    secondsOfDay_ = seconds;
}

void DateTime::setDate_(int year, unsigned int month, unsigned int day)
{
  // Checked before the first assignment, so a date that throws leaves the object as it was.
  kelCore::checkValidDMY(day, month, year);
  year_ = year;
  month_ = month;
  day_ = day;
  julianDayNumber_ = static_cast<uint32_t>(kelCore::julianDate(year, static_cast<int>(month), static_cast<int>(day)));
}

void DateTime::setBrokenDown_(const tm& broken)
{
  // struct tm counts years from 1900 and months from 0.
  setDate_(broken.tm_year + 1900, static_cast<unsigned int>(broken.tm_mon + 1), static_cast<unsigned int>(broken.tm_mday));
  _setSeconds(static_cast<double>(int64_t{broken.tm_hour} * 3600 + int64_t{broken.tm_min} * 60 + broken.tm_sec));
  daylightSaving_ = broken.tm_isdst != 0;
}

void DateTime::setDateFromDayNumber_()
{
  int year = 0;
  unsigned int month = 0;
  unsigned int day = 0;
  // Reads the day number, so callers store the new one before they call this.
  kelCore::calendarDateFromJulianDate(static_cast<int>(julianDayNumber_), year, month, day);
  year_ = year;
  month_ = month;
  day_ = day;
}
