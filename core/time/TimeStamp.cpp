#include "core/time/TimeStamp.h"

#include <cmath>
#include "core/time/Calendar.h"

namespace kelCore
{

namespace
{
constexpr int INFINITE_YEAR = 16384;
// The years of MIN_TIME_STAMP and MAX_TIME_STAMP. Normalisation compares against these
// constants rather than the stamps, so that building the stamps never reads a stamp not yet built.
constexpr int MIN_YEAR = 1970;
constexpr int MAX_YEAR = 2200;
constexpr int64_t SECONDS_PER_DAY = 86400;
// Length of a common year, used to estimate how many years a count of seconds spans.
constexpr double SECONDS_PER_COMMON_YEAR = 31536000.0;
// More years than lie between the minimum and maximum stamps: anything beyond clamps at once.
constexpr int MAX_YEARS_TO_NORMALISE = 231;

Seconds yearLength(int year)
{
  return Seconds(daysPerYear(year) * SECONDS_PER_DAY, 0);
}
}

TimeStamp::TimeStamp()
{
  setTime(currentYear(), ZERO_SECONDS);
}

TimeStamp::TimeStamp(int referenceYear, const Seconds& secondsSinceRefYear)
{
  setTime(referenceYear, secondsSinceRefYear);
}

void TimeStamp::setTime(int referenceYear, const Seconds& secondsSinceRefYear)
{
  referenceYear_ = referenceYear;
  secondsSinceRefYear_ = secondsSinceRefYear;
  fix_();
}

Seconds TimeStamp::secondsSinceRefYear(int year) const
{
  if (year == referenceYear_)
    return secondsSinceRefYear_;
  return *this - TimeStamp(year, ZERO_SECONDS);
}

Seconds TimeStamp::operator-(const TimeStamp& other) const
{
  if (referenceYear_ == INFINITE_YEAR || other.referenceYear_ == INFINITE_YEAR)
    return ZERO_SECONDS;
  const int yearDifference = referenceYear_ - other.referenceYear_;
  if (std::abs(yearDifference) > MAX_YEAR - MIN_YEAR)
    return ZERO_SECONDS;
  if (yearDifference == 0)
    return secondsSinceRefYear_ - other.secondsSinceRefYear_;

  if (yearDifference > 0)
  {
    Seconds difference = yearLength(other.referenceYear_) - other.secondsSinceRefYear_;
    for (int year = other.referenceYear_ + 1; year < referenceYear_; ++year)
      difference = difference + yearLength(year);
    return difference + secondsSinceRefYear_;
  }

  // The negation is exact integer arithmetic, so a - b is always exactly -(b - a).
  Seconds difference = ZERO_SECONDS - other.secondsSinceRefYear_;
  for (int year = other.referenceYear_ - 1; year > referenceYear_; --year)
    difference = difference - yearLength(year);
  return difference - (yearLength(referenceYear_) - secondsSinceRefYear_);
}

TimeStamp TimeStamp::operator+(const Seconds& seconds) const
{
  return TimeStamp(referenceYear_, secondsSinceRefYear_ + seconds);
}

TimeStamp TimeStamp::operator-(const Seconds& seconds) const
{
  return TimeStamp(referenceYear_, secondsSinceRefYear_ - seconds);
}

int TimeStamp::compare_(const TimeStamp& other) const
{
  if (referenceYear_ > other.referenceYear_)
    return 2;
  if (referenceYear_ < other.referenceYear_)
    return 0;
  return secondsSinceRefYear_.compare(other.secondsSinceRefYear_);
}

void TimeStamp::getTimeComponents(uint32_t& days, uint32_t& hours, uint32_t& minutes, uint32_t& seconds) const
{
  const int64_t wholeSeconds = secondsSinceRefYear_.getSeconds();
  days = static_cast<uint32_t>(wholeSeconds / SECONDS_PER_DAY);
  int64_t remaining = wholeSeconds - days * SECONDS_PER_DAY;
  hours = static_cast<uint32_t>(remaining / 3600);
  remaining -= hours * int64_t{3600};
  minutes = static_cast<uint32_t>(remaining / 60);
  seconds = static_cast<uint32_t>(remaining - minutes * int64_t{60});
}

int TimeStamp::fixRequired_() const
{
  const double seconds = secondsSinceRefYear_.toDouble();
  if (seconds < 0.0)
    return 1;
  if (seconds >= static_cast<double>(daysPerYear(referenceYear_) * SECONDS_PER_DAY))
    return 2;
  return 0;
}

void TimeStamp::fix_()
{
  if (referenceYear_ == INFINITE_YEAR)
  {
    secondsSinceRefYear_ = ZERO_SECONDS;
    return;
  }
  // The year is checked before the seconds: year 1969 plus a year of seconds still clamps.
  if (referenceYear_ < MIN_YEAR)
  {
    *this = MIN_TIME_STAMP;
    return;
  }
  if (referenceYear_ > MAX_YEAR)
  {
    *this = MAX_TIME_STAMP;
    return;
  }
  if (secondsSinceRefYear_.toDouble() == 0.0 || fixRequired_() == 0)
    return;

  const double years = std::floor(secondsSinceRefYear_.toDouble() / SECONDS_PER_COMMON_YEAR);
  if (std::fabs(years) > MAX_YEARS_TO_NORMALISE)
  {
    *this = (years < 0.0) ? MIN_TIME_STAMP : MAX_TIME_STAMP;
    return;
  }
  const int wholeYears = static_cast<int>(years);
  Seconds seconds = secondsSinceRefYear_ - Seconds(static_cast<int64_t>(years * SECONDS_PER_COMMON_YEAR), 0);
  int year = referenceYear_ + wholeYears;
  // Correct the common years taken off by the leap days that lie between the two years.
  seconds = seconds - Seconds((leapDays(year - 1900) - leapDays(referenceYear_ - 1900)) * SECONDS_PER_DAY, 0);

  // The remainder is now within about two months of the year: one step settles it.
  if (seconds < ZERO_SECONDS)
  {
    --year;
    seconds = seconds + yearLength(year);
  }
  else if (seconds >= yearLength(year))
  {
    seconds = seconds - yearLength(year);
    ++year;
  }

  if (year < MIN_YEAR)
    *this = MIN_TIME_STAMP;
  else if (year > MAX_YEAR)
    *this = MAX_TIME_STAMP;
  else
  {
    referenceYear_ = year;
    secondsSinceRefYear_ = seconds;
  }
}

double getFactor(const TimeStamp& low, const TimeStamp& exact, const TimeStamp& high)
{
  if (exact <= low)
    return 0.0;
  if (exact >= high)
    return 1.0;
  const Seconds span = high - low;
  if (span.toDouble() == 0.0)
    return 1.0;
  return ((exact - low) / span).toDouble();
}

}
