/*
 * Keeps a time span as whole seconds plus a nanosecond part that is never negative. Sums and
 * differences work on the two integer fields and rely on the constructor to restore that range
 * through fix_, while products and quotients pass through doubles. Comparing the seconds first
 * orders negative spans correctly only because the fields are normalised.
 */
#include "core/time/Seconds.h"

#include <cmath>
#include <limits>

namespace kelCore
{

namespace
{
constexpr int32_t NANOSECONDS_PER_SECOND = 1000000000;
// 2^63, the first double beyond the range of the whole-second count.
constexpr double TWO_POW_63 = 9223372036854775808.0;
}

Seconds::Seconds(int64_t seconds, int32_t nanoseconds)
  : seconds_(seconds),
    nanoseconds_(nanoseconds)
{
  fix_();
}

Seconds::Seconds(double seconds)
{
  convert_(seconds);
}

double Seconds::toDouble() const
{
  return convert_();
}

// Works in two steps because integer division truncates toward zero and can leave a negative
// remainder: 2 s with -1,250,000,000 ns becomes 1 s with -250,000,000 ns, then 0 s with
// 750,000,000 ns.
void Seconds::fix_()
{
  int32_t n = nanoseconds_;
  if (n < -(NANOSECONDS_PER_SECOND - 1) || n > NANOSECONDS_PER_SECOND - 1)
  {
    const int32_t carry = n / NANOSECONDS_PER_SECOND;
    seconds_ += carry;
    n -= carry * NANOSECONDS_PER_SECOND;
  }
  if (n < 0)
  {
    --seconds_;
    n += NANOSECONDS_PER_SECOND;
  }
  nanoseconds_ = n;
}

void Seconds::convert_(double seconds)
{
  // NaN has no span; it reads as zero instead of an undefined integer conversion.
  if (std::isnan(seconds))
  {
    seconds_ = 0;
    nanoseconds_ = 0;
    return;
  }
  if (seconds >= TWO_POW_63)
  {
    seconds_ = std::numeric_limits<int64_t>::max();
    nanoseconds_ = 0;
    return;
  }
  if (seconds <= -TWO_POW_63)
  {
    seconds_ = std::numeric_limits<int64_t>::min();
    nanoseconds_ = 0;
    return;
  }
  seconds_ = static_cast<int64_t>(seconds);
  const double fraction = seconds - static_cast<double>(seconds_);
  // Round the fraction half away from zero to the nearest nanosecond.
  nanoseconds_ = static_cast<int32_t>(1e9 * (seconds >= 0.0 ? fraction + 5e-10 : fraction - 5e-10));
  // Needed for negative input, where -1.25 arrives here as -1 s and -250,000,000 ns, and for a
  // fraction that rounds up to a full second.
  fix_();
}

double Seconds::convert_() const
{
  return static_cast<double>(seconds_) + nanoseconds_ * 1e-9;
}

Seconds Seconds::rounded(uint16_t precision) const
{
  if (precision >= 9)
    return *this;
  // Ends up as a tenth of the rounding step: at precision 3 it is 100,000, for a step of 1,000,000
  // ns.
  int32_t unit = 1;
  for (int i = precision; i < 8; ++i)
    unit *= 10;
  // The stored fraction is never negative, so this rounds half toward plus infinity.
  const int32_t nanoseconds = ((nanoseconds_ + 5 * unit) / (10 * unit)) * (10 * unit);
  // The constructor carries a fraction that reaches a full second: 1.9996 s at precision 3 becomes
  // 2 s.
  return Seconds(seconds_, nanoseconds);
}

Seconds Seconds::operator+(const Seconds& other) const
{
  return Seconds(seconds_ + other.seconds_, nanoseconds_ + other.nanoseconds_);
}

Seconds Seconds::operator-(const Seconds& other) const
{
  return Seconds(seconds_ - other.seconds_, nanoseconds_ - other.nanoseconds_);
}

Seconds Seconds::operator*(const Seconds& other) const
{
  if (other.convert_() == 0.0 || (seconds_ == 0 && nanoseconds_ == 0))
    return ZERO_SECONDS;
  return Seconds(convert_() * other.convert_());
}

Seconds Seconds::operator/(const Seconds& other) const
{
  const double divisor = other.convert_();
  if (divisor == 0.0)
    return ZERO_SECONDS;
  return Seconds(convert_() / divisor);
}

int Seconds::compare(const Seconds& other) const
{
  if (seconds_ > other.seconds_)
    return 2;
  if (seconds_ < other.seconds_)
    return 0;
  // With equal seconds, 0 ns and 1 ns compare equal but 0 ns and 2 ns do not.
  if (nanoseconds_ > other.nanoseconds_ + 1)
    return 2;
  if (other.nanoseconds_ > nanoseconds_ + 1)
    return 0;
  return 1;
}

}
