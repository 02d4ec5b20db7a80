/*
 * Feeds split POINT lines to WAMPoint::parseLine and checks the members it fills. pointLine()
 * supplies a valid date, time and position, so a test names only the fields it is about, and the
 * field count decides which optional ones exist. The tests cover the minimum length, the defaults
 * for absent fields, the presence flags, the letter codes, the storage by position and the make-up
 * of positionText.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/wam/WAMPoint.h"
#include "plugins/filereader/wam/test/WamTestSupport.h"
#include "testing/StreamCapture.h"

using wamTest::line;
using WAMLib::WAMPoint;

namespace
{

/// A POINT line of `count` fields dated 2020-01-02 10:20:30.250 at 35 30.5 N, 120 W.
std::vector<std::string> pointLine(size_t count, std::map<size_t, std::string> values = {})
{
  const std::map<size_t, std::string> base = {
    {1, "20200102"}, {2, "102030"}, {3, "250"}, {4, "3530.5"}, {5, "N"}, {6, "12000"}, {7, "W"}};
  // insert() leaves keys that are already there, so the caller's values win over the base ones,
  // even an empty text given to blank out the date.
  values.insert(base.begin(), base.end());
  std::map<size_t, std::string> present;
  // Values at or beyond the count are left out, so the line never has more fields than asked for.
  // With a count of 9, a value for index 9 is dropped.
  for (const auto& value : values)
    if (value.first < count)
      present.insert(value);
  return line("POINT", count, present);
}

}

TEST(WAMPointTest, LineOfFewerThanEightFieldsIsRefused)
{
  WAMPoint point;
  EXPECT_EQ(2, point.getDataType());
  {
    kelTest::StreamCapture capture;
    EXPECT_EQ(1, point.parseLine(line("POINT", 7)));
    EXPECT_EQ("\nError parsing POINT, expected at least 8 tokens, received 7\n", capture.text());
  }
}

TEST(WAMPointTest, ShortestLineGivesTimeAndPositionOnly)
{
  WAMPoint point;
  {
    kelTest::StreamCapture capture;
    EXPECT_EQ(0, point.parseLine(pointLine(8)));
    EXPECT_EQ("", capture.text());
  }
  EXPECT_EQ(2020, point.year);
  // One full day for 2 January, then 10 * 3600 + 20 * 60 + 30 = 37230 seconds and 250
  // milliseconds.
  EXPECT_DOUBLE_EQ(86400.0 + 37230.0 + 0.25, point.time);
  // The date, time and millisecond fields joined as text, without conversion.
  EXPECT_EQ("20200102102030250", point.dateTime);
  EXPECT_DOUBLE_EQ(35.5 + 0.5 / 60.0, point.latitude);
  EXPECT_DOUBLE_EQ(-120.0, point.longitude);
  EXPECT_EQ("3530.5N12000W", point.positionText);
  EXPECT_EQ(0.0, point.altitude);
  EXPECT_EQ(0.0, point.course);
  EXPECT_EQ(0.0, point.speed);
  EXPECT_EQ(0.0, point.heading);
  EXPECT_FALSE(point.hasOrientation);
  EXPECT_FALSE(point.hasSpeed);
  // The fields behind these values lie beyond index 7, so an eight-field line must leave the
  // defaults in place.
  EXPECT_EQ(WAMLib::WAMCategory::Unknown, point.category);
  EXPECT_EQ(WAMLib::WAMFHN::Unknown, point.fhn);
  EXPECT_EQ(WAMLib::WAMThreat::NoThreat, point.threat);
  EXPECT_EQ(WAMLib::WAMColor::NoColor, point.color);
  EXPECT_EQ(WAMLib::WAMMode4::N, point.mode4);
}

TEST(WAMPointTest, MissingDateOrTimeOfDay)
{
  WAMPoint point;
  {
    kelTest::StreamCapture capture;
    EXPECT_EQ(0, point.parseLine(pointLine(8, {{1, ""}})));
    EXPECT_EQ("Unable to process time due to empty fields\n", capture.text());
  }
  // The year comes from the date field, so it is 0 without a date, but stays 2020 below where only
  // the time of day is missing.
  EXPECT_EQ(0, point.year);
  EXPECT_EQ(0.0, point.time);

  WAMPoint noTime;
  {
    kelTest::StreamCapture capture;
    EXPECT_EQ(0, noTime.parseLine(pointLine(8, {{1, "20200101"}, {2, ""}})));
    EXPECT_EQ("Unable to process time due to empty fields\n", capture.text());
  }
  EXPECT_EQ(2020, noTime.year);
  EXPECT_EQ(0.0, noTime.time);
}

TEST(WAMPointTest, CourseSpeedAndAttitude)
{
  // The flags depend on whether a field holds text, not on its value: a speed of "0" sets
  // hasSpeed, three blanks do not. Any one of course, pitch, heading or roll sets hasOrientation.
  // Heading takes the course, 45, unless field 39 gives its own, 50. In the last row the count of
  // 9 cuts off the course itself.
  const struct
  {
    std::map<size_t, std::string> values;
    size_t count;
    bool hasOrientation, hasSpeed;
    double course, speed, heading, pitch, roll;
  } cases[] = {
    {{{10, "   "}}, 11, false, false, 0, 0, 0, 0, 0},
    {{{10, "0"}}, 11, false, true, 0, 0, 0, 0, 0},
    {{{9, "45"}, {10, "350.5"}}, 11, true, true, 45, 350.5, 45, 0, 0},
    {{{9, "45"}}, 41, true, false, 45, 0, 45, 0, 0},
    {{{9, "45"}, {39, "50"}}, 41, true, false, 45, 0, 50, 0, 0},
    {{{38, "-2.5"}}, 41, true, false, 0, 0, 0, -2.5, 0},
    {{{40, "3"}}, 41, true, false, 0, 0, 0, 0, 3},
    {{{9, "45"}}, 9, false, false, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases)
  {
    WAMPoint point;
    EXPECT_EQ(0, point.parseLine(pointLine(c.count, c.values)));
    EXPECT_EQ(c.hasOrientation, point.hasOrientation) << c.count;
    EXPECT_EQ(c.hasSpeed, point.hasSpeed) << c.count;
    EXPECT_EQ(c.course, point.course);
    EXPECT_EQ(c.speed, point.speed);
    EXPECT_EQ(c.heading, point.heading);
    EXPECT_EQ(c.pitch, point.pitch);
    EXPECT_EQ(c.roll, point.roll);
  }
}

TEST(WAMPointTest, LettersMapToTheirValuesAndEveryOtherTextToTheDefault)
{
  // The numbers are the enumerators' underlying values. Matching depends on letter case, and each
  // field has its own default: 6 for field 17, 2 for 19, 4 for 22 and 23, and 0 for 30. Quotes and
  // blanks are stripped first, so the last row still matches V.
  const struct
  {
    size_t field;
    const char* text;
    int value;
  } cases[] = {
    {17, "A", 0}, {17, "S", 1}, {17, "U", 2}, {17, "L", 3}, {17, "C", 4}, {17, "O", 5}, {17, "a", 6}, {17, "", 6},
    {19, "F", 0}, {19, "H", 1}, {19, "Q", 2}, {19, "O", 3}, {19, "P", 4}, {19, "S", 5}, {19, "A", 6}, {19, "N", 7},
    {19, "X", 8}, {19, "f", 2},
    {22, "B", 0}, {22, "M", 1}, {22, "S", 2}, {22, "F", 3}, {22, "b", 4},
    {23, "O", 0}, {23, "P", 1}, {23, "W", 2}, {23, "B", 3}, {23, "", 4},
    {30, "", 0}, {30, "V", 1}, {30, "I", 2}, {30, "N", 3}, {30, "U", 4}, {30, "X", 5}, {30, "D", 6}, {30, "C", 7},
    {30, "v", 0}, {30, " \"V\" ", 1},
  };
  for (const auto& c : cases)
  {
    WAMPoint point;
    // 31 is the smallest count that includes index 30, the highest field in the table.
    EXPECT_EQ(0, point.parseLine(pointLine(31, {{c.field, c.text}})));
    const int values[] = {static_cast<int>(point.category), static_cast<int>(point.fhn),
      static_cast<int>(point.threat), static_cast<int>(point.color), static_cast<int>(point.mode4)};
    // Must keep the same order as values above, since the loop pairs the two arrays by index and
    // checks only the member that belongs to the field under test.
    const size_t fields[] = {17, 19, 22, 23, 30};
    for (size_t i = 0; i < 5; ++i)
    {
      if (fields[i] == c.field)
      {
        EXPECT_EQ(c.value, values[i]) << c.field << " '" << c.text << "'";
      }
    }
  }
  WAMPoint shortLine;
  // With 30 fields index 30 is absent, which gives the same value as an empty field there.
  EXPECT_EQ(0, shortLine.parseLine(pointLine(30)));
  EXPECT_EQ(WAMLib::WAMMode4::N, shortLine.mode4);
}

TEST(WAMPointTest, FieldsAreStoredByPosition)
{
  std::map<size_t, std::string> values;
  // Each field holds its own index, so a value stored from a neighbouring position shows up at
  // once. The blanks around it check that text members are stored stripped.
  for (size_t i = 8; i <= 57; ++i)
    values[i] = " " + std::to_string(i) + " ";
  WAMPoint point;
  EXPECT_EQ(0, point.parseLine(pointLine(58, values)));
  EXPECT_EQ(8.0, point.altitude);
  EXPECT_EQ(9.0, point.course);
  EXPECT_EQ(10.0, point.speed);
  EXPECT_EQ("11", point.field11);
  EXPECT_EQ(13.0, point.field13);
  EXPECT_EQ(14.0, point.field14);
  EXPECT_EQ("15", point.dataSource);
  EXPECT_EQ("18", point.raidSize);
  EXPECT_EQ("20", point.idMarker);
  EXPECT_EQ("21", point.idAmplification);
  EXPECT_EQ("25", point.stn);
  EXPECT_EQ("26", point.ltn);
  EXPECT_EQ("28", point.mode2);
  EXPECT_EQ("29", point.mode3);
  EXPECT_EQ("33", point.localTrackQuality);
  EXPECT_EQ("34", point.remoteTrackQuality);
  EXPECT_EQ("36", point.reportingUnit);
  EXPECT_EQ(38.0, point.pitch);
  EXPECT_EQ(39.0, point.heading);
  EXPECT_EQ(40.0, point.roll);
  EXPECT_EQ("42", point.originSource);
  // Element 0 holds field 43 and element 7 holds field 50, so the array index is the field index
  // less 43.
  EXPECT_EQ("43", point.fields43to50[0]);
  EXPECT_EQ("50", point.fields43to50[7]);
  EXPECT_EQ("51", point.otherTrackNumType);
  EXPECT_EQ("52", point.otherTrackNum);
  EXPECT_EQ("53", point.platform);
  EXPECT_EQ("54", point.activity);
  EXPECT_EQ("55", point.specificType);
  EXPECT_EQ("56", point.field56);
  // The position fields 4 to 7 are followed by altitude 8, course 9, pitch 38, heading 39 and roll
  // 40, joined without separators. The speed, 10, is absent.
  EXPECT_EQ("3530.5N12000W89383940", point.positionText);
}

TEST(WAMPointTest, PositionTextLeavesOutTheSpeed)
{
  // The second line differs from the first only in speed and the third only in roll, so each
  // comparison below tests a single field. 41 fields are needed to reach the roll at index 40.
  WAMPoint first, second, third;
  first.parseLine(pointLine(41, {{8, "100"}, {9, "45"}, {10, "300"}, {40, "1"}}));
  second.parseLine(pointLine(41, {{8, "100"}, {9, "45"}, {10, "310"}, {40, "1"}}));
  third.parseLine(pointLine(41, {{8, "100"}, {9, "45"}, {10, "300"}, {40, "2"}}));
  EXPECT_EQ(first.positionText, second.positionText);
  EXPECT_NE(first.positionText, third.positionText);
}
