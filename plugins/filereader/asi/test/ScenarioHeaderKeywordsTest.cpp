/*
 * Runs the keywords that describe a scenario as a whole and checks the values they store and the
 * messages they give. Those that shape the reference frame are checked by reading the frame back
 * from the scenario, the others through the command object or the scenario's own getters. Angles
 * are written in degrees and stored in radians. Lines run on one harness act on the same scenario,
 * so an expectation often shows that a refused line left an earlier value in place.
 */
#include "core/time/Angle.h"
#include "plugins/filereader/asi/Classification.h"
#include "plugins/filereader/asi/ClassificationDeprecated.h"
#include "plugins/filereader/asi/CoordSystem.h"
#include "plugins/filereader/asi/DegreeAngles.h"
#include "plugins/filereader/asi/MagneticVariance.h"
#include "plugins/filereader/asi/OriginalId.h"
#include "plugins/filereader/asi/RefAlt.h"
#include "plugins/filereader/asi/RefLat.h"
#include "plugins/filereader/asi/RefLon.h"
#include "plugins/filereader/asi/ReferenceLla.h"
#include "plugins/filereader/asi/ReferenceTimeEci.h"
#include "plugins/filereader/asi/ReferenceYear.h"
#include "plugins/filereader/asi/ScenarioInfo.h"
#include "plugins/filereader/asi/TangentPlaneOffset.h"
#include "plugins/filereader/asi/VerticalDatum.h"
#include "plugins/filereader/asi/WindAngle.h"
#include "plugins/filereader/asi/WindSpeed.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;
using kelCore::DEG2RAD;


// Fills a new frame on each call, so a frame kept by a test does not follow later lines.
DOVeri::PICoordReferenceFrame frameOf(KeywordHarness& harness)
{
  DOVeri::PICoordReferenceFrame frame;
  harness.scenario->referenceFrame(frame);
  return frame;
}

TEST(ScenarioHeaderKeywords, ReferenceOriginLines)
{
  KeywordHarness h;
  h.expectMessages<RefLat>({{"RefLat 38:30:00N", ""},
                            {"RefLat 38 30 00 N", "Expecting 1 argument"},
                            {"RefLat north", "Invalid coordinates"},
                            {"RefLat", "Expecting 1 argument"}});
  // 38:30:00 is 38.5 degrees, or about 0.67195 radians. The three refused lines after it have not
  // changed the value.
  EXPECT_DOUBLE_EQ(frameOf(h).originLLA.x, 0.6719517620178169);
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
  // The minus sign and the W do not cancel out: the result is -77 degrees, not 77.
  h.run<RefLat>("RefLat -77W");
  EXPECT_DOUBLE_EQ(frameOf(h).originLLA.x, -77 * DEG2RAD);
  h.expectMessages<RefLon>({{"RefLon 120.5", ""}, {"RefLon x", "Invalid coordinates"}});
  EXPECT_DOUBLE_EQ(frameOf(h).originLLA.y, 120.5 * DEG2RAD);
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_ERROR);
  // A leading plus sign is accepted, a trailing unit is not.
  h.expectMessages<RefAlt>({{"RefAlt +100.5", ""}, {"RefAlt 10m", "Invalid coordinates"}});
  EXPECT_EQ(frameOf(h).originLLA.z, 100.5);
  EXPECT_EQ(frameOf(h).originLLA.x, -77 * DEG2RAD);
}

TEST(ScenarioHeaderKeywords, RefLatWithoutRefLonLeavesTheLongitudeUnset)
{
  KeywordHarness h;
  h.run<CoordSystem>("CoordSystem LLA");
  h.run<RefLat>("RefLat 10");
  // This number is what an unset longitude holds; RefLat alone must not turn it into a usable
  // value such as 0.
  EXPECT_EQ(frameOf(h).originLLA.y, -999999999.0);
  std::string error;
  // True means failure here, with the reason placed in the string.
  EXPECT_TRUE(h.scenario->flushScenarioCommands(error));
  EXPECT_EQ(error, "Must specify reference origin via the RefLLA command");
}

TEST(ScenarioHeaderKeywords, RefLlaIsAllOrNothing)
{
  KeywordHarness h;
  h.expectMessages<ReferenceLla>(
    {{"RefLLA 10 20 30", ""}, {"RefLLA 11 21 high", "Invalid coordinate"}, {"RefLLA 11 21", "Expecting 3 arguments"}});
  const DOVeri::PICoordReferenceFrame frame = frameOf(h);
  EXPECT_DOUBLE_EQ(frame.originLLA.x, 10 * DEG2RAD);
  EXPECT_DOUBLE_EQ(frame.originLLA.y, 20 * DEG2RAD);
  EXPECT_EQ(frame.originLLA.z, 30.0);
}

TEST(ScenarioHeaderKeywords, CoordinateSystems)
{
  KeywordHarness h;
  // Names match regardless of case. A number is taken as the system's value directly, as the 7
  // below shows, but 10 is refused.
  h.expectMessages<CoordSystem>({{"CoordSystem lla", ""},
                                 {"CoordSystem 10", "Unrecognized argument for the CoordSystem"},
                                 {"CoordSystem LLA ECEF", "Expecting 1 argument"}});
  EXPECT_EQ(frameOf(h).coordSystem, DOVeri::PI_COORDSYS_LLA);
  h.run<CoordSystem>("CoordSystem 7");
  EXPECT_EQ(frameOf(h).coordSystem, 7);
  EXPECT_FALSE(h.last->canDelayStage1());
}

TEST(ScenarioHeaderKeywords, TangentPlaneDatumAndVariance)
{
  KeywordHarness h;
  // The two offsets are stored as given; only the third value, an angle, is converted to radians.
  h.expectMessages<TangentPlaneOffset>({{"TangentPlaneOffset 10 -20 90", ""},
                                        {"TangentPlaneOffset 1 2 x", "Invalid coordinates"},
                                        {"TangentPlaneOffset 1 2", "Expecting 3 arguments"}});
  DOVeri::PICoordReferenceFrame frame = frameOf(h);
  EXPECT_EQ(frame.tpXOffset, 10.0);
  EXPECT_EQ(frame.tpYOffset, -20.0);
  EXPECT_DOUBLE_EQ(frame.tpAngle, 90 * DEG2RAD);
  // A number selects the user-defined datum and is stored as its offset, so one argument sets two
  // fields.
  h.expectMessages<VerticalDatum>({{"VerticalDatum 12.5", ""}, {"VerticalDatum sea", "Unknown argument"}});
  EXPECT_EQ(frameOf(h).verticalDatum, DOVeri::PI_VERTDATA_USER);
  EXPECT_EQ(frameOf(h).userVertOffsetValue, 12.5);
  h.expectMessages<MagneticVariance>({{"MagneticVariance wmm", ""}, {"MagneticVariance none", "Unknown argument"}});
  EXPECT_EQ(frameOf(h).magneticVariance, DOVeri::PI_MAGVAR_WMM);
}

TEST(ScenarioHeaderKeywords, InertialReferenceTime)
{
  KeywordHarness h;
  // 86400 is the upper limit and still valid. The malformed second line leaves it in place.
  h.expectMessages<ReferenceTimeEci>(
    {{"ReferenceTimeECI 86400", ""}, {"ReferenceTimeECI soon", "Expecting only 1 double argument"}});
  EXPECT_EQ(frameOf(h).referenceTimeECI, 86400.0);
  // Unlike a malformed value, one out of range does not keep the earlier time: the 86400 is
  // replaced by 0.
  h.expectMessages<ReferenceTimeEci>(
    {{"ReferenceTimeECI 90000", "Invalid ECI reference time value, valid range is 0 to 86400"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
  EXPECT_EQ(frameOf(h).referenceTimeECI, 0.0);
}

TEST(ScenarioHeaderKeywords, ReferenceYearAndDegrees)
{
  KeywordHarness h;
  // The limits are 1970 and 2147483647, the largest 32-bit signed integer. One more than that is
  // refused with the same text as a negative number, while 1969 gets a text of its own.
  h.expectMessages<ReferenceYear>({{"ReferenceYear 1970", ""},
                                   {"ReferenceYear 2147483647", ""},
                                   {"ReferenceYear +2020", ""},
                                   {"ReferenceYear 1969", "Year must be 1970 or larger"},
                                   {"ReferenceYear -5", "Expecting positive number for year"},
                                   {"ReferenceYear 2147483648", "Expecting positive number for year"},
                                   {"ReferenceYear 3000000000", "Expecting positive number for year"}});
  // The +2020 was the last accepted line, and the four refused ones after it changed nothing.
  EXPECT_EQ(h.scenario->referenceYear(), 2020);
  // The argument is not read as a general number or truth value: 1.0 and true are refused and
  // leave degrees switched on.
  h.expectMessages<DegreeAngles>(
    {{"DegreeAngles 1", ""}, {"DegreeAngles 1.0", "Unexpected value"}, {"DegreeAngles true", "Unexpected value"}});
  EXPECT_TRUE(h.scenario->isDegrees());
  h.run<DegreeAngles>("DegreeAngles 0");
  EXPECT_FALSE(h.scenario->isDegrees());
}

TEST(ScenarioHeaderKeywords, Classification)
{
  KeywordHarness h;
  Classification& green = h.run<Classification>("Classification UNCLASSIFIED green");
  EXPECT_EQ(green.classification(), "UNCLASSIFIED");
  EXPECT_EQ(green.color(), 0x00FF0080u);
  Classification& plain = h.run<Classification>("Classification \"NOT FOR RELEASE\"");
  EXPECT_EQ(plain.classification(), "NOT FOR RELEASE");
  // Without a color argument the result has all bits set.
  EXPECT_EQ(plain.color(), 0xFFFFFFFFu);
  // The bytes of a hexadecimal color are stored in reverse: 80 FF 00 00 becomes 00 00 FF 80.
  EXPECT_EQ(h.run<Classification>("Classification secret 0x80FF0000").color(), 0x0000FF80u);
  h.expectMessages<Classification>(
    {{"Classification a b c", "Expecting 1 string argument and 1 optional color value"}});

  KeywordHarness old(3);
  ClassificationDeprecated& secret = old.run<ClassificationDeprecated>("Classification 4");
  // Both classes answer to the same keyword, although this one takes a number instead of a text.
  EXPECT_EQ(secret.name(), "Classification");
  EXPECT_EQ(secret.classification(), "SECRET");
  EXPECT_EQ(secret.color(), 0xFF000080u);
  // 11 is accepted and gives the unclassified label; of the numbers tried here only -1 is refused.
  EXPECT_EQ(old.run<ClassificationDeprecated>("Classification 11").classification(), "UNCLASSIFIED");
  EXPECT_EQ(old.run<ClassificationDeprecated>("Classification 10").color(), 0xFF800080u);
  EXPECT_EQ(old.run<ClassificationDeprecated>("Classification 2").classification(), "FOR OFFICIAL USE ONLY");
  old.expectMessages<ClassificationDeprecated>(
    {{"Classification -1", "Invalid value"}, {"Classification 1 2", "Expecting 1 positive number"}});
  EXPECT_EQ(old.severity(), ZADezuri::NOTIFY_WARN);
}

TEST(ScenarioHeaderKeywords, DescriptionWindAndOriginalIds)
{
  KeywordHarness h;
  EXPECT_EQ(h.run<ScenarioInfo>("ScenarioInfo \"A small test\"").description(), "A small test");
  // Without quotes the text splits into three arguments, so a description with spaces needs them.
  h.expectMessages<ScenarioInfo>({{"ScenarioInfo A small test", "Expecting 1 argument"}});
  // 90 degrees is half of pi in radians.
  EXPECT_DOUBLE_EQ(h.run<WindAngle>("WindAngle 90").angle(), 1.5707963267948966);
  EXPECT_TRUE(h.last->canDelayStage1());
  h.expectMessages<WindAngle>({{"WindAngle east", "Invalid value"}});
  EXPECT_EQ(h.run<WindSpeed>("WindSpeed 12.5").speed(), 12.5);
  h.expectMessages<WindSpeed>({{"WindSpeed fast", "Invalid value"}});
  // The refused line leaves its command at 0.0, not at the 12.5 of the line before. The cast
  // relies on the last command run being a WindSpeed, so no other keyword may run in between.
  EXPECT_EQ(static_cast<WindSpeed&>(*h.last).speed(), 0.0);
  // Entity 4 is not declared in this harness; the two numbers are read all the same, with a plus
  // sign allowed.
  OriginalId& ids = h.run<OriginalId>("OriginalID 4 +9000");
  EXPECT_EQ(ids.entityId(), 4u);
  EXPECT_EQ(ids.originalId(), 9000u);
  h.expectMessages<OriginalId>({{"OriginalID x 2", "Invalid ID"},
                                {"OriginalID 2 -2", "Invalid Original ID"},
                                {"OriginalID 2", "Expecting 2 arguments"}});
}

}
