/*
 * Checks the sets that open and close a message: how OTHMsgID and OTHEndData read their fields,
 * what they refuse and what they write. Unpacking fills the object in place, so a field that a
 * line leaves empty keeps its earlier value, and a refused line may leave some fields filled. The
 * message counter is tested alone and together with the month, because a change of month restarts
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include "plugins/filereader/oth/OTHEndData.h"
#include "plugins/filereader/oth/OTHMsgID.h"
#include "testing/NotifyCapture.h"

namespace
{

using OthLib::OTHEndData;
using OthLib::OTHMsgID;

const double DAY = 86400.0;

TEST(OTHMsgIDTest, ReadsTheIdentificationFields)
{
  OTHMsgID id;
  ASSERT_EQ(0, id.unpack("MSGID/XCTC/GOLD/0042/MAR"));
  EXPECT_EQ("XCTC", id.command);
  EXPECT_EQ("GOLD", id.messageType);
  EXPECT_EQ("0042", id.msn);
  EXPECT_EQ("MAR", id.month);
  // Reading stores the number only as text. The counter stays at 0, so a following incrementMSN
  // would give 0001 and not 0043.
  EXPECT_EQ(0, id.msnCounter);
  EXPECT_EQ("", id.optional1);

  // Blanks around the line are trimmed; field 6 empty keeps its value, an eighth field is ignored.
  OTHMsgID full;
  full.optional2 = "KEPT";
  ASSERT_EQ(0, full.unpack("  MSGID/C/T/0001/JAN/O5//O7/EIGHT  "));
  EXPECT_EQ("O5", full.optional1);
  EXPECT_EQ("KEPT", full.optional2);
  EXPECT_EQ("O7", full.optional3);
}

TEST(OTHMsgIDTest, RefusesIncompleteIdentifications)
{
  OTHMsgID withoutMonth;
  EXPECT_EQ(1, withoutMonth.unpack("MSGID/XCTC/GOLD/0042"));
  EXPECT_EQ("XCTC", withoutMonth.command);
  EXPECT_EQ("GOLD", withoutMonth.messageType);
  // Command and type were stored before the refusal, but the number was not, although the line
  // contains it.
  EXPECT_EQ("", withoutMonth.msn);

  // The lines cover missing and empty required fields as well as a blank or lower-case letters in
  // the set name, which has to match exactly.
  for (const char* line : {"", "MSGID", "MSGID/", "MSGID/XCTC//0042/MAR", "MSGID /XCTC/GOLD/0042/MAR",
         "msgid/XCTC/GOLD/0042/MAR", "MSGID/XCTC/GOLD/0042/", "MSGID/XCTC/GOLD/0042//X"})
  {
    OTHMsgID id;
    EXPECT_EQ(1, id.unpack(line)) << line;
  }
}

TEST(OTHMsgIDTest, WritesSevenFields)
{
  // Seven fields take seven slashes: the one after the name and six more.
  EXPECT_EQ("MSGID/" + std::string(6, '/') + "\n", OTHMsgID().packToString());
  OTHMsgID id;
  id.unpack("MSGID/XCTC/GOLD/0042/MAR/A");
  EXPECT_EQ("MSGID/XCTC/GOLD/0042/MAR/A//\n", id.packToString());
}

TEST(OTHMsgIDTest, CountsMessageNumbersFromOneTo9999)
{
  // The counter is raised and then written with four digits. After 9999 it returns to 1, as it
  // does from values outside the range: a negative one, or the largest 32-bit int, where adding 1
  // would overflow.
  const struct
  {
    int counter;
    int next;
    const char* msn;
  } cases[] = {{0, 1, "0001"}, {41, 42, "0042"}, {9998, 9999, "9999"}, {9999, 1, "0001"},
    {2147483647, 1, "0001"}, {-7, 1, "0001"}};
  for (const auto& c : cases)
  {
    OTHMsgID id;
    id.msnCounter = c.counter;
    id.incrementMSN();
    EXPECT_EQ(c.next, id.msnCounter) << c.counter;
    EXPECT_EQ(c.msn, id.msn) << c.counter;
  }
}

TEST(OTHMsgIDTest, RestartsTheCounterWhenTheMonthChanges)
{
  OTHMsgID id;
  id.month = "FEB";
  id.msnCounter = 17;
  id.msn = "0017";
  id.setMonth(60 * DAY, 2024);  // 1 March 2024
  EXPECT_EQ("MAR", id.month);
  EXPECT_EQ(1, id.msnCounter);
  // Only the counter is reset; the number already written stays until the next incrementMSN.
  EXPECT_EQ("0017", id.msn);
  id.msnCounter = 5;
  // Day 61 is still in March, so the counter keeps its 5 and the next number is 0006.
  id.setMonth(61 * DAY, 2024);
  EXPECT_EQ(5, id.msnCounter);
  id.incrementMSN();
  EXPECT_EQ("0006", id.msn);

  // Times that cannot be broken down give January and leave the counter.
  kelTest::NotifyCapture notices;
  // One time lies before the start of the year; the other is about 1014 years after the start of
  // 2024.
  for (const double seconds : {-1.0, 3.2e10})
  {
    OTHMsgID failed;
    failed.month = "MAR";
    failed.msnCounter = 8;
    failed.setMonth(seconds, 2024);
    EXPECT_EQ("JAN", failed.month);
    EXPECT_EQ(8, failed.msnCounter);
  }
  OTHMsgID early;
  early.setMonth(0.0, 1800);
  EXPECT_EQ("JAN", early.month);
}

TEST(OTHEndDataTest, ReadsTheEndOfData)
{
  // A result of 1 stands for an empty line and 2 for a different set name, where ENDATA does not
  // pass as ENDAT. An empty first field keeps UNCLASS, and a fourth field is ignored.
  const struct
  {
    const char* line;
    int result;
    const char* classification;
    const char* endData2;
    const char* endData3;
  } cases[] = {
    {"ENDAT", 0, "UNCLASS", "", ""},
    {" ENDAT ", 0, "UNCLASS", "", ""},
    {"ENDAT/SECRET", 0, "SECRET", "", ""},
    {"ENDAT//TWO", 0, "UNCLASS", "TWO", ""},
    {"ENDAT/A/B/C/D", 0, "A", "B", "C"},
    {"END", 2, "UNCLASS", "", ""},
    {"ENDATA/X", 2, "UNCLASS", "", ""},
    {"", 1, "UNCLASS", "", ""},
  };
  for (const auto& c : cases)
  {
    OTHEndData end;
    EXPECT_EQ(c.result, end.unpack(c.line)) << c.line;
    EXPECT_EQ(c.classification, end.classification) << c.line;
    EXPECT_EQ(c.endData2, end.endData2) << c.line;
    EXPECT_EQ(c.endData3, end.endData3) << c.line;
  }
}

TEST(OTHEndDataTest, WritesThreeFields)
{
  EXPECT_EQ("ENDAT/UNCLASS//\n", OTHEndData().packToString());
}

}
