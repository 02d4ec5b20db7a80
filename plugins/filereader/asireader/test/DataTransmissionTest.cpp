#include <gtest/gtest.h>
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asireader/test/ReadHarness.h"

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

TEST(DataTransmission, CategoryDataOfAnUndefinedEntityIsAMissingHostEntity)
{
  ScenarioRead read;
  read.read(withPlatform() + "CategoryData 9 2 Status Ready\n");
  ASSERT_FALSE(read.texts().empty());
  EXPECT_EQ("Line 8 CategoryData: Missing host entity", read.texts()[0]);
}

TEST(DataTransmission, AMergedEntityTakesNoStaticCategoryData)
{
  ScriptedResolver resolver;
  resolver.merges = {{1, 500}};
  ScenarioRead read;
  read.read(withPlatform() + "CategoryData 1 -1 Status Ready\nCategoryData 1 0 Status Go\n", true, &resolver);
  EXPECT_EQ((Calls{"addDataPoint(500, t=0 system=3)", "addCategoryData(500, t=0 Status=Go)"}), read.calls());
}

const std::string TRACK_TABLE = "DataTable 1 10 Track A FLOAT64 B FLOAT64\nDataTableRow 10 0 1 2\nDataTableRow 10 1 3 4\n";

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
  resolver.merges = {{1, 500}};
  read.parser.script = [hostColumns](RecordingTransfer& transfer) {
    transfer.tables[900] = HostTable{500, "Track", hostColumns};
  };
  read.read(withPlatform() + table, true, &resolver);
}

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

TEST(HeaderTransmission, AnAppendedFileKeepsTheHostsYearAndHeaderAndMovesItsTimes)
{
  ScriptedResolver resolver;
  ScenarioRead read;
  read.parser.script = [](RecordingTransfer& transfer) { transfer.referenceYear = 2020; };
  read.read("Version 24\nReferenceYear 2021\nClassification UNCLASSIFIED green\nWindSpeed 5\n"
            "CoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\nPlatformID 1\nPlatformName 1 Alpha\n"
            "PlatformData 1 0 10 20 0\n",
            true, &resolver);
  EXPECT_EQ((Calls{"getReferenceYear()", "createPlatform(Alpha//1, t=31622400 system=3)"}), read.calls());
}

TEST(HeaderTransmission, AnOldFilesClassificationCodeSendsItsTextAndColour)
{
  ScenarioRead read;
  read.read("Version 4\nClassification 2\n");
  EXPECT_EQ((Calls{"setClassification(FOR OFFICIAL USE ONLY)", "setClassificationColor(4294967168)"}), read.calls());
}

TEST(HeaderTransmission, AnOriginalIdAfterTheCreationReachesTheHostHeader)
{
  ScenarioRead read;
  read.read(withPlatform() + "OriginalID 1 77\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "getHeader(101, Unknown/UnknownV.png/0)", "updateHeader(101, Unknown/UnknownV.png/77)"}),
            read.calls());
}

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

TEST(HeaderTransmission, ProjectorsHaveOriginalIdsFromVersionTwentyThree)
{
  const std::string body = "CoordSystem LLA\nRefLLA 10 20 0\nPlatformID 1\nPlatformName 1 Alpha\n"
                           "PlatformData 1 0 10 20 0\nProjector 1 5 lamp\nOriginalID 5 9\n";
  ScenarioRead older;
  older.read("Version 22\n" + body);
  ASSERT_FALSE(older.texts().empty());
  EXPECT_EQ("Line 8 OriginalID: Missing host entity", older.texts()[0]);
  ScenarioRead newer;
  newer.read("Version 23\n" + body);
  EXPECT_TRUE(newer.texts().empty());
}

TEST(FileReferenceTransmission, AnAppendWithTheScenarioResolverLoadsNoRuleFile)
{
  AsiInterface::LliResolver resolver("abc");
  ScenarioRead read;
  read.read(withPlatform() + "RuleFile r.rul\n", true, &resolver);
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
}

TEST(FileReferenceTransmission, OverlaysWaitForTheFlushAndViewFilesForTheEnd)
{
  ScenarioRead read;
  read.read("Version 24\nGOGFile a.gog b.gog\nViewFile v.xml\nCoordSystem LLA\nRefLLA 10 20 0\nPlatformID 1\n"
            "RuleFile r.rul\nPlatformName 1 Alpha\nPlatformData 1 0 10 20 0\nSoundFile s.wav 0 1\n");
  EXPECT_EQ((Calls{"loadGOGFile(a.gog, 0)", "loadGOGFile(b.gog, 0)", "removeAllPrefRules()",
                   "loadPrefRuleFile(r.rul, [])", "createPlatform(Alpha//1, t=0 system=3)", "loadViewFile(v.xml)"}),
            read.calls());
  EXPECT_EQ((Texts{"Line 10 SoundFile: SoundFile keyword is no longer supported."}), read.texts());
}

TEST(FileReferenceTransmission, ThePlottingProgramLoadsNoSideFiles)
{
  ScenarioRead read(ZADezuri::PI_APPLICATIONHOST_LINTRA);
  read.read(withPlatform() + "GOGFile a.gog\nViewFile v.xml\nRuleFile r.rul\nITConfigFile t.xml\n");
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
}

}
