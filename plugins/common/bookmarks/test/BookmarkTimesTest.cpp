#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <gtest/gtest.h>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "utils/time/TimeString.h"
#include "plugins/common/bookmarks/BookmarkTimes.h"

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
