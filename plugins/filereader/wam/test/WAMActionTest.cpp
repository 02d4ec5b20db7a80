/*
 * Parses ACTION lines built in memory and checks how each kind of field is stored: texts, numbers,
 * flags, times and positions. The helper supplies a complete dated line, and a test states just
 * the fields it is about. The last test gives fields their own numbers as texts, so a value found
 * in the wrong member names the field it came from.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/wam/WAMAction.h"
#include "plugins/filereader/wam/test/WamTestSupport.h"
#include "testing/StreamCapture.h"

using wamTest::line;
using WAMLib::WAMAction;

namespace
{

/// An ACTION line of 148 fields dated 2020-12-31 00:00:10.
std::vector<std::string> actionLine(std::map<size_t, std::string> values = {}, size_t count = 148)
{
  // Insert leaves existing keys alone, so a date or time passed by a test wins over these
  // defaults.
  values.insert({{1, "20201231"}, {2, "000010"}, {3, ""}});
  return line("ACTION", count, values);
}

}

TEST(WAMActionTest, LineOfFewerThan148FieldsIsRefused)
{
  WAMAction action;
  EXPECT_EQ(3, action.getDataType());
  {
    kelTest::StreamCapture capture;
    EXPECT_EQ(1, action.parseLine(actionLine({}, 147)));
    EXPECT_EQ("\nError parsing ACTION, expected 148 tokens, received 147\n", capture.text());
  }

  WAMAction longer;
  // Field 147 is the last of the 148 tokens. A stray quote in it does no harm, and the object that
  // refused a line before can parse again.
  EXPECT_EQ(0, action.parseLine(actionLine({{147, "anything \" at all"}})));
  EXPECT_EQ(0, longer.parseLine(actionLine({}, 160)));
}

TEST(WAMActionTest, TextsLoseTheirQuotesButKeepTheirBlanks)
{
  WAMAction quoted, blank;
  EXPECT_EQ(0, quoted.parseLine(actionLine({{5, "\"LTS\""}, {6, "0042"}, {13, "\"value\""}, {41, " label "}})));
  EXPECT_EQ("LTS", quoted.trackSource);
  EXPECT_EQ("LTS_0042", quoted.unitTrackID());
  EXPECT_EQ("value", quoted.dataValue);
  EXPECT_EQ(" label ", quoted.dataLabel);
  EXPECT_EQ(0, blank.parseLine(actionLine({{5, " LTS"}, {6, "0042"}})));
  // The blank stays in the id, which makes it differ from LTS_0042.
  EXPECT_EQ(" LTS_0042", blank.unitTrackID());
  WAMAction empty;
  EXPECT_EQ(0, empty.parseLine(actionLine()));
  // The underscore is joined even between two empty texts.
  EXPECT_EQ("_", empty.unitTrackID());
}

TEST(WAMActionTest, NumbersAndFlagsAreReadFromTheRawField)
{
  // Unlike texts, numbers keep their quotes, and a leading quote ends the reading at once: "12.5"
  // in quotes gives 0. Leading blanks are skipped, trailing letters are ignored, and -3.9 is cut
  // to -3, not rounded to -4.
  const struct
  {
    std::map<size_t, std::string> values;
    double field18;
    bool field40;
    int field29;
  } cases[] = {
    {{{18, "12.5"}, {40, "1"}, {29, "7"}}, 12.5, true, 7},
    {{{18, "\"12.5\""}, {40, "\"1\""}, {29, "\"7\""}}, 0.0, false, 0},
    {{{18, " 12.5x"}, {40, "0"}, {29, "-3.9"}}, 12.5, false, -3},
    {{{40, ""}}, 0.0, false, 0},
  };
  for (const auto& c : cases)
  {
    WAMAction action;
    EXPECT_EQ(0, action.parseLine(actionLine(c.values)));
    EXPECT_EQ(c.field18, action.field18);
    EXPECT_EQ(c.field40, action.field40);
    EXPECT_EQ(c.field29, action.field29);
  }
}

TEST(WAMActionTest, TimesAndPositionsUseTheYearOfTheFirstDate)
{
  WAMAction action;
  EXPECT_EQ(0, action.parseLine(actionLine({{14, "3530.5"}, {15, "\"S\""}, {16, "12000"}, {17, "W"}, {42, "0100"},
    {43, "N"}, {44, "00200"}, {45, "E"}, {67, "20210101"}, {68, "000000"}, {96, "\"20201231\""}, {97, "010000"},
    {98, "500"}, {146, "12"}})));
  EXPECT_EQ(2020, action.year);
  // 31 December is day 366 of 2020, so 365 full days lie before it, plus the 10 seconds of the
  // default time.
  EXPECT_DOUBLE_EQ(365 * 86400.0 + 10.0, action.time);
  // 3530.5 is 35 degrees and 30.5 minutes; south makes it negative, and the quotes around the S do
  // not matter.
  EXPECT_DOUBLE_EQ(-(35.5 + 0.5 / 60.0), action.latitude14);
  EXPECT_DOUBLE_EQ(-120.0, action.longitude16);
  EXPECT_DOUBLE_EQ(1.0, action.latitude42);
  EXPECT_DOUBLE_EQ(2.0, action.longitude44);
  // The date in field 67 is the first day of 2021 at midnight and gives 0 here, not the 366 days
  // since the start of 2020.
  EXPECT_EQ(0.0, action.time67);
  // 365 days, one hour, and 500 milliseconds from field 98.
  EXPECT_DOUBLE_EQ(365 * 86400.0 + 3600.5, action.time96);
  EXPECT_EQ(12, action.field146);
}

TEST(WAMActionTest, FieldsAreStoredByPositionAndKind)
{
  std::map<size_t, std::string> values;
  for (size_t i = 4; i <= 146; ++i)
    values[i] = std::to_string(i);
  WAMAction action;
  {
    // Numbers such as 67 stand where dates are expected, yet the line as a whole is still
    // accepted.
    kelTest::StreamCapture capture;
    EXPECT_EQ(0, action.parseLine(actionLine(values)));
  }
  EXPECT_EQ("4", action.field4);
  EXPECT_EQ("7", action.fields7to12[0]);
  // Field number minus the run's first field gives the index: 12 - 7 = 5. Checking the last
  // element shows that a run has its full length.
  EXPECT_EQ("12", action.fields7to12[5]);
  EXPECT_EQ(18.0, action.field18);
  EXPECT_EQ("19", action.field19);
  EXPECT_EQ(21.0, action.fields20to21[1]);
  EXPECT_EQ("22", action.field22);
  EXPECT_EQ(25.0, action.fields23to25[2]);
  EXPECT_EQ("28", action.fields26to28[2]);
  EXPECT_EQ(29, action.field29);
  EXPECT_EQ("39", action.fields30to39[9]);
  // The text 40 counts as true, so a flag is not limited to 1.
  EXPECT_TRUE(action.field40);
  EXPECT_EQ("41", action.dataLabel);
  EXPECT_EQ(46.0, action.field46);
  EXPECT_EQ("47", action.field47);
  EXPECT_EQ(49.0, action.fields48to49[1]);
  EXPECT_EQ("50", action.field50);
  EXPECT_EQ(51.0, action.fields51to63[0]);
  EXPECT_EQ(63.0, action.fields51to63[12]);
  EXPECT_EQ("65", action.fields64to65[1]);
  EXPECT_EQ(66.0, action.field66);
  EXPECT_EQ("70", action.field70);
  EXPECT_TRUE(action.field71);
  EXPECT_EQ("74", action.fields72to74[2]);
  EXPECT_EQ(76.0, action.fields75to76[1]);
  EXPECT_EQ("88", action.fields77to88[11]);
  EXPECT_EQ(93.0, action.fields89to93[4]);
  EXPECT_EQ("94", action.field94);
  EXPECT_EQ(95.0, action.field95);
  EXPECT_EQ(100.0, action.fields99to100[1]);
  EXPECT_EQ("105", action.fields101to105[4]);
  EXPECT_EQ(112.0, action.fields106to112[6]);
  EXPECT_EQ("115", action.fields113to115[2]);
  EXPECT_TRUE(action.fields116to121[5]);
  EXPECT_EQ("122", action.fields122to145[0]);
  EXPECT_EQ("145", action.fields122to145[23]);
  // The last stored field; one skipped or read twice before it would shift this value away from
  // 146.
  EXPECT_EQ(146, action.field146);
}
