/*
 * Checks how CSV token lines turn into event records. AddEVT picks an adder by the kind word and
 * the line format; each adder refuses short lines, fills the common part through _AddECP and
 * appends to the list of its kind. Tests either go through AddEVT or call an adder directly, which
 * bypasses the dispatch. The CSVRecordDates object given to the collector fixes the year from
 * which times count, so most cases build a fresh pair. The remaining tests cover XML section
 * extraction, time conversion and the text dump.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVEvt.h"
#include "plugins/filereader/csv/CSVRecordDates.h"
#include "plugins/filereader/csv/test/CsvLines.h"
#include "testing/ScopedLocale.h"
#include "testing/StreamCapture.h"

// Forwards to two CSVEvt members that tests do not call directly. It stands outside the unnamed
// namespace because a friend declaration in another file can only name a class with external
// linkage.
class CSVEvtTestAccess
{
public:
  static std::string extract(const CSVEvt& collector, const std::string& text, const std::string& tag)
  {
    return collector.extractXmlSection_(text, tag);
  }
  static double xmlTime(const CSVEvt& collector, const std::string& text) { return collector.convertXMLTime_(text); }
};

namespace
{

using kelCore::DEG2RAD;
using kelCore::PI;

using csvTest::pmrfEvent;
using csvTest::scoreEvent;

// Pins each token of the default SCORE line to its field. Angles are stored in radians, x and y
// are scaled by 0.91439997, the altitude in feet by 0.30479999 and the speed by 0.51444444.
TEST(CSVEvtTest, ReadsTheCommonPartOfAScoreLine)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  CommonEventPart common;
  collector._AddECP(scoreEvent("NOT", 22), &common, 1);
  EXPECT_EQ(2021, common.year);
  // The line is dated 2 January 01:02:03.5: one full day plus 3600 + 120 + 3.5 seconds.
  EXPECT_DOUBLE_EQ(86400.0 + 3723.5, common.time);
  EXPECT_EQ(UniqueID("LTS", 12), common.platform.id);
  EXPECT_DOUBLE_EQ(10 * DEG2RAD, common.platform.lat);
  EXPECT_DOUBLE_EQ(20 * DEG2RAD, common.platform.lon);
  EXPECT_DOUBLE_EQ(100 * 0.91439997, common.platform.xTp);
  EXPECT_DOUBLE_EQ(200 * 0.91439997, common.platform.yTp);
  EXPECT_DOUBLE_EQ(1000 * 0.30479999, common.platform.zTp);
  EXPECT_DOUBLE_EQ(90 * DEG2RAD, common.platform.course);
  EXPECT_DOUBLE_EQ(10 * 0.51444444, common.platform.speed);
  EXPECT_EQ("ALPHA", common.platform.callsign);
  EXPECT_EQ("S1", common.serialNum);
  EXPECT_EQ("NOT", common.type);
  EXPECT_EQ("M", common.mode);
  EXPECT_EQ(7, common.flag);
}

TEST(CSVEvtTest, TimeCountsFromTheStartOfTheFirstLinesYear)
{
  // The dates object is shared by all cases on purpose: the first line sets 2021 as the base year
  // for those that follow, so the order of the table matters.
  CSVRecordDates dates;
  CSVEvt collector(dates);
  const struct
  {
    const char* year;
    const char* month;
    const char* day;
    // 1 March comes after 31 + 28 = 59 days. The 2022 line counts on from 2021, giving 365 days,
    // and its record still reports the year 2021.
    double time;
  } cases[] = {{"2021", "1", "1", 3723.5}, {"2021", "1", "2", 90123.5}, {"2021", "3", "1", 59 * 86400.0 + 3723.5},
    {"2022", "1", "1", 365 * 86400.0 + 3723.5}};
  for (const auto& c : cases)
  {
    auto tokens = scoreEvent("NOT", 22);
    tokens[1] = c.year;
    tokens[2] = c.month;
    tokens[3] = c.day;
    CommonEventPart common;
    collector._AddECP(tokens, &common, 1);
    EXPECT_DOUBLE_EQ(c.time, common.time) << c.year << "/" << c.month << "/" << c.day;
    EXPECT_EQ(2021, common.year);
  }
}

TEST(CSVEvtTest, WrapsLatitudeAndLongitudeButNotTheCourse)
{
  const struct
  {
    const char* degrees;
    // Values beyond half a turn are shifted by 360 degrees: 190 becomes -170 and 540 becomes 180.
    // Both ends of the range stay as they are, so 180 and -180 keep their signs.
    double radians;
  } cases[] = {{"180", PI}, {"190", -170 * DEG2RAD}, {"-190", 170 * DEG2RAD}, {"360", 0.0}, {"540", PI}, {"-180", -PI},
    {"45", 45 * DEG2RAD}};
  CSVRecordDates dates;
  CSVEvt collector(dates);
  for (const auto& c : cases)
  {
    auto tokens = scoreEvent("NOT", 22);
    tokens[9] = c.degrees;
    tokens[10] = c.degrees;
    // The course is only converted to radians; 370 degrees must not come out as 10.
    tokens[14] = "370";
    CommonEventPart common;
    collector._AddECP(tokens, &common, 1);
    // A tolerance is used because the wrapping arithmetic may leave a rounding error that
    // EXPECT_DOUBLE_EQ would reject, above all around the expected 0 for 360 degrees.
    EXPECT_NEAR(c.radians, common.platform.lat, 1e-12) << c.degrees;
    EXPECT_NEAR(c.radians, common.platform.lon, 1e-12) << c.degrees;
    EXPECT_DOUBLE_EQ(370 * DEG2RAD, common.platform.course);
  }
}

TEST(CSVEvtTest, ReadsNumbersLeniently)
{
  auto tokens = scoreEvent("NOT", 22);
  // Leading blanks are skipped and reading stops at the first character that does not fit, so this
  // is 12. Text without a number gives 0 instead of an error, and the integer flag "-3.9" loses
  // its fraction and becomes -3.
  tokens[9] = "  12abc";
  tokens[10] = "east";
  tokens[20] = "-3.9";
  CSVRecordDates dates;
  CSVEvt collector(dates);
  CommonEventPart common;
  collector._AddECP(tokens, &common, 1);
  EXPECT_DOUBLE_EQ(12 * DEG2RAD, common.platform.lat);
  EXPECT_EQ(0.0, common.platform.lon);
  EXPECT_EQ(-3, common.flag);
}

TEST(CSVEvtTest, ReadsAndWritesNumbersWithADecimalPointUnderAnyLocale)
{
  // German number format uses a decimal comma. Code that followed the locale would read "10.5" as
  // 10 and write it back as "10,5"; both directions are checked here.
  kelTest::ScopedLocale locale("de_DE.UTF-8");
  // Without the installed locale the test would run under the usual decimal point and prove
  // nothing, hence the skip.
  if (!locale.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  auto tokens = scoreEvent("NOT", 22);
  tokens[9] = "10.5";
  tokens[21] = "x";
  CSVRecordDates dates;
  CSVEvt collector(dates);
  collector._AddNOT(tokens, 1);
  const NoteEvent& note = *collector.noteEvents.at(0);
  EXPECT_DOUBLE_EQ(10.5 * DEG2RAD, note.common.platform.lat);
  EXPECT_DOUBLE_EQ(86400.0 + 3723.5, note.common.time);
  EXPECT_EQ("EVT=NOT`ID=S1`CSO=ALPHA`CSOLAT=10.5`CSOLON=20`CSOALT=1000`NOT=x", CSVEvt::eventText(note));
}

// Format 2 has no position or motion to read, so those fields have to keep their zero defaults.
// The source is the fixed word PMRF and only the TID, 33, comes from the line.
TEST(CSVEvtTest, APmrfLineSetsOnlyItsIdentifierTimeKindCallSignAndSerial)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  CommonEventPart common;
  collector._AddECP(pmrfEvent("NOT", 22), &common, 2);
  EXPECT_EQ(UniqueID("PMRF", 33), common.platform.id);
  EXPECT_DOUBLE_EQ(90123.5, common.time);
  EXPECT_EQ("NOT", common.type);
  EXPECT_EQ("BRAVO", common.platform.callsign);
  EXPECT_EQ("P9", common.serialNum);
  EXPECT_EQ("", common.mode);
  EXPECT_EQ(0, common.flag);
  const PlatData& p = common.platform;
  for (const double value : {p.lat, p.lon, p.xTp, p.yTp, p.zTp, p.course, p.speed})
    EXPECT_EQ(0.0, value);
}

TEST(CSVEvtTest, ADateOutsideTheCalendarThrowsAndAddsNoRecord)
{
  // Each case replaces one token of 28 February 2021. Day 29 fails because 2021 is not a leap
  // year, 1899 is refused as a year, and an empty year is read as 0 and shows up as 0 in the
  // message.
  const struct
  {
    size_t token;
    const char* value;
    const char* message;
  } cases[] = {
    {2, "13", "The date 2021-13-28 (year, month, day) is not in the calendar."},
    {2, "0", "The date 2021-0-28 (year, month, day) is not in the calendar."},
    {3, "29", "The date 2021-2-29 (year, month, day) is not in the calendar."},
    {3, "0", "The date 2021-2-0 (year, month, day) is not in the calendar."},
    {1, "1899", "The date 1899-2-28 (year, month, day) is not in the calendar."},
    {1, "", "The date 0-2-28 (year, month, day) is not in the calendar."},
  };
  for (const auto& c : cases)
  {
    for (const char* kind : {"DEP", "NOT", "MIN", "FP", "GEO", "CPA", "DOP", "CON", "NTDS", "XML-ATK"})
    {
      // With 48 tokens, the length the contact adder needs, no kind is turned away for being
      // short, so the refusal can only come from the date.
      auto tokens = scoreEvent(kind, 48);
      tokens[2] = "2";
      tokens[3] = "28";
      tokens[c.token] = c.value;
      // An attack without an accepted display option would be filtered out, and its empty list
      // would then say nothing about the date.
      tokens[21] = "<dpyop>ASWFINAL</dpyop>";
      // A fresh dates object per line keeps one case from setting the base year of the next.
      CSVRecordDates dates;
      CSVEvt collector(dates);
      try
      {
        collector.AddEVT(tokens, 1);
        ADD_FAILURE() << "no exception for " << kind << " " << c.value;
      }
      catch (const CSVRecordDates::Refused& refused)
      {
        EXPECT_STREQ(c.message, refused.what());
      }
      // The exception must leave before the record is appended, so a caller that catches it finds
      // no half-filled event in any of the ten lists.
      EXPECT_TRUE(collector.deploymentEvents.empty() && collector.noteEvents.empty() &&
        collector.minexEvents.empty() && collector.fixedPointEvents.empty() && collector.geometryEvents.empty() &&
        collector.cpaEvents.empty() && collector.dopplerEvents.empty() && collector.contactEvents.empty() &&
        collector.ntdsEvents.empty() && collector.attackEvents.empty())
        << kind;
    }
  }
}

/// The number of records of every list, in member order.
std::vector<size_t> listSizes(const CSVEvt& c)
{
  // The size rows of the dispatch table rely on this order; a list moved here changes the meaning
  // of every row.
  return {c.deploymentEvents.size(), c.dopplerEvents.size(), c.cpaEvents.size(), c.noteEvents.size(),
    c.contactEvents.size(), c.ntdsEvents.size(), c.attackEvents.size(), c.minexEvents.size(),
    c.geometryEvents.size(), c.fixedPointEvents.size()};
}

TEST(CSVEvtTest, DispatchesByTheExactKindWord)
{
  // Words that match no kind, such as "dep" in lower case or an empty one, are treated as contacts
  // and therefore need 48 tokens; "XYZ" with 47 adds nothing. The ATK line is long enough but
  // carries no display option, so it is filtered out. Format 0 is ignored.
  const struct
  {
    std::vector<std::string> tokens;
    int dataFormat;
    std::vector<size_t> sizes;
  } cases[] = {
    {scoreEvent("DEP", 31), 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("BUOY", 31), 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("DOP", 43), 1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("CPA", 44), 1, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("NOT", 22), 1, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("CON", 48), 1, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {scoreEvent("dep", 48), 1, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {scoreEvent("", 48), 1, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {scoreEvent("XYZ", 47), 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("NTDS", 22), 1, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {scoreEvent("XML-NTDS", 22), 1, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {scoreEvent("ATK", 48), 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("MIN", 21), 1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {scoreEvent("GEO", 21), 1, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {scoreEvent("FP", 21), 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {scoreEvent("FP", 20), 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {pmrfEvent("DEP", 15), 2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {pmrfEvent("DEP", 14), 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("DEP", 30), 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("DOP", 42), 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {scoreEvent("MIN", 21), 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases)
  {
    kelTest::StreamCapture out(std::cout);
    CSVRecordDates dates;
    CSVEvt collector(dates);
    collector.AddEVT(c.tokens, c.dataFormat);
    EXPECT_EQ(c.sizes, listSizes(collector)) << c.tokens.size() << " tokens";
    // A 20-token FP line is dropped here without the count that _AddFP prints for 19 tokens.
    EXPECT_EQ("", out.text());
  }
}

TEST(CSVEvtTest, ShortLinesOfTheCountedKindsPrintTheirTokenCount)
{
  const struct
  {
    // The adders share one signature, so a member pointer lets a single loop run them all. Apart
    // from FP, each count is exactly one below the shortest line the adder accepts.
    int (CSVEvt::*adder)(std::vector<std::string>, int);
    size_t count;
    const char* text;
  } cases[] = {
    {&CSVEvt::_AddNOT, 21, "AddNOT size = 21\n"},
    {&CSVEvt::_AddMIN, 20, "AddMIN size = 20\n"},
    {&CSVEvt::_AddGEO, 20, "AddGEO size = 20\n"},
    {&CSVEvt::_AddFP, 19, "AddFP size = 19\n"},
    {&CSVEvt::_AddNTDS, 21, "AddNTDS size = 21\n"},
    {&CSVEvt::_AddATK, 21, "AddAtk size = 21\n"},
    {&CSVEvt::_AddDOP, 42, ""},
    {&CSVEvt::_AddCPA, 43, ""},
    {&CSVEvt::_AddCON, 47, ""},
    {&CSVEvt::_AddDEP, 30, ""},
  };
  for (const auto& c : cases)
  {
    kelTest::StreamCapture out(std::cout);
    CSVRecordDates dates;
    CSVEvt collector(dates);
    // Adders return 1 for a short line and 0 for a stored one. The kind word "X" plays no part,
    // since only AddEVT dispatches on it.
    EXPECT_EQ(1, (collector.*c.adder)(scoreEvent("X", c.count), 1));
    EXPECT_EQ(c.text, out.text());
    EXPECT_EQ(std::vector<size_t>(10, 0), listSizes(collector));
  }
}

TEST(CSVEvtTest, ReadsScoreDeploymentsOptionalTrailingTokens)
{
  // Index 30 holds the annotation, 40 the second call sign and 41 the life. Lines of 31, 41 and 42
  // tokens end just after one of these, so each adds one more value; a missing life stays -1.
  auto tokens = scoreEvent("DEP", 42);
  tokens[30] = "ANNOT";
  tokens[40] = "SECOND";
  tokens[41] = "12.5";
  const struct
  {
    size_t count;
    const char* second;
    double life;
  } cases[] = {{31, "", -1.0}, {41, "SECOND", -1.0}, {42, "SECOND", 12.5}};
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    CSVEvt collector(dates);
    EXPECT_EQ(0, collector._AddDEP(std::vector<std::string>(tokens.begin(), tokens.begin() + c.count), 1));
    const DeploymentEvent& d = *collector.deploymentEvents.at(0);
    EXPECT_EQ("ANNOT", d.annotation);
    EXPECT_EQ(c.second, d.secondCallsign);
    EXPECT_EQ(c.life, d.life);
    EXPECT_EQ(1000.0, d.depth);
  }
}

TEST(CSVEvtTest, APmrfDeploymentTakesItsAnnotationFromTheTidToken)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  EXPECT_EQ(0, collector._AddDEP(pmrfEvent("DEP", 15), 2));
  const DeploymentEvent& d = *collector.deploymentEvents.at(0);
  // The PMRF line has no annotation of its own; the TID text "33" is stored in its place. Depth
  // and life keep -1, which marks them as not given.
  EXPECT_EQ("33", d.annotation);
  EXPECT_EQ("", d.secondCallsign);
  EXPECT_EQ(-1.0, d.life);
  EXPECT_EQ(-1.0, d.depth);
}

TEST(CSVEvtTest, ReadsTheTwoPlatformBlocksOfDopplerAndCpaLines)
{
  auto tokens = scoreEvent("DOP", 44);
  // A platform block takes ten tokens: source, TID, latitude, longitude, x, y, z, course, speed
  // and call sign. The two blocks fill 21 to 30 and 31 to 40, so the event's own values start at
  // 41.
  csvTest::setPlatform(tokens, 21, {"SON", "5", "190", "-20", "10", "20", "10", "370", "10", "ONE"});
  csvTest::setPlatform(tokens, 31, {"ETR", "", "1", "2", "3", "4", "5", "6", "7", "TWO"});
  tokens[41] = "4.5";
  tokens[42] = "ACT";
  tokens[43] = "T";

  CSVRecordDates dates;
  CSVEvt collector(dates);
  // Token 43 is cut off because a Doppler line needs only 43 tokens. The full 44 go to _AddCPA
  // below, which reads the last one as the active CPA time.
  EXPECT_EQ(0, collector._AddDOP(std::vector<std::string>(tokens.begin(), tokens.begin() + 43), 1));
  const DopplerEvent& d = *collector.dopplerEvents.at(0);
  EXPECT_EQ(UniqueID("SON", 5), d.firstPlatform.id);
  // Positions in these blocks are wrapped like the common one, 190 to -170 degrees, and the course
  // again is not.
  EXPECT_NEAR(-170 * DEG2RAD, d.firstPlatform.lat, 1e-12);
  EXPECT_DOUBLE_EQ(-20 * DEG2RAD, d.firstPlatform.lon);
  EXPECT_DOUBLE_EQ(9.1439997, d.firstPlatform.xTp);
  EXPECT_DOUBLE_EQ(20 * 0.91439997, d.firstPlatform.yTp);
  EXPECT_DOUBLE_EQ(3.0479999, d.firstPlatform.zTp);
  EXPECT_DOUBLE_EQ(370 * DEG2RAD, d.firstPlatform.course);
  EXPECT_DOUBLE_EQ(5.1444444, d.firstPlatform.speed);
  EXPECT_EQ("ONE", d.firstPlatform.callsign);
  // An empty TID is read as 0.
  EXPECT_EQ(UniqueID("ETR", 0), d.secondPlatform.id);
  EXPECT_EQ("TWO", d.secondPlatform.callsign);
  EXPECT_EQ("4.5", d.doppler);
  EXPECT_EQ("ACT", d.actDoppler);

  EXPECT_EQ(0, collector._AddCPA(tokens, 1));
  const CPAEvent& cpa = *collector.cpaEvents.at(0);
  EXPECT_EQ(0, cpa.secondPlatform.id.tid);
  EXPECT_EQ("4.5", cpa.cpa);
  EXPECT_EQ("ACT", cpa.activeCpa);
  EXPECT_EQ("T", cpa.actCpaTime);
}

TEST(CSVEvtTest, ReadsContactLinesOfBothFormats)
{
  auto tokens = scoreEvent("C/S", 48);
  // The empty number fields have to be accepted. The seven contact values follow from index 41 to
  // 47.
  csvTest::setPlatform(tokens, 21, {"LTS", "1", "1", "1", "", "", "", "", "", "ONE"});
  const char* texts[] = {"B", "R", "AB", "AR", "AN", "SP", "IR"};
  for (size_t i = 0; i < 7; ++i)
    tokens[41 + i] = texts[i];
  CSVRecordDates dates;
  CSVEvt collector(dates);
  EXPECT_EQ(0, collector._AddCON(tokens, 1));
  const ContactEvent& c = *collector.contactEvents.at(0);
  EXPECT_EQ("ONE", c.firstPlatform.callsign);
  EXPECT_EQ("B", c.bearing);
  EXPECT_EQ("R", c.range);
  EXPECT_EQ("AB", c.actBear);
  EXPECT_EQ("AR", c.actRng);
  EXPECT_EQ("AN", c.angle);
  EXPECT_EQ("SP", c.speed);
  EXPECT_EQ("IR", c.initRng);

  auto pmrf = pmrfEvent("CON", 48);
  // Fills everything behind the 15 PMRF tokens with a value that would be noticed if the adder
  // read it as a platform block or a bearing.
  for (size_t i = 15; i < 48; ++i)
    pmrf[i] = "9";
  EXPECT_EQ(0, collector._AddCON(pmrf, 2));
  const ContactEvent& p = *collector.contactEvents.at(1);
  // For PMRF contacts the first platform receives just the line's identifier, not its call sign
  // BRAVO, and the second one stays default.
  EXPECT_EQ(UniqueID("PMRF", 33), p.firstPlatform.id);
  EXPECT_EQ("", p.firstPlatform.callsign);
  EXPECT_EQ(0.0, p.firstPlatform.lat);
  EXPECT_EQ(UniqueID(), p.secondPlatform.id);
  EXPECT_EQ("", p.bearing);
  EXPECT_EQ("", p.initRng);
}

TEST(CSVEvtTest, FindsTheContentOfTheFirstElementAndSkipsNestedOnes)
{
  CSVRecordDates dates;
  const CSVEvt collector(dates);
  // The tag is matched literally, attributes and quote style included, while the closing tag uses
  // only the name before the blank. Nested openings are counted so that the outer element ends at
  // its own closing tag. "<ab>" also counts as an opening of "a", which leaves "<a>1<ab>2</a>"
  // unclosed and the result empty. An unclosed, missing or empty element gives the same empty
  // string, so callers cannot tell them apart.
  const struct
  {
    const char* text;
    const char* tag;
    const char* content;
  } cases[] = {
    {"<a><b>1</b></a>", "b", "1"},
    {"<a>x<a>y</a>z</a>", "a", "x<a>y</a>z"},
    {"<a>1</a><a>2</a>", "a", "1"},
    {"<item xsi:type=\"ns:lnch\"><lat>1</lat></item>", "item xsi:type=\"ns:lnch\"", "<lat>1</lat>"},
    {"<item xsi:type='ns:lnch'><lat>1</lat></item>", "item xsi:type=\"ns:lnch\"", ""},
    {"<item xsi:type=\"ns:lnch\" b=\"1\"><lat>1</lat></item>", "item xsi:type=\"ns:lnch\"", ""},
    {"<a>open", "a", ""},
    {"no element", "a", ""},
    {"<a></a>", "a", ""},
    {"<a>1<ab>2</a>", "a", ""},
    {"<A>1</A>", "a", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.content, CSVEvtTestAccess::extract(collector, c.text, c.tag)) << c.text;
}

TEST(CSVEvtTest, ConvertsRangeTimeTextsToSecondsOfTheYear)
{
  CSVRecordDates dates;
  const CSVEvt collector(dates);
  EXPECT_DOUBLE_EQ(90.5, CSVEvtTestAccess::xmlTime(collector, "90.5"));
  // A plain number is taken as seconds. The longer form is day of the year, then hours and minutes
  // without a separator, then seconds: day 2 at 01:02:03 gives 86400 + 3723.
  EXPECT_DOUBLE_EQ(86400.0 + 3723.0, CSVEvtTestAccess::xmlTime(collector, "2 0102:03"));
}

TEST(CSVEvtTest, DumpsRecordsLineByLine)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  collector._AddNOT(
    [] {
      auto tokens = scoreEvent("NOT", 22);
      tokens[21] = "hello";
      return tokens;
    }(),
    1);
  std::ostringstream out;
  // The dump operator takes a raw pointer, hence get(). Angles are printed in degrees again, while
  // lengths and speed remain in metres and metres per second with six digits.
  out << collector.noteEvents.at(0).get();
  EXPECT_EQ("NoteEvent : \nYear     : 2021\nTime     : 90123.5\nSource: LTS  TID: 12Lat      : 10\n"
            "Lon      : 20\nXTp      : 91.44\nYTp      : 182.88\nZTp      : 304.8\nCourse   : 90\n"
            "Speed    : 5.14444\nCallsign : ALPHA\nSerialNum: S1\nType     : NOT\nMode     : M\nFlag     : 7\n"
            "NoteText : hello\n",
    out.str());
}

}
