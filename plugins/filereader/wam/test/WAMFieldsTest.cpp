/*
 * Table-driven checks of the helpers that turn raw WAM fields into values: parseField strips
 * quotes and white space, parseTime gives seconds, parseLatLon gives signed degrees and parseBool
 * gives a flag. The tests loop over arrays of input and expected result. Two kinds of bad time
 * input are kept apart: empty or wrong-length fields give a message and a fallback number, while
 * eight characters that form no usable date raise a TimeException.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "core/time/Exception.h"
#include "plugins/filereader/wam/WAMFields.h"
#include "testing/StreamCapture.h"


TEST(WAMFieldsTest, CleansFieldsOfQuotesAndSurroundingWhiteSpace)
{
  const struct
  {
    const char* raw;
    const char* cleaned;
  } cases[] = {
    {"\"  Alpha 1  \"", "Alpha 1"}, {"   ", ""}, {"ab\"c", "abc"}, {"\t x y\r\n", "x y"}, {"", ""}, {"\"\"", ""},
  };
  for (const auto& c : cases)
  {
    // parseField steps the iterator forward before it reads, so the list needs a leading field to
    // stand on; the text under test is the one at index 1.
    const std::vector<std::string> fields = {"TRACK", c.raw};
    auto field = fields.cbegin();
    std::string text = "before";
    EXPECT_FALSE(WAMLib::parseField(field, fields, text));
    EXPECT_EQ(c.cleaned, text) << c.raw;
    EXPECT_EQ(fields.cbegin() + 1, field);
    // The iterator stands on the last field: the next call ends and leaves the text alone.
    EXPECT_TRUE(WAMLib::parseField(field, fields, text));
    EXPECT_EQ(c.cleaned, text);
  }
}

TEST(WAMFieldsTest, TimeIsSecondsSinceTheStartOfTheYear)
{
  // Whole days come first: 29 February 2020 has 31 + 28 = 59 days before it, as has 1 March 2021,
  // while 1 March 2020 has 60 because of the leap day. The pairs of hhmmss are multiplied out as
  // they stand, so 996199 gives 356400 + 3660 + 99 = 360159 seconds.
  const struct
  {
    int year;
    const char* date;
    const char* hhmmss;
    const char* milliseconds;
    double seconds;
    // A time of day of the wrong length still keeps the day part, 86400 for 2 January, whereas an
    // empty field or a date of the wrong length gives 0.
    const char* message;
  } cases[] = {
    {2020, "20200229", "000000", "", 59 * 86400.0, ""},
    {2021, "20210301", "000000", "", 59 * 86400.0, ""},
    {2020, "20200301", "000000", "", 60 * 86400.0, ""},
    {2020, "20200101", "000001", "500", 1.5, ""},
    {2020, "20200102", "102030", "250.5", 86400.0 + 37230.0 + 0.2505, ""},
    {2020, "20200101", "996199", "", 99 * 3600.0 + 61 * 60.0 + 99.0, ""},
    {2020, "20200101", "1230", "", 0.0, "The hhmmss field must contain 6 characters: 1230\n"},
    {2020, "20200102", "1230", "", 86400.0, "The hhmmss field must contain 6 characters: 1230\n"},
    {2020, "", "000000", "", 0.0, "Unable to process time due to empty fields\n"},
    {2020, "20200102", "", "", 0.0, "Unable to process time due to empty fields\n"},
    {2020, "2020012", "000000", "", 0.0, "The yyyymmdd field must contain 8 characters: 2020012\n"},
  };
  for (const auto& c : cases)
  {
    {
      // A new capture for each case keeps one case's message out of the next comparison.
      kelTest::StreamCapture capture;
      EXPECT_DOUBLE_EQ(c.seconds, parseTime(c.year, c.date, c.hhmmss, c.milliseconds)) << c.date << " " << c.hhmmss;
      EXPECT_EQ(c.message, capture.text()) << c.date << " " << c.hhmmss;
    }
  }
}

TEST(WAMFieldsTest, DateThatIsNoCalendarDateRaisesTheTimeLibrarysError)
{
  const struct
  {
    int year;
    const char* date;
    int code;
  } cases[] = {
    {2020, "20201301", 4}, {2020, "abcdefgh", 4}, {1899, "18990101", 7}, {2020, "20200230", 5}, {2021, "20210229", 5},
  };
  for (const auto& c : cases)
  {
    try
    {
      parseTime(c.year, c.date, "000000", "");
      // Reached only if parseTime returns normally; ADD_FAILURE does not end the test, so the
      // remaining dates are still tried.
      ADD_FAILURE() << c.date << " was accepted";
    }
    catch (const kelCore::TimeException& e)
    {
      EXPECT_EQ(c.code, e.code()) << c.date;
    }
  }
}

TEST(WAMFieldsTest, LatitudesAndLongitudesAreDegreesAndMinutes)
{
  // The last two digits before the decimal point are whole minutes: 3530.5 is 35 degrees and 30.5
  // minutes, and 00015 is 15 / 60 = 0.25 degrees. Only a lone S or W, in either case, turns the
  // sign; " W" and "WEST" leave it positive, and an empty hemisphere gives 0.
  const struct
  {
    const char* value;
    const char* hemisphere;
    double degrees;
  } cases[] = {
    {"3530.5", "N", 35.5 + 0.5 / 60.0}, {"3530.5", "S", -(35.5 + 0.5 / 60.0)}, {"3530.5", "s", -(35.5 + 0.5 / 60.0)},
    {"12000", "W", -120.0}, {"12000", "w", -120.0}, {"12000", "E", 120.0}, {"12000", " W", 120.0},
    {"12000", "WEST", 120.0}, {"3530.5", "", 0.0}, {"", "N", 0.0}, {"-3530.5", "N", -(35.5 + 0.5 / 60.0)},
    {"00015", "E", 0.25}, {"x", "N", 0.0}, {"1e300", "N", 1e300 / 60.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(c.degrees, parseLatLon(c.value, c.hemisphere)) << c.value << " " << c.hemisphere;
  const double zero = parseLatLon("0", "S");
  EXPECT_EQ(0.0, zero);
  // The equality check above cannot tell -0.0 from 0.0, so the sign bit is tested on its own.
  EXPECT_FALSE(std::signbit(zero));
}

TEST(WAMFieldsTest, FlagsAreNonZeroIntegers)
{
  // Quotes are not stripped here, unlike in parseField, and 0x1 is not read as hexadecimal.
  // 4294967296, which is 2 to the power 32, also gives false.
  const struct
  {
    const char* text;
    bool value;
  } cases[] = {{"0", false}, {"", false}, {"abc", false}, {"2", true}, {"-1", true}, {" 1", true}, {"0x1", false},
    {"4294967296", false}, {"\"1\"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(c.value, parseBool(c.text)) << c.text;
}
