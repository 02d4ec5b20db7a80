/*
 * Checks how attack and NTDS records are read from the XML fragment in token 21 of a SCORE line.
 * Attacks pass a display option filter first, may have their XML rewritten, and are then split
 * into plain elements, a call type, three platform items and the call values of those items. NTDS
 * records keep their XML as it came and take only positions and call signs from the items. The
 * item and calls helpers build nested fragments in the exact attribute form that extraction
 * matches.
 */
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVEvt.h"
#include "plugins/filereader/csv/CSVRecordDates.h"
#include "plugins/filereader/csv/test/CsvLines.h"

namespace
{

using kelCore::DEG2RAD;

/// A SCORE attack line (2 January 2021 01:02:03.5) carrying the fragment.
std::vector<std::string> attackLine(const std::string& fragment)
{
  // Month and day 1 put the event at 3600 + 120 + 3.5 = 3723.5 seconds, the number expected in the
  // inserted update element.
  auto tokens = csvTest::scoreEvent("XML-ATK", 22);
  tokens[2] = "1";
  tokens[3] = "1";
  tokens[21] = fragment;
  return tokens;
}

TEST(CSVEvtXmlTest, FiltersAttacksByDisplayOption)
{
  // Result 0 means stored, 2 a display-only attack and 3 an option that is missing or unknown; the
  // match is case-sensitive. The option is kept as one letter, A for ASWFINAL and C for ASWCLEAR.
  const struct
  {
    const char* fragment;
    int result;
    const char* displayOption;
  } cases[] = {
    {"<dpyop>ASWFINAL</dpyop>", 0, "A"},
    {"<dpyop>ASWCLEAR</dpyop>", 0, "C"},
    {"<dpyop>ASWDPY</dpyop>", 2, nullptr},
    {"<dpyop>aswfinal</dpyop>", 3, nullptr},
    {"<stamp>1</stamp>", 3, nullptr},
  };
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    CSVEvt collector(dates);
    EXPECT_EQ(c.result, collector._AddATK(attackLine(c.fragment), 1)) << c.fragment;
    if (c.displayOption)
    {
      ASSERT_EQ(1u, collector.attackEvents.size());
      EXPECT_EQ(c.displayOption, collector.attackEvents[0]->displayOption);
    }
    else
    {
      EXPECT_TRUE(collector.attackEvents.empty());
    }
  }
}

TEST(CSVEvtXmlTest, ACleredAttackGainsItsTimeAsUpdateBeforeThePageId)
{
  // The update element is inserted only for ASWCLEAR, only in front of a pgID element and only
  // when the existing update has no content; an empty one stays and gets a filled one beside it.
  // Independently of that, impact_pt is renamed to impact-pt in the stored text.
  const struct
  {
    const char* fragment;
    const char* xmlText;
  } cases[] = {
    {"<dpyop>ASWCLEAR</dpyop><pgID>7</pgID>", "<dpyop>ASWCLEAR</dpyop><update>3723.50000</update><pgID>7</pgID>"},
    {"<dpyop>ASWCLEAR</dpyop><x/>", "<dpyop>ASWCLEAR</dpyop><x/>"},
    {"<dpyop>ASWCLEAR</dpyop><update></update><pgID>7</pgID>",
      "<dpyop>ASWCLEAR</dpyop><update></update><update>3723.50000</update><pgID>7</pgID>"},
    {"<dpyop>ASWCLEAR</dpyop><update>5</update><pgID>7</pgID>",
      "<dpyop>ASWCLEAR</dpyop><update>5</update><pgID>7</pgID>"},
    {"<dpyop>ASWFINAL</dpyop><pgID>7</pgID>", "<dpyop>ASWFINAL</dpyop><pgID>7</pgID>"},
    {"<dpyop>ASWFINAL</dpyop><impact_pt>P</impact_pt>", "<dpyop>ASWFINAL</dpyop><impact-pt>P</impact-pt>"},
  };
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    CSVEvt collector(dates);
    ASSERT_EQ(0, collector._AddATK(attackLine(c.fragment), 1)) << c.fragment;
    EXPECT_EQ(c.xmlText, collector.attackEvents[0]->xmlText);
  }
}

TEST(CSVEvtXmlTest, ReadsTheElementsOfAnAttack)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  // The fragment mixes underscores and hyphens in its element names, and each name must be matched
  // as spelled here. No call item is present, so the call type ends as "unknown".
  ASSERT_EQ(0, collector._AddATK(attackLine("<stamp>ST</stamp><title>TI</title><impact_pt>IP</impact_pt><no>4</no>"
                                            "<dpyop>ASWFINAL</dpyop><weapon>W</weapon><atk>AT</atk><rn>R</rn>"
                                            "<depth-p>DP</depth-p><ceiling-p>CP</ceiling-p><stab>S</stab>"
                                            "<gyro>G</gyro><firing_brg>FB</firing_brg><lead_lag>LL</lead_lag>"
                                            "<firing-rng>FR</firing-rng><tube>T</tube>"),
                  1));
  const AttackEvent& a = *collector.attackEvents[0];
  const std::pair<std::string, const char*> fields[] = {{a.stamp, "ST"}, {a.title, "TI"}, {a.impactPt, "IP"},
    {a.no, "4"}, {a.weapon, "W"}, {a.atk, "AT"}, {a.rn, "R"}, {a.depthP, "DP"}, {a.ceilingP, "CP"},
    {a.stab, "S"}, {a.gyro, "G"}, {a.firingBrg, "FB"}, {a.leadLag, "LL"}, {a.firingRng, "FR"}, {a.tube, "T"},
    {a.aswCallType, "unknown"}};
  for (const auto& [value, expected] : fields)
    EXPECT_EQ(expected, value);
}

TEST(CSVEvtXmlTest, TheFirstNonEmptyCallItemGivesTheCallType)
{
  // The types are tried in a fixed order and not as they appear in the text: hats wins although
  // circle stands first, and nro is tried before vla. An item with empty content counts as absent,
  // so the search goes on to circle.
  const struct
  {
    const char* items;
    const char* callType;
  } cases[] = {
    {"<item xsi:type=\"ns:asw-circle\">c</item><item xsi:type=\"ns:asw-hats\">h</item>", "hats"},
    {"<item xsi:type=\"ns:asw-svtt-snake\">s</item>", "snake"},
    {"<item xsi:type=\"ns:asw-svtt-nro\">n</item><item xsi:type=\"ns:asw-rtt-vla\">v</item>", "nro"},
    {"<item xsi:type=\"ns:asw-rtt-vla\">v</item>", "vla"},
    {"<item xsi:type=\"ns:asw-hats\"></item><item xsi:type=\"ns:asw-circle\">c</item>", "circle"},
    {"", "unknown"},
  };
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    CSVEvt collector(dates);
    ASSERT_EQ(0, collector._AddATK(attackLine(std::string("<dpyop>ASWFINAL</dpyop>") + c.items), 1));
    EXPECT_EQ(c.callType, collector.attackEvents[0]->aswCallType) << c.items;
  }
}

/// An item of the type with its position, motion, call sign and the given call sections.
std::string item(const std::string& type, const std::string& lat, const std::string& calls)
{
  // The type also serves as call sign, which lets a test see which item a platform was read from.
  return "<item xsi:type=\"ns:" + type + "\"><lat>" + lat + "</lat><lon>-20</lon><alt>100</alt><crs>90</crs>"
    "<spd>10</spd><ident>" + type + "</ident>" + calls + "</item>";
}

std::string calls(const std::string& section, const std::string& item, const std::string& value)
{
  return "<" + section + " xsi:type=\"ns:calls\"><item xsi:type=\"ns:" + item + "\"><val>" + value +
    "</val></item></" + section + ">";
}

TEST(CSVEvtXmlTest, ReadsAttackItemsAndTheirCallsLaunchFirst)
{
  // Launch, target and weapon are searched in turn for each call value, and the first non-empty
  // one is kept. The bearing is therefore LB and not TB, and the actual bearing LAB and not WAB,
  // while the course TC and the speed difference WDS come from the later items because the launch
  // has none.
  const std::string fragment = "<dpyop>ASWFINAL</dpyop>" +
    item("lnch", "190", calls("call", "brgTotgt", "LB") + calls("actual", "brgTotgt", "LAB")) +
    item("tgt", "1",
      "<call xsi:type=\"ns:calls\"><item xsi:type=\"ns:brgTotgt\"><val>TB</val></item>"
      "<item xsi:type=\"ns:tgtCrs\"><val>TC</val></item></call>") +
    item("aswWeapon", "2", calls("actual", "brgTotgt", "WAB") + calls("delta", "tgtSpd", "WDS"));
  CSVRecordDates dates;
  CSVEvt collector(dates);
  ASSERT_EQ(0, collector._AddATK(attackLine(fragment), 1));
  const AttackEvent& a = *collector.attackEvents[0];
  // Item positions are converted but not wrapped: 190 degrees stays 190, unlike the position
  // tokens of a line.
  EXPECT_DOUBLE_EQ(190 * DEG2RAD, a.lnch.lat);
  EXPECT_DOUBLE_EQ(-20 * DEG2RAD, a.lnch.lon);
  EXPECT_DOUBLE_EQ(30.479999, a.lnch.zTp);
  EXPECT_DOUBLE_EQ(90 * DEG2RAD, a.lnch.course);
  EXPECT_DOUBLE_EQ(5.1444444, a.lnch.speed);
  EXPECT_EQ("lnch", a.lnch.callsign);
  // Items carry no identifier and no x or y, so these fields keep their defaults.
  EXPECT_EQ(UniqueID(), a.lnch.id);
  EXPECT_EQ(0.0, a.lnch.xTp);
  EXPECT_EQ("tgt", a.tgt.callsign);
  EXPECT_EQ("aswWeapon", a.aswWeapon.callsign);
  EXPECT_EQ("LB", a.callBrg);
  EXPECT_EQ("TC", a.callCrs);
  EXPECT_EQ("LAB", a.actualBrg);
  EXPECT_EQ("WDS", a.deltaSpd);
  EXPECT_EQ("", a.callRng);
  EXPECT_EQ("", a.actualSpd);
}

TEST(CSVEvtXmlTest, ReadsNtdsReportsWithoutMotionOrCalls)
{
  auto tokens = csvTest::scoreEvent("NTDS", 22);
  // The elements hold 1 to 13 in the same order as the texts array below, so a value read into the
  // wrong field shows up as a wrong number.
  tokens[21] = "<stamp>1</stamp><rpttype>2</rpttype><cnttype>3</cnttype><cls>4</cls><pickno>5</pickno>"
               "<radius>6</radius><dbrg>7</dbrg><width>8</width><length>9</length><safetime>10</safetime>"
               "<wtype>11</wtype><wno>12</wno><excspd>13</excspd>" +
    item("lnch", "10", "") + item("tgt", "11", "") + "<impact_pt>x</impact_pt>";
  CSVRecordDates dates;
  CSVEvt collector(dates);
  ASSERT_EQ(0, collector._AddNTDS(tokens, 1));
  const NTDSEvent& n = *collector.ntdsEvents[0];
  // Unlike in an attack, impact_pt is not renamed here.
  EXPECT_EQ(tokens[21], n.xmlText);
  const std::string texts[] = {n.stamp, n.rptType, n.cntType, n.cls, n.pickNo, n.radius, n.dbrg, n.width,
    n.length, n.safeTime, n.wType, n.wNo, n.excSpd};
  for (size_t i = 0; i < 13; ++i)
    EXPECT_EQ(std::to_string(i + 1), texts[i]);
  EXPECT_DOUBLE_EQ(10 * DEG2RAD, n.lnch.lat);
  EXPECT_DOUBLE_EQ(30.479999, n.lnch.zTp);
  // The item does contain a course of 90 and a speed of 10; NTDS reading leaves both at zero.
  EXPECT_EQ(0.0, n.lnch.course);
  EXPECT_EQ(0.0, n.lnch.speed);
  EXPECT_EQ("lnch", n.lnch.callsign);
  EXPECT_DOUBLE_EQ(11 * DEG2RAD, n.tgt.lat);
  EXPECT_EQ("S1", n.common.serialNum);
}

TEST(CSVEvtXmlTest, AFragmentCutAtACommaLosesTheElementsAfterTheCut)
{
  // Stands for a line whose XML contained a comma and was therefore split into two tokens. Only
  // token 21 is read and the pieces are not joined, so stamp is complete while cls has no closing
  // tag and comes out empty. The record is still stored.
  auto tokens = csvTest::scoreEvent("NTDS", 23);
  tokens[21] = "<stamp>1</stamp><cls>a";
  tokens[22] = "b</cls>";
  CSVRecordDates dates;
  CSVEvt collector(dates);
  ASSERT_EQ(0, collector._AddNTDS(tokens, 1));
  EXPECT_EQ("1", collector.ntdsEvents[0]->stamp);
  EXPECT_EQ("", collector.ntdsEvents[0]->cls);
}

}
