/*
 * Exercises Seconds, which holds a time as whole seconds plus nanoseconds. The nanoseconds stay
 * between 0 and 999999999 even for negative values, so -1.25 is stored as -2 s and 750000000 ns.
 * Nearly all tests check this stored pair through expectFields, whether it comes from
 * construction, rounding or arithmetic. The last one covers comparison, which allows a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include "core/time/Seconds.h"
#include "core/time/test/ExpectOrder.h"

using kelCore::Seconds;
using kelCore::ZERO_SECONDS;

namespace
{

void expectFields(const Seconds& value, int64_t seconds, int32_t nanoseconds, const std::string& context)
{
  EXPECT_EQ(seconds, value.getSeconds()) << context;
  EXPECT_EQ(nanoseconds, value.getNanoseconds()) << context;
}

TEST(SecondsTest, NormalisesNanosecondsIntoWholeSeconds)
{
  // Surplus nanoseconds carry and negative ones borrow: -1 s and -1500000000 ns make -2.5 s,
  // stored as -3 s and 500000000 ns. In the last row 2 s less 2.147483648 s leaves -0.147483648 s,
  // that is -1 s and 852516352 ns.
  const struct
  {
    int64_t seconds;
    int32_t nanoseconds;
    int64_t expectedSeconds;
    int32_t expectedNanoseconds;
  } cases[] = {
    {0, -1, -1, 999999999},
    {0, 1500000000, 1, 500000000},
    {-1, -1500000000, -3, 500000000},
    {5, 999999999, 5, 999999999},
    {0, -999999999, -1, 1},
    {0, -1000000000, -1, 0},
    {0, 1000000000, 1, 0},
    {2, std::numeric_limits<int32_t>::min(), -1, 852516352},
  };
  for (const auto& c : cases)
    expectFields(Seconds(c.seconds, c.nanoseconds), c.expectedSeconds, c.expectedNanoseconds,
      std::to_string(c.seconds) + " s " + std::to_string(c.nanoseconds) + " ns");
}

TEST(SecondsTest, DefaultIsZero)
{
  expectFields(Seconds(), 0, 0, "default");
  expectFields(ZERO_SECONDS, 0, 0, "ZERO_SECONDS");
}

TEST(SecondsTest, ConvertsDoublesRoundingHalfAwayFromZero)
{
  // Half a nanosecond rounds away from zero, so -0.0000000005 becomes -1 ns, stored as -1 s and
  // 999999999 ns. Values outside int64_t clamp to its limits and NaN gives zero; both have to be
  // caught before the cast, which is undefined for them.
  const struct
  {
    double value;
    int64_t expectedSeconds;
    int32_t expectedNanoseconds;
  } cases[] = {
    {-0.0000000004, 0, 0},
    {0.0000000005, 0, 1},
    {0.0000000004, 0, 0},
    {-0.0000000005, -1, 999999999},
    {-1.25, -2, 750000000},
    {1.25, 1, 250000000},
    {0.9999999999, 1, 0},
    {-0.0, 0, 0},
    {1e300, std::numeric_limits<int64_t>::max(), 0},
    {9223372036854775808.0, std::numeric_limits<int64_t>::max(), 0},
    {-1e300, std::numeric_limits<int64_t>::min(), 0},
    {-9223372036854775808.0, std::numeric_limits<int64_t>::min(), 0},
    {std::numeric_limits<double>::quiet_NaN(), 0, 0},
  };
  for (const auto& c : cases)
    expectFields(Seconds(c.value), c.expectedSeconds, c.expectedNanoseconds, std::to_string(c.value));
}

TEST(SecondsTest, ToDoubleAddsTheFractionToTheWholeSeconds)
{
  // Exact comparison works because .75 and .5 have exact binary forms.
  EXPECT_EQ(-1.25, Seconds(-2, 750000000).toDouble());
  EXPECT_EQ(1.5, Seconds(1, 500000000).toDouble());
  EXPECT_EQ(0.0, ZERO_SECONDS.toDouble());
}

TEST(SecondsTest, RoundsHalfUpToThePrecision)
{
  // Halves go up here, not away from zero as in the conversion from double: -1.5 becomes -1 and
  // -2.5 becomes -2. From precision 9 on there is nothing left to round and the value stays as it
  // is.
  const struct
  {
    Seconds value;
    uint16_t precision;
    int64_t expectedSeconds;
    int32_t expectedNanoseconds;
  } cases[] = {
    {Seconds(1.5), 0, 2, 0},
    {Seconds(-1.5), 0, -1, 0},
    {Seconds(2.5), 0, 3, 0},
    {Seconds(-2.5), 0, -2, 0},
    {Seconds(0.12345), 3, 0, 123000000},
    {Seconds(0.9996), 3, 1, 0},
    {Seconds(0, 123456785), 8, 0, 123456790},
    {Seconds(0, 123456789), 9, 0, 123456789},
    {Seconds(0, 123456789), 10, 0, 123456789},
    {Seconds(0, 123456789), 65535, 0, 123456789},
  };
  for (const auto& c : cases)
    expectFields(c.value.rounded(c.precision), c.expectedSeconds, c.expectedNanoseconds,
      std::to_string(c.value.toDouble()) + " to " + std::to_string(c.precision));
}

TEST(SecondsTest, AddsAndSubtractsExactly)
{
  expectFields(Seconds(1, 600000000) + Seconds(2, 700000000), 4, 300000000, "sum carries");
  expectFields(Seconds(1, 100000000) - Seconds(2, 700000000), -2, 400000000, "difference borrows");
  // Near 1e9 neighbouring doubles lie about 1.2e-7 s apart, so a subtraction done in doubles would
  // lose this nanosecond.
  expectFields(Seconds(1000000000, 1) - Seconds(1000000000, 0), 0, 1, "large values stay exact");
}

TEST(SecondsTest, MultipliesAndDividesThroughDoubles)
{
  expectFields(Seconds(1.5) * Seconds(3.0), 4, 500000000, "product");
  expectFields(Seconds(1.0) / Seconds(3.0), 0, 333333333, "quotient rounded to the nanosecond");
  // The product is -0.25, which borrows a whole second to keep the nanoseconds positive.
  expectFields(Seconds(-1.0) * Seconds(0.25), -1, 750000000, "negative product");
}

TEST(SecondsTest, ZeroOperandsGiveZero)
{
  // Division by zero yields zero, not infinity or a clamped limit. Seconds(1e300) brings in the
  // clamped maximum as an operand.
  const Seconds values[] = {Seconds(5.0), Seconds(-3.25), ZERO_SECONDS, Seconds(1e300)};
  for (const Seconds& value : values)
  {
    const std::string context = std::to_string(value.toDouble());
    expectFields(value / ZERO_SECONDS, 0, 0, context + " / 0");
    expectFields(ZERO_SECONDS * value, 0, 0, "0 * " + context);
    expectFields(value * ZERO_SECONDS, 0, 0, context + " * 0");
  }
}

TEST(SecondsTest, ComparesWithOneNanosecondToleranceWithinAWholeSecond)
{
  const struct
  {
    Seconds left;
    Seconds right;
    // Result of compare(): 0 for less, 1 for equal, 2 for greater.
    int expected;
  } cases[] = {
    {Seconds(1, 5), Seconds(1, 6), 1},
    {Seconds(1, 5), Seconds(1, 4), 1},
    {Seconds(1, 5), Seconds(1, 5), 1},
    {Seconds(1, 5), Seconds(1, 7), 0},
    {Seconds(1, 7), Seconds(1, 5), 2},
    {Seconds(0, 999999999), Seconds(1, 0), 0},
    {Seconds(1, 0), Seconds(0, 999999999), 2},
    {Seconds(-2, 750000000), Seconds(-1, 0), 0},
  };
  for (const auto& c : cases)
  {
    const std::string context = std::to_string(c.left.toDouble()) + " vs " + std::to_string(c.right.toDouble());
    EXPECT_EQ(c.expected, c.left.compare(c.right)) << context;
    kelTest::expectOrder(c.left, c.right, c.expected, context);
  }
}

}
