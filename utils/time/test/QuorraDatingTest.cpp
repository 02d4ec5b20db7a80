/*
 * Checks how a year and the seconds since its start are read from file names, and how seconds
 * convert to and from minutes and hours. Tables pair a path with the expected result, and a loop
 * feeds them to one QuorraDating object that gets a new error stream each round, so that a
 * diagnostic is judged against its own path. A failed read shows as year 0 with 0.0 seconds, or as
 * INFINITE_TIME_STAMP in the form that returns a time stamp. The unit conversions are free
 * functions that report an unknown unit on standard error instead.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/time/TimeStamp.h"
#include "utils/time/QuorraDating.h"

namespace UTILS
{
namespace
{

// One path with the year and seconds it must give; year 0 marks a name that must be refused.
struct NameCase
{
  const char* path;
  int year;
  double seconds;
};

/// A name whose fraction token, 400 nines, lies beyond the range of a double.
const std::string HUGE_FRACTION = "2019_03_04_05_06_07_" + std::string(400, '9') + ".mp4";

// 4 March is day 62 of 2019, counted from 0: 62 * 86400 + 5 h 6 min 7 s = 5375167 s.
const NameCase READABLE[] = {
  {"2019_03_04_05_06_07_250.mp4", 2019, 5375167.25},
  {"cam1_20190304050607.avi", 2019, 5375167.0},
  {"20190304_050607.mov", 2019, 5375167.0},
  {"2019_063_050607_5.wav", 2019, 5375167.5},
  {"03-04-19_050607.jpg", 2019, 5375167.0},
  {"03-04-85_050607.jpg", 1985, 5375167.0},
  {"03-04-84_050607_05.jpg", 2084, 63 * 86400.0 + 18367.05}, // 2084 is a leap year
  // A fraction of more digits than an int holds is still its digits after the point; one beyond
  // the range of a double gives none.
  {"2019_03_04_05_06_07_2500000000.mp4", 2019, 5375167.25},
  {HUGE_FRACTION.c_str(), 2019, 5375167.0},
  {"/data/run 1/cam.2/2019 03 04 05 06 07.png", 2019, 5375167.0},
  {"C:\\media\\2020,01,01,00,00,00.png", 2020, 0.0},
  // The clock's fields are not bounded: each carries at its limit, in the token of fields as in the digits.
  {"2019_03_04_05_06_60.mp4", 2019, 5375220.0},
  {"2019_03_04_05_60_00.mp4", 2019, 5378400.0},
  {"2019_03_04_24_00_00.mp4", 2019, 5443200.0},
  {"cam1_20190304050660.avi", 2019, 5375220.0},
  {"cam1_20190304056000.avi", 2019, 5378400.0},
  {"2019_063_240000.wav", 2019, 5443200.0},
  // "(1)" holds no letter: it is the start token, and year 0 is refused.
  {"(1)_2019_03_04_05_06_07.png", 0, 0.0},
};

// Covers the two-digit year's turning point as well: 85 gives 1985, while 84 gives 2084.
TEST(QuorraDatingTest, ReadsTheYearAndSecondsOfEveryLayout)
{
  QuorraDating dating;
  for (const NameCase& c : READABLE)
  {
    SCOPED_TRACE(c.path);
    // A stream shared between rounds would keep the text of an earlier failure and make a later
    // good name look refused.
    std::ostringstream errors;
    dating.setErrorStream(&errors);
    // Neither a real year nor the failure value 0, so a call that left the output unwritten would
    // be noticed.
    int year = -1;
    EXPECT_DOUBLE_EQ(c.seconds, dating.extractTime(c.path, year));
    EXPECT_EQ(c.year, year);
    // Ties the two signs of failure together: year 0 must come with a diagnostic, and a good year
    // with none.
    EXPECT_EQ(c.year == 0, !errors.str().empty()) << errors.str();
  }
}

TEST(QuorraDatingTest, TheTimeStampFormRoundsToTheNanosecondAndMarksFailureAsInfinite)
{
  const QuorraDating dating;
  // The fraction token 250 stands for .25 s, which is 250000000 ns.
  EXPECT_EQ(kelCore::TimeStamp(2019, kelCore::Seconds(5375167, 250000000)),
            dating.extractTime("2019_03_04_05_06_07_250.mp4"));
  EXPECT_EQ(kelCore::INFINITE_TIME_STAMP, dating.extractTime("clip.mp4"));
}

// A path that must be refused, with the full text expected on the error stream, compared character
// by character down to the last newline.
struct FailureCase
{
  const char* path;
  const char* diagnostic;
};

// The number in braces counts the extension as a token: 2019_03_04.png splits into 2019, 03, 04
// and png, hence {4}. Dates refused by the calendar, such as 30 February, add a line with the text
// of the TimeException; the directory stays in the quoted name.
const FailureCase UNREADABLE[] = {
  {"clip.mp4",
   "Invalid filename:  clip.mp4\nAlpha character detected as first token, unable to determine time from filename.\n"},
  {"", "Invalid filename:  \nAlpha character detected as first token, unable to determine time from filename.\n"},
  {"dir/2019_02_30_00_00_00.png",
   "Invalid filename:  dir/2019_02_30_00_00_00.png\nUnable to determine time from filename.\n"
   "kelCore::TimeException : kelCore::getYearDay, The given month day is not valid. at line 0\n"},
  {"dir/2019_03_00_00_00_00.png",
   "Invalid filename:  dir/2019_03_00_00_00_00.png\nUnable to determine time from filename.\n"
   "kelCore::TimeException : kelCore::getYearDay, The given month day is not valid. at line 0\n"},
  {"dir/2019_00_04_00_00_00.png",
   "Invalid filename:  dir/2019_00_04_00_00_00.png\nUnable to determine time from filename.\n"
   "kelCore::TimeException : kelCore::getYearDay, The given month is not valid. at line 0\n"},
  {"01_02_030405",
   "Invalid filename:  01_02_030405\nIncorrect number of tokens {3}, expecting at least 4 formatted as "
   "MM-DD-YY-HHMMSS-[sss],\nunable to determine time from filename.\n"},
  {"2019_050607",
   "Invalid filename:  2019_050607\nIncorrect number of tokens {2}, expecting at least 4 formatted as "
   "YYYY JJJ HHMMSS-[sss],\nunable to determine time from filename.\n"},
  {"2019_03_04.png",
   "Invalid filename:  2019_03_04.png\nIncorrect number of tokens {4}, expecting at least 6 formatted as "
   "YEAR-MM-DD-HH-MM-SS-[sss],\nunable to determine time from filename.\n"},
  {"cam_20190304",
   "Invalid filename:  cam_20190304\nIncorrect number of tokens {2}, expecting at least 2 formatted as "
   "YYYYMMDD HHMMSS,\nunable to determine time from filename.\n"},
  // A time-of-day token too short to hold hours and minutes holds no time.
  {"20190304.mov", "Invalid filename:  20190304.mov\nUnable to determine time from filename.\n"},
  {"20190304_050.mov", "Invalid filename:  20190304_050.mov\nUnable to determine time from filename.\n"},
  // A 14- or 8-digit token after a shorter numeric start token is no date, not the start of 1970.
  {"1_20190304050607.avi", "Invalid filename:  1_20190304050607.avi\nUnable to determine time from filename.\n"},
  {"7_20190304_050607.avi", "Invalid filename:  7_20190304_050607.avi\nUnable to determine time from filename.\n"},
  {"1899_12_31_00_00_00.png",
   "Invalid filename:  1899_12_31_00_00_00.png\nUnable to determine time from filename.\n"
   "kelCore::TimeException : kelCore::getYearDay, The given year is not valid. at line 0\n"},
  {"0000_063_050607", "Invalid filename:  0000_063_050607\nUnable to determine time from filename.\n"},
};

TEST(QuorraDatingTest, AnUnreadableNameGivesYearZeroAndOneDiagnostic)
{
  // The object is reused from failure to failure, so nothing kept from one name may change the
  // diagnostic of the next.
  QuorraDating dating;
  for (const FailureCase& c : UNREADABLE)
  {
    SCOPED_TRACE(c.path);
    std::ostringstream errors;
    dating.setErrorStream(&errors);
    int year = -1;
    EXPECT_EQ(0.0, dating.extractTime(c.path, year));
    EXPECT_EQ(0, year);
    EXPECT_EQ(c.diagnostic, errors.str());
  }
}

TEST(QuorraDatingTest, WithoutAnErrorStreamFailuresAreSilentButStillFail)
{
  // No setErrorStream call is made here, so the failure has to be reported through the return
  // value and the year alone.
  const QuorraDating dating;
  int year = -1;
  EXPECT_EQ(0.0, dating.extractTime("2019_02_30_00_00_00.png", year));
  EXPECT_EQ(0, year);
}

// The same length of time in seconds and in `unit`; each row is checked in both directions.
struct UnitCase
{
  UnitType_t unit;
  double seconds;
  double value;
};

TEST(QuorraDatingTest, SecondsConvertToAndFromMinutesAndHours)
{
  // 90 s / 60 = 1.5 minutes and 5400 s / 3600 = 1.5 hours; seconds pass through unchanged.
  const UnitCase cases[] = {{CU_SECONDS, 90.0, 90.0}, {CU_MINUTES, 90.0, 1.5}, {CU_HOURS, 5400.0, 1.5}};
  for (const UnitCase& c : cases)
  {
    SCOPED_TRACE(c.unit);
    EXPECT_DOUBLE_EQ(c.value, getTimeFromSeconds(c.seconds, c.unit));
    EXPECT_DOUBLE_EQ(c.seconds, getSecondsFromTime(c.value, c.unit));
  }
}

TEST(QuorraDatingTest, AnotherUnitWarnsAndGivesZero)
{
  ::testing::internal::CaptureStderr();
  // One unsupported unit is tried in each direction, because the two functions must both warn and
  // give 0.
  EXPECT_EQ(0.0, getTimeFromSeconds(90.0, CU_JULIAN));
  EXPECT_EQ(0.0, getSecondsFromTime(1.5, CU_UNKNOWN));
  // Two calls, two lines. Fetching the text also ends the capture begun at the top of the test.
  EXPECT_EQ("WARNING:  Unrecognized Time Format\nWARNING:  Unrecognized Time Format\n",
            ::testing::internal::GetCapturedStderr());
}

}
}
