/*
 * Checks how the contact, remarks and expanded radar sets are read from a line and written back.
 * Each test gives unpack a set line, where 0 means accepted and 1 refused, then looks at the
 * members or at the text packToString builds from them. Members or outputs are filled beforehand
 * where a test must show that a call left them alone.
 */
#include <gtest/gtest.h>

#include <string>
#include "plugins/filereader/oth/OTHContact.h"
#include "plugins/filereader/oth/OTHExpandedRadarData.h"
#include "plugins/filereader/oth/OTHRemarks.h"
#include "plugins/filereader/support/DateTime.h"
#include "testing/ScopedSystemTime.h"

namespace
{

using namespace OthLib;

TEST(OTHContactTest, ReadsElevenFieldsOrMore)
{
  OTHContact contact;
  ASSERT_EQ(0, contact.unpack("CTC/T001/CALL/F3/SHIP/F5/F6/F7/SC1/F9/F10/FRIEND"));
  EXPECT_EQ("T001", contact.contactId);
  EXPECT_EQ("CALL", contact.callSign);
  EXPECT_EQ("SHIP", contact.contactType);
  EXPECT_EQ("SC1", contact.sconum);
  EXPECT_EQ("FRIEND", contact.forceCode);
  EXPECT_EQ("", contact.trackType);

  // The empty twelfth field leaves its member as it was but still takes up its place, so "13"
  // lands in trackType. Fields 21 and 22 are past the last one kept and are ignored.
  OTHContact full;
  full.field12 = "KEPT";
  ASSERT_EQ(0, full.unpack("CTC/A/B//D/5/6/7/8/9/10/11//13/14/15/16/17/18/19/20/21/22"));
  EXPECT_EQ("", full.field3);
  EXPECT_EQ("KEPT", full.field12);
  EXPECT_EQ("13", full.trackType);
  EXPECT_EQ("17", full.field17);
  EXPECT_EQ("20", full.field20);

  // The slash after the eleventh field leaves nothing to read, which ends the set as accepted and
  // does not clear field12.
  OTHContact trailing;
  trailing.field12 = "KEPT";
  EXPECT_EQ(0, trailing.unpack("CTC/A/B/3/4/5/6/7/8/9/10/11/"));
  EXPECT_EQ("KEPT", trailing.field12);
}

TEST(OTHContactTest, RefusesContactsWithoutTheRequiredFields)
{
  // The refusals cover ten fields with and without a closing slash, an empty first or second
  // field, another identifier, and the right identifier in lower case.
  for (const char* line : {"", "CTC", "CTC/", "CTC/A/B/3/4/5/6/7/8/9/10", "CTC/A/B/3/4/5/6/7/8/9/10/",
         "CTC//B/3/4/5/6/7/8/9/10/11", "CTC/A//3/4/5/6/7/8/9/10/11", "CTX/A/B/3/4/5/6/7/8/9/10/11",
         "ctc/A/B/3/4/5/6/7/8/9/10/11"})
  {
    OTHContact contact;
    EXPECT_EQ(1, contact.unpack(line)) << line;
  }
}

TEST(OTHContactTest, WritesTwentyFields)
{
  // A slash precedes each of the twenty fields even when it is empty. After eleven fields are
  // read, the other nine therefore show up as nine closing slashes.
  EXPECT_EQ("CTC" + std::string(20, '/') + "\n", OTHContact().packToString());
  OTHContact contact;
  contact.unpack("CTC/A/B/3/4/5/6/7/8/9/10/11");
  EXPECT_EQ("CTC/A/B/3/4/5/6/7/8/9/10/11/////////\n", contact.packToString());
}

TEST(OTHRemarksTest, ReadsTheTypeAndTheRestOfTheLine)
{
  // Slashes after the type belong to the remark text, so it is not cut into further fields.
  OTHRemarks remark;
  ASSERT_EQ(0, remark.unpack("RMKS/AIS/123456789/SEA STAR"));
  EXPECT_EQ("AIS", remark.remarkType);
  EXPECT_EQ("123456789/SEA STAR", remark.remarkText);
  EXPECT_EQ("RMKS/AIS/123456789/SEA STAR\n", remark.packToString());

  // With no remark text the second slash is left out on writing, unlike the fixed number of
  // slashes in a contact.
  OTHRemarks typeOnly;
  ASSERT_EQ(0, typeOnly.unpack("RMKS/NOTE"));
  EXPECT_EQ("", typeOnly.remarkText);
  EXPECT_EQ("RMKS/NOTE\n", typeOnly.packToString());

  // "RMKS/NOTE/" is 10 characters, so 54 more reach 64, the longest line accepted; one more is
  // refused.
  const std::string longest = "RMKS/NOTE/" + std::string(54, 'X');
  ASSERT_EQ(64u, longest.size());
  EXPECT_EQ(0, OTHRemarks().unpack(longest));
  EXPECT_EQ(1, OTHRemarks().unpack(longest + "X"));
  for (const char* line : {"", "RMKS", "RMKS/", "RMKX/AIS", "rmks/AIS"})
    EXPECT_EQ(1, OTHRemarks().unpack(line)) << line;
}

TEST(OTHRemarksTest, TakesTheMmsiOfAnAisRemark)
{
  // The number is the text before the first slash, trimmed, and must be nine characters long; they
  // need not be digits, as ABCDEFGHI shows. The type must be exactly "AIS", case included.
  const struct
  {
    const char* type;
    const char* text;
    int result;
    const char* mmsi;
  } cases[] = {
    {"AIS", "123456789/SEA STAR", 0, "123456789"},
    {"AIS", " 123456789 ", 0, "123456789"},
    {"AIS", "ABCDEFGHI", 0, "ABCDEFGHI"},
    {"AIS", "12345678/X", 1, "unchanged"},
    {"AIS", "1234567890", 1, "unchanged"},
    {"ais", "123456789", 1, "unchanged"},
    {"AIS", "", 1, "unchanged"},
    {"", "123456789", 1, "unchanged"},
  };
  for (const auto& c : cases)
  {
    OTHRemarks remark;
    remark.remarkType = c.type;
    remark.remarkText = c.text;
    std::string mmsi = "unchanged";
    EXPECT_EQ(c.result, remark.getAisMmsi(mmsi)) << c.type << " " << c.text;
    EXPECT_EQ(c.mmsi, mmsi) << c.type << " " << c.text;
  }
}

TEST(OTHExpandedRadarDataTest, ReadsFieldsThatFitTheirWidths)
{
  // A field too wide for its member is skipped without refusing the set: field4 stays empty, the
  // fields after it keep their places, and text after the tenth is ignored.
  OTHExpandedRadarData radar;
  ASSERT_EQ(0, radar.unpack("RADB/061230Z2/JAN/ABCDE/0123456789ABCDEF/5/6/7/8/9/10/EXTRA"));
  EXPECT_EQ("061230Z2", radar.time);
  EXPECT_EQ("JAN", radar.month);
  EXPECT_EQ("ABCDE", radar.field3);
  EXPECT_EQ("", radar.field4);  // 16 characters
  EXPECT_EQ("5", radar.field5);
  EXPECT_EQ("10", radar.field10);

  // An empty field3 is no ground for refusal when a later field holds data.
  OTHExpandedRadarData skipped;
  ASSERT_EQ(0, skipped.unpack("RADB/061230Z2/JAN//F4/5/ABCDEFGHIJKL/7"));
  EXPECT_EQ("F4", skipped.field4);
  EXPECT_EQ("", skipped.field6);  // 12 characters
  EXPECT_EQ("7", skipped.field7);

  // Widths count characters, not bytes.
  OTHExpandedRadarData wide;
  // Five characters of two bytes each fit where ABCDE does, although they take ten bytes.
  ASSERT_EQ(0, wide.unpack("RADB/061230Z2/JAN/\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));
  EXPECT_EQ("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", wide.field3);

  EXPECT_EQ("RADB/061230Z2/JAN/ABCDE//5/6/7/8/9/10\n", radar.packToString());
}

TEST(OTHExpandedRadarDataTest, RefusesBadTimesAndMissingData)
{
  // The time must be eight characters and the month three, and at least one data field must be
  // usable. Neither four characters in field3 nor sixteen in field4 count as data, so the line
  // holding just those two is refused.
  for (const char* line : {"", "RADB", "RADB/061230Z/JAN/ABCDE", "RADB/061230Z22/JAN/ABCDE", "RADB/061230Z2/JANU/ABCDE",
         "RADB/061230Z2/JAN", "RADB/061230Z2/JAN/", "RADB/061230Z2/JAN//", "RADB/061230Z2/JAN/ABCD/0123456789ABCDEF",
         "RADX/061230Z2/JAN/ABCDE"})
    EXPECT_EQ(1, OTHExpandedRadarData().unpack(line)) << line;
}

TEST(OTHExpandedRadarDataTest, TellsTheTimeOfItsDateTimeGroup)
{
  // The group and month carry no year, so it comes from the clock, which is fixed here to make
  // 2024 the expected answer.
  kelTest::ScopedSystemTime clock(1709251200.0);  // March 2024
  OTHExpandedRadarData radar;
  radar.unpack("RADB/061230Z2/JAN/ABCDE");
  DateTime time(2000, 1, 1, 0.0, 0.0, false);
  ASSERT_EQ(0, radar.getTime(time));
  EXPECT_EQ(2024, time.year());
  EXPECT_EQ(6u, time.day());
  // The digits of 061230 sum to 12, so the check digit must be 2; a 3 gives the code for a wrong
  // one.
  radar.time = "061230Z3";
  EXPECT_EQ(2, radar.getTime(time));
}

}
