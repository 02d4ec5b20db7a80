#pragma once

#include <cstdint>
#include "core/time/Seconds.h"

namespace kelCore
{

/// A point in time: a reference year plus the Seconds elapsed since
/// 1 January 00:00:00 UTC of that year.
///
/// Every constructor, setTime and arithmetic result is normalised so that the
/// reference year is 1970..2200 with 0 <= seconds < the length of that year,
/// or is 16384 ("infinite") with zero seconds. Years or results before 1970
/// clamp to MIN_TIME_STAMP, after 2200 to MAX_TIME_STAMP. Normalisation and
/// differences count whole days through the Gregorian leap-year rules and are
/// exact to the nanosecond.
class TimeStamp
{
public:
  /// Start of the current UTC year.
  TimeStamp();
  /// The given calendar year and seconds since its start, normalised and clamped.
  TimeStamp(int referenceYear, const Seconds& secondsSinceRefYear);

  /// Replaces both fields, then normalises and clamps.
  void setTime(int referenceYear, const Seconds& secondsSinceRefYear);

  /// Calendar year the seconds count from (1970..2200, or 16384 for infinite).
  int referenceYear() const { return referenceYear_; }
  /// Seconds since 1 January 00:00:00 UTC of the reference year.
  Seconds secondsSinceRefYear() const { return secondsSinceRefYear_; }
  /// Seconds since the start of the given year (clamped to 1970..2200; 0 for an infinite stamp or year).
  Seconds secondsSinceRefYear(int year) const;

  /// This stamp minus the other; zero when either is infinite or their years are more than 230 apart.
  Seconds operator-(const TimeStamp& other) const;
  /// A later stamp, normalised.
  TimeStamp operator+(const Seconds& seconds) const;
  /// An earlier stamp, normalised.
  TimeStamp operator-(const Seconds& seconds) const;

  bool operator==(const TimeStamp& other) const { return compare_(other) == 1; }
  bool operator!=(const TimeStamp& other) const { return compare_(other) != 1; }
  bool operator<(const TimeStamp& other) const { return compare_(other) == 0; }
  bool operator<=(const TimeStamp& other) const { return compare_(other) != 2; }
  bool operator>(const TimeStamp& other) const { return compare_(other) == 2; }
  bool operator>=(const TimeStamp& other) const { return compare_(other) != 0; }

  /// Splits the whole seconds since the reference year into 0-based day of year, hours, minutes and seconds.
  void getTimeComponents(uint32_t& days, uint32_t& hours, uint32_t& minutes, uint32_t& seconds) const;

private:
  /// Three-way comparison: 0 less, 1 equal, 2 greater.
  int compare_(const TimeStamp& other) const;
  /// 1 when the seconds are below 0, 2 when they reach the length of the year, else 0.
  int fixRequired_() const;
  /// Normalises the seconds into the reference year and clamps to the valid years.
  void fix_();

  int referenceYear_ = 1970;
  Seconds secondsSinceRefYear_;
};

/// The "infinite" stamp: year 16384, ordered after every other stamp.
inline const TimeStamp INFINITE_TIME_STAMP(16384, ZERO_SECONDS);
/// Earliest stamp: 1970-01-01 00:00:00.
inline const TimeStamp MIN_TIME_STAMP(1970, ZERO_SECONDS);
/// Latest stamp: 2200-12-31 23:59:59 plus 999,999 ns.
inline const TimeStamp MAX_TIME_STAMP(2200, Seconds(31535999, 999999));

/// Where exact lies between low and high, 0 to 1 (rounded to 1e-9); 1 when high minus low is zero.
double getFactor(const TimeStamp& low, const TimeStamp& exact, const TimeStamp& high);

}
