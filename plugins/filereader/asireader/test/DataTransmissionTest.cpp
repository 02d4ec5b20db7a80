/*
 * Runs scenario texts through the reader and compares the recorded host calls, in order, and the
 * warnings, for data attached to entities, tables, header settings and files named in the
 * scenario. A line takes effect at once, after waiting for the entity it needs, or at the end of
 * the read. Appending changes the rules: entities can map onto existing host ids, times move to
 * the host's reference year, and much of the header and of the side files is skipped. Scripts,
 * resolver and locator must be set up before read(), which does all the work in one call.
 */
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asireader/test/ReadHarness.h"
#include "pluginapi/FileLocatorInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriServices.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

// Category and generic data, data tables, the scenario header and file references.

using AsiReaderTest::CREATE_ALPHA;
using AsiReaderTest::header;
using AsiReaderTest::HostTable;
using AsiReaderTest::RecordingTransfer;
using AsiReaderTest::ScenarioRead;
using AsiReaderTest::ScriptedResolver;
using AsiReaderTest::withPlatform;

namespace
{

using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

// The first two data lines come before the PlatformData that creates entity 101, so they are held
// and then sent in file order with their own times 2 and 3. The last line finds the entity
// present.
TEST(DataTransmission, CategoryAndGenericDataWaitForTheirEntity)
{
  ScenarioRead read;
  read.read(header() + "PlatformID 1\nPlatformName 1 Alpha\nCategoryData 1 2 Status Ready\n"
                       "GenericData 1 Note hello 3\nPlatformData 1 0 10 20 0\nCategoryData 1 4 Status Done\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "addCategoryData(101, t=2 Status=Ready)", "createGenericData(101, t=3 Note=hello)",
                   "addCategoryData(101, t=4 Status=Done)"}),
            read.calls());
}

// Entity 1 exists, but the value names entity 12, so the line is held until that one is created.
// The id inside the value must be rewritten from 12 to 102, since host calls address entities by
// host id; color=red passes unchanged.
TEST(DataTransmission, AnAnimatedLineWaitsForTheEntityItNamesAndNamesItByItsHostId)
{
  ScenarioRead read;
  read.read(withPlatform() + "PlatformID 12\nPlatformName 12 Twelve\n"
                             "GenericData 1 ORVANE_AnimatedLine entityid=12,color=red 5\nPlatformData 12 0 10 20 0\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createPlatform(Twelve//12, t=0 system=3)",
                   "createGenericData(101, t=5 ORVANE_AnimatedLine=entityid=102,color=red)"}),
            read.calls());
}

TEST(DataTransmission, CategoryDataOfAnUndefinedEntityIsAMissingHostEntity)
{
  ScenarioRead read;
  read.read(withPlatform() + "CategoryData 9 2 Status Ready\n");
  ASSERT_FALSE(read.texts().empty());
  EXPECT_EQ("Line 8 CategoryData: Missing host entity", read.texts()[0]);
}

// Both orders must give the same calls. In the second case the projector itself waits for its
// platform, so the category line has to treat it as pending, not as missing.
TEST(DataTransmission, FromVersionTwentyThreeCategoryDataReachesAProjectorAlsoAfterWaitingForIt)
{
  const std::string start = "Version 23\nCoordSystem LLA\nRefLLA 10 20 0\nPlatformID 1\nPlatformName 1 Alpha\n";
  const struct
  {
    const char* what;
    std::string lines;
  } cases[] = {
    {"the projector in the host", "PlatformData 1 0 0.1 0.2 0\nProjector 1 5 lamp\nCategoryData 5 2 Status Ready\n"},
    {"the projector waiting for its platform",
     "Projector 1 5 lamp\nCategoryData 5 2 Status Ready\nPlatformData 1 0 0.1 0.2 0\n"},
  };
  for (const auto& c : cases)
  {
    ScenarioRead read;
    read.read(start + c.lines);
    EXPECT_TRUE(read.texts().empty()) << c.what;
    EXPECT_EQ((Calls{CREATE_ALPHA, "createProjector(101, lamp/0)", "addCategoryData(102, t=2 Status=Ready)"}),
              read.calls())
      << c.what;
  }
}

TEST(DataTransmission, BeforeVersionTwentyThreeCategoryDataFindsNoProjector)
{
  ScenarioRead read;
  read.read("Version 22\nCoordSystem LLA\nRefLLA 10 20 0\nPlatformID 1\nPlatformName 1 Alpha\n"
            "PlatformData 1 0 0.1 0.2 0\nProjector 1 5 lamp\nCategoryData 5 2 Status Ready\n");
  EXPECT_EQ((Texts{"Line 8 CategoryData: Missing host entity"}), read.texts());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createProjector(101, lamp/0)"}), read.calls());
}

// The bad expire time "soon" drops the whole line and not just that field, so nothing is sent for
// t=3. The second line, with 10 as its expire time, passes.
TEST(DataTransmission, GenericDataWithAWarningOfItsLineSendsNothing)
{
  ScenarioRead read;
  read.read(withPlatform() + "GenericData 1 Note hello 3 soon\nGenericData 1 Note hello 4 10\n");
  EXPECT_EQ((Texts{"Line 8 GenericData: Invalid expire time"}), read.texts());
  EXPECT_EQ((Calls{CREATE_ALPHA, "createGenericData(101, t=4 Note=hello)"}), read.calls());
}

// Time -1 marks static data, which is left out for the merged entity 500, while t=0 is an ordinary
// time and passes. An entity created by the same read does take static data, as
// ATimeBeforeTheHostsYearIsRefusedWhileAStaticTimePasses shows.
TEST(DataTransmission, AMergedEntityTakesNoStaticCategoryData)
{
  ScriptedResolver resolver;
  resolver.merges = {{1, 500}};
  ScenarioRead read;
  read.read(withPlatform() + "CategoryData 1 -1 Status Ready\nCategoryData 1 0 Status Go\n", true, &resolver);
  EXPECT_EQ((Calls{"addDataPoint(500, t=0 system=3)", "addCategoryData(500, t=0 Status=Go)"}), read.calls());
}

const std::string TRACK_TABLE = "DataTable 1 10 Track A FLOAT64 B FLOAT64\nDataTableRow 10 0 1 2\nDataTableRow 10 1 3 4\n";

// The table is made when its first row arrives, because only then are columns and units settled.
// The host is first asked for a table of that name; then the table is added and its units are set,
// all before any row goes out.
TEST(DataTableTransmission, TheFirstRowCreatesTheTableWithItsUnits)
{
  ScenarioRead read;
  read.read(withPlatform() + "DataTable 1 10 Track A FLOAT64 B FLOAT64\nDataTableUnits 10 m s\n"
                             "DataTableRow 10 0 1 2\nDataTableRow 10 1 3 4\n");
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "findDataTable(101, Track)", "addDataTable(101, Track, [A|B], [10|10])",
                   "setDataTableColumnUnits(102, [20|1])", "addDataTableRow(102, t=0 cells=2)",
                   "addDataTableRow(102, t=1 cells=2)"}),
            read.calls());
}

/// A read appended onto host platform 500, which holds table Track (id 900) with the columns given.
void appendTable(ScenarioRead& read, ScriptedResolver& resolver, const std::vector<std::string>& hostColumns,
                 const std::string& table)
{
  // With platform 1 merged into 500 no platform is created, so id 101 is still free and goes to a
  // newly made table.
  resolver.merges = {{1, 500}};
  // Captured by value, because the script is stored in the parser and runs later than this line.
  read.parser.script = [hostColumns](RecordingTransfer& transfer) {
    transfer.tables[900] = HostTable{500, "Track", hostColumns};
  };
  read.read(withPlatform() + table, true, &resolver);
}

// The suffix _Modified_2 is dropped for the search, so host table 900 is found. Its columns A and
// B match the file's first two; C is added to it, and the row goes to 900 with all three cells.
TEST(DataTableTransmission, AnAppendedTableOfTheSameColumnsTakesTheRowsAndGainsTheNewColumns)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  appendTable(read, resolver, {"A", "B"},
              "DataTable 1 10 Track_Modified_2 A FLOAT64 B FLOAT64 C INT32\nDataTableRow 10 0 1 2 3\n");
  EXPECT_EQ((Calls{"addDataPoint(500, t=0 system=3)", "findDataTable(500, Track)", "getDataTableColumns(900)",
                   "addDataTableColumn(900, C, 6, 0)",
                   "addDataTableRow(900, t=0 cells=3)"}),
            read.calls());
}

// X where the host has B is a mismatch, so table 900 is left as it is. The file's table is made
// beside it under the same name with the new id 101, and the warning does not stop the row.
TEST(DataTableTransmission, AnAppendedTableOfOtherColumnsBecomesASecondTable)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  appendTable(read, resolver, {"A", "B"}, "DataTable 1 10 Track A FLOAT64 X FLOAT64\nDataTableRow 10 0 1 2\n");
  EXPECT_EQ((Texts{"Line 9 DataTableRow: Appending table \"Track\" does not match existing table.\n"}), read.texts());
  EXPECT_EQ((Calls{"addDataPoint(500, t=0 system=3)", "findDataTable(500, Track)", "getDataTableColumns(900)",
                   "addDataTable(500, Track, [A|X], [10|10])",
                   "addDataTableRow(101, t=0 cells=2)"}),
            read.calls());
}

// The search for Track finds nothing, so no columns are compared and the table takes the name
// without its suffix.
TEST(DataTableTransmission, ARevisedTableWithoutItsFirstInTheHostIsCreatedUnderItsFirstName)
{
  ScenarioRead read;
  read.read(withPlatform() + "DataTable 1 10 Track_Modified_2 A FLOAT64\nDataTableRow 10 0 1\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "findDataTable(101, Track)", "addDataTable(101, Track, [A], [10])",
                   "addDataTableRow(102, t=0 cells=1)"}),
            read.calls());
}

TEST(DataTableTransmission, ATableWhoseColumnsCannotBeListedIsCreatedUnderItsFullName)
{
  ScriptedResolver resolver;
  resolver.merges = {{1, 500}};
  ScenarioRead read;
  read.parser.script = [](RecordingTransfer& transfer) {
    transfer.tables[900] = HostTable{500, "Track", {"A"}};
    transfer.refused = {"getDataTableColumns"};
  };
  read.read(withPlatform() + "DataTable 1 10 Track_Modified_2 A FLOAT64\nDataTableRow 10 0 1\n", true, &resolver);
  // Index 3 comes after the platform's point, the search and the refused listing. Without the
  // host's columns no comparison is possible, so the suffix stays and keeps the new table apart
  // from the host's Track.
  EXPECT_EQ("addDataTable(500, Track_Modified_2, [A], [10])", read.calls().at(3));
}

TEST(DataTableTransmission, AfterARefusedTableTheNextRowIsADuplicateName)
{
  ScenarioRead read;
  read.parser.script = [](RecordingTransfer& transfer) { transfer.refused = {"addDataTable"}; };
  read.read(withPlatform() + TRACK_TABLE);
  EXPECT_EQ((Texts{"Line 9 DataTableRow: Failed to make table; check console for error messages",
                   "Line 10 DataTableRow: Entity has tables with duplicate name of \"Track\"\n"}),
            read.texts());
}

// The year is set first and then read back. The wind angle of 90 degrees arrives in radians
// although DegreeAngles stands three lines below it, and all header values reach the host before
// the platform is created.
TEST(HeaderTransmission, AFirstReadSetsTheReferenceYearAndLearnsItBack)
{
  ScenarioRead read;
  read.read("Version 24\nReferenceYear 2020\nClassification UNCLASSIFIED green\nScenarioInfo \"a test\"\n"
            "WindSpeed 5\nWindAngle 90\nCoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\nPlatformID 1\n"
            "PlatformName 1 Alpha\nPlatformData 1 0 10 20 0\n");
  EXPECT_EQ((Calls{"setReferenceYear(2020)", "getReferenceYear()", "setClassification(UNCLASSIFIED)",
                   "setClassificationColor(16711808)", "setDescription(a test)", "setWindSpeed(5)",
                   "setWindDirection(1.5707963267948966)", CREATE_ALPHA}),
            read.calls());
}

// The host's 2020 wins over the file's 2021 and is only read, not set. 2020 has 366 days, so times
// grow by 366 * 86400 = 31622400 seconds: the point at 10 is sent at 31622410. Classification and
// wind speed send nothing.
TEST(HeaderTransmission, AnAppendedFileKeepsTheHostsYearAndHeaderAndMovesItsTimes)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  read.parser.script = [](RecordingTransfer& transfer) { transfer.referenceYear = 2020; };
  read.read("Version 24\nReferenceYear 2021\nClassification UNCLASSIFIED green\nWindSpeed 5\n"
            "CoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\nPlatformID 1\nPlatformName 1 Alpha\n"
            "PlatformData 1 0 10 20 0\nPlatformData 1 10 10 20 0\nPlatformData 1 20 10 20 0\n",
            true, &resolver);
  // Every point is moved by the year between the two reference years, not only the one that creates the platform.
  EXPECT_EQ((Calls{"getReferenceYear()", "createPlatform(Alpha//1, t=31622400 system=3)",
                   "addDataPoint(101, t=31622410 system=3)", "addDataPoint(101, t=31622420 system=3)"}),
            read.calls());
}

/// The times that the calls carry ("t=<time>").
std::set<double> sentTimes(const Calls& calls)
{
  // Only times written after "t=" are found; a plain time argument, as in setColor(102, 16711808,
  // 5), is not. The set folds repeats, so counting a time in it gives 0 or 1.
  static const std::regex time("t=(-?[0-9.e+]+)");
  std::set<double> times;
  for (const std::string& call : calls)
    for (auto match = std::sregex_iterator(call.begin(), call.end(), time); match != std::sregex_iterator(); ++match)
      times.insert(std::stod((*match)[1]));
  return times;
}

// Both lines are dropped silently, without a host call or a warning.
TEST(HeaderTransmission, AnAppendedFileKeepsTheHostsDescriptionAndWindDirection)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  read.read(withPlatform() + "ScenarioInfo \"a test\"\nWindAngle 90\n", true, &resolver);
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
}

// Three points of each kind are needed because the first may create its entity while the later
// ones are added to it, and the time has to be moved on both paths.
TEST(HeaderTransmission, AnAppendedFileMovesTheTimeOfEveryPointOfEveryKind)
{
  // The lines of each kind, after the host platform 1 and a beam 2 under it; {t} stands for the point's time.
  const std::string beam = "BeamID 1 2\nBeamType 2 ABSOLUTE\nHorzBW 2 3\nVertBW 2 2\n";
  // The beam's own point is at 0, a time the loop below does not use, so it cannot be taken for a
  // point of the gate.
  const std::string gate = beam + "BeamData 2 0 green 45 5 1000\nGateID 2 3\nGateType 3 RANGE\n";
  const struct
  {
    std::string lines, point;
  } kinds[] = {
    {"", "PlatformData 1 {t} 10 20 0"},
    {beam, "BeamData 2 {t} green 45 5 1000"},
    {beam, "BeamDataRAE 2 {t} 45 5 1000"},
    {gate, "GateData 3 {t} red 45 5 2 2 100 500"},
    {gate, "GateDataRAE 3 {t} 45 5 2 2 100 500"},
    {"Laser 1 5 pointer\n", "LaserOri 5 {t} 10 20 30"},
    {"LOBID 1 4\nLOBDesc 4 bearings\nLOBType 4 Relative\n", "LOBData 4 {t} -90 200 1500"},
  };
  for (const auto& kind : kinds)
  {
    SCOPED_TRACE(kind.point);
    std::string text = "Version 24\nReferenceYear 2021\nCoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\n"
                       "PlatformID 1\nPlatformName 1 Alpha\nPlatformData 1 0 10 20 0\n" +
                       kind.lines;
    // Each round replaces the three characters {t} in a fresh copy of the line, which gives points
    // at 1, 2 and 3.
    for (const char* time : {"1", "2", "3"})
      text += std::string(kind.point).replace(kind.point.find("{t}"), 3, time) + "\n";
    ScriptedResolver resolver;
    ScenarioRead read;
    read.parser.script = [](RecordingTransfer& transfer) { transfer.referenceYear = 2020; };
    read.read(text, true, &resolver);
    const std::set<double> times = sentTimes(read.calls());
    // For time 1 the set must hold 31622401 and must not hold 1. The second check catches a point
    // that is sent both moved and unmoved.
    for (const double time : {1.0, 2.0, 3.0})
    {
      EXPECT_EQ(1u, times.count(31622400.0 + time))
        << "the point at " << time << " was not sent moved: " << testing::PrintToString(read.calls());
      EXPECT_EQ(0u, times.count(time)) << "the point at " << time << " was sent unmoved";
    }
  }
}

TEST(HeaderTransmission, ATimeBeforeTheHostsYearIsRefusedWhileAStaticTimePasses)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  read.parser.script = [](RecordingTransfer& transfer) { transfer.referenceYear = 2020; };
  // 365 days into 2019 is the start of 2020; the start of 2019 lies before it.
  read.read("Version 24\nReferenceYear 2019\nCoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\nPlatformID 1\n"
            "PlatformName 1 Alpha\nPlatformData 1 31536000 10 20 0\nPlatformData 1 0 10 20 0\n"
            "CategoryData 1 -1 Status Ready\n",
            true, &resolver);
  EXPECT_EQ((Texts{"Line 9 PlatformData: Time invalid with respect to the current scenario time."}), read.texts());
  EXPECT_EQ((Calls{"getReferenceYear()", "createPlatform(Alpha//1, t=0 system=3)",
                   "addCategoryData(101, t=-1 Status=Ready)"}),
            read.calls());
}

// In a file of this version the classification is a number. The line gives no colour, so both the
// text and the colour sent follow from the code 2.
TEST(HeaderTransmission, AnOldFilesClassificationCodeSendsItsTextAndColour)
{
  ScenarioRead read;
  read.read("Version 4\nClassification 2\n");
  EXPECT_EQ((Calls{"setClassification(FOR OFFICIAL USE ONLY)", "setClassificationColor(4294967168)"}), read.calls());
}

// The header is fetched, its original id is set to 77 and it is written back, so its other fields
// keep the values the host had.
TEST(HeaderTransmission, AnOriginalIdAfterTheCreationReachesTheHostHeader)
{
  ScenarioRead read;
  read.read(withPlatform() + "OriginalID 1 77\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "getHeader(101, Unknown/UnknownV.png/0)", "updateHeader(101, Unknown/UnknownV.png/77)"}),
            read.calls());
}

TEST(HeaderTransmission, AnOriginalIdTheHostHeaderHoldsAlreadyIsNotWrittenAgain)
{
  // The recording host answers every header with the original id 0.
  const struct
  {
    const char* lines;
    Calls calls;
  } cases[] = {
    {"OriginalID 1 0\n", {CREATE_ALPHA, "getHeader(101, Unknown/UnknownV.png/0)"}},
    {"CustomRendering 1 6 cone cones\nOriginalID 6 0\n",
     {CREATE_ALPHA, "createCustomRendering(101, cone/cones)", "getHeader(102, Unknown/)"}},
  };
  // Fetching the header is all that may happen, since writing back an equal id would be a needless
  // update. The second case repeats this for an entity that is not a platform.
  for (const auto& c : cases)
  {
    ScenarioRead read;
    read.read(withPlatform() + c.lines);
    EXPECT_TRUE(read.texts().empty()) << c.lines;
    EXPECT_EQ(c.calls, read.calls()) << c.lines;
  }
}

// There is no host header to change yet, so 77 replaces the default, the platform's file id 1 seen
// in other tests as Alpha//1. No getHeader or updateHeader is needed.
TEST(HeaderTransmission, AnOriginalIdBeforeTheCreationGoesIntoTheCreatingHeader)
{
  ScenarioRead read;
  read.read(header() + "PlatformID 1\nPlatformName 1 Alpha\nOriginalID 1 77\nPlatformData 1 0 10 20 0\n");
  EXPECT_EQ((Calls{"createPlatform(Alpha//77, t=0 system=3)"}), read.calls());
}

TEST(HeaderTransmission, AnAppendedOriginalIdAfterTheFirstPointWarns)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  read.read(withPlatform() + "OriginalID 1 77\n", true, &resolver);
  EXPECT_EQ((Texts{"Line 8 OriginalID: Setting OriginalID after first data point may result in a invalid merge."}),
            read.texts());
}

// In version 22 the id 5 is not found although the Projector line comes just before. Category data
// changes at the same version.
TEST(HeaderTransmission, ProjectorsHaveOriginalIdsFromVersionTwentyThree)
{
  const std::string body = "CoordSystem LLA\nRefLLA 10 20 0\nPlatformID 1\nPlatformName 1 Alpha\n"
                           "PlatformData 1 0 0.1 0.2 0\nProjector 1 5 lamp\nOriginalID 5 9\n";
  ScenarioRead older;
  older.read("Version 22\n" + body);
  ASSERT_FALSE(older.texts().empty());
  EXPECT_EQ("Line 8 OriginalID: Missing host entity", older.texts()[0]);
  ScenarioRead newer;
  newer.read("Version 23\n" + body);
  EXPECT_TRUE(newer.texts().empty());
}

// The kind of resolver makes the difference: with a ScriptedResolver, the next test's append does
// load the same RuleFile line.
TEST(FileReferenceTransmission, AnAppendWithTheScenarioResolverLoadsNoRuleFile)
{
  AsiInterface::LliResolver resolver("abc");
  ScenarioRead read;
  read.read(withPlatform() + "RuleFile r.rul\n", true, &resolver);
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
}

// Of the six file lines only the overlay and the rules are sent; the other four are dropped
// without a warning. No removeAllPrefRules comes first, so the rules already in the host stay.
TEST(FileReferenceTransmission, AnAppendedFileLoadsItsOverlaysAndItsRulesOverTheLoadedOnesOnly)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  read.read(withPlatform() + "GOGFile a.gog\nRuleFile r.rul\nViewFile v.xml\nMediaFile m.wav\nITConfigFile t.xml\n"
                             "ImageFile i.png\n",
            true, &resolver);
  EXPECT_TRUE(read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "loadGOGFile(a.gog, 0)", "loadPrefRuleFile(r.rul, [])"}), read.calls());
}

TEST(FileReferenceTransmission, OverlaysWaitForTheFlushAndViewFilesForTheEnd)
{
  ScenarioRead read;
  read.read("Version 24\nGOGFile a.gog b.gog\nViewFile v.xml\nCoordSystem LLA\nRefLLA 10 20 0\nPlatformID 1\n"
            "RuleFile r.rul\nPlatformName 1 Alpha\nPlatformData 1 0 0.1 0.2 0\nSoundFile s.wav 0 1\n");
  EXPECT_EQ((Calls{"loadGOGFile(a.gog, 0)", "loadGOGFile(b.gog, 0)", "removeAllPrefRules()",
                   "loadPrefRuleFile(r.rul, [])", "createPlatform(Alpha//1, t=0 system=3)", "loadViewFile(v.xml)"}),
            read.calls());
  EXPECT_EQ((Texts{"Line 10 SoundFile: SoundFile keyword is no longer supported."}), read.texts());
}

// MediaFile stands before the platform's lines, yet its call comes after the creation.
TEST(FileReferenceTransmission, AMediaFileIsLoadedAfterTheLastLine)
{
  ScenarioRead read;
  read.read(header() + "MediaFile m.wav\nPlatformID 1\nPlatformName 1 Alpha\nPlatformData 1 0 10 20 0\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "loadMediaFile(m.wav)"}), read.calls());
}

// The host type alone suppresses these four lines; the platform is still created as usual.
TEST(FileReferenceTransmission, ThePlottingProgramLoadsNoSideFiles)
{
  ScenarioRead read(ZADezuri::PI_APPLICATIONHOST_LINTRA);
  read.read(withPlatform() + "GOGFile a.gog\nViewFile v.xml\nRuleFile r.rul\nITConfigFile t.xml\n");
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
}

/// The host's file-locator service: the names it knows, each to its path; every other name is not found.
class TableLocator : public PluginClient::Interfaces::FileLocatorInterface
{
public:
  std::string locate(FileType type, const std::string& name) const override
  {
    // Noted before the lookup, so a name that is not found is listed too. The list is mutable
    // because locate() is const.
    asked.push_back(std::to_string(type) + " " + name);
    const auto found = files.find(name);
    return found == files.end() ? std::string() : found->second;
  }
  std::vector<std::string> getModelTextures(const std::string&) const override { return {}; }
  std::map<std::string, std::string> files;
  mutable std::vector<std::string> asked;
};

/// A read whose host serves the file locator above, when asked to.
class RangeConfigurationRead
{
public:
  // The answer captures this and looks at serve only when a request comes, so a test may still
  // change serve and fill the locator after construction. For the same reason the object must not
  // be copied or moved.
  explicit RangeConfigurationRead(ZADezuri::PIApplicationHost_t host = ZADezuri::PI_APPLICATIONHOST_ORVANE10)
    : read(host)
  {
    // The reader passes its client in pointers[0] and gets the locator within the request itself.
    // If serve is false or another service is named, the client is not called and the reader has
    // no locator.
    read.host.answer(PI_SERVERFUNC_COMMON_SERVICES, 0, [this](PI_DATA_CATCHALL& record) -> void* {
      if (serve && record.strings[0] == PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME)
        static_cast<ZADezuri::ServiceClient*>(record.pointers[0])->onServiceConnected(&locator);
      record.ints[1] = 0;
      return &record;
    });
  }

  // Declared before read, so it is destroyed after it and outlives any pointer to it that the
  // reader side still holds.
  TableLocator locator;
  bool serve = true;
  ScenarioRead read;
  const kelTest::ScratchDirectory scratch;
};

// The extension counts in capitals too. The carriage return is kept, and the last line gains the
// line feed it lacked. The path sent is the one the locator found, not the name in the scenario,
// and sending waits until the platform exists.
TEST(FileReferenceTransmission, AFoundRangeConfigurationIsSentAsItsLinesAtTheEnd)
{
  RangeConfigurationRead range;
  // Three lines, the last without its line feed; the extension in capitals.
  const std::string found = range.scratch.write("tools.xml", "<a>\r\n<b/>\n</a>");
  range.locator.files["conf/RANGE.XML"] = found;
  range.read.read(header() + "File conf/RANGE.XML\nPlatformID 1\nPlatformName 1 Alpha\nPlatformData 1 0 10 20 0\n");
  EXPECT_TRUE(range.read.texts().empty());
  EXPECT_EQ((Calls{CREATE_ALPHA, "loadRangeConfiguration(<a>\r\n<b/>\n</a>\n, 0, " + found + ")"}), range.read.calls());
  EXPECT_EQ((Texts{"11 conf/RANGE.XML"}), range.locator.asked);
}

// The extension is checked before the host: the plotting program still warns about range.txt but
// is silent on range.xml. An append comes before both checks and gives no warning for either.
TEST(FileReferenceTransmission, ARangeConfigurationIsAnXmlFileOfTheMainProgramAndNotAppended)
{
  const struct
  {
    const char* name;
    ZADezuri::PIApplicationHost_t host;
    bool append;
    const char* line;
    Texts texts;
  } cases[] = {
    {"other extension", ZADezuri::PI_APPLICATIONHOST_ORVANE10, false, "File range.txt\n",
     {"Line 8 File: Unsupported file format"}},
    {"no extension", ZADezuri::PI_APPLICATIONHOST_ORVANE10, false, "File range\n",
     {"Line 8 File: Unsupported file format"}},
    {"another host", ZADezuri::PI_APPLICATIONHOST_LINTRA, false, "File range.xml\n", {}},
    {"another host, other extension", ZADezuri::PI_APPLICATIONHOST_LINTRA, false, "File range.txt\n",
     {"Line 8 File: Unsupported file format"}},
    {"appended", ZADezuri::PI_APPLICATIONHOST_ORVANE10, true, "File range.xml\n", {}},
    {"appended, other extension", ZADezuri::PI_APPLICATIONHOST_ORVANE10, true, "File range.txt\n", {}},
  };
  for (const auto& c : cases)
  {
    RangeConfigurationRead range(c.host);
    // The file exists and the locator knows it, so a missing call is due to the rule under test
    // and not to a failed search.
    range.locator.files["range.xml"] = range.scratch.write("range.xml", "<a/>\n");
    range.read.read(withPlatform() + c.line, c.append);
    EXPECT_EQ(c.texts, range.read.texts()) << c.name;
    EXPECT_TRUE(range.locator.asked.empty()) << c.name;
    for (const std::string& call : range.read.calls())
      EXPECT_EQ(std::string::npos, call.find("loadRangeConfiguration")) << c.name;
  }
}

// The cases fail at successive steps: service, search, open and load. Each ends in a single
// warning that names conf/range.xml as the scenario wrote it, not the path found.
TEST(FileReferenceTransmission, ARangeConfigurationThatCannotBeLoadedIsNamedAsWritten)
{
  const struct
  {
    const char* name;
    bool serve;
    const char* foundAs;  ///< the path the locator answers; null: not found
    bool refused;
    const char* text;     ///< null: none
    std::string content = "<a/>\n";
    bool fifo = false;    ///< the path found is a FIFO, its writer held
  } cases[] = {
    {"no service", false, "", false, "Line 8 File: No service to find file: conf/range.xml"},
    {"not found", true, nullptr, false, "Line 8 File: Failed to find file: conf/range.xml"},
    {"not opened", true, "missing.xml", false,
     "Line 8 File: Failed to open file: conf/range.xml: No such file or directory"},
    {"not loaded", true, "range.xml", true, "Line 8 File: Failed to load file: conf/range.xml"},
    {"a FIFO", true, "range.xml", false, "Line 8 File: Failed to open file: conf/range.xml: Not a regular file", "",
     true},
    {"at the bound", true, "range.xml", false, nullptr, std::string(10 << 20, ' ')},
    {"past the bound", true, "range.xml", false,
     "Line 8 File: Failed to open file: conf/range.xml: Larger than 10485760 bytes", std::string((10 << 20) + 1, ' ')},
  };
  // The bound is 10 << 20 = 10485760 bytes: a file of exactly that size loads without a warning,
  // and one more byte is refused.
  for (const auto& c : cases)
  {
    RangeConfigurationRead range;
    range.serve = c.serve;
    // Optional, because only one case needs a FIFO, which then takes the place of the regular file
    // at the same path.
    std::optional<kelTest::HeldFifo> fifo;
    if (c.fifo)
      fifo.emplace(range.scratch.file("range.xml"));
    else
      range.scratch.write("range.xml", c.content);
    // Null leaves the name unknown to the locator. For missing.xml a path is answered but no file
    // was written there, so the opening fails.
    if (c.foundAs)
      range.locator.files["conf/range.xml"] = range.scratch.file(c.foundAs);
    if (c.refused)
      range.read.parser.script = [](RecordingTransfer& transfer) { transfer.refused = {"loadRangeConfiguration"}; };
    range.read.read(withPlatform() + "File conf/range.xml\n");
    EXPECT_EQ(c.text ? Texts{c.text} : Texts{}, range.read.texts()) << c.name;
    // A FIFO whose writer is held could keep a reader waiting, so it has to be refused before the
    // deadline. Without a FIFO this check passes at once.
    EXPECT_FALSE(fifo && fifo->deadlinePassed()) << c.name;
  }
}

TEST(FileReferenceTransmission, AnOverlayThatFailsToLoadWarnsOnceAndTheNextIsStillLoaded)
{
  ScenarioRead read;
  // The host refuses the first overlay only.
  read.parser.script = [](RecordingTransfer& transfer) {
    transfer.refused = {"loadGOGFile"};
    // The hook is stored in the transfer it refers to, so the reference stays valid. Clearing
    // refused from inside it ends the refusal, and good.gog is accepted.
    transfer.onCall = [&transfer](const std::string& name) {
      if (name == "loadGOGFile" && transfer.calls.size() > 1)
        transfer.refused.clear();
    };
  };
  read.read(withPlatform() + "GOGFile bad.gog good.gog\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "loadGOGFile(bad.gog, 0)", "loadGOGFile(good.gog, 0)"}), read.calls());
  EXPECT_EQ((Texts{"Line 8 GOGFile: Problems loading GOG file; check console for error messages"}), read.texts());
}

}
