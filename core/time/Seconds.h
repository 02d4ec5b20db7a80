#pragma once

#include <cstdint>

namespace kelCore
{

/// A signed span of time with nanosecond resolution.
///
/// The value is a whole-second count taken toward minus infinity plus a
/// nanosecond fraction that is always 0..999,999,999, so -1.25 s is held as
/// -2 s + 750,000,000 ns. Addition, subtraction and comparison are exact
/// integer arithmetic; multiplication, division and the conversion from a
/// double go through doubles and are rounded half away from zero to the
/// nearest nanosecond. Doubles beyond +/-2^63 saturate to the 64-bit limits.
class Seconds
{
public:
  /// Zero seconds.
  constexpr Seconds() = default;
  /// Whole seconds plus any nanosecond count (negative or a billion and more is carried).
  Seconds(int64_t seconds, int32_t nanoseconds);
  /// The span nearest to the given number of seconds, rounded to the nanosecond.
  Seconds(double seconds);

  /// Whole seconds, taken toward minus infinity.
  int64_t getSeconds() const { return seconds_; }
  /// Nanosecond fraction, 0..999,999,999.
  int32_t getNanoseconds() const { return nanoseconds_; }
  /// The span as a double number of seconds.
  double toDouble() const;

  /// A copy rounded half up to the given number of decimal places; 9 or more leaves it unchanged.
  Seconds rounded(uint16_t precision) const;

  /// Exact sum.
  Seconds operator+(const Seconds& other) const;
  /// Exact difference.
  Seconds operator-(const Seconds& other) const;
  /// Product computed in doubles; zero when either operand is zero.
  Seconds operator*(const Seconds& other) const;
  /// Quotient computed in doubles; zero when dividing by zero.
  Seconds operator/(const Seconds& other) const;

  /// Three-way comparison: 0 less, 1 equal, 2 greater. Within one whole second
  /// nanosecond fields that differ by at most 1 count as equal.
  int compare(const Seconds& other) const;

  bool operator==(const Seconds& other) const { return compare(other) == 1; }
  bool operator!=(const Seconds& other) const { return compare(other) != 1; }
  bool operator<(const Seconds& other) const { return compare(other) == 0; }
  bool operator<=(const Seconds& other) const { return compare(other) != 2; }
  bool operator>(const Seconds& other) const { return compare(other) == 2; }
  bool operator>=(const Seconds& other) const { return compare(other) != 0; }

private:
  /// Carries the nanosecond field into the whole seconds until it is 0..999,999,999.
  void fix_();
  /// Sets the value from a double (saturating, rounded to the nanosecond).
  void convert_(double seconds);
  /// The value as a double.
  double convert_() const;

  int64_t seconds_ = 0;
  int32_t nanoseconds_ = 0;
};

/// Zero seconds.
inline constexpr Seconds ZERO_SECONDS{};

}
