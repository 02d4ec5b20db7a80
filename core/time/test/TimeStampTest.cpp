/*
 * Pins down the arithmetic of TimeStamp, a year plus seconds into that year, held between 1970 and
 * 2200 with a separate infinite value. Most tests run a table of cases through one operation and
 * compare whole seconds and nanoseconds as integers, so nothing is lost in a conversion to double.
 * Leap years are the recurring theme: expected values are built from the two year lengths below,
 * plus one day per leap year crossed. One test replaces the process-wide time source and has to
 * put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/ExpectOrder.h"

using kelCore::INFINITE_TIME_STAMP;
using kelCore::MAX_TIME_STAMP;
using kelCore::MIN_TIME_STAMP;
using kelCore::Seconds;
using kelCore::TimeStamp;
using kelCore::ZERO_SECONDS;

namespace
{

// 64 bits are needed because spans such as 230 * COMMON_YEAR, about 7.25e9 s, do not fit in 32.
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int64_t COMMON_YEAR = 365 * SECONDS_PER_DAY;
constexpr int64_t LEAP_YEAR = 366 * SECONDS_PER_DAY;

// Built during static initialisation, when it relies on the named constants being ready.
const TimeStamp STATICALLY_CLAMPED(1960, Seconds(5.0));

// Nanoseconds are a non-negative part added to the whole seconds, so a time of -0.5 s reads as "-1
// s 500000000 ns".
std::string describe(const TimeStamp& stamp)
{
  return std::to_string(stamp.referenceYear()) + " + " + std::to_string(stamp.secondsSinceRefYear().getSeconds()) +
    " s " + std::to_string(stamp.secondsSinceRefYear().getNanoseconds()) + " ns";
}

// Compares the parts one by one because operator== on stamps accepts a difference of 1 ns, as the
// comparison test shows. The context names the case, since a failure is reported at these lines
// and not at the caller.
void expectStamp(const TimeStamp& stamp, int year, int64_t seconds, int32_t nanoseconds, const std::string& context)
{
  EXPECT_EQ(year, stamp.referenceYear()) << context << ": " << describe(stamp);
  EXPECT_EQ(seconds, stamp.secondsSinceRefYear().getSeconds()) << context << ": " << describe(stamp);
  EXPECT_EQ(nanoseconds, stamp.secondsSinceRefYear().getNanoseconds()) << context << ": " << describe(stamp);
}

TEST(TimeStampTest, NamedConstantsHoldTheirValues)
{
  expectStamp(INFINITE_TIME_STAMP, 16384, 0, 0, "infinite");
  expectStamp(MIN_TIME_STAMP, 1970, 0, 0, "minimum");
  expectStamp(MAX_TIME_STAMP, 2200, 31535999, 999999, "maximum");
  expectStamp(STATICALLY_CLAMPED, 1970, 0, 0, "clamped during static initialisation");
}

TEST(TimeStampTest, NormalisesAndClampsOnConstruction)
{
  // A year outside the range is settled before the seconds count: 2201 minus one common year would
  // be the start of 2200, yet the maximum is expected. The infinite year 16384 likewise drops its
  // seconds.
  const struct
  {
    int year;
    Seconds seconds;
    int expectedYear;
    int64_t expectedSeconds;
    int32_t expectedNanoseconds;
  } cases[] = {
    {1969, ZERO_SECONDS, 1970, 0, 0},
    {1969, Seconds(COMMON_YEAR, 0), 1970, 0, 0},
    {1969, Seconds(-5.0), 1970, 0, 0},
    {2201, Seconds(-COMMON_YEAR, 0), 2200, 31535999, 999999},
    {16384, Seconds(5.0), 16384, 0, 0},
    {1970, Seconds(-1.0), 1970, 0, 0},
    {2200, Seconds(31536000.0), 2200, 31535999, 999999},
    {2005, Seconds(-10.0), 2004, 31622390, 0},
    {2004, Seconds(LEAP_YEAR, 0), 2005, 0, 0},
    {2003, Seconds(2 * COMMON_YEAR + 10, 0), 2004, 31536010, 0},
    {2004, Seconds(LEAP_YEAR - 1, 999999999), 2004, LEAP_YEAR - 1, 999999999},
    {2001, Seconds(COMMON_YEAR - 1, 999999999), 2001, COMMON_YEAR - 1, 999999999},
    {2000, Seconds(-1, 500000000), 1999, COMMON_YEAR - 1, 500000000},
    // Two common years back from 2021 and the leap day of 2020 leave exactly the length of 2019.
    {2021, Seconds(-LEAP_YEAR, 0), 2020, 0, 0},
    {1970, Seconds(230 * COMMON_YEAR, 0), 2199, 31536000 - 56 * SECONDS_PER_DAY, 0},
    {1970, Seconds(232.0 * COMMON_YEAR), 2200, 31535999, 999999},
    {2200, Seconds(-232.0 * COMMON_YEAR), 1970, 0, 0},
    {2024, Seconds(1e300), 2200, 31535999, 999999},
  };
  // Seconds are carried year by year using each year's own length. For 2003 with two common years
  // and 10 s, 2003 takes 31536000 and leaves 31536010, which still fits in the leap year 2004.
  // From 1970, 230 common years fall 56 leap days short of 2200 and end in 2199.
  for (const auto& c : cases)
  {
    const std::string context =
      std::to_string(c.year) + " with " + std::to_string(c.seconds.getSeconds()) + " s";
    expectStamp(TimeStamp(c.year, c.seconds), c.expectedYear, c.expectedSeconds, c.expectedNanoseconds, context);
    // Starts from an unrelated stamp to show that setTime replaces the old value completely and
    // follows the constructor's rules.
    TimeStamp viaSetTime(2010, Seconds(1.0));
    viaSetTime.setTime(c.year, c.seconds);
    expectStamp(viaSetTime, c.expectedYear, c.expectedSeconds, c.expectedNanoseconds, "setTime " + context);
  }
}

TEST(TimeStampTest, DefaultIsStartOfCurrentYear)
{
  // The default stamp keeps only the year of the clock, so the months and the quarter second
  // elapsed by then must vanish.
  kelCore::setSystemTimeSource([] { return 1718000000.25; });  // 2024-06-10
  expectStamp(TimeStamp(), 2024, 0, 0, "pinned clock");
  kelCore::setSystemTimeSource([] { return 1e30; });  // the clock cannot be broken down
  expectStamp(TimeStamp(), 2200, 31535999, 999999, "failed clock");
  // The source stays set after the test body ends, so leaving the lambda in place would give later
  // default stamps the 1e30 clock.
  kelCore::setSystemTimeSource(nullptr);
}

TEST(TimeStampTest, AddsAndSubtractsSecondsAcrossYears)
{
  expectStamp(TimeStamp(2004, Seconds(LEAP_YEAR - 5, 0)) + Seconds(10.0), 2005, 5, 0, "into next year");
  expectStamp(TimeStamp(2005, Seconds(5.0)) - Seconds(10.0), 2004, LEAP_YEAR - 5, 0, "into previous year");
  expectStamp(MAX_TIME_STAMP + Seconds(1.0), 2200, 31535999, 999999, "past the maximum");
  expectStamp(MIN_TIME_STAMP - Seconds(1.0), 1970, 0, 0, "before the minimum");
  // The infinite stamp absorbs offsets of either sign, even one far beyond the range of years.
  const Seconds offsets[] = {Seconds(1.0), Seconds(-1.0), Seconds(1e300), ZERO_SECONDS};
  for (const Seconds& offset : offsets)
  {
    expectStamp(INFINITE_TIME_STAMP + offset, 16384, 0, 0, "infinite plus " + std::to_string(offset.toDouble()));
    expectStamp(INFINITE_TIME_STAMP - offset, 16384, 0, 0, "infinite minus " + std::to_string(offset.toDouble()));
  }
}

TEST(TimeStampTest, DifferencesCountWholeYearLengths)
{
  const struct
  {
    TimeStamp left;
    TimeStamp right;
    int64_t expectedSeconds;
    int32_t expectedNanoseconds;
  } cases[] = {
    {TimeStamp(2000, ZERO_SECONDS), TimeStamp(2001, ZERO_SECONDS), -LEAP_YEAR, 0},
    {TimeStamp(2001, ZERO_SECONDS), TimeStamp(2000, ZERO_SECONDS), LEAP_YEAR, 0},
    {TimeStamp(2004, Seconds(10.5)), TimeStamp(2004, Seconds(0.25)), 10, 250000000},
    {TimeStamp(2003, Seconds(1.0)), TimeStamp(2001, Seconds(2.0)), 2 * COMMON_YEAR - 1, 0},
    // 230 years from 1970 hold 56 leap days, and 2200 itself is a common year.
    {MAX_TIME_STAMP, MIN_TIME_STAMP, 230 * COMMON_YEAR + 56 * SECONDS_PER_DAY + COMMON_YEAR - 1, 999999},
    {MIN_TIME_STAMP, MAX_TIME_STAMP, -(230 * COMMON_YEAR + 56 * SECONDS_PER_DAY + COMMON_YEAR), 999000001},
    {INFINITE_TIME_STAMP, MIN_TIME_STAMP, 0, 0},
    {MAX_TIME_STAMP, INFINITE_TIME_STAMP, 0, 0},
    {INFINITE_TIME_STAMP, INFINITE_TIME_STAMP, 0, 0},
  };
  // A difference with an infinite stamp on either side is zero, so callers cannot tell it from two
  // equal times. For the minimum minus the maximum, the nanoseconds must stay non-negative: minus
  // 999999 ns becomes one second less and 999000001 ns.
  for (const auto& c : cases)
  {
    const Seconds difference = c.left - c.right;
    const std::string context = describe(c.left) + " minus " + describe(c.right);
    EXPECT_EQ(c.expectedSeconds, difference.getSeconds()) << context;
    EXPECT_EQ(c.expectedNanoseconds, difference.getNanoseconds()) << context;
  }
}

TEST(TimeStampTest, EarlierMinusLaterIsTheExactNegation)
{
  const TimeStamp earlier(2000, Seconds(31535999, 123456789));
  const TimeStamp later(2003, Seconds(31535999, 987654321));
  const Seconds forward = later - earlier;
  const Seconds backward = earlier - later;
  EXPECT_EQ(0, (forward + backward).getSeconds());
  EXPECT_EQ(0, (forward + backward).getNanoseconds());
  // The span is the rest of 2000, all of 2001 and 2002, and 31535999 s of 2003. The nanoseconds
  // differ by 864197532, so the negative result borrows one second and keeps 1000000000 -
  // 864197532 = 135802468.
  EXPECT_EQ(-(LEAP_YEAR - 31535999 + 2 * COMMON_YEAR + 31535999) - 1, backward.getSeconds());
  EXPECT_EQ(135802468, backward.getNanoseconds());
}

TEST(TimeStampTest, SecondsSinceAnotherYearMeasureFromItsClampedStart)
{
  const TimeStamp stamp(2001, Seconds(5.0));
  const struct
  {
    // 1969 is measured from the start of 1970, because the year is clamped like that of a stamp;
    // the infinite year gives 0.
    int year;
    int64_t expectedSeconds;
  } cases[] = {
    {2001, 5},
    {2000, LEAP_YEAR + 5},
    {2002, -COMMON_YEAR + 5},
    // 1970..2000 hold the eight leap years 1972..2000.
    {1969, 31 * COMMON_YEAR + 8 * SECONDS_PER_DAY + 5},
    {16384, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expectedSeconds, stamp.secondsSinceRefYear(c.year).getSeconds()) << c.year;
  // A year past the range clamps to MAX_TIME_STAMP, the end of 2200, so the distance is measured
  // from there and not from the start of a year.
  EXPECT_TRUE(stamp.secondsSinceRefYear(2300) == stamp - MAX_TIME_STAMP);
  EXPECT_EQ(5, stamp.secondsSinceRefYear().getSeconds());
}

TEST(TimeStampTest, ComparesYearsFirstThenSeconds)
{
  const struct
  {
    TimeStamp left;
    TimeStamp right;
    // 0 means left is earlier, 1 equal and 2 later. Stamps 1 ns apart count as equal, while 2 ns
    // apart are ordered.
    int expected;
  } cases[] = {
    {INFINITE_TIME_STAMP, MAX_TIME_STAMP, 2},
    {INFINITE_TIME_STAMP, INFINITE_TIME_STAMP, 1},
    {MIN_TIME_STAMP, MAX_TIME_STAMP, 0},
    {TimeStamp(2004, Seconds(LEAP_YEAR - 1, 0)), TimeStamp(2005, ZERO_SECONDS), 0},
    {TimeStamp(2004, Seconds(1, 5)), TimeStamp(2004, Seconds(1, 6)), 1},
    {TimeStamp(2004, Seconds(1, 7)), TimeStamp(2004, Seconds(1, 5)), 2},
  };
  for (const auto& c : cases)
  {
    const std::string context = describe(c.left) + " vs " + describe(c.right);
    kelTest::expectOrder(c.left, c.right, c.expected, context);
  }
}

TEST(TimeStampTest, SplitsSecondsIntoDayHourMinuteSecond)
{
  // Starting at 99, a value none of the results has, shows that each output is written.
  uint32_t days = 99, hours = 99, minutes = 99, seconds = 99;
  TimeStamp(2004, Seconds(59 * SECONDS_PER_DAY + 13 * 3600 + 14 * 60 + 15, 999999999))
    .getTimeComponents(days, hours, minutes, seconds);
  // Days count from zero, so 59 is the 60th day of the year. The 999999999 ns are cut off and do
  // not round 15 s up to 16.
  EXPECT_EQ(59u, days);
  EXPECT_EQ(13u, hours);
  EXPECT_EQ(14u, minutes);
  EXPECT_EQ(15u, seconds);
  MAX_TIME_STAMP.getTimeComponents(days, hours, minutes, seconds);
  EXPECT_EQ(364u, days);
  EXPECT_EQ(23u, hours);
  EXPECT_EQ(59u, minutes);
  EXPECT_EQ(59u, seconds);
}

TEST(TimeStampTest, FactorLocatesAPointBetweenTwoStamps)
{
  // The factor is the share of the way from low to high, held to 0..1: 200 lies 100 of 300 s
  // along. Points at or before low give 0 and points beyond high give 1, which also settles the
  // rows where low equals high and a division would fail.
  const TimeStamp low(2010, Seconds(100.0));
  const TimeStamp high(2010, Seconds(400.0));
  const struct
  {
    TimeStamp low;
    TimeStamp exact;
    TimeStamp high;
    double expected;
  } cases[] = {
    {low, low, high, 0.0},
    {low, low, low, 0.0},
    {low, TimeStamp(2010, Seconds(50.0)), high, 0.0},
    {low, high, high, 1.0},
    {low, TimeStamp(2011, ZERO_SECONDS), high, 1.0},
    {low, TimeStamp(2010, Seconds(150.0)), low, 1.0},
    {low, TimeStamp(2150, ZERO_SECONDS), INFINITE_TIME_STAMP, 1.0},
    {low, TimeStamp(2010, Seconds(200.0)), high, 0.333333333},
    {low, TimeStamp(2010, Seconds(250.0)), high, 0.5},
  };
  // The comparison is exact, so one third must come out as 0.333333333, cut to nine decimals, and
  // not as the nearest double to 1/3.
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, kelCore::getFactor(c.low, c.exact, c.high))
      << describe(c.low) << " / " << describe(c.exact) << " / " << describe(c.high);
}

}
