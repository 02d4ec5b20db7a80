#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <gtest/gtest.h>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "utils/time/TimeString.h"
#include "plugins/common/bookmarks/BookmarkTimes.h"
#include "testing/NotifyCapture.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

/// The text of the general time printer, or "throws" when it refuses the time.
std::string printed(const kelCore::TimeStamp& time, int fileYear)
{
  try
  {
    return UTILS::printTimeString(time.secondsSinceRefYear(fileYear).toDouble(), fileYear,
      kelCore::TIMEFORMAT_ORDINAL, 5, false, false, UTILS::NumericBase_t(0));
  }
  catch (const kelCore::TimeException&)
  {
    return "throws";
  }
}

/// The text a saved list writes for the time, or "throws".
std::string saved(const kelCore::TimeStamp& time, int fileYear)
{
  try
  {
    return std::string(BookmarkTimeText(time, fileYear).text());
  }
  catch (const kelCore::TimeException&)
  {
    return "throws";
  }
}

int64_t yearSeconds(int year)
{
  return kelCore::daysPerYear(year) * int64_t{86400};
}

// Times on the edges where a faster printer could part from the general one:
// the rounding of the fifth decimal (halves and their neighbours at the
// nanosecond), carries through the seconds, minutes, hours, days and years,
// leap days and the century rules, the leading zero of the seconds, the limits
// of the span the fast road takes, and times it leaves to the printer.
TEST(BookmarkTimeText, GivesThePrintersBytesOnTheEdges)
{
  const int years[] = {1970, 1999, 2000, 2001, 2004, 2024, 2099, 2100, 2199, 2200};
  const int32_t nanoseconds[] = {0, 1, 4999, 5000, 5001, 9999, 10000, 123454999, 123455000, 999994999, 999995000,
    999999999};
  for (int year : years)
  {
    const int64_t length = yearSeconds(year);
    const int64_t wholes[] = {0, 1, 9, 10, 59, 60, 3599, 3600, 86399, 86400, 58 * 86400 + 86399, 59 * 86400,
      length - 86401, length - 1, length, length + 1, 2147483646, 2147483647, 2147483648, 3155760000,
      -1};
    for (int64_t whole : wholes)
      for (int32_t nanosecond : nanoseconds)
      {
        const kelCore::TimeStamp time(year, kelCore::Seconds(whole, nanosecond));
        for (int fileYear : {year, year - 1, year - 30, year + 1})
          EXPECT_EQ(printed(time, fileYear), saved(time, fileYear))
            << year << " " << whole << " s " << nanosecond << " ns under " << fileYear;
      }
  }
}

// Many times over the whole span of time stamps, their fractions often on
// or next to a half of the fifth decimal.
TEST(BookmarkTimeText, GivesThePrintersBytesOverManyTimes)
{
  std::mt19937_64 random(20260101);
  std::uniform_int_distribution<int> year(1970, 2200);
  std::uniform_int_distribution<int64_t> whole(0, 2 * yearSeconds(2000));
  std::uniform_int_distribution<int32_t> hundredThousandth(0, 99999);
  std::uniform_int_distribution<int32_t> offset(-2, 2);
  std::uniform_int_distribution<int32_t> anyNanosecond(0, 999999999);
  std::uniform_int_distribution<int> yearsBack(0, 40);
  for (int i = 0; i < 300000; ++i)
  {
    const int32_t nanosecond = i % 3 == 0 ? anyNanosecond(random) :
      std::max(0, hundredThousandth(random) * 10000 + 5000 + offset(random));
    const kelCore::TimeStamp time(year(random), kelCore::Seconds(whole(random), nanosecond));
    const int fileYear = time.referenceYear() - yearsBack(random);
    ASSERT_EQ(printed(time, fileYear), saved(time, fileYear))
      << time.referenceYear() << " " << time.secondsSinceRefYear().getSeconds() << " s "
      << time.secondsSinceRefYear().getNanoseconds() << " ns under " << fileYear;
  }
}

}
}
}

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

// A time is read as the time parser reads it, in any of its layouts; a text it refuses gives the parser's reason,
// and no time exception is told on top: the caller tells it with its file and line.
TEST(BookmarkTimeSeconds, ReadsWhatTheTimeParserReadsAndGivesItsReasonForAnyOther)
{
  const double day = 86400.0;
  const struct
  {
    const char* text;
    double seconds;       ///< from the start of 2023
    const char* refusal;  ///< empty when read
  } cases[] = {
    {"365 2023 23:59:59.5", 364 * day + 86399.5, ""},
    {"366 2024 23:59:59", 365 * day + 365 * day + 86399.0, ""},
    {"367 2024 00:00:00", 0, "Time format not recognized."},
    {"999 2024 25:61:00", 0, "Time format not recognized."},
    {"001 23:59:59", 86399.0, ""},
    {"100:59:59.5", 100 * 3600.0 + 3599.5, ""},
    {"1000000", 1000000.0, ""},
    {"", 0, "Time format not recognized."},
    {"001 2022 00:00:00", 0, "Reference year is greater than year in time string."},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.text);
    kelTest::NotifyCapture capture;
    std::string refusal = "stale";
    const std::optional<double> seconds = bookmarkTimeSeconds(c.text, 2023, refusal);
    EXPECT_EQ(*c.refusal == '\0', seconds.has_value());
    if (seconds)
      EXPECT_DOUBLE_EQ(c.seconds, *seconds);
    else
      EXPECT_EQ(c.refusal, refusal);
    EXPECT_EQ("", capture.text());
  }
}

}
}
}
