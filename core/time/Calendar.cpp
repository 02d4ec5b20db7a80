/*
 * Tells the current time and converts between counts of seconds and UTC calendar fields. Readings
 * of the present pass through getSystemTime, which asks a process-wide replaceable source or the
 * real clock; the result is split into whole seconds and microseconds before the C library breaks
 * it down. The calendar arithmetic below works with 0-based days of the year and mostly with years
 * counted from 1900, as in tm. Invalid calendar arguments throw a TimeException, whereas a current
 * time that cannot be broken down is reported by the largest value of the result type.
 */
#include "core/time/Calendar.h"

#include <sys/time.h>
#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <mutex>
#include "core/time/Exception.h"
#include "core/time/TimeStamp.h"

namespace kelCore
{

namespace
{
constexpr int SECONDS_PER_DAY = 86400;

// The replaceable source of the current time. The flag lets the common case,
// the real clock, skip the lock.
struct TimeSourceSlot
{
  // Guards `source`; `replaced` is atomic because readers test it before they take the lock.
  std::mutex mutex;
  SystemTimeSource source;
  std::atomic<bool> replaced{false};
};

// The slot is built on the first call, so a time can be asked for even while other static objects
// are still being initialized.
TimeSourceSlot& timeSourceSlot()
{
  static TimeSourceSlot slot;
  return slot;
}

double readSystemClock()
{
  timeval now{};
  gettimeofday(&now, nullptr);
  return static_cast<double>(now.tv_sec) + now.tv_usec * 1e-6;
}

// Trades resolution for speed: this clock advances only with the kernel's tick, so successive
// calls may return the same value.
double readCoarseSystemClock()
{
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Breaks whole seconds since 1970 down into UTC calendar fields; false when the C library cannot.
bool breakDownUtc(int64_t seconds, tm& fields)
{
  const time_t time = static_cast<time_t>(seconds);
  return gmtime_r(&time, &fields) != nullptr;
}

// Splits a time since 1970 into whole seconds (toward minus infinity) and a remainder; false
// for a value that has no whole-second count.
bool splitSeconds(double time, int64_t& wholeSeconds, double& remainder)
{
  // Written as a negated comparison so that NaN fails too. The bound lies just below 2^63 (about
  // 9.223e18), which keeps the cast to int64_t in range.
  if (!(std::fabs(time) < 9.2e18))
    return false;
  // Rounding down keeps the remainder from being negative before 1970: -0.25 becomes -1 whole
  // second and 0.75.
  const double whole = std::floor(time);
  wholeSeconds = static_cast<int64_t>(whole);
  remainder = time - whole;
  return true;
}

// The current UTC calendar fields and the microseconds of the current second.
bool currentUtc(tm& fields, int& microseconds)
{
  int64_t wholeSeconds = 0;
  double remainder = 0.0;
  if (!splitSeconds(getSystemTime(), wholeSeconds, remainder))
    return false;
  microseconds = static_cast<int>(std::lround(remainder * 1e6));
  // Rounding can fill up the second: a remainder of 0.9999997 gives 1000000 microseconds, which
  // must be carried before the fields are broken down, or a change of minute, day or year would be
  // missed.
  if (microseconds >= 1000000)
  {
    ++wholeSeconds;
    microseconds -= 1000000;
  }
  return breakDownUtc(wholeSeconds, fields);
}

int secondsSinceStartOfDay(const tm& fields)
{
  return fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
}

int secondsSinceStartOfYear(const tm& fields)
{
  return fields.tm_yday * SECONDS_PER_DAY + secondsSinceStartOfDay(fields);
}

// The current time counted from the start of its UTC year or day, with microseconds; the largest
// finite double when the time cannot be broken down.
double currentSecondsSince(int (*wholeSecondsSinceStart)(const tm&))
{
  tm fields{};
  int microseconds = 0;
  if (!currentUtc(fields, microseconds))
    return DBL_MAX;
  return wholeSecondsSinceStart(fields) + microseconds * 1e-6;
}

[[noreturn]] void throwTimeException(int code, const std::string& message)
{
  throw TimeException(code, message);
}

void checkYear(int year, const char* function)
{
  if (year < 0)
    throwTimeException(7, std::string("kelCore::") + function + ", The given year is not valid.");
}

// Call checkYear first: daysPerYear refuses a negative year as well, but its message would name
// isLeapYear instead of `function`.
void checkYearDay(int year, int yearDay, const char* function)
{
  if (yearDay < 0 || yearDay >= daysPerYear(year))
    throwTimeException(13, std::string("kelCore::") + function + ", The given year day is not valid.");
}

// The calendar fields of a 0-based day of year in a year since 1900; every other member zero.
tm calendarFields(int year, int yearDay, int secondsOfDay)
{
  tm fields{};
  fields.tm_year = year;
  fields.tm_yday = yearDay;
  fields.tm_hour = secondsOfDay / 3600;
  fields.tm_min = (secondsOfDay % 3600) / 60;
  fields.tm_sec = secondsOfDay % 60;
  getMonthAndDayOfMonth(fields.tm_mon, fields.tm_mday, year, yearDay);
  fields.tm_wday = getWeekDay(year, yearDay);
  return fields;
}
}

void setSystemTimeSource(SystemTimeSource source)
{
  TimeSourceSlot& slot = timeSourceSlot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  // The flag must be taken before the move, which leaves `source` unspecified. A reader that sees
  // the flag before the new source is stored waits at the lock. An empty source brings back the
  // real clock.
  slot.replaced = static_cast<bool>(source);
  slot.source = std::move(source);
}

double getSystemTime()
{
  TimeSourceSlot& slot = timeSourceSlot();
  if (slot.replaced)
  {
    // The source is copied under the lock and called outside it, so that a slow source blocks
    // nobody and one that calls setSystemTimeSource does not deadlock.
    SystemTimeSource source;
    {
      std::lock_guard<std::mutex> lock(slot.mutex);
      source = slot.source;
    }
    // The source may have been removed between the test of the flag and the lock; the real clock
    // then answers.
    if (source)
      return source();
  }
  return readSystemClock();
}

double getCoarseSystemTime()
{
  // A replaced source serves this function too, so that coarse and fine readings follow the same
  // clock.
  return timeSourceSlot().replaced ? getSystemTime() : readCoarseSystemClock();
}

double coarseSystemTimeResolution()
{
  // Asked of the system once and kept, in seconds; 0 when the system gives no answer.
  static const double resolution = [] {
    timespec tick{};
    return clock_getres(CLOCK_REALTIME_COARSE, &tick) == 0 ? static_cast<double>(tick.tv_sec) + tick.tv_nsec * 1e-9
                                                           : 0.0;
  }();
  return timeSourceSlot().replaced ? 0.0 : resolution;
}

int currentYear()
{
  tm fields{};
  int microseconds = 0;
  if (!currentUtc(fields, microseconds))
    return INT_MAX;
  return fields.tm_year + 1900;
}

double systemTimeToSecsBgnYr()
{
  return currentSecondsSince(secondsSinceStartOfYear);
}

void systemTimeToSecsBgnYr(uint32_t& seconds, uint16_t& milliseconds)
{
  tm fields{};
  int microseconds = 0;
  if (!currentUtc(fields, microseconds))
  {
    seconds = UINT32_MAX;
    milliseconds = UINT16_MAX;
    return;
  }
  seconds = static_cast<uint32_t>(secondsSinceStartOfYear(fields));
  // Truncation cannot reach 1000, since currentUtc leaves at most 999999 microseconds, which give
  // 999.
  milliseconds = static_cast<uint16_t>(microseconds * 0.001);
}

double systemTimeToSecsBgnDay()
{
  return currentSecondsSince(secondsSinceStartOfDay);
}

void timeSinceJan1970ToSecsBgnYr(double time, uint32_t& secondsSinceBgnYr, uint16_t& milliseconds, uint32_t& year)
{
  int64_t wholeSeconds = 0;
  double remainder = 0.0;
  tm fields{};
  if (!splitSeconds(time, wholeSeconds, remainder) || !breakDownUtc(wholeSeconds, fields))
  {
    secondsSinceBgnYr = 0;
    milliseconds = 0;
    year = 1970;
    return;
  }
  // Times before 1970 work as well: -0.25 gives second 31535999 of 1969 and 750 milliseconds.
  secondsSinceBgnYr = static_cast<uint32_t>(secondsSinceStartOfYear(fields));
  milliseconds = static_cast<uint16_t>(1000.0 * remainder);
  year = static_cast<uint32_t>(fields.tm_year + 1900);
}

bool isLeapYear(int year)
{
  checkYear(year, "isLeapYear");
  // Values up to 1900 count from 1900, greater ones are calendar years: 100 and 2000 both mean
  // 2000. The value 1900 itself turns into 3800, which is no leap year either, as 1900 was none.
  if (year <= 1900)
    year += 1900;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysPerYear(int year)
{
  return isLeapYear(year) ? 366 : 365;
}

int leapDays(int n)
{
  if (n <= 0)
    return 0;
  // Counts the leap days in the n years from 1900 on. For n = 101 (1900 to 2000) this is 1 + 25 -
  // 1 = 25: the last term drops 2000 as a century and the first puts it back.
  return (n + 299) / 400 + (n - 1) / 4 - (n - 1) / 100;
}

int daysPerMonth(int year, int month)
{
  checkYear(year, "daysPerMonth");
  if (month < 0 || month > 11)
    throwTimeException(4, "kelCore::daysPerMonth, The given month is not valid.");
  // `month` is 0-based while the table holds January at index 1, hence the shift; row 1 is for
  // leap years.
  return DAYS_IN_MONTHS[isLeapYear(year) ? 1 : 0][month + 1];
}

int getYearDay(int month, int monthDay, int year)
{
  checkYear(year, "getYearDay");
  if (month < 0 || month > 11)
    throwTimeException(4, "kelCore::getYearDay, The given month is not valid.");
  const int leap = isLeapYear(year) ? 1 : 0;
  if (monthDay < 1 || monthDay > DAYS_IN_MONTHS[leap][month + 1])
    throwTimeException(5, "kelCore::getYearDay, The given month day is not valid.");
  // For 1 March 2024 (month 2, day 1, year 124) this starts at 0 and adds 31 and 29, giving day
  // 60.
  int yearDay = monthDay - 1;
  for (int earlier = 1; earlier <= month; ++earlier)
    yearDay += DAYS_IN_MONTHS[leap][earlier];
  return yearDay;
}

void getMonthAndDayOfMonth(int& month, int& monthDay, int year, int yearDay)
{
  checkYear(year, "getMonthAndDayOfMonth");
  checkYearDay(year, yearDay, "getMonthAndDayOfMonth");
  const int leap = isLeapYear(year) ? 1 : 0;
  // Starting at -1 makes January begin on day 0. Day 59 of a common year passes January (last day
  // 30) and February (last day 58) and becomes day 1 of month 2. The check of the year day above
  // ensures that some month matches and both outputs are set.
  int lastDayOfMonth = -1;
  for (int m = 0; m < 12; ++m)
  {
    const int firstDayOfMonth = lastDayOfMonth + 1;
    lastDayOfMonth += DAYS_IN_MONTHS[leap][m + 1];
    if (lastDayOfMonth >= yearDay)
    {
      month = m;
      monthDay = yearDay - firstDayOfMonth + 1;
      return;
    }
  }
}

// Returns 0 for Sunday to 6 for Saturday, for a year counted from 1900. Each year moves the
// weekday on by one and each leap day by one more: 1 January 2000 gives (1 + 100 + 24 + 0) % 7 =
// 6, a Saturday.
int getWeekDay(int year, int yearDay)
{
  checkYear(year, "getWeekDay");
  checkYearDay(year, yearDay, "getWeekDay");
  // 1 January 1900 (year 0, day 0) was a Monday.
  return (1 + year + leapDays(year) + yearDay) % 7;
}

int getLeapDay(int year)
{
  if (year <= 3)
    throwTimeException(7, "kelCore::getLeapDay, The given year is not valid.");
  const int offset = (5 * (year / 4)) % 7;
  return year > 203 ? offset - 1 : offset;
}

bool isValidDMY(unsigned int day, unsigned int month, int year)
{
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1900)
    return false;
  // `month` is 1-based here and indexes the table directly; the range test above must come first
  // to keep the index within the row.
  return day <= static_cast<unsigned int>(DAYS_IN_MONTHS[isLeapYear(year) ? 1 : 0][month]);
}

void checkValidDMY(unsigned int day, unsigned int month, int year)
{
  if (day < 1 || day > 31)
    throwTimeException(5, "kelCore::checkValidDMY, Invalid Day: " + std::to_string(day) + " is < 1 or > 31");
  if (month < 1 || month > 12)
    throwTimeException(4, "kelCore::checkValidDMY, Invalid Month: " + std::to_string(month) + " is < 1 or > 12");
  if (year < 1900)
    throwTimeException(7, "kelCore::checkValidDMY, Invalid Year: " + std::to_string(year) + " is < 1900");
  // Only a day past the end of its month is left to fail here, such as 31 April.
  if (!isValidDMY(day, month, year))
    throwTimeException(7, "kelCore::checkValidDMY, Invalid Date");
}

tm getTimeStruct(const TimeStamp& timeStamp)
{
  const int64_t wholeSeconds = timeStamp.secondsSinceRefYear().getSeconds();
  // The quotient is the 0-based day of the year and the remainder the time of day: 90061 seconds
  // give day 1, 01:01:01. Fractions of a second are dropped.
  return calendarFields(timeStamp.referenceYear() - 1900, static_cast<int>(wholeSeconds / SECONDS_PER_DAY),
    static_cast<int>(wholeSeconds % SECONDS_PER_DAY));
}

// Seconds east of UTC in the process's time zone at that very instant, so summer time is included
// when in force; 0 when the C library cannot convert the time.
int64_t localOffsetFromUtc(const TimeStamp& time)
{
  const time_t instant = static_cast<time_t>(time.secondsSinceRefYear(1970).getSeconds());
  tm local{};
  if (localtime_r(&instant, &local) == nullptr)
    return 0;
  return local.tm_gmtoff;
}

tm getTimeStruct(double seconds, unsigned int referenceYear)
{
  // A NaN is refused with the negative values rather than counted as a date.
  if (!(seconds >= 0.0))
    throwTimeException(11, "kelCore::getTimeStruct, The seconds since epoch time is < 0.");
  // The limit is 1000 years of 365 days; it also bounds the rounds of the year-counting loop
  // below.
  if (seconds > 31536000000.0)
    throwTimeException(11, "kelCore::getTimeStruct, The seconds since epoch time is > 1000 years.");

  if (referenceYear >= 70 && referenceYear <= 300)
  {
    const TimeStamp timeStamp(static_cast<int>(referenceYear) + 1900, Seconds(seconds));
    if (timeStamp != MIN_TIME_STAMP && timeStamp != MAX_TIME_STAMP)
      return getTimeStruct(timeStamp);
  }

  // Outside the range of time stamps (or on its limits): count the years directly.
  double remaining = std::floor(seconds);
  int year = static_cast<int>(referenceYear);
  // A remainder of exactly one year moves on to the next: 31536000 seconds from the start of 1901
  // are 1 January 1902, 00:00:00.
  while (remaining >= static_cast<double>(daysPerYear(year)) * SECONDS_PER_DAY)
  {
    remaining -= static_cast<double>(daysPerYear(year)) * SECONDS_PER_DAY;
    ++year;
  }
  const int yearDay = static_cast<int>(std::floor(remaining / SECONDS_PER_DAY));
  return calendarFields(year, yearDay, static_cast<int>(remaining - yearDay * static_cast<double>(SECONDS_PER_DAY)));
}

double getTimeStructDifferenceInSeconds(const tm& a, const tm& b)
{
  // Computes b minus a from the day of the year, so tm_yday must be set; month and day of month
  // are ignored. From day 364 of 2023 to day 0 of 2024 this gives -364 days, and the loop adds
  // 365, leaving one day. At most one of the two loops runs.
  double difference = static_cast<double>(b.tm_yday - a.tm_yday) * SECONDS_PER_DAY +
    (b.tm_hour - a.tm_hour) * 3600.0 + (b.tm_min - a.tm_min) * 60.0 + (b.tm_sec - a.tm_sec);
  for (int year = a.tm_year; year < b.tm_year; ++year)
    difference += static_cast<double>(daysPerYear(year)) * SECONDS_PER_DAY;
  for (int year = b.tm_year; year < a.tm_year; ++year)
    difference -= static_cast<double>(daysPerYear(year)) * SECONDS_PER_DAY;
  return difference;
}

void normalizeTime(int& referenceYear, double& seconds)
{
  if (referenceYear >= MIN_TIME_STAMP.referenceYear() && referenceYear <= MAX_TIME_STAMP.referenceYear())
  {
    const TimeStamp timeStamp(referenceYear, Seconds(seconds));
    referenceYear = timeStamp.referenceYear();
    seconds = timeStamp.secondsSinceRefYear().toDouble();
    return;
  }

  // Work on copies so that the caller's values stay unchanged when a step throws.
  int year = referenceYear;
  double remaining = seconds;
  if (remaining < 0.0)
  {
    // 100 years of 365 days, which keeps the loop below short.
    if (remaining < -3153600000.0)
      throwTimeException(11, "kelCore::normalizeTime, The seconds since epoch time is < -100 years.");
    while (remaining < 0.0)
    {
      // The length added is that of the year stepped into: -1 second before the end of a leap year
      // becomes 31622399. Stepping below 1900 throws, because daysPerYear refuses a negative year.
      --year;
      remaining += static_cast<double>(daysPerYear(year - 1900)) * SECONDS_PER_DAY;
    }
  }
  // A value of exactly one year's length stays in its year.
  if (remaining > static_cast<double>(daysPerYear(year - 1900)) * SECONDS_PER_DAY)
  {
    const tm end = getTimeStruct(remaining, static_cast<unsigned int>(year - 1900));
    // Zeroed fields mean day 0 at 00:00:00. With the same year on both sides the difference is the
    // time elapsed within that year.
    tm startOfYear{};
    startOfYear.tm_year = end.tm_year;
    year = end.tm_year + 1900;
    remaining = getTimeStructDifferenceInSeconds(startOfYear, end);
  }
  referenceYear = year;
  seconds = remaining;
}

std::string getTimeComponents(double seconds, uint32_t* day, uint32_t* hour, uint32_t* minute, uint32_t* second,
  uint32_t* tenths, bool ordinal)
{
  // Spans that have no 64-bit count of days (NaN, infinities) are shown as zero.
  if (!(std::fabs(seconds) < 9.2e18))
    seconds = 0.0;
  // Each unit is cut off and its share subtracted before the next: 93784.5 seconds are 1 day, 2
  // hours, 3 minutes, 4 seconds and 5 tenths, shown as "001 02:03:04", or "002 02:03:04" when
  // `ordinal` counts days from 1.
  const int64_t days = static_cast<int64_t>(seconds / SECONDS_PER_DAY);
  double remaining = seconds - static_cast<double>(days) * SECONDS_PER_DAY;
  const int64_t hours = static_cast<int64_t>(remaining / 3600.0);
  remaining -= static_cast<double>(hours) * 3600.0;
  const int64_t minutes = static_cast<int64_t>(remaining / 60.0);
  remaining -= static_cast<double>(minutes) * 60.0;
  const int64_t wholeSeconds = static_cast<int64_t>(remaining);
  const int64_t shownDays = ordinal ? days + 1 : days;

  // The numbers are delivered together or not at all: a single null pointer leaves the other
  // outputs untouched.
  if (day && hour && minute && second && tenths)
  {
    *day = static_cast<uint32_t>(shownDays);
    *hour = static_cast<uint32_t>(hours);
    *minute = static_cast<uint32_t>(minutes);
    *second = static_cast<uint32_t>(wholeSeconds);
    *tenths = static_cast<uint32_t>((remaining - static_cast<double>(wholeSeconds)) * 10.0);
  }

  // Integer conversions of printf do not depend on the locale.
  char text[80];
  std::snprintf(text, sizeof(text), "%03lld %02lld:%02lld:%02lld", static_cast<long long>(shownDays),
    static_cast<long long>(hours), static_cast<long long>(minutes), static_cast<long long>(wholeSeconds));
  return text;
}

double getNextTimeStep(bool faster, double step)
{
  step = std::fabs(step);
  // No step (or no number) stays at zero.
  if (!(step > 0.0))
    return 0.0;

  // The two tests differ at 0.1 itself, which goes up to 0.25 in the ladder below but down to 0.05
  // here.
  if (faster ? step < 0.1 : step <= 0.1)
  {
    // Find the decade of small steps: 10^n brings the step to at least 1.
    double scaled = step;
    double decade = 1.0;
    while (scaled < 1.0)
    {
      scaled *= 10.0;
      decade *= 10.0;
    }
    // Going down uses the next lower decade. A step of 0.05 scales to 5 with decade 100: faster
    // gives 10 / 100 = 0.1, slower 10 / 1000 = 0.01.
    if (!faster)
      decade *= 10.0;
    return (scaled >= 5.0 ? 10.0 : 5.0) / decade;
  }

  // Comparisons are strict on the way up and mostly inclusive on the way down, so that a step
  // already on a rung moves: 0.25 goes up to 0.5 and down to 0.1.
  if (faster)
  {
    if (step < 0.25)
      return 0.25;
    if (step < 0.5)
      return 0.5;
    if (step < 1.0)
      return 1.0;
    return std::floor(step + 1.0);
  }
  if (step <= 0.25)
    return 0.1;
  if (step <= 0.5)
    return 0.25;
  if (step <= 1.0)
    return 0.5;
  // Without this case a step such as 1.5 would reach the last line and become 0.
  if (step < 2.0)
    return 1.0;
  return std::floor(step - 1.0);
}

}
