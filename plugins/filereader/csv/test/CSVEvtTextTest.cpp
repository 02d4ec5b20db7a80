/*
 * Checks the texts that CSVEvt writes for each kind of record, without reading any line. Records
 * are filled by hand, with the platform helper converting degrees and feet to the stored units,
 * and eventText turns them back into fields joined by backquotes. Which fields appear depends on
 * the values and on the contact type. The last two tests cover the escaped XML text and the
 * numbered keys.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <regex>
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVEvt.h"

namespace
{

using kelCore::DEG2RAD;

/// A platform at the position (degrees, feet) with the call sign.
PlatData platform(const std::string& callsign, double latDeg, double lonDeg, double altFeet)
{
  PlatData p;
  p.callsign = callsign;
  p.lat = latDeg * DEG2RAD;
  p.lon = lonDeg * DEG2RAD;
  // The same factor as in the line reader, so that an altitude of 100 feet is written as 100
  // again.
  p.zTp = altFeet * 0.30479999;
  return p;
}

TEST(CSVEvtTextTest, WritesDeploymentsWithOptionalLifeAndDepth)
{
  DeploymentEvent d;
  d.common.serialNum = "7";
  d.common.platform = platform("BUOY", 33.5, -118.25, 0);
  d.annotation = "ANN";
  d.secondCallsign = "";
  // Life and depth are left out while they hold their negative default. A life of 0 is a real
  // value and is written, as the next text shows.
  EXPECT_EQ("EVT=DEP`ID=7`CSO=ANN`CSB=BUOY`CSR=`CSBLAT=33.5`CSBLON=-118.25`CSBALT=0", CSVEvt::eventText(d));
  d.life = 0.0;
  d.depth = 100.0;
  d.common.platform.lat = 0.0;
  EXPECT_EQ("EVT=DEP`ID=7`CSO=ANN`CSB=BUOY`CSR=`LIFE=0`DEPTH=100", CSVEvt::eventText(d));
}

TEST(CSVEvtTextTest, WritesNumbersWithSixSignificantDigits)
{
  FixedPointEvent f;
  f.common.serialNum = "F";
  // Six digits round 99.99999991916 to 100 and turn 1234567 into exponent form. The longitude is
  // not wrapped when written.
  f.common.platform = platform("FX", 99.99999991916, 1234567, 1);
  EXPECT_EQ("EVT=FXP`ID=F`CSO=FX`LAT=100`LON=1.23457e+06`ALT=1", CSVEvt::eventText(f));
  f.common.platform = PlatData();
  // Fixed points write their position even at 0/0, unlike the kinds that leave it out.
  EXPECT_EQ("EVT=FXP`ID=F`CSO=`LAT=0`LON=0`ALT=0", CSVEvt::eventText(f));
}

TEST(CSVEvtTextTest, APositionNeedsLatitudeAndLongitudeBothNonZero)
{
  NoteEvent n;
  n.common.serialNum = "N1";
  n.noteText = "a note";
  // One zero coordinate drops the whole position, the altitude of 10 feet included.
  n.common.platform = platform("CS", 0, 20, 10);
  EXPECT_EQ("EVT=NOT`ID=N1`CSO=CS`NOT=a note", CSVEvt::eventText(n));
  n.common.platform = platform("CS", 10, 20, 10);
  EXPECT_EQ("EVT=NOT`ID=N1`CSO=CS`CSOLAT=10`CSOLON=20`CSOALT=10`NOT=a note", CSVEvt::eventText(n));
  // NaN compares unequal to zero, so the position counts as present and is written as nan.
  n.common.platform.lat = std::nan("");
  EXPECT_EQ("EVT=NOT`ID=N1`CSO=CS`CSOLAT=nan`CSOLON=20`CSOALT=10`NOT=a note", CSVEvt::eventText(n));

  MinexEvent m;
  m.common.serialNum = "M";
  m.common.platform = platform("MX", 1, 2, 3);
  EXPECT_EQ("EVT=MIN`ID=M`CSO=MX`CSOLAT=1`CSOLON=2`CSOALT=3", CSVEvt::eventText(m));
}

TEST(CSVEvtTextTest, WritesDopplerAndCpaWithThreePlatforms)
{
  DopplerEvent d;
  d.common.serialNum = "D";
  d.common.platform = platform("B", 3, 3, 3);
  d.firstPlatform = platform("O", 1, 1, 1);
  d.secondPlatform = platform("R", 0, 0, 0);
  d.doppler = "12.5";
  // The line's own platform comes last, as CSB, after the first and second. A CPA differs only in
  // its kind word and in writing its value under RNG.
  EXPECT_EQ("EVT=DOP`ID=D`CSO=O`CSOLAT=1`CSOLON=1`CSOALT=1`CSR=R`CSB=B`CSBLAT=3`CSBLON=3`CSBALT=3`DOP=12.5",
    CSVEvt::eventText(d));
  CPAEvent c;
  c.common = d.common;
  c.firstPlatform = d.firstPlatform;
  c.secondPlatform = d.secondPlatform;
  c.cpa = "500";
  EXPECT_EQ("EVT=CPA`ID=D`CSO=O`CSOLAT=1`CSOLON=1`CSOALT=1`CSR=R`CSB=B`CSBLAT=3`CSBLON=3`CSBALT=3`RNG=500",
    CSVEvt::eventText(c));
}

TEST(CSVEvtTextTest, WritesContactFieldsByType)
{
  ContactEvent c;
  c.common.serialNum = "C";
  c.common.platform = platform("BB", 0, 0, 0);
  c.firstPlatform = platform("O", 0, 0, 0);
  c.secondPlatform = platform("R", 0, 0, 0);
  c.bearing = "10";
  c.actBear = "11";
  c.angle = "AN";
  c.speed = "SP";
  // C/S reuses the contact fields: bearing is written as CRS, range as SPD even when empty, angle
  // as ACTCRS and speed as ACTSPD. MOT writes no measurements, ESM names the line's platform as
  // DESIG, and an unknown type leaves that platform out.
  const struct
  {
    const char* type;
    const char* text;
  } cases[] = {
    {"CON", "EVT=CON`ID=C`CSO=O`CSR=R`CSB=BB`BRG=10`ACTBRG=11"},
    {"C/S", "EVT=C/S`ID=C`CSO=O`CSR=R`CRS=10`SPD=`ACTCRS=AN`ACTSPD=SP"},
    {"MOT", "EVT=MOT`ID=C`CSO=O`CSR=R"},
    {"ESM", "EVT=ESM`ID=C`CSO=O`CSR=R`DESIG=BB`BRG=10`ACTBRG=11"},
    {"XYZ", "EVT=XYZ`ID=C`CSO=O`CSR=R`BRG=10`ACTBRG=11"},
  };
  for (const auto& t : cases)
  {
    c.common.type = t.type;
    EXPECT_EQ(t.text, CSVEvt::eventText(c));
  }
}

TEST(CSVEvtTextTest, PublishesXmlUpToItsFirstNulWithQuotesEscaped)
{
  EXPECT_EQ("<item xsi:type=&quot;ns:lnch&quot;>", CSVEvt::rawXmlText("<item xsi:type=\"ns:lnch\">"));
  // The explicit length 5 keeps the NUL and the quote behind it in the string; without it the
  // literal would already end at the NUL.
  EXPECT_EQ("<a>", CSVEvt::rawXmlText(std::string("<a>\0\"", 5)));
}

TEST(CSVEvtTextTest, UniqueTagsCountOnAcrossPrefixes)
{
  const std::regex form("PluginData_SCOREEvent_([0-9]+)");
  std::smatch match;
  // The counter is shared by the whole process, so its first value depends on the tests run
  // before. Reading it first and expecting n + 1 and n + 2 keeps the test independent of their
  // order.
  const std::string first = formUniqueTag(SCOREPLUGIN_GENERICDATA_TAG);
  ASSERT_TRUE(std::regex_match(first, match, form));
  const int n = std::stoi(match[1]);
  EXPECT_EQ("PluginData_SCOREEventRawXML_" + std::to_string(n + 1), formUniqueTag(SCOREPLUGIN_RAW_GENERICDATA_TAG));
  EXPECT_EQ("PluginData_SCOREEvent_" + std::to_string(n + 2), formUniqueTag(SCOREPLUGIN_GENERICDATA_TAG));
}

}
