#pragma once

#include <gtest/gtest.h>

#include <string>
#include "core/time/Seconds.h"
#include "core/time/TimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/TimeConstants.h"

namespace kelTest
{

/// 1 February 2024 12:34:56.789, in seconds since the start of 2024.
inline constexpr double FEB_1_2024 = 31 * DAY + 12 * 3600 + 34 * 60 + 56.789;
/// 2 February 2024 13:05:09.5, in seconds since the start of 2024.
inline constexpr double FEB_2_2024 = 32 * DAY + 13 * 3600 + 5 * 60 + 9.5;

/// A stamp, the arguments it is printed with and the exact text expected.
struct PrintedTime
{
  int year;
  double seconds;
  int referenceYear;
  unsigned short precision;
  std::string text;
};

/// A text that a formatter reads, the reference year passed and the stamp expected.
struct ReadTime
{
  std::string text;
  int referenceYear;
  int year;
  double seconds;
};

/// A text that a formatter refuses with the reference year passed.
struct RefusedTime
{
  std::string text;
  int referenceYear;
};

/// "year + seconds s" of a stamp, for failure messages.
inline std::string describeStamp(const kelCore::TimeStamp& stamp)
{
  return std::to_string(stamp.referenceYear()) + " + " + std::to_string(stamp.secondsSinceRefYear().toDouble()) + " s";
}

/// Expects the formatter to print the case's text.
inline void expectPrints(const kelCore::TimeFormatter& formatter, const PrintedTime& printed)
{
  const kelCore::TimeStamp stamp(printed.year, kelCore::Seconds(printed.seconds));
  EXPECT_EQ(printed.text, formatter.toString(stamp, printed.referenceYear, printed.precision))
    << describeStamp(stamp) << ", reference year " << printed.referenceYear << ", precision " << printed.precision;
}

/// Expects fromString to read the case's stamp with result 0, and canConvert to agree when asked.
inline void expectReads(const kelCore::TimeFormatter& formatter, const ReadTime& read, bool convertible = true)
{
  const kelCore::TimeStamp expected(read.year, kelCore::Seconds(read.seconds));
  kelCore::TimeStamp stamp(2100, kelCore::Seconds(12.0));
  EXPECT_EQ(0, formatter.fromString(read.text, stamp, read.referenceYear)) << "'" << read.text << "'";
  EXPECT_EQ(expected, stamp) << "'" << read.text << "' gave " << describeStamp(stamp);
  EXPECT_EQ(convertible, formatter.canConvert(read.text)) << "'" << read.text << "'";
}

/// Expects fromString to return 1 with the failure value in the stamp, and canConvert to agree when asked.
inline void expectRefuses(const kelCore::TimeFormatter& formatter, const RefusedTime& refused,
  const kelCore::TimeStamp& failureValue, bool convertible = false)
{
  kelCore::TimeStamp stamp(2100, kelCore::Seconds(12.0));
  EXPECT_EQ(convertible, formatter.canConvert(refused.text)) << "'" << refused.text << "'";
  EXPECT_EQ(1, formatter.fromString(refused.text, stamp, refused.referenceYear)) << "'" << refused.text << "'";
  EXPECT_EQ(failureValue, stamp) << "'" << refused.text << "' left " << describeStamp(stamp);
}

}
