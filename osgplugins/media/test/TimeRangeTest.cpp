/*
 * Pins down how a range of two time stamps behaves: how its ends are set, which times it contains,
 * how it compares with times and other ranges, and how it grows. Each test builds its own ranges.
 * A range is half-open, and one with an infinite end is invalid, which the comparisons depend on.
 */
#include <gtest/gtest.h>

#include "osgplugins/media/TimeRange.h"
#include "osgplugins/media/test/MediaTestTimes.h"

namespace Ternelo2
{
namespace
{

using Ternelo2Test::at;

const kelCore::TimeStamp& infinite()
{
  return kelCore::INFINITE_TIME_STAMP;
}

TEST(TimeRangeTest, TheEndsAreOrderedFromTwoTimesAndTakenAsTheyComeWithADuration)
{
  const TimeRange none;
  EXPECT_FALSE(none.isValid());
  EXPECT_EQ(infinite(), none.begin());
  EXPECT_EQ(infinite(), none.end());

  const TimeRange reversed(at(20), at(10));
  EXPECT_EQ(at(10), reversed.begin());
  EXPECT_EQ(at(20), reversed.end());
  EXPECT_EQ(kelCore::Seconds(10, 0), reversed.duration());
  EXPECT_TRUE(reversed.isValid());

  // The duration form does not sort its ends: 20 plus -5 gives an end of 15, before the begin.
  const TimeRange backwards(at(20), kelCore::Seconds(-5, 0));
  EXPECT_EQ(at(20), backwards.begin());
  EXPECT_EQ(at(15), backwards.end());
  EXPECT_FALSE(TimeRange(at(5), infinite()).isValid());
}

TEST(TimeRangeTest, HoldsItsBeginButNotItsEndAndLiesBeforeOrAfterATimeOnlyWhenValid)
{
  const TimeRange range(at(10), at(20));
  const struct
  {
    double t;
    bool contains;
    bool before;
    bool after;
  } cases[] = {
    {5, false, false, true}, {10, true, false, false}, {15, true, false, false},
    {20, false, false, false}, {25, false, true, false},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.contains, range.contains(at(c.t))) << c.t;
    EXPECT_EQ(c.before, range < at(c.t)) << c.t;
    EXPECT_EQ(c.after, range > at(c.t)) << c.t;
  }
  // With an infinite end the range is invalid, so both comparisons answer false, even for 5, which
  // lies before its begin.
  const TimeRange open(at(10), infinite());
  EXPECT_FALSE(open < at(30));
  EXPECT_FALSE(open > at(5));
  EXPECT_TRUE(TimeRange(at(1), at(2)) < range);
  EXPECT_FALSE(range < TimeRange(at(10), at(11)));
}

TEST(TimeRangeTest, OverlapsWhenTheyShareTimeOrBeginTogether)
{
  // Ranges that merely touch this one, 20 to 30 and 0 to 10, do not overlap it, because an end is
  // excluded. The empty range 10 to 10 does, since it begins where this one begins.
  const TimeRange range(at(10), at(20));
  const struct
  {
    TimeRange other;
    bool overlapping;
  } cases[] = {
    {TimeRange(at(15), at(30)), true}, {TimeRange(at(0), at(11)), true}, {TimeRange(at(12), at(13)), true},
    {TimeRange(at(20), at(30)), false}, {TimeRange(at(0), at(10)), false}, {TimeRange(at(10), at(10)), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.overlapping, range.isOverlapping(c.other))
      << c.other.begin().secondsSinceRefYear().toDouble() << " " << c.other.end().secondsSinceRefYear().toDouble();
}

TEST(TimeRangeTest, ExtendsOverAnotherRangeOrATime)
{
  const TimeRange range(at(10), at(20));
  const TimeRange none;
  const auto expectRange = [](const TimeRange& r, double begin, double end) {
    EXPECT_EQ(at(begin), r.begin());
    EXPECT_EQ(at(end), r.end());
  };
  expectRange(range.extend(none), 10, 20);
  expectRange(none.extend(range), 10, 20);
  expectRange(range.extend(TimeRange(at(5), at(12))), 5, 20);
  expectRange(range.extend(TimeRange(at(15), at(40))), 10, 40);
  expectRange(range.extend(at(2)), 2, 20);
  expectRange(range.extend(at(30)), 10, 30);
  expectRange(range.extend(at(15)), 10, 20);
  // Extending an invalid range by a time starts a new one with both ends at that time.
  expectRange(none.extend(at(7)), 7, 7);
}

}
}
