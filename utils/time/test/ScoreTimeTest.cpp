/*
 * Checks the writing of seconds as "DDD HHMM:SS" texts, the reading of such texts back into
 * seconds, and the choice of a year from a date text. Each test runs a table of inputs through one
 * function and compares exactly. One test does both directions under a locale with a decimal
 * comma, to show that the texts do not depend on it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include "core/time/Calendar.h"
#include "testing/ScopedLocale.h"
#include "utils/time/ScoreTime.h"

namespace
{

TEST(ScoreTimeTest, WritesTimesWithAndWithoutTheDay)
{
  // Rounding may carry: 59.996 s at two decimals becomes 60.00, so 1545 turns into 1546:00.00, and
  // 86399.996 s after five whole days carries through to day 006.
  const struct
  {
    double seconds;
    bool withDay;
    int precision;
    const char* text;
  } cases[] = {
    {3 * 86400.0 + 15 * 3600.0 + 45 * 60.0 + 30.25, true, 2, "003 1545:30.25"},
    {15 * 3600.0 + 45 * 60.0 + 30.25, false, 2, "1545:30.25"},
    {15 * 3600.0 + 45 * 60.0 + 59.996, false, 2, "1546:00.00"},
    {5 * 86400.0 + 86399.996, true, 2, "006 0000:00.00"},
    {15 * 3600.0 + 45 * 60.0 + 7.0, false, 0, "1545:07"},
    {15 * 3600.0 + 45 * 60.0 + 7.4, false, 0, "1545:07"},
    {15 * 3600.0 + 45 * 60.0 + 7.75, false, -1, "1545:08"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, UTILS::getScoreTimeString(c.seconds, c.withDay, c.precision)) << c.text;
}

TEST(ScoreTimeTest, NegativePrecisionLeavesTheSecondsUnrounded)
{
  // 59.7 seconds unrounded print as "60" without carrying.
  EXPECT_EQ("1545:60", UTILS::getScoreTimeString(15 * 3600.0 + 45 * 60.0 + 59.7, false, -1));
}

TEST(ScoreTimeTest, WritesAFullStopInACommaDecimalLocaleAndReadsItBack)
{
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  // Without a comma locale in force the test would pass and prove nothing, so it is skipped.
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  const std::string written = UTILS::getScoreTimeString(3 * 86400.0 + 15 * 3600.0 + 45 * 60.0 + 30.25, true, 2);
  EXPECT_EQ("003 1545:30.25", written);
  // Day 003 is read as the third day, with two whole days before it, hence 2 * 86400.
  EXPECT_EQ(2 * 86400.0 + 15 * 3600.0 + 45 * 60.0 + 30.25,
    UTILS::getSecondsSinceYearFromScoreTimeString(written.c_str()));
  // The program's own locale is back after the call.
  char comma[8];
  // snprintf follows the current locale, so "0,5" shows that the comma was in force.
  std::snprintf(comma, sizeof comma, "%.1f", 0.5);
  EXPECT_STREQ("0,5", comma);
}

TEST(ScoreTimeTest, ReadsTimesOfYear)
{
  // Days count from 1: 123 gives 122 * 86400 + 56730.25 = 10597530.25. Without a four-digit clock,
  // "15:30" is minutes and seconds, 15 * 60 + 30 = 930. Text with no number gives 0.
  const struct
  {
    const char* text;
    double seconds;
  } cases[] = {
    {"123 1545:30.25", 10597530.25},
    {"1545:30.25", 56730.25},
    {"30.25", 30.25},
    {"15:30", 930.0},
    {"", 0.0},
    {" :; \t", 0.0},
    {"abc", 0.0},
    {"2;0100:05 extra", 86400.0 + 3600.0 + 5.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.seconds, UTILS::getSecondsSinceYearFromScoreTimeString(c.text)) << c.text;
  EXPECT_EQ(0.0, UTILS::getSecondsSinceYearFromScoreTimeString(nullptr));
}

TEST(ScoreTimeTest, ReadsTwoDigitYears)
{
  // Texts without exactly three parts, and null, fall back to the current year, so that
  // expectation cannot be a constant.
  const int thisYear = kelCore::currentYear();
  const struct
  {
    const char* text;
    int year;
  } cases[] = {
    {"03/15/19", 2019}, {"03-15-19", 2019}, {"15.03.19", 2019}, {"03/15/85", 1985}, {"03/15/84", 2084},
    {"03/15/2019", 3919}, {"2019", thisYear}, {"1/2/3/4", thisYear},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.year, UTILS::getReferenceYearFromScoreDateString(c.text)) << c.text;
  EXPECT_EQ(thisYear, UTILS::getReferenceYearFromScoreDateString(nullptr));
}

}
