/*
 * Checks the free functions beneath the OTH readers and writers, from cutting text and reading
 * numbers through check digits, date-time groups, positions and axis lengths to folding a set into
 * network lines. The order roughly follows their dependence, since the later decoders rest on the
 * number and check digit rules tested earlier. Failures are told by result codes or negative
 * lengths, and several tests preload the outputs to see what a failing call writes. Tests that
 * read a date-time group pin the clock, because the group has no year.
 */
#include <gtest/gtest.h>

#include <string>
#include "core/time/Angle.h"
#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/test/ClockFixtures.h"
#include "plugins/filereader/support/DateTime.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedLocale.h"
#include "testing/ScopedSystemTime.h"

namespace
{

using namespace OthLib;
using othTest::MARCH_2024;

TEST(OTHUtilsTest, CutsAndCountsText)
{
  EXPECT_EQ("A B", trimmed(" \t\r\n\v\fA B\v "));
  EXPECT_EQ("", trimmed(" \t "));
  EXPECT_EQ("POS", textBefore("POS/A/B", '/'));
  EXPECT_EQ("POS", textBefore("POS", '/'));
  EXPECT_EQ("A/B", textAfter("POS/A/B", '/'));
  EXPECT_EQ("", textAfter("POS", '/'));
  // Positions count from 1, so 3 is the first digit of the hour. A count past the end is cut short
  // and a start past the end gives an empty text.
  EXPECT_EQ("12", textMid("061230Z2", 3, 2));
  EXPECT_EQ("2", textMid("061230Z2", 8, 2));
  EXPECT_EQ("", textMid("061230Z2", 9, 2));
  EXPECT_EQ("Z2", textRight("061230Z2", 2));
  EXPECT_EQ("2", textRight("2", 2));
  // The text has four bytes, but the two-byte UTF-8 letter counts as one character.
  EXPECT_EQ(3u, characterCount("a\xC3\xA9" "b"));
  // Each character of the second argument is a separator by itself, and the empty piece between K
  // and T is dropped.
  EXPECT_EQ(std::vector<std::string>({"10.0", "S"}), tokens("10.0KTS", "KT"));
  EXPECT_DOUBLE_EQ(-1.5e2, readNumber(" -1.5e2X"));
  EXPECT_EQ(0.0, readNumber("X1"));
  EXPECT_EQ(-12, readInteger(" -12.7"));
  // A number too large for an int stops at the greatest int instead of wrapping round.
  EXPECT_EQ(2147483647, readInteger("99999999999"));
}

TEST(OTHUtilsTest, ReadsOnlyTheDecimalFormOfANumber)
{
  const struct
  {
    const char* text;
    // Reading stops where the decimal form ends: "0X10" gives its leading 0, and "3E" gives 3
    // because no exponent digits follow. A number past the range of a double gives 0, not
    // infinity. EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign of zero is not checked.
    double value;
  } cases[] = {{"0X10", 0.0}, {" -0x1p4", -0.0}, {"INF", 0.0}, {"-infinity", 0.0}, {"NAN", 0.0}, {".5E1FT", 5.0},
    {"7.", 7.0}, {"3E", 3.0}, {"2e+x", 2.0}, {"+.", 0.0}, {"12e-1NM", 1.2}, {"1E999", 0.0}, {"-1e999FT", 0.0},
    {"1E308", 1e308}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(c.value, readNumber(c.text)) << c.text;
  // A height whose metres are past the range of a double is no height, as a decimal past it is: hundreds
  // of feet from about 5.9E306 up.
  const struct
  {
    const char* altitude;
    // 5.89E306 * 30.479999 is about 1.795E308, just below the greatest double of about 1.798E308;
    // 5.9E306 passes it.
    double metres;
  } heights[] = {{"ALTINF", 0.0}, {"ALT0X10", 0.0}, {"ALT1E999", 0.0}, {"ALT1E307", 0.0},
    {"ALT5.89E306", 5.89e306 * 30.479999}, {"ALT5.9E306", 0.0}};
  for (const auto& c : heights)
  {
    // The 9 shows that an unusable height is written as 0 while the call still succeeds.
    double lla[3] = {0.0, 0.0, 9.0};
    ASSERT_EQ(0, getPositionLLA(lla, "4012N7", "07000W7", c.altitude));
    EXPECT_DOUBLE_EQ(c.metres, lla[2]) << c.altitude;
  }
}

TEST(OTHUtilsTest, CountsTokensWithoutEmptyFields)
{
  const struct
  {
    const char* text;
    size_t count;
  } cases[] = {{"", 0}, {"////", 0}, {"POS/A//B", 3}, {"/A/", 1}, {"POS", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(c.count, tokenCount(c.text)) << c.text;
}

TEST(OTHUtilsTest, NamesMonthsWithinTheYear)
{
  // Months count from 0, and an index outside 0 to 11 is clamped to the nearer end.
  EXPECT_EQ("JAN", getMonth(-5));
  EXPECT_EQ("JAN", getMonth(0));
  EXPECT_EQ("MAY", getMonth(4));
  EXPECT_EQ("DEC", getMonth(11));
  EXPECT_EQ("DEC", getMonth(12));
}

TEST(OTHUtilsTest, WritesDateTimeGroupsFromSeconds)
{
  const struct
  {
    double seconds;
    int year;
    const char* group;
    const char* month;
    // Day offset 60 is 1 March in 2024 (31 + 29 days before it) but 2 March in 2023. Result 1
    // marks a count or year out of range.
    int result;
  } cases[] = {
    {0.0, 2024, "010000Z", "JAN", 0},
    {86399.9, 2024, "012359Z", "JAN", 0},
    {60 * 86400.0 + 12 * 3600.0 + 30 * 60.0, 2024, "011230Z", "MAR", 0},  // 2024 is a leap year
    {60 * 86400.0, 2023, "020000Z", "MAR", 0},
    {366 * 86400.0, 2024, "010000Z", "JAN", 0},  // carried into the following year
    {-1.0, 2024, "010000Z", "JAN", 1},
    {3.2e10, 2024, "010000Z", "JAN", 1},
    {100.0, 1800, "010000Z", "JAN", 1},
  };
  kelTest::NotifyCapture notices;
  for (const auto& c : cases)
  {
    // The placeholders show that a refused time still writes both texts, as the first minute of
    // January.
    std::string group = "x";
    std::string month = "y";
    EXPECT_EQ(c.result, setDateTimeGroup(c.seconds, c.year, group, month)) << c.seconds;
    EXPECT_EQ(c.group, group) << c.seconds;
    EXPECT_EQ(c.month, month) << c.seconds;
  }
  std::string group;
  std::string month;
  setChecksummedDateTimeGroup(5 * 86400.0 + 12 * 3600.0 + 30 * 60.0, 2024, group, month);
  EXPECT_EQ("061230Z2", group);
  // The fallback group gets its check digit too, so it reads back as a valid field.
  setChecksummedDateTimeGroup(-1.0, 2024, group, month);
  EXPECT_EQ("010000Z1", group);
}

TEST(OTHUtilsTest, ChecksumsAddTheDigits)
{
  EXPECT_EQ(7, calcChecksum("4012N"));
  EXPECT_EQ(2, calcChecksum("061230Z"));
  EXPECT_EQ(5, calcChecksum("5NM"));
  EXPECT_EQ(0, calcChecksum("ABC"));
  EXPECT_EQ(0, calcChecksum(""));
  // Signs, points, blanks and slashes add nothing: 1+9 = 10 leaves 0.
  EXPECT_EQ(0, calcChecksum("+-. /19"));

  const struct
  {
    const char* field;
    // The last character has to be the check digit of what stands before it. "0" holds because an
    // empty body sums to 0, and "4012N" fails because it ends in a letter.
    bool valid;
  } cases[] = {{"061230Z2", true}, {"061230Z3", false}, {"4012N7", true}, {"4012N", false}, {"", false},
    {"0", true}, {"1", false}, {"11", true}, {"12", false}};
  for (const auto& c : cases)
    EXPECT_EQ(c.valid, verifyChecksummedField(c.field)) << c.field;
}

TEST(OTHUtilsTest, ReadsDateTimeGroupsInTheCurrentYear)
{
  kelTest::ScopedSystemTime clock(MARCH_2024);
  for (const char* month : {"JAN", "jan", "Jan"})
  {
    DateTime time(2000, 1, 1, 0.0, 0.0, false);
    ASSERT_EQ(0, getTime("061230Z2", month, time)) << month;
    EXPECT_EQ(2024, time.year());
    EXPECT_EQ(1u, time.month());
    EXPECT_EQ(6u, time.day());
    EXPECT_DOUBLE_EQ(12 * 3600.0 + 30 * 60.0, time.secondsOfDay());
  }
  // Any seventh character stands in for the Z; the month is never moved back into last year.
  DateTime time(2000, 1, 1, 0.0, 0.0, false);
  // With the clock in March 2024, DEC lies ahead and still gets the year 2024.
  ASSERT_EQ(0, getTime("061230X2", "DEC", time));
  EXPECT_EQ(2024, time.year());
  EXPECT_EQ(12u, time.month());
  // An hour above 23 carries into the next day.
  ASSERT_EQ(0, getTime("062530Z6", "JAN", time));
  // Hour 25 of day 6 is 01:30 on day 7. The check digit is 6 because 0+6+2+5+3+0 = 16.
  EXPECT_EQ(7u, time.day());
  EXPECT_DOUBLE_EQ(3600.0 + 30 * 60.0, time.secondsOfDay());
}

TEST(OTHUtilsTest, RefusesUnreadableDateTimeGroups)
{
  kelTest::ScopedSystemTime clock(MARCH_2024);
  const struct
  {
    const char* group;
    const char* month;
    // The codes follow the order of the checks: 1 for the length of the texts, 2 for the check
    // digit, 3 for the values. The last three groups carry right check digits (a minus sign adds
    // nothing, so 06-130 sums to 10) and get as far as the value check.
    int result;
  } cases[] = {
    {"061230Z", "JAN", 1}, {"061230Z2", "JANUARY", 1}, {"061230Z2", "JA", 1}, {"061230Z3", "JAN", 2},
    {"001230Z6", "JAN", 3},   // day 0
    {"06-130Z0", "JAN", 3},   // negative hour
    {"0612-1Z0", "JAN", 3},   // negative minute
  };
  for (const auto& c : cases)
  {
    DateTime time(2000, 1, 1, 0.0, 0.0, false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.result, getTime(c.group, c.month, time)) << c.group;
    // Values refused by a plain range check stay silent, unlike the nonexistent dates of the next
    // test.
    EXPECT_EQ("", testing::internal::GetCapturedStderr()) << c.group;
    EXPECT_EQ(2000, time.year()) << c.group;
  }
}

TEST(OTHUtilsTest, ReportsDatesThatDoNotExist)
{
  kelTest::ScopedSystemTime clock(MARCH_2024);
  // The caught exceptions' own notices go here, not to the standard error stream.
  kelTest::NotifyCapture notices;
  DateTime time(2000, 1, 1, 0.0, 0.0, false);
  testing::internal::CaptureStderr();
  EXPECT_EQ(3, getTime("311230Z0", "FEB", time));
  EXPECT_EQ("Caught time exception while processing time from OTHPosition: kelCore::checkValidDMY, Invalid Date\n"
            "   MD=FEB  TIME=311230Z0\n",
    testing::internal::GetCapturedStderr());
  testing::internal::CaptureStderr();
  EXPECT_EQ(3, getTime("061230Z2", "XYZ", time));
  EXPECT_EQ("Caught time exception while processing time from OTHPosition: Unrecognized month string.\n"
            "   MD=XYZ  TIME=061230Z2\n",
    testing::internal::GetCapturedStderr());
  // Neither failure has touched the caller's time.
  EXPECT_EQ(2000, time.year());
}

TEST(OTHUtilsTest, DecodesLatitudeLongitudeAndAltitude)
{
  const double degree = kelCore::DEG2RAD;
  const struct
  {
    const char* latitude;
    const char* longitude;
    const char* altitude;
    // "0700015W3" splits into 070 degrees, 00 minutes and 15 seconds. ALT counts hundreds of feet
    // upwards; a number without ALT counts feet downwards, with or without FT. Letters in place of
    // degrees read as 0 and are no error.
    double lla[3];
  } cases[] = {
    {"4012N7", "07000W7", "", {40.2 * degree, -70.0 * degree, 0.0}},
    {"401230N0", "0700015W3", "ALT350", {(40 + 12 / 60.0 + 30 / 3600.0) * degree,
                                           -(70 + 15 / 3600.0) * degree, 10667.99965}},
    {"4012S7", "07000E7", "150FT", {-40.2 * degree, 70.0 * degree, -45.7199985}},
    {"40127", "070007", "ALT", {40.2 * degree, -70.0 * degree, 0.0}},  // no hemisphere letters: north and west
    {"ZZ00N0", "07000W7", "150", {0.0, -70.0 * degree, -45.7199985}},
  };
  for (const auto& c : cases)
  {
    double lla[3] = {9.0, 9.0, 9.0};
    ASSERT_EQ(0, getPositionLLA(lla, c.latitude, c.longitude, c.altitude)) << c.latitude;
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(c.lla[i], lla[i], 1e-9) << c.latitude << " " << i;
  }
  double lla[3] = {9.0, 9.0, 9.0};
  EXPECT_EQ(1, getPositionLLA(nullptr, "4012N7", "07000W7", ""));
  EXPECT_EQ(2, getPositionLLA(lla, "", "07000W7", ""));
  EXPECT_EQ(2, getPositionLLA(lla, "4012N7", "", ""));
  EXPECT_EQ(3, getPositionLLA(lla, "4012N8", "07000W7", ""));
  EXPECT_EQ(3, getPositionLLA(lla, "4012N7", "07000W", ""));
  // The failing calls above wrote nothing, not even the part that was readable.
  EXPECT_EQ(9.0, lla[0]);
}

TEST(OTHUtilsTest, ReadsAxisLengthsInTheirUnits)
{
  const struct
  {
    const char* axis;
    bool nauticalMilesOnly;
    // Negative results are codes: -1 for a length out of bounds, -2 for a wrong check digit, -3
    // for a unit other than NM where NM is demanded, -4 for an unknown unit. A closing digit is
    // taken as the check digit, so "12" fails with -2 (1 is not 2), while "11" passes that check
    // and fails for want of a unit.
    double metres;
  } cases[] = {
    {"5NM", true, 9260.0}, {"5NM", false, 9260.0}, {"5NM5", true, 9260.0}, {"5NM6", true, -2.0},
    {"5KM", true, -3.0}, {"5KM", false, 5000.0}, {"5M", false, 5.0}, {"5FT", false, 5 * 0.30479999},
    {"5KY", false, 4571.99999305}, {"5YD", false, 5 * 0.91439997}, {"5XX", false, -4.0},
    {"12", true, -2.0}, {"12", false, -2.0}, {"11", true, -3.0}, {"11", false, -4.0},
    {"5", false, -1.0}, {"123456NM1", false, 123456 * 1852.0}, {"12345678NM", false, -1.0},
    // Metres past the range of a double read 0, as a decimal past it does.
    {"9.7E304NM", true, 9.7e304 * 1852.0}, {"9.8E304NM", true, 0.0}, {"1E306NM", false, 0.0}, {"1E306KY", false, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(c.metres, getAxisM(c.axis, c.nauticalMilesOnly)) << c.axis << " " << c.nauticalMilesOnly;
}

TEST(OTHUtilsTest, ReadsMajorAxisBearings)
{
  EXPECT_DOUBLE_EQ(0.7853981633974483, getMajorAxisBearing("045T"));
  EXPECT_DOUBLE_EQ(0.7853981633974483, getMajorAxisBearing("045T9"));
  EXPECT_DOUBLE_EQ(-1.0, getMajorAxisBearing("45T"));
  EXPECT_DOUBLE_EQ(-1.0, getMajorAxisBearing("0450.0T"));
  EXPECT_DOUBLE_EQ(-2.0, getMajorAxisBearing("0450"));
  // The angle is not range-checked or wrapped; 400 degrees comes back as it stands.
  EXPECT_DOUBLE_EQ(400 * kelCore::DEG2RAD, getMajorAxisBearing("400T"));
}

/// The lines of a folded text, each without its "\n"; fails when the text does not end in "\n".
std::vector<std::string> linesOf(const std::string& folded)
{
  EXPECT_FALSE(folded.empty());
  // Text behind the last newline would be missing from the result, so this check makes sure that
  // nothing is lost unseen.
  EXPECT_EQ('\n', folded.back());
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = folded.find('\n'); end != std::string::npos; end = folded.find('\n', start))
  {
    lines.push_back(folded.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(OTHUtilsTest, FoldsSetsIntoNetworkLines)
{
  EXPECT_EQ("\n", formatMessageForNetwork(""));
  // 4 + 64 = 68 characters is the longest text that stays on one line.
  const std::string short68 = "POS/" + std::string(64, 'A');
  EXPECT_EQ(short68 + "\n", formatMessageForNetwork(short68));

  // 69 characters, the last "/" within reach at position 60.
  const std::string text69 = std::string(60, 'A') + "/" + std::string(8, 'B');
  EXPECT_EQ(std::string(60, 'A') + "\n/" + std::string(8, 'B') + "\n", formatMessageForNetwork(text69));

  // A run of "/" is not split: the line breaks before its first "/".
  const std::string run = std::string(58, 'A') + "///" + std::string(20, 'B');
  EXPECT_EQ(std::string(58, 'A') + "\n///" + std::string(20, 'B') + "\n", formatMessageForNetwork(run));

  std::string longText = "XPOS";
  for (int i = 0; i < 40; ++i)
    longText += "/F" + std::to_string(i);
  // More than twice 68 characters forces at least three lines, so a middle line is tested too.
  ASSERT_GT(longText.size(), 136u);
  const std::vector<std::string> lines = linesOf(formatMessageForNetwork(longText));
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i)
  {
    EXPECT_LE(lines[i].size(), 68u);
    if (i > 0)
    {
      // The file reader joins a line that starts with "/" to the set before it, so a folded line
      // has to begin with one.
      EXPECT_EQ('/', lines[i][0]);
    }
    joined += lines[i];
  }
  // Folding may add newlines but must not lose or repeat a character.
  EXPECT_EQ(longText, joined);
}

TEST(OTHUtilsTest, KeepsTextThatCannotBeBrokenWithinALine)
{
  // No "/" within 68 characters: the line runs on to the next "/".
  const std::string unbroken = std::string(80, 'A') + "/B";
  EXPECT_EQ(std::string(80, 'A') + "\n/B\n", formatMessageForNetwork(unbroken));
  const std::string noSlash(100, 'A');
  EXPECT_EQ(noSlash + "\n", formatMessageForNetwork(noSlash));
  // A run of "/" from the start of the rest within the first 68 characters.
  const std::string leadingRun = std::string(70, '/') + "A/B";
  // Breaking before the leading run would give an empty line, so the line goes on to the next "/"
  // after it.
  EXPECT_EQ(std::string(70, '/') + "A\n/B\n", formatMessageForNetwork(leadingRun));
}

TEST(OTHUtilsTest, ReadsAndWritesNumbersWhateverTheLocale)
{
  // German writes a decimal comma; a reader that followed the locale would stop at the point and
  // give 19.
  kelTest::ScopedLocale locale("de_DE.UTF-8");
  if (!locale.active())
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  EXPECT_DOUBLE_EQ(19.4, readNumber("19.4K"));
  EXPECT_EQ("19.4K", formatField(32, "%0.1fK", 19.44));
  // The size includes the terminating null, so 4 leaves room for three characters.
  EXPECT_EQ("ABC", formatField(4, "%s", "ABCDEF"));
}

}
