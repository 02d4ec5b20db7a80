#pragma once

#include <gtest/gtest.h>

#include <string>
#include "core/time/Seconds.h"
#include "core/time/TimeFormatter.h"
#include "core/time/TimeStamp.h"

namespace kelTest
{

/// One value printed in the five relative layouts.
struct RelativeTimeCase
{
  double seconds;
  unsigned short precision;
  std::string asSeconds;
  std::string asMinutes;
  std::string asHours;
  std::string asWrappedMinutes;
  std::string asWrappedHours;
};

/// Values since the start of the reference year and their exact texts. Seconds round the double
/// (halfway to even); the other layouts round the value half up before splitting it, so a carry
/// reaches the minutes and hours. A value that rounds up to a whole hour or day wraps to zero.
inline const RelativeTimeCase RELATIVE_TIME_CASES[] = {
  {5, 0, "5", "0:05", "0:00:05", "0:05", "0:00:05"},
  {5, 3, "5.000", "0:05.000", "0:00:05.000", "0:05.000", "0:00:05.000"},
  {12.5, 0, "12", "0:13", "0:00:13", "0:13", "0:00:13"},
  {61.25, 1, "61.2", "1:01.3", "0:01:01.3", "1:01.3", "0:01:01.3"},
  {59.9996, 3, "60.000", "1:00.000", "0:01:00.000", "1:00.000", "0:01:00.000"},
  {3599.9996, 3, "3600.000", "60:00.000", "1:00:00.000", "0:00.000", "1:00:00.000"},
  {3725.5, 1, "3725.5", "62:05.5", "1:02:05.5", "2:05.5", "1:02:05.5"},
  {90061, 0, "90061", "1501:01", "25:01:01", "1:01", "1:01:01"},
  {86399.9996, 3, "86400.000", "1440:00.000", "24:00:00.000", "0:00.000", "0:00:00.000"},
  {123456.789, 2, "123456.79", "2057:36.79", "34:17:36.79", "17:36.79", "10:17:36.79"},
  {-90, 0, "-90", "-1:30", "-0:01:30", "-1:30", "-0:01:30"},
  {-1.5, 0, "-2", "-0:01", "-0:00:01", "-0:01", "-0:00:01"},
  {-0.0004, 3, "-0.000", "-0:00.000", "-0:00:00.000", "-0:00.000", "-0:00:00.000"},
};

/// The reference year the relative cases are printed against.
constexpr int RELATIVE_REFERENCE_YEAR = 2020;

/// The stamp of a relative case: its seconds since the start of the reference year.
inline kelCore::TimeStamp relativeStamp(const RelativeTimeCase& printed)
{
  return kelCore::TimeStamp(RELATIVE_REFERENCE_YEAR, kelCore::Seconds(printed.seconds));
}

/// Expects the formatter to print every case as the text of the given column.
inline void expectPrintsColumn(const kelCore::TimeFormatter& formatter, std::string RelativeTimeCase::*column)
{
  for (const RelativeTimeCase& printed : RELATIVE_TIME_CASES)
    EXPECT_EQ(printed.*column, formatter.toString(relativeStamp(printed), RELATIVE_REFERENCE_YEAR, printed.precision))
      << printed.seconds << " at precision " << printed.precision;
}

/// Expects the formatter to read the text of every case in the given column back to the case's
/// value rounded to the case's precision.
inline void expectReadsBackColumn(const kelCore::TimeFormatter& formatter, std::string RelativeTimeCase::*column)
{
  for (const RelativeTimeCase& printed : RELATIVE_TIME_CASES)
  {
    const kelCore::Seconds value =
      relativeStamp(printed).secondsSinceRefYear(RELATIVE_REFERENCE_YEAR).rounded(printed.precision);
    kelCore::TimeStamp read;
    ASSERT_EQ(0, formatter.fromString(printed.*column, read, RELATIVE_REFERENCE_YEAR)) << printed.*column;
    EXPECT_EQ(kelCore::TimeStamp(RELATIVE_REFERENCE_YEAR, value), read) << printed.*column;
  }
}

}
