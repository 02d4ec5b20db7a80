/*
 * Exercises a ScenarioUD through its setters, lookups, copies and deletions, using gtest. Most
 * tests build a scenario on the stack, fill it with addPlatform (id, name, state times) or with
 * the scenario's own add and create methods, then check return codes, public fields and lookups.
 * The scenario owns its records through smart pointers in maps keyed by id, so the raw pointers
 * kept by the tests are borrowed and end with a delete call or with the scenario. Messages are
 * read with ErrorStreamCapture, whose take() hands back only the text written since the previous
 * take. Start and end times hold a fixed initial number until setStartEndTimes, isValid or
 * makeRefLinks computes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unistd.h>
#include "utils/datatables/DataTable.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "plugins/filereader/scenario/test/ScenarioTestSupport.h"
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "utils/qt/DatumConvert.h"

namespace
{

using kelCore::DEG2RAD;
using scenarioTest::addPlatform;

TEST(ScenarioUDTest, ANewScenarioHasTheDefaults)
{
  ScenarioUD scenario;
  EXPECT_EQ("New Scenario", scenario.desc);
  EXPECT_EQ("UNCLASSIFIED", scenario.classification);
  EXPECT_EQ(0x8000ff00u, scenario.classificationColor);
  EXPECT_EQ(24.0, scenario.version);
  EXPECT_EQ(UTILS::CS_LLA, scenario.coordSystem);
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, scenario.dataFormat.timeFormat);
  EXPECT_TRUE(scenario.dataFormat.degreeAngles);
  EXPECT_EQ(kelCore::VERTDATUM_WGS84, scenario.dataFormat.verticalDatum);
  EXPECT_EQ(kelCore::MAGVAR_TRUE, scenario.dataFormat.magneticVariance);
  EXPECT_EQ(kelCore::currentYear(), scenario.dataFormat.referenceYear);
  // tm_year counts from 1900, so the year 2020 would be stored as 120 here while
  // dataFormat.referenceYear holds the full 2020.
  EXPECT_EQ(kelCore::currentYear() - 1900, scenario.referenceDate.tm_year);
  // An origin at zero exists from the start, so setting 0, 0, 0 later counts as no change unless
  // it is forced.
  ASSERT_TRUE(scenario.refOrigin.hasReferenceOrigin());
  EXPECT_EQ(0.0, scenario.refOrigin.referenceLat());
  EXPECT_TRUE(scenario.dataFormat.refOrigin.hasReferenceOrigin());
  // The initial number differs from the 0.0 that an empty scenario gets once its span is computed,
  // which lets other tests tell the two states apart.
  EXPECT_EQ(-987654321.0, scenario.startTime);
  EXPECT_EQ(-987654321.0, scenario.endTime);
  EXPECT_EQ(0u, scenario.highestId);
}

TEST(ScenarioUDTest, AReferenceYearUpTo1900IsReplacedByTheCurrentYear)
{
  ErrorStreamCapture capture;
  ScenarioUD scenario;
  // Drops whatever construction may have written, so that the next take returns the warning of
  // setReferenceYear alone.
  capture.take();
  scenario.setReferenceYear(1900);
  EXPECT_EQ("\nWarning:  The reference year value must be > 1900.  This value is being ignored, the current year "
            "is used instead\n",
    capture.take());
  EXPECT_EQ(kelCore::currentYear(), scenario.dataFormat.referenceYear);
  scenario.setReferenceYear(1901);
  EXPECT_EQ("", capture.take());
  EXPECT_EQ(1901, scenario.dataFormat.referenceYear);
  // The fields of struct tm have different bases: the year is 1901 - 1900 = 1, the day of the
  // month starts at 1 and the month at 0, so 1, 1, 0 is 1 January. Weekdays count from Sunday as
  // 0, which makes Tuesday 2.
  EXPECT_EQ(1, scenario.referenceDate.tm_year);
  EXPECT_EQ(1, scenario.referenceDate.tm_mday);
  EXPECT_EQ(0, scenario.referenceDate.tm_mon);
  EXPECT_EQ(2, scenario.referenceDate.tm_wday) << "1 January 1901 was a Tuesday";
}

TEST(ScenarioUDTest, VersionsBelowTwoAreRefused)
{
  ErrorStreamCapture capture;
  ScenarioUD scenario;
  // The file name is quoted in the version messages, so it has to be set before setVersion is
  // called.
  scenario.setFilename("/data/a.asi");
  EXPECT_EQ(UD_BAD_VERSION, scenario.setVersion(1.9));
  EXPECT_EQ("\n\nUnsupported version number (1.9) for input file (/data/a.asi).\nOnly versions 2.0 through 24 file "
            "formats are supported!\n\n",
    capture.take());
  // A refused version leaves the field at its previous value.
  EXPECT_EQ(24.0, scenario.version);
  // A version above 24 draws a message but succeeds, and the field holds the given 25 rather than
  // a clamped 24.
  EXPECT_EQ(UD_NO_ERROR, scenario.setVersion(25));
  EXPECT_EQ("\n\nVersion number 25 for input file (/data/a.asi) higher than supported version of 24 . Will read "
            "as version 24\n\n",
    capture.take());
  EXPECT_EQ(25.0, scenario.version);
  // 2 is the lowest accepted version and passes without a message.
  EXPECT_EQ(UD_NO_ERROR, scenario.setVersion(2));
  EXPECT_EQ("", capture.take());
}

TEST(ScenarioUDTest, TimeFormatsRunFromOneToSix)
{
  ErrorStreamCapture capture;
  ScenarioUD scenario;
  // The casts produce values outside the enumeration; 0 and 7 are the nearest neighbours of the
  // accepted range 1 to 6.
  EXPECT_EQ(UD_BAD_TIME_FORMAT, scenario.setTimeFormat(kelCore::TimeFormat(0)));
  EXPECT_EQ("\n\nUnsupported time format (0).\nRange is 1 to 6\n\n", capture.take());
  EXPECT_EQ(UD_BAD_TIME_FORMAT, scenario.setTimeFormat(kelCore::TimeFormat(7)));
  EXPECT_EQ(UD_NO_ERROR, scenario.setTimeFormat(kelCore::TIMEFORMAT_DTG));
  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, scenario.dataFormat.timeFormat);
}

TEST(ScenarioUDTest, TheSaveWindowStaysWithinTheSpan)
{
  ErrorStreamCapture capture;
  ScenarioUD scenario;
  // The span is assigned directly, so no platforms are needed to give the save window its limits
  // of 10 and 20.
  scenario.startTime = 10.0;
  scenario.endTime = 20.0;
  EXPECT_EQ(UD_NO_ERROR, scenario.setSaveBgn(5.0));
  EXPECT_EQ(10.0, scenario.dataFormat.saveBgn);
  // The return code does not tell whether the field moved. A begin of 5 became 10 with
  // UD_NO_ERROR, and a begin of 25 becomes 20 although the call reports an error. The end mirrors
  // this: 5 gives an error and 10, while 25 gives no error and 20.
  EXPECT_EQ(UD_BAD_SAVE_WINDOW, scenario.setSaveBgn(25.0));
  EXPECT_EQ("\n\nERROR!  Save begin time beyond Scenario end time, value not set!\n\n", capture.take());
  EXPECT_EQ(20.0, scenario.dataFormat.saveBgn);
  EXPECT_EQ(UD_BAD_SAVE_WINDOW, scenario.setSaveEnd(5.0));
  EXPECT_EQ("\n\nERROR!  Save end time less than Scenario start time, value not set!\n\n", capture.take());
  EXPECT_EQ(10.0, scenario.dataFormat.saveEnd);
  EXPECT_EQ(UD_NO_ERROR, scenario.setSaveEnd(25.0));
  EXPECT_EQ(20.0, scenario.dataFormat.saveEnd);
  EXPECT_EQ(UD_NO_ERROR, scenario.setSaveBgn(15.0));
  // A negative end is not treated like the 5.0 above, which also lies before the start: there is
  // no error and the window reads 15 to 20 afterwards.
  EXPECT_EQ(UD_NO_ERROR, scenario.setSaveEnd(-1.0));
  EXPECT_EQ(15.0, scenario.dataFormat.saveBgn);
  EXPECT_EQ(20.0, scenario.dataFormat.saveEnd);
}

TEST(ScenarioUDTest, TheDirectoryOfTheFileNameIsTheScenarioDirectory)
{
  ScenarioUD scenario;
  EXPECT_EQ(UD_BAD_SCEN_FILENAME, scenario.setFilename(""));
  EXPECT_EQ(UD_NO_ERROR, scenario.setFilename("/data/runs/a.asi"));
  EXPECT_EQ("/data/runs/a.asi", scenario.filename);
  EXPECT_EQ("/data/runs", scenario.filePath);
  char directory[512];
  // Stops the test if the buffer was not filled, since it is compared below with the path derived
  // from a bare file name.
  ASSERT_NE(nullptr, getcwd(directory, sizeof(directory)));
  EXPECT_EQ(UD_NO_ERROR, scenario.setFilename("a.asi"));
  EXPECT_EQ(directory, scenario.filePath);
}

TEST(ScenarioUDTest, SetsTheOriginOfBothConverters)
{
  ScenarioUD scenario;
  scenario.setCoordSystem(UTILS::CS_ENU);
  // Makes the two coordinate systems differ on purpose. If dataFormat turns to ENU, setLatLonAlt
  // has done its work; if it stays LLA, the call returned early because the origin was the same
  // and the last argument did not force it.
  scenario.dataFormat.coordSystem = UTILS::CS_LLA;
  scenario.setLatLonAlt(0.0, 0.0, 0.0, false);
  EXPECT_EQ(UTILS::CS_LLA, scenario.dataFormat.coordSystem) << "the same origin changes nothing";
  scenario.setLatLonAlt(0.0, 0.0, 0.0, true);
  EXPECT_EQ(UTILS::CS_ENU, scenario.dataFormat.coordSystem);
  // A new origin is applied even without forcing. Reading the latitude from one converter and the
  // altitude from the other shows that both received it.
  scenario.setLatLonAlt(0.3, 0.4, 12.0, false);
  EXPECT_EQ(0.3, scenario.refOrigin.referenceLat());
  EXPECT_EQ(12.0, scenario.dataFormat.refOrigin.referenceAlt());

  kelCore::CoordinateConverter other;
  // A converter whose origin has not been set is ignored, so the latitude remains 0.3.
  scenario.setLatLonAlt(&other);
  EXPECT_EQ(0.3, scenario.refOrigin.referenceLat());
  other.setReferenceOrigin(0.5, 0.6, 7.0);
  scenario.setLatLonAlt(&other);
  EXPECT_EQ(0.5, scenario.refOrigin.referenceLat());
  EXPECT_EQ(7.0, scenario.dataFormat.refOrigin.referenceAlt());
}

TEST(ScenarioUDTest, LegacyClassificationCodes)
{
  // Codes 0, -3 and 11 give the same text and colour as code 1, which makes it the fallback for
  // numbers outside the table. Codes 5 and 7 differ in text yet share a colour, so the colour
  // alone does not identify the code.
  const struct
  {
    int code;
    const char* text;
    uint32_t color;
  } cases[] = {{1, "UNCLASSIFIED", 0x8000ff00}, {0, "UNCLASSIFIED", 0x8000ff00}, {-3, "UNCLASSIFIED", 0x8000ff00},
    {11, "UNCLASSIFIED", 0x8000ff00}, {2, "FOR OFFICIAL USE ONLY", 0x80ffffff}, {3, "CONFIDENTIAL", 0x80ffff00},
    {5, "SECRET - WN", 0x800000ff}, {7, "SECRET - NC", 0x800000ff}, {10, "TOP SECRET", 0x800080ff}};
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    scenario.setClassification(c.code);
    // The streamed code names the failing row, because the rows share these two expectations.
    EXPECT_EQ(c.text, scenario.classification) << c.code;
    EXPECT_EQ(c.color, scenario.classificationColor) << c.code;
  }
  ScenarioUD scenario;
  scenario.setClassification("SECRET", 0x800000ff);
  // Setting only the text keeps the colour of the call before: CONFIDENTIAL is left with
  // 0x800000ff here, whereas legacy code 3 would have set 0x80ffff00. Callers wanting a matching
  // colour have to pass it.
  scenario.setClassification("CONFIDENTIAL");
  EXPECT_EQ(0x800000ffu, scenario.classificationColor);
}

TEST(ScenarioUDTest, AnEmptyScenarioSpansNothing)
{
  ScenarioUD scenario;
  // Even without platforms the call succeeds and replaces the initial numbers, and the save window
  // follows the span to 0.0.
  EXPECT_EQ(UD_NO_ERROR, scenario.setStartEndTimes());
  EXPECT_EQ(0.0, scenario.startTime);
  EXPECT_EQ(0.0, scenario.endTime);
  EXPECT_EQ(0.0, scenario.dataFormat.saveBgn);
  EXPECT_EQ(0.0, scenario.dataFormat.saveEnd);
}

TEST(ScenarioUDTest, TheSpanIsThatOfTheMovingPlatforms)
{
  ScenarioUD scenario;
  addPlatform(scenario, 1, "A", {10.0, 20.0});
  addPlatform(scenario, 2, "B", {5.0, 15.0});
  // A platform whose one state is at -1.0, like one with no states, must not count. Otherwise the
  // start would be -1 instead of min(10, 5) = 5; the end is max(20, 15) = 20.
  addPlatform(scenario, 3, "Static", {-1.0});
  addPlatform(scenario, 4, "Empty");
  scenario.setStartEndTimes();
  EXPECT_EQ(5.0, scenario.startTime);
  EXPECT_EQ(20.0, scenario.endTime);
  EXPECT_EQ(5.0, scenario.dataFormat.saveBgn);
  EXPECT_EQ(20.0, scenario.dataFormat.saveEnd);
}

TEST(ScenarioUDTest, IsValidComputesTheSpanFirst)
{
  ErrorStreamCapture capture;
  ScenarioUD scenario;
  EXPECT_TRUE(scenario.isValid());
  EXPECT_TRUE(scenario.valid);
  // No span was computed by the test itself, so 0.0 in place of the initial number shows that
  // isValid did it.
  EXPECT_EQ(0.0, scenario.startTime);
  EXPECT_EQ("", capture.take());
  scenario.setCoordSystem(UTILS::ECoordSystemType(10));
  // The result is also stored in the valid field, overwriting the true left by the earlier call.
  EXPECT_FALSE(scenario.isValid());
  EXPECT_FALSE(scenario.valid);
  EXPECT_EQ("\n\nERROR  Scenario has invalid coordinate system.\n\n", capture.take());
}

TEST(ScenarioUDTest, MakeRefLinksLinksPlatformsAndComputesTheSpan)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 3, "", {10.0, 20.0});
  EXPECT_EQ(UD_NO_ERROR, scenario.makeRefLinks());
  // The platform was added with an empty name, and linking fills in this text so that it has one.
  EXPECT_EQ("CallSign Error", platform->Desc());
  EXPECT_EQ(2u, platform->onOffCmds().size());
  EXPECT_EQ(10.0, scenario.startTime);
  EXPECT_EQ(20.0, scenario.endTime);
  // The update comes after linking, when the on/off commands are in place. Time 15 lies between
  // the stored states at 10 and 20, so the current state is worked out for the requested time
  // rather than being one of them.
  scenario.update(15.0, false);
  EXPECT_TRUE(platform->Active());
  EXPECT_EQ(15.0, platform->currentState().time);
}

TEST(ScenarioUDTest, FindsPlatformsByIdAndName)
{
  ScenarioUD scenario;
  PlatformUD* first = addPlatform(scenario, 7, "Twin");
  // Names may repeat, so the platform with id 9 can be reached by its id but not by its name.
  addPlatform(scenario, 9, "Twin");
  EXPECT_EQ(first, scenario.findPlatform(7));
  EXPECT_EQ(nullptr, scenario.findPlatform(8));
  EXPECT_EQ(first, scenario.findPlatform("Twin")) << "the first in ascending id";
  // Name matching is case sensitive, and an empty name finds nothing.
  EXPECT_EQ(nullptr, scenario.findPlatform("twin"));
  EXPECT_EQ(nullptr, scenario.findPlatform(""));
  EXPECT_EQ(first, scenario.findObject(7));
  EXPECT_EQ(first, scenario.findObject("Twin"));
  EXPECT_EQ(9u, scenario.highestId);
}

TEST(ScenarioUDTest, TranslatesNamesAndIdsForTheDataTables)
{
  ScenarioUD scenario;
  addPlatform(scenario, 7, "Hawk");
  std::string name = "x";
  // Id 0 stands for the scenario itself, with no platform behind it.
  EXPECT_TRUE(udIdToName(&scenario, 0, name));
  EXPECT_EQ("scenario", name);
  EXPECT_TRUE(udIdToName(&scenario, 7, name));
  EXPECT_EQ("Hawk", name);
  EXPECT_FALSE(udIdToName(&scenario, 8, name));
  EXPECT_EQ("", name);
  // Refilled so that clearing can be observed: a failed id lookup empties the output string, even
  // when the scenario is null.
  name = "x";
  EXPECT_FALSE(udIdToName(nullptr, 7, name));
  EXPECT_EQ("", name);

  uint64_t id = 99;
  // The translation is not symmetric: 0 becomes "scenario", but that name does not lead back to 0.
  // A failed name lookup also leaves the output id as it was, where the other direction clears its
  // output.
  EXPECT_FALSE(udNameToId(&scenario, "scenario", id));
  EXPECT_EQ(99u, id);
  EXPECT_FALSE(udNameToId(nullptr, "Hawk", id));
  EXPECT_FALSE(udNameToId(&scenario, "Eagle", id));
  EXPECT_TRUE(udNameToId(&scenario, "Hawk", id));
  EXPECT_EQ(7u, id);
}

TEST(ScenarioUDTest, DeletesOnlyRegisteredPlatformsWithTheirOwnHeader)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 7, "Hawk");
  // Built with the scenario's address but never added to it. It lives on the stack, so
  // deletePlatform has to look it up and leave it alone; freeing it would be undefined behaviour.
  PlatformUD unregistered(&scenario, std::make_unique<PlatformHeaderUD>(8, nullptr));
  scenario.deletePlatform(&unregistered);
  scenario.deletePlatform(nullptr);

  PlatformHeaderUD* own = platform->header();
  // Carries the same id 7 as the registered header but is another object, which shows that headers
  // are compared by address and not by id.
  PlatformHeaderUD other(7, nullptr);
  platform->SetHeader(&other);
  scenario.deletePlatform(platform);
  EXPECT_EQ(platform, scenario.findPlatform(7)) << "the registered header is not the platform's own";
  // The platform must have its own header again before it can be deleted. After the next call both
  // platform and own are dangling.
  platform->SetHeader(own);
  scenario.deletePlatform(platform);
  EXPECT_EQ(nullptr, scenario.findPlatform(7));
  EXPECT_TRUE(scenario.platformHeaders.empty());
}

TEST(ScenarioUDTest, CullsEveryPlatform)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 1, "A");
  // The three states are evenly spaced in time and lie on one line, with latitudes 0, 1e-7 and
  // 2e-7, so one can go and two remain.
  for (double time : {0.0, 1.0, 2.0})
  {
    const double lla[] = {time * 1e-7, 0.0, 0.0};
    platform->AddState(time, lla, nullptr, nullptr, nullptr);
  }
  EXPECT_TRUE(scenario.cull(1.0f));
  EXPECT_EQ(2u, platform->motion()->Size());
  // The return value says whether anything was removed; a second pass over the two remaining
  // states finds nothing.
  EXPECT_FALSE(scenario.cull(1.0f));
}

TEST(ScenarioUDTest, ConvertsDatumsOnlyWhenTheyDiffer)
{
  ScenarioUD scenario;
  // With equal datums the altitude comes back unchanged and the user offset of 5.0 plays no part.
  // In the next call it is subtracted: 100 - 5 = 95.
  EXPECT_EQ(100.0, scenario.convertVerticalDatum(0.1, 0.2, 100.0, 0.0, 2020, UTILS::CS_LLA, kelCore::VERTDATUM_USER,
                     kelCore::VERTDATUM_USER, 5.0));
  EXPECT_NEAR(95.0, scenario.convertVerticalDatum(0.1, 0.2, 100.0, 0.0, 2020, UTILS::CS_LLA,
    kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_USER, 5.0), 1e-9);
  // The datums differ here, yet the angle passed with ECEF coordinates is returned as it was.
  EXPECT_EQ(1.0, scenario.convertMagneticDatum(0.1, 0.2, 0.0, 0.0, 2020, 1.0, UTILS::CS_ECEF, kelCore::MAGVAR_USER,
                   kelCore::MAGVAR_TRUE, 0.5));
  const kelCore::TimeStamp stamp(2020, kelCore::Seconds(0.0));
  // The expected value comes from the scenario's own converter, given the same position, year and
  // seconds. The check is therefore that arguments and coordinate system are passed on correctly,
  // not that a particular angle results.
  EXPECT_EQ(scenario.datumConvert->convertMagneticDatum(kelCore::Vec3(0.1, 0.2, 0.0), stamp, 1.0,
              kelCore::COORD_SYS_LLA, kelCore::MAGVAR_USER, kelCore::MAGVAR_TRUE, 10 * DEG2RAD),
    scenario.convertMagneticDatum(0.1, 0.2, 0.0, 0.0, 2020, 1.0, UTILS::CS_LLA, kelCore::MAGVAR_USER,
      kelCore::MAGVAR_TRUE, 10 * DEG2RAD));
}

TEST(ScenarioUDTest, ACopyHoldsCopiesOfThePlatforms)
{
  ScenarioUD scenario;
  scenario.setDesc("Exercise");
  scenario.setLatLonAlt(0.3, 0.4, 5.0, true);
  PlatformUD* platform = addPlatform(scenario, 4, "Hawk", {1.0, 2.0});
  ScenarioUD copy(scenario);
  EXPECT_EQ("Exercise", copy.desc);
  EXPECT_EQ(0.3, copy.refOrigin.referenceLat());
  ASSERT_NE(nullptr, copy.findPlatform(4));
  EXPECT_NE(platform, copy.findPlatform(4));
  EXPECT_EQ("Hawk", copy.findPlatform(4)->Desc());
  // The platform and the map must share one header object, because deletePlatform refuses a
  // platform whose header is not the registered one.
  EXPECT_EQ(copy.findPlatform(4)->header(), copy.platformHeaders.at(4).get());
  // The back pointer has to be moved to the copy, or the copied platform would go on using the
  // source scenario.
  EXPECT_EQ(&copy, copy.findPlatform(4)->scenario());
}

TEST(ScenarioUDTest, ACopyRegistersTheCopiedBeamsGatesAndGroupsWithTheirHeaders)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 4, "Hawk", {1.0, 2.0});
  auto beam = std::make_unique<BeamUD>(platform, std::make_unique<BeamHeaderUD>(5));
  // Taken before the move below, which leaves the unique_ptr null. The gate needs this pointer as
  // its host.
  BeamUD* sourceBeam = beam.get();
  scenario.addBeam(std::move(beam));
  scenario.addGate(std::make_unique<GateUD>(sourceBeam, std::make_unique<GateHeaderUD>(6)));
  scenario.addLOBGroup(std::make_unique<LOBGroupUD>(platform, std::make_unique<LOBGroupHeaderUD>(7)));
  ScenarioUD copy(scenario);
  PlatformUD* copied = copy.findPlatform(4);
  ASSERT_NE(nullptr, copied);
  BeamUD* copiedBeam = copy.findBeam(5);
  ASSERT_NE(nullptr, copiedBeam);
  EXPECT_NE(sourceBeam, copiedBeam);
  // The copied platform lists the new beam alone; a source beam left in the list would tie the
  // copy to the lifetime of the original.
  EXPECT_EQ(std::vector<BeamUD*>{copiedBeam}, copied->beams());
  EXPECT_EQ(copied, copiedBeam->hostPlatform());
  EXPECT_EQ(copiedBeam->header(), copy.beamHeaders.at(5).get());
  GateUD* copiedGate = copy.findGate(6);
  ASSERT_NE(nullptr, copiedGate);
  EXPECT_EQ(copiedBeam, copiedGate->hostBeam());
  EXPECT_EQ(&copy, copiedGate->scenario());
  EXPECT_EQ(copiedGate->header(), copy.gateHeaders.at(6).get());
  ASSERT_NE(nullptr, copy.findLOBGroup(7));
  EXPECT_EQ(copied, copy.findLOBGroup(7)->host());
  EXPECT_EQ(copy.findLOBGroup(7)->header(), copy.lobGroupHeaders.at(7).get());
  // The highest id takes in every kind of record added here: 4, 5, 6 and 7 give 7, which belongs
  // to the LOB group.
  EXPECT_EQ(7u, copy.highestId);
  EXPECT_EQ(sourceBeam, scenario.findBeam(5)) << "the source keeps its own";
}

TEST(ScenarioUDTest, APlatformCopyOutsideAScenarioHoldsItsOwnHeaderBeamsAndData)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 4, "Hawk", {1.0, 2.0});
  scenario.addBeam(std::make_unique<BeamUD>(platform, std::make_unique<BeamHeaderUD>(5)));
  scenario.createGenericData(4);
  {
    // The inner block destroys the copy before the checks that follow. If it shared its header,
    // beams or data with the original, its destructor would leave the scenario with dangling
    // pointers.
    PlatformUD copy(*platform);
    EXPECT_NE(platform->header(), copy.header());
    ASSERT_EQ(1u, copy.beams().size());
    EXPECT_NE(platform->beams().front(), copy.beams().front());
    EXPECT_EQ(&copy, copy.beams().front()->hostPlatform());
    ASSERT_NE(nullptr, copy.genericData());
    EXPECT_NE(platform->genericData(), copy.genericData());
  }
  // The copy freed what it held; the scenario's records are untouched.
  EXPECT_EQ(1u, scenario.beams.size());
  EXPECT_EQ(platform->header(), scenario.platformHeaders.at(4).get());
  EXPECT_EQ(platform->genericData(), scenario.genericDataMap.at(4).get());
}

}

namespace
{

/// An antenna pattern that counts its deletions.
class CountedPattern : public AntennaPatternUD
{
public:
  // Keeps a reference to the counter, so the counter has to outlive the pattern. The test declares
  // it outside the block that holds the scenarios.
  explicit CountedPattern(int& deleted) : deleted_(deleted) {}
  ~CountedPattern() override { ++deleted_; }

private:
  int& deleted_;
};

TEST(ScenarioUDTest, HoldsAntennaPatternsByIdAndDeletesThem)
{
  int deleted = 0;
  {
    ScenarioUD scenario;
    auto pattern = std::make_unique<CountedPattern>(deleted);
    AntennaPatternUD* held = pattern.get();
    scenario.antennaPatterns[7] = std::move(pattern);
    EXPECT_EQ(held, scenario.findAntennaPattern(7));
    EXPECT_EQ(nullptr, scenario.findAntennaPattern(8));
    // Assignment drops the target's patterns and takes none of the source's.
    ScenarioUD source;
    source.antennaPatterns[9] = std::make_unique<CountedPattern>(deleted);
    // Pattern 7 is destroyed by the assignment, which brings the count to 1, while pattern 9 stays
    // with the source. Copy construction, tried below, leaves patterns behind as well.
    scenario = source;
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(nullptr, scenario.findAntennaPattern(7));
    EXPECT_EQ(nullptr, scenario.findAntennaPattern(9));
    EXPECT_EQ(nullptr, ScenarioUD(source).findAntennaPattern(9));
    scenario.antennaPatterns[3] = std::make_unique<CountedPattern>(deleted);
  }
  // The three deletions are pattern 7 at the assignment, then patterns 9 and 3 when their
  // scenarios go out of scope.
  EXPECT_EQ(3, deleted);
}

TEST(ScenarioUDGenericDataTest, DataWaitsForItsEntity)
{
  ScenarioUD scenario;
  GenericDataUD* waiting = scenario.createGenericData(5);
  EXPECT_EQ(waiting, scenario.getGenericData(5));
  PlatformUD* platform = addPlatform(scenario, 5, "Hawk");
  EXPECT_EQ(waiting, scenario.genericDataMap.at(5).get()) << "registering an entity without data keeps it";
  // Creating data for an id that already has some returns the existing object. The platform is
  // linked to it after this call.
  EXPECT_EQ(waiting, scenario.createGenericData(5));
  EXPECT_EQ(waiting, platform->genericData());
  EXPECT_EQ(waiting, scenario.getGenericData(5));
}

TEST(ScenarioUDGenericDataTest, MakeRefLinksLinksDataAndReportsDataWithoutEntity)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 5, "Hawk");
  GenericDataUD* data = scenario.createGenericData(77);
  // Writing to the map directly bypasses createGenericData, so the link checked at the end can
  // only come from makeRefLinks.
  std::unique_ptr<GenericDataUD>& held = scenario.genericDataMap[5];
  held = std::make_unique<GenericDataUD>(5);
  GenericDataUD* linked = held.get();
  // The error is caused by id 77, which has no entity. It does not stop the linking of id 5, and
  // the unmatched data stays in the map.
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.makeRefLinks());
  EXPECT_EQ(data, scenario.genericDataMap.at(77).get());
  EXPECT_EQ(linked, platform->genericData());
}

TEST(ScenarioUDGenericDataTest, AddsStatesWithTheirCodes)
{
  ScenarioUD scenario;
  // Id 0 addresses the scenario's own data, which needs no createGenericData beforehand. Repeating
  // the same key, value and time gets a code of its own, while an empty key and a time of -2.0
  // share another.
  EXPECT_EQ(UD_NO_ERROR, scenario.addGenericData(0, "Mode", "1", 5.0, -1.0));
  EXPECT_EQ(UD_GENERIC_DATA_EXISTS, scenario.addGenericData(0, "Mode", "1", 5.0, -1.0));
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.addGenericData(0, "", "1", 6.0, -1.0));
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.addGenericData(0, "Mode", "1", -2.0, -1.0));
}

TEST(ScenarioUDGenericDataTest, EntitiesEnterAndKeepTheirData)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 5, "Hawk", {10.0, 20.0});
  EXPECT_FALSE(platform->EnterGenericData("Mode", "1", 30.0, -1.0)) << "no generic data yet";
  scenario.createGenericData(5);
  EXPECT_TRUE(platform->EnterGenericData("Mode", "1", 30.0, -1.0));
  EXPECT_FALSE(platform->EnterGenericData("", "1", 31.0, -1.0));
  scenario.setStartEndTimes();
  // The platform's states end at 20 but its generic data has an entry at 30, so the end is max(20,
  // 30) = 30.
  EXPECT_EQ(30.0, scenario.endTime) << "generic data counts for the span";

  ScenarioUD copy(scenario);
  ASSERT_NE(nullptr, copy.findPlatform(5)->genericData());
  EXPECT_NE(platform->genericData(), copy.findPlatform(5)->genericData());
  EXPECT_EQ(copy.findPlatform(5)->genericData(), copy.genericDataMap.at(5).get());

  // Deleting the platform also removes its generic data from the map, and the platform pointer
  // must not be used afterwards.
  scenario.deletePlatform(platform);
  EXPECT_TRUE(scenario.genericDataMap.empty());
}

TEST(ScenarioUDGenericDataTest, DeletesOnlyRegisteredData)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 5, "Hawk");
  GenericDataUD* data = scenario.createGenericData(5);
  // Has the registered id but is a different object on the stack, so deletion has to go by
  // address.
  GenericDataUD stranger(5);
  scenario.deleteGenericData(&stranger, true);
  scenario.deleteGenericData(nullptr, true);
  EXPECT_EQ(data, platform->genericData());
  // Both sides are cleared: the map entry goes, and the platform's pointer becomes null instead of
  // dangling.
  scenario.deleteGenericData(data, true);
  EXPECT_EQ(nullptr, platform->genericData());
  EXPECT_TRUE(scenario.genericDataMap.empty());
  scenario.createGenericData(0);
  scenario.deleteGenericData(scenario.scenarioGenericData, false);
  EXPECT_EQ(nullptr, scenario.scenarioGenericData);
}

}

namespace
{

TEST(ScenarioUDEntityTableTest, AddsTablesToTheScenarioAndItsEntities)
{
  ErrorStreamCapture capture;
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 5, "Hawk");
  DataTable* table = nullptr;
  // An unknown owner, and below it three column names for two types, fail without writing a
  // message. An empty table name, tried later, fails with one.
  EXPECT_FALSE(scenario.AddDataTable(6, "Fuel", {"kg"}, {UTILS::VT_FLOAT64}, &table));
  EXPECT_FALSE(scenario.AddDataTable(5, "Fuel", {"kg", "lb", "l"}, {UTILS::VT_FLOAT64, UTILS::VT_FLOAT64}, &table));
  EXPECT_EQ("", capture.take());
  ASSERT_TRUE(scenario.AddDataTable(0, "Weather", {"wind"}, {UTILS::VT_FLOAT64}, &table));
  ASSERT_NE(nullptr, table);
  EXPECT_NE(nullptr, scenario.scenarioTables);
  // A duplicate column is reported but does not fail the call: the table is still added, so true
  // does not mean that every column exists.
  ASSERT_TRUE(scenario.AddDataTable(5, "Fuel", {"kg", "kg"}, {UTILS::VT_FLOAT64, UTILS::VT_FLOAT64}, &table));
  EXPECT_EQ(0u, capture.take().find("ERROR:  Unable to add column. ")) << "the second column name is in use";
  DataTableList* list = platform->dataTableList();
  ASSERT_NE(nullptr, list);
  // The output pointer is optional; null is accepted when the caller does not need the table.
  ASSERT_TRUE(scenario.AddDataTable(5, "Load", {"t"}, {UTILS::VT_FLOAT64}, nullptr));
  EXPECT_EQ(list, platform->dataTableList()) << "the owner's list is reused";
  EXPECT_FALSE(scenario.AddDataTable(5, "", {"t"}, {UTILS::VT_FLOAT64}, nullptr));
  EXPECT_EQ(0u, capture.take().find("ERROR:  Unable to add table. "));
  // Has no expectation of its own; it runs an update on a platform that has data tables but was
  // given no states.
  platform->Update(1.0, false);
}

TEST(ScenarioUDEntityTableTest, RemovingAnUnknownTableIsReported)
{
  ErrorStreamCapture capture;
  ScenarioUD scenario;
  EXPECT_FALSE(scenario.RemoveDataTable(42));
  // Position 0 means the message begins with this text; whatever follows it is left open.
  EXPECT_EQ(0u, capture.take().find("ERROR:  Unable to delete table. "));
  DataTable* table = nullptr;
  ASSERT_TRUE(scenario.AddDataTable(0, "Weather", {"wind"}, {UTILS::VT_FLOAT64}, &table));
  // The table id is read before the call removes the table, so the pointer is still valid at that
  // point but not after it.
  EXPECT_TRUE(scenario.RemoveDataTable(static_cast<int64_t>(table->tableId())));
}

}
